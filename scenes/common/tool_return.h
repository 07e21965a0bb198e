// The two ways a held tool leaves the finger: the tool return (released before
// its job is done: back to its return position with the return sound) and the
// plate-tool exit (job done: the tool goes back, then thumbnail and plate slide
// out to the left).
#pragma once

#include <functional>

#include "engine/node.h"
#include "scenes/common/place.h"

namespace surgery {

struct ReturnTrip {
    float seconds = 0.5f;
    const char* sound = "tool_back_to_place.mp3";  // nullptr: silent
    bool hideAtEnd = false;
};

// Plays the trip's sound and moves held to `to`; at the end hides it if asked
// and runs atEnd (may be empty). seconds 0 puts it there at once. Returns the
// running trip, so that a pick-up can end it.
eng::Action* returnTool(eng::Node* held, eng::Vec2 to, std::function<void()> atEnd,
                const ReturnTrip& trip = {});

struct ToolExit {
    eng::Node* inHand = nullptr;
    eng::Node* thumbnail = nullptr;
    eng::Node* plate = nullptr;
    eng::Vec2 returnPosition;      // as stored at the pick-up (already laid out)
    float thumbnailExitX = -1200;  // design x; the y stays the return position's
    Place plateExit{-1200, 50};
    const char* sound = "x_info.mp3";
};

// Tool in hand: wait 0.1 s, move in 0.3 s to the return position, hide. The
// sound. Thumbnail: wait 0.4 s, show, wait 0.1 s, move in 1 s out. Plate: wait
// 0.5 s, move in 1 s out; plateDone (may be empty) runs at the end of that move.
void plateToolExit(const ToolExit& exit, std::function<void()> plateDone = {});

}  // namespace surgery
