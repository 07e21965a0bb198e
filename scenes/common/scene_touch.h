// Touch plumbing every surgery scene shares: the touch point in the scene's
// own layer, the non-swallowing listener, and a guard that lets one finger at a
// time drive the scene (a second finger never moves or drops a held tool).
#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/touch.h"

namespace surgery {

// View pixels -> world -> the view's node space (the space of every hit test).
eng::Vec2 touchPointIn(const eng::Node* view, const eng::Touch& touch);

enum class Swallowing { Off, On };

// Registers on view a single-touch listener (swallowing off unless asked):
// began claims every touch it returns true for; a cancelled touch ends like a
// lifted one, letting go of what it held.
void installTouchHandlers(eng::Node* view, std::function<bool(const eng::Touch&)> began,
                          std::function<void(const eng::Touch&)> moved,
                          std::function<void(const eng::Touch&)> ended, Swallowing swallowing = Swallowing::Off);

// The finger that drives the scene: the first touch down owns it until it
// lifts; other touches meanwhile are refused, and their moves and ends ignored.
class OneFinger {
public:
    // True when t may drive the scene (no other finger is down).
    bool begin(const eng::Touch& t);
    bool owns(const eng::Touch& t) const { return down_ && t.id == id_; }
    // t lifts; true when it was the driving finger.
    bool end(const eng::Touch& t);
    bool isDown() const { return down_; }

private:
    bool down_ = false;
    int id_ = 0;
};

}  // namespace surgery
