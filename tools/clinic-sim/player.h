// Plays a script on a session, command by command, until it ends or the run
// stops (the game ends the application, the trace cannot be written).
// References are resolved when their command runs; one that finds nothing, or
// whose point lies off the screen, is an error event and its command is
// skipped (a sensor lost in mid-drag leaves the finger aimed at the target).
#pragma once

#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"

namespace sim {

// Messages name the script by script.name ("NAME:LINE: no picture FILE#K").
void playScript(Session& session, const Script& script);
// The same, each command read just before it runs. False when the reader met
// a malformed line (its error() says which); the commands before it ran.
bool playScript(Session& session, ScriptReader& reader);

}  // namespace sim
