// The stomach surgery's stage values: what a touch does right now. A waiting
// value accepts a pick-up or tap, a held value means a tool or item follows the
// finger, a busy value ignores touches until a call-back moves on.
#pragma once

namespace stomach {

enum Stage : int {
    kLaserWaiting = 0,
    kLaserHeld = 2,
    kLaserFired = 3,          // busy: the gadget splits
    kPartsWaiting = 4,
    kPartHeld = 5,
    kPartTossed = 6,          // busy 1 s after a toss; after the third: robot waiting
    kScanRobotHeld = 7,
    kPumpWaiting = 8,
    kPumpHeld = 10,
    kGermLaserWaiting = 11,   // also busy 2.5 s after each dirt blob
    kGermLaserHeld = 13,
    kInjectionWaiting = 14,   // also busy 1.5 s after each germ
    kInjectionHeld = 16,
    kCreamWaiting = 17,
    kCreamHeld = 19,
    kDropperWaiting = 20,
    kDropperHeld = 21,
    kNeedleWaiting = 22,
    kNeedleHeld = 24,
    kScalpelWaiting = 25,
    kScalpelHeld = 27,
    kMagnetRobotWaiting = 28,
    kMagnetRobotHeld = 29,
    kMagnetWaiting = 30,
    kCatchGame = 31,
    kStaplerWaiting = 32,
    kStaplerWorking = 33,     // busy while the stapler runs its path
    kStaplerHeld = 34,
    kFinalTapWaiting = 35,
    kNewGadgetWaiting = 36,
    kScannerClosing = 37,     // busy between the final tap and the gadget offer
    kNewGadgetHeld = 38,
    kFinished = 39,
};

}  // namespace stomach
