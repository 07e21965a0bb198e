// The palm surgery's stage values: what a touch does right now. A waiting
// value accepts one pick-up or tap, the held value after it means the tool is
// in the hand (or, for the glove taps, that the tap was taken and its
// animation runs); the values come in pairs in the order of the steps.
#pragma once

namespace palm {

enum Stage : int {
    kPluckerWaiting = 0,
    kPluckerHeld = 1,
    kOldGadgetWaiting = 2,
    kOldGadgetHeld = 3,
    kPeel1Waiting = 3,  // the old gadgets binned, the first glove-peel tap waits
    kPeel1Tapped = 4,
    kPeel2Waiting = 5,
    kPeel2Tapped = 6,
    kPeel3Waiting = 7,
    kPeel3Tapped = 8,
    kGloveWaiting = 9,
    kGloveHeld = 10,
    kSprayWaiting = 11,
    kSprayHeld = 12,
    kTowelWaiting = 13,
    kTowelHeld = 14,
    kCreamWaiting = 15,
    kCreamHeld = 16,
    kBudWaiting = 17,
    kBudHeld = 18,
    kOintmentWaiting = 19,
    kOintmentHeld = 20,
    kBandageWaiting = 21,
    kBandageHeld = 22,
    kNewGlovesWaiting = 23,
    kNewGlovesHeld = 24,
    kGloveTap1Waiting = 25,
    kGloveTap1Taken = 26,
    kGloveTap2Waiting = 27,
    kGloveTap2Taken = 28,
    kGadget1Waiting = 29,
    kGadget1Held = 30,
    kGadget2Waiting = 31,
    kGadget2Held = 32,
    kGadget3Waiting = 33,
    kGadget3Held = 34,
    kGadget4Waiting = 35,
    kGadget4Held = 36,
};

// New gadget N (1..4) waits at this stage.
constexpr int gadgetWaiting(int n) { return kGadget1Waiting + 2 * (n - 1); }

}  // namespace palm
