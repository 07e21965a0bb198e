// The tool offer: the tool carrier comes down and goes back up (its sound once
// per offer), the thumbnail slides onto the plate, and the plate slides under
// the tool at its pick-up. Each scene passes its own places and timings.
#pragma once

#include <functional>

#include "engine/node.h"
#include "scenes/common/place.h"

namespace surgery {

struct CarrierRoute {
    Place down, up;
    float seconds = 1;
    const char* sound = "star_flying.mp3";
    bool showOnCome = false;  // shown as it starts down (scenes that hide it)
    bool hideWhenUp = false;  // hidden once it is back up
};

class ToolCarrier {
public:
    void attach(eng::Node* robot, const CarrierRoute& route) { robot_ = robot; route_ = route; }
    // Offer state 0; the carrier comes down and then runs arrived (the scene
    // clears its input lock there). Plays nothing: scenes play the offer sound
    // where their order puts it, with playOfferSound().
    void come(std::function<void()> arrived);
    void playOfferSound() const;
    // The carrier goes back up; the sound plays only on the first call of an offer.
    void goBack();
    // 0 until the carrier of the current offer has been sent away, then 1.
    int offerState() const { return offerState_; }
    eng::Node* robot() const { return robot_; }

private:
    eng::Node* robot_ = nullptr;
    CarrierRoute route_;
    int offerState_ = 0;
};

// Moves the thumbnail from where it is to platePoint, then runs arrived.
void slideThumbnail(eng::Node* thumbnail, eng::Vec2 platePoint, float seconds,
                    std::function<void()> arrived);
// The plate runs: wait, then move to `to` in seconds (no wait when wait is 0).
void slidePlate(eng::Node* plate, float wait, float seconds, eng::Vec2 to);

}  // namespace surgery
