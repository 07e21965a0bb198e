// The shoulder surgery's state: the stage (the number of the current tool
// offer) and, beside it, one state per tool that decides what a touch does.
#pragma once

#include "engine/geometry.h"

namespace shoulder {

// Stages: the tool offers in play order.
enum Stage : int {
    kStartMarker = 0, kFirstRub = 1, kSprayStage = 2, kSecondRub = 3, kMarkerStage = 4, kScalpelStage = 5,
    kClampStage = 6, kTweezerStage = 7, kGadgetStage = 8, kStaplerStage = 9, kSewStage = 10, kHandParts = 11,
};

// Tool states shared by most tools.
constexpr int kReady = 0, kHeld = 1, kDone = 2;
// Scissors: the second rub's states.
constexpr int kScissorsSecondReady = 2, kScissorsSecondHeld = 3, kScissorsDone = 4;
// Clamp remote: set down, then the clamp knob may be dragged, then the clamp is open.
constexpr int kRemotePlaced = 2, kKnobDraggable = 3, kClampOpen = 4;
// Tweezer: holding the bone on its way to the dustbin, then done.
constexpr int kTweezerHoldsBone = 2, kTweezerDone = 3;
// Stapler and sewing machine: a tap awaited, a tap in progress (or the series done).
constexpr int kTapAwaited = 2, kTapBusy = 3;
// Hand parts: all three placed.
constexpr int kAllPartsPlaced = 2;

struct State {
    int loopIndex = 0;  // loop index of the last offer's loops (kept between them)
    int stage = kStartMarker;
    int traySoundFlag = 0;  // 0 after an offer began, 1 once the carrier's sound played
    int scissorsState = 0;
    unsigned rubSoundId = 0;
    int sprayState = 0;
    int markerState = 0;
    int scalpelState = 0;
    int remoteState = 0;
    int tweezerState = 0;
    int gadgetState = 0;
    int staplerState = 0;
    int stepCount = 0;  // staples 0..6, then stitches 0..4
    int sewState = 0;
    int handPartState = 0;
    int partIndex = 0;
    int partsPlaced = 0;
    eng::Vec2 touchPoint;
    eng::Vec2 returnPoint;  // the touch point of the last pick-up
};

}  // namespace shoulder
