// The finger surgery's stage values: what a touch does right now. A waiting
// value accepts a step's pick-up or tap, the held value after it means a tool
// is held, busy values ignore touches until a call-back or timer moves on.
#pragma once

namespace finger {

enum Stage : int {
    kGlovePeel = 0,            // the glove peel runs on its own state
    kWaterWaiting = 4,
    kWaterHeld = 5,
    kTowelWaiting = 6,
    kTowelHeld = 7,
    kOintmentWaiting = 8,
    kOintmentHeld = 9,
    kCottonLiquidWaiting = 10,
    kCottonLiquidHeld = 11,
    kCottonBloodWaiting = 12,
    kCottonBloodHeld = 13,
    kCloseUpTap = 14,
    kCloseUpOpening = 15,      // busy: 16 on the next frame
    kRemoteWaiting = 16,
    kRemoteHeld = 17,
    kKnobArming = 18,          // busy: 19 after 1 s
    kKnob = 19,                // any touch drives the clamp knob
    kDirtWaiting = 20,
    kDirtHeld = 21,
    kJointsWaiting = 22,
    kJointHeld = 23,
    kScissorsWaiting = 24,
    kScissorsHeld = 25,
    kClampTap = 26,
    kClampClosing = 27,        // busy: 28 on the next frame
    kStaplerWaiting = 28,
    kStaplerHeld = 29,
    kStapleTap = 30,
    kStapling = 31,            // busy 0.5 s after a staple; after the eighth, 32 next frame
    kCreamWaiting = 32,
    kCreamHeld = 33,
    kClock = 34,               // busy while the timer popup runs
    kScannerWaiting = 35,
    kScannerHeld = 36,
    kScan = 37,                // the on-button's two taps
    kPartsWaiting = 38,
    kPartHeld = 39,
    kPartTap = 40,
    kPartTapped = 41,          // busy: 42 on the next frame
    kGloveWaiting = 42,
    kGloveHeld = 43,
    kGloveTap1 = 44,
    kGloveTap2 = 45,
    kFinished = 46,
    // Busy between a finished step and the clean-up that leads to the next
    // offer: the next waiting value is set only when that clean-up has run,
    // so a quick touch cannot skip it.
    kSettling = 100,
};

// Glove peel states: three taps, the shrink, the loose glove, dragged, binned.
enum GloveState : int {
    kGloveOn = 0, kGlovePeel1 = 1, kGlovePeel2 = 2, kGloveShrinking = 3,
    kGloveLoose = 4, kGloveDragged = 5, kGloveBinned = 6,
};

// Scanner on-button states.
enum ScanState : int { kScanIdle = 0, kScanning = 1, kScanSecondTap = 2, kScanDone = 3 };

}  // namespace finger
