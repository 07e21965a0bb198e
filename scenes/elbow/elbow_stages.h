// The elbow surgery's stage values: what a touch does right now. A waiting
// value accepts a pick-up or tap, a held value means a tool or piece follows
// the finger, a busy value ignores touches until a call-back moves on. Values
// a step sets early (before its animation ends) act as busy values until the
// next tool has arrived.
#pragma once

namespace elbow {

enum Stage : int {
    kGadgetWaiting = 0,
    kGadgetHeld = 1,
    kMarkerWaiting = 2,      // also busy 1 s after each gadget binned
    kMarkerHeld = 4,
    kCutterWaiting = 5,
    kCutterHeld = 7,
    kWashRobotWaiting = 8,
    kWashRobotHeld = 9,
    kNapkinWaiting = 10,
    kNapkinHeld = 12,
    kSyringeWaiting = 13,
    kSyringeHeld = 15,
    kSprayRobotWaiting = 16,
    kSprayRobotHeld = 17,
    kSkinCottonWaiting = 18,
    kSkinCottonHeld = 20,
    kBoneMarkerWaiting = 21,
    kBoneMarkerHeld = 23,
    kBoneCutterWaiting = 24,
    kBoneCutterHeld = 26,
    kClampOpenWaiting = 27,
    kOldBoneWaiting = 28,
    kOldBoneHeld = 29,
    kSteelBoneWaiting = 30,  // also busy 1 s after the first old bone binned
    kSteelBoneHeld = 31,
    kClipWaiting = 32,       // also busy 0.5 s after the first steel bone
    kClipHeld = 33,
    kClampCloseWaiting = 34,
    kStitchToolWaiting = 35,
    kStitchToolHeld = 37,
    kStitchTapWaiting = 38,
    kStitchCottonWaiting = 39,  // also busy 0.5 s after each of stitch taps 1 to 7
    kStitchCottonHeld = 41,
    kStitchCottonPlaced = 42,
    kBandageWaiting = 43,    // also through the 15-s healing wait
    kBandageHeld = 44,
    kPatchWaiting = 45,
    kPatchHeld = 46,
    kSewingToolWaiting = 47,
    kSewingToolHeld = 48,
    kSewing = 49,
    kFirstPartWaiting = 50,  // new gadget part k: waiting 47 + 3k, held 48 + 3k, busy 49 + 3k
    kFinished = 61,
};

constexpr int partWaiting(int k) { return 47 + 3 * k; }
constexpr int partHeld(int k) { return 48 + 3 * k; }
constexpr int partPlaced(int k) { return 49 + 3 * k; }

}  // namespace elbow
