// The arm surgery's state: the stage that decides what a touch does, and the
// counters and flags of its steps. A waiting value accepts a pick-up or tap, a
// held value means a tool follows the finger, a busy value ignores touches
// until a call-back moves on.
#pragma once

#include "engine/geometry.h"

namespace arm {

enum Stage : int {
    kPowerButton = 0,
    kPluckerWaiting = 1,
    kPluckerHeld = 2,
    kInjectionWaiting = 3,
    kInjectionHeld = 4,
    kPenWaiting = 5,
    kPenHeld = 6,
    kCutterWaiting = 7,
    kCutterHeld = 8,
    kRemoteWaiting = 9,
    kPlate1Waiting = 10,
    kPlate1Held = 11,
    kPlate2Waiting = 12,
    kPlate2Held = 13,
    kCloseClampWaiting = 14,
    kStitchToolWaiting = 15,
    kStitchToolHeld = 16,
    kStapleTap = 17,
    kStapleBusy = 18,         // 0.3 s after each of the first seven taps
    kReleaseClampWaiting = 19,
    kGloveToolWaiting = 20,
    kGloveToolHeld = 21,
    kGadget1Waiting = 22,
    kGadget1Held = 23,
    kGadget2Waiting = 24,
    kGadget2Held = 25,
    kGadget3Waiting = 26,
    kGadget3Held = 27,
    kGadget4Waiting = 28,
    kGadget4Held = 29,
    kLastTap = 30,
    kFinished = 31,           // after the last tap: nothing answers any more
    kPluckerReturning = 100,  // 1.2 s after a release of the plucker
    kGadgetTossed = 200,      // 1.7 s after a gadget went into the bin
    kLastGadgetTossed = 300,  // until the carrier has brought the injection
    kArriving = 400,          // until the carrier or a remote has arrived
};

// Waiting and held stage of new gadget k (1..4).
constexpr int gadgetWaiting(int k) { return kGadget1Waiting + 2 * (k - 1); }
constexpr int gadgetHeld(int k) { return gadgetWaiting(k) + 1; }

struct State {
    int stage = kPowerButton;
    int stapleCount = 0;        // staples put in, 0..8
    int plateShown = 0;         // 1 once a pick-up has slid the tool plate in
    int dustbinArrived = 0;     // 1 from 1 s after the first grab on
    int heldGadget = 0;         // old gadget last grabbed, 1..7; 0 before the first grab
    int holdingGadget = 0;      // 1 while a gadget hangs on the plucker; 2 once all are binned
    int oldGadgetsRemoved = 0;  // 0..7
    int clampPresses = 0;       // presses of the first remote's button, 0..2
    int arrivalStage = 0;       // the stage set when what is arriving has arrived
    int arrivalBusy = -1;       // the busy value that waits for that arrival
    eng::Vec2 savedPosition;    // where a finished tool flies back to
    eng::Vec2 touchPoint;       // the current touch, in the layer's own space
};

}  // namespace arm
