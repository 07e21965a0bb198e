// The wrist surgery's stage values: what a touch does right now. A waiting
// value accepts a pick-up or tap, a held value means a tool or piece follows
// the finger, a busy value ignores touches until a call-back moves on.
// Values 20, 23, 26, 31, 37 and 39 are never set.
#pragma once

namespace wrist {

enum Stage : int {
    kShieldPartWaiting = 0,
    kShieldPartHeld = 1,
    kHandFlipTap = 2,
    kStrap1Tap = 3,
    kStrap2Tap = 4,
    kStrap3Tap = 5,
    kStrapsRemoveTap = 6,
    kSkinUncoverTap = 7,
    kPluckerWaiting = 8,
    kPluckerHeld = 9,
    kPluckerLoaded = 10,      // the plucker carries a skin piece: no return
    kMagnetWaiting = 11,
    kMagnetHeld = 12,
    kMagnetLoaded = 13,       // the magnet carries skin piece 3: no return
    kGloveTap1 = 14,          // taps 1 to 4 are 14 to 17
    kGloveTap4 = 17,
    kGloveDrag = 18,
    kInjectionWaiting = 19,
    kInjectionHeld = 21,
    kOintmentWaiting = 22,    // also the injection's end
    kOintmentHeld = 24,
    kBandageWaiting = 25,     // also busy 1.5 s after the first ointment drop
    kBandageHeld = 27,
    kXrayTap = 28,
    kXrayWaiting = 29,        // also while the panel is dragged and during the scan
    kCottonWaiting = 30,
    kCottonHeld = 32,
    kBrokenBoneWaiting = 33,
    kBrokenBoneHeld = 34,
    kBoneTrayComing = 35,     // busy 1 s after the fifth broken bone
    kNewBoneWaiting = 36,
    kNewBoneHeld = 38,
    kPlasterRollWaiting = 40,
    kPlasterPieceWaiting = 41,
    kPlasterPieceHeld = 42,
    kArmTap = 43,
    kNewGloveTap = 44,        // then taps on gloves 3, 2, 1 at 45 to 47
    kNewGlove3Tap = 45,
    kNewGlove2Tap = 46,
    kNewGlove1Tap = 47,
    kShieldPanel1Tap = 48,    // panel k at 48 + 2 (k - 1), its piece held one above
    kShieldPiece4Held = 55,
    kFinished = 56,
    kShieldPartTossed = 57,   // busy 1 s after the first shield part is binned
};

// Drag modes: what a move carries whatever the stage.
enum DragMode : int { kNoDrag = 0, kXrayDrag = 1, kPlasterRollDrag = 2 };

}  // namespace wrist
