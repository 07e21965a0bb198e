// Plays a parsed script on a session, command by command, until it ends or
// the game ends the application. References are resolved when their command
// runs; one that finds nothing is an error event and its command is skipped
// (a sensor lost in mid-drag leaves the finger aimed at the target itself).
#pragma once

#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"

namespace sim {

// Messages name the script by script.name ("NAME:LINE: no picture FILE#K").
void playScript(Session& session, const Script& script);

}  // namespace sim
