// The hints every surgery shows: the hint hand gliding a drag from a start
// point to the target, the tap pointer pulsing where to tap, parking either
// out of sight, and delayed call-backs run as actions of a picture (so that
// stopping that picture's actions cancels them).
#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/node.h"
#include "scenes/common/place.h"

namespace surgery {

// One row of a scene's drag-hint table. turns: the row sets the rotation;
// otherwise the hand keeps the angle an earlier hint left.
struct DragHint {
    Place from, to;
    bool turns = false;
    float rotation = 0;
};

// One row of a scene's tap-hint table.
struct TapHint {
    Place at;
    float delay = 0.5f;
    bool turns = false;
    float rotation = 0;
};

struct GlideTiming {
    float glide = 1;    // start point to target
    float hold = 1;     // shown at the target
    float back = 0.1f;  // hidden, back to the start point
};

// Stops the hand's actions, puts it at from and loops forever: show, glide to
// `to`, hold, hide, back. Points are laid out already.
void glideHint(eng::Node* hand, eng::Vec2 from, eng::Vec2 to, const GlideTiming& timing = {});
// Applies the row's rotation (if it has one), then glideHint.
void startDragHint(eng::Node* hand, const DragHint& hint, const GlideTiming& timing = {});
// Applies the row's rotation, puts the pointer at its point and adds, beside
// whatever it runs, forever: wait the delay, show, scale to pulse and back to 1
// in pulseSeconds each (plain scale values).
void startTapHint(eng::Node* pointer, const TapHint& hint, float pulse = 0.9f,
                  float pulseSeconds = 0.5f);
// Stops the hint's actions (cancelling delayed starts), hides it and puts it
// at the parking place.
void parkHint(eng::Node* hint, Place parking = kParking);
// The hint that waits before it glides: the hand is made opaque and put at
// from (its visibility is kept), then the hand itself waits `wait` and loops
// forever: show, glide to `to`, hold, hide, back. Parking the hand during the
// wait cancels the hint.
void delayedGlideHint(eng::Node* hand, eng::Vec2 from, eng::Vec2 to, float wait = 1,
                      const GlideTiming& timing = {1, 0.5f, 0.1f});
// The bouncing tap pointer: beside whatever the pointer runs, forever: show,
// then one jump of `height` to `at` in `seconds` (later jumps bounce in place).
void bounceHint(eng::Node* pointer, eng::Vec2 at, float height = 10, float seconds = 0.5f);
// host runs: wait seconds, then fn. Cancelled if host's actions are stopped.
void afterDelay(eng::Node* host, float seconds, std::function<void()> fn);

}  // namespace surgery
