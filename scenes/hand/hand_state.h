// The hand surgery's state: the stage that selects what a touch does, the
// input lock that keeps a second step from starting, and the counters and
// saved points of the steps. Everything starts at 0.
#pragma once

#include "engine/geometry.h"

namespace hand {

// Stage values. Waiting values accept a pick-up or a tap, held values mean a
// tool or item follows the finger, busy values accept nothing.
enum Stage : int {
    kScannerWait = 0,
    kScannerHeld = 1,
    kPartWait = 2,
    kPartHeld = 3,
    kPeelTap1 = 4,  // also while a dropped part flies into the bin
    kPeelTap2 = 5,
    kPeelTap3 = 6,
    kOldGloveWait = 7,
    kOldGloveHeld = 8,
    kIceBagWait = 9,
    kIceBagHeld = 10,
    kTopOffWait = 11,
    kTopOffHeld = 12,
    kCubes = 13,  // busy: the cubes go by ice-plate taps
    kTopBackWait = 14,
    kTopBackHeld = 15,
    kSprayWait = 16,
    kSprayHeld = 17,
    kPencilWait = 18,
    kPencilHeld = 19,
    kCutTap = 20,
    kGerms = 21,  // busy: the germs are tapped while the germ view is open
    kStaplerWait = 22,
    kStaplerHeld = 23,
    kStapleTap = 24,
    kCottonWait = 25,  // also between two staple taps
    kCottonHeld = 26,
    kBandageWait = 27,
    kBandageHeld = 28,
    kBandageOffWait = 29,
    kBandageOffHeld = 30,
    kCottonOffWait = 31,
    kCottonOffHeld = 32,
    kNewGloveWait = 33,
    kNewGloveHeld = 34,
    kNewGloveTap1 = 35,
    kNewGloveTap2 = 36,
    kNewGadgetWait = 37,
    kLeftBeltTap = 38,
    kRightBeltTap = 39,
    kDone = 40,
    kSettling = 100,  // busy: the cotton or the bandage flies onto the wound
};

// How many of each the steps take.
constexpr int kCubeCount = 5, kGermCount = 5, kStapleCount = 4;

// Germ view states.
constexpr int kGermsClosed = 0, kGermsOpen = 1, kGermsGone = 2;
// Ice plate modes.
constexpr int kPlateAway = 0, kPlateGivesCubes = 1, kPlateEmpty = 2;

struct State {
    int stage = kScannerWait;
    int inputLock = 0;
    eng::Vec2 touchPoint;      // the current touch in the scene's own space
    eng::Vec2 returnPosition;  // where the tool in hand goes back to
    int selectedPart = 0;      // 1 or 2: the old gadget part being dragged
    int partsBinned = 0;
    int stepCounter = 0;       // drops of the current step, or the stapler's readiness
    int stapleCount = 0;
    int icePlateMode = kPlateAway;
    int iceCubeCount = 0;      // cubes taken off the plate (also the cube in hand's number)
    int cubeInHand = 0;
    eng::Vec2 cubeReturnPosition;
    int cubesInBag = 0;
    int germViewState = kGermsClosed;
    int germsRemoved = 0;
    unsigned effectId = 0;     // the step's long sound

    // Pairs that change in one write.
    void lockAndStage(int lock, int newStage) { inputLock = lock; stage = newStage; }
    void stageAndCounter(int newStage, int counter) { stage = newStage; stepCounter = counter; }
};

}  // namespace hand
