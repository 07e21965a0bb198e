// The finger gestures of the script language and the monkey, played frame by
// frame on a session. Every gesture stops early when the run stops (the game
// ends the application, the trace cannot be written).
//
// Frames: a queued phase is delivered by the next frame. tap puts down and up
// into one frame; drag, glide, rub and follow make one move a frame; a drag
// or rub lifts the finger in a frame of its own after the last move.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/clinic-sim/session.h"

namespace sim {

// Radius and pace of a rub's circles.
constexpr float kRubRadius = 12;
constexpr int kFramesPerRubCircle = 30;

// Where a sensor's centre is now; nullopt when it cannot be found (the probe
// reports that itself).
using SensorProbe = std::function<std::optional<eng::Vec2>()>;

// Whole frames in S seconds, rounded to the nearest frame.
int framesFor(double seconds);

void tap(Session& s, eng::Vec2 p);
// Down at from, moves to `to` for `frames` frames, up. With a sensor the first
// move is at `from` itself, then the finger is aimed so that the sensor's
// centre arrives on `to`.
void drag(Session& s, eng::Vec2 from, eng::Vec2 to, const SensorProbe& sensor, int frames);
// The finger that is down moves to `to` (aimed as in drag) and stays down.
void glide(Session& s, eng::Vec2 to, const SensorProbe& sensor, int frames);
// drag without the lift, then circles of kRubRadius around the aimed point
// for rubFrames frames, then up.
void rub(Session& s, eng::Vec2 from, eng::Vec2 to, const SensorProbe& sensor, int dragFrames, int rubFrames);
// For `frames` frames, the finger that is down moves to the lowest shown node
// made from or showing FILE whose point (plus shift) is on the screen; it
// stays put while there is none.
void follow(Session& s, const std::string& file, eng::Vec2 shift, int frames);

// Whether a finger can touch p (design space): on the screen, edges included.
bool onScreen(const Session& s, eng::Vec2 p);
// "(X, Y)" with at most one decimal, for messages.
std::string describePoint(eng::Vec2 p);

}  // namespace sim
