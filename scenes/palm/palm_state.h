// The palm surgery's state: the stage that selects what a touch does, the
// input lock, the tool step, the tools' states and the counters of the steps.
#pragma once

#include <array>

#include "engine/geometry.h"

namespace palm {

// Tools in the order their move handlers run.
enum Tool : int {
    Plucker, OldGadget, Glove, Spray, Towel, Cream, Bud, Ointment, Bandage, NewGloves,
    Gadget1, Gadget2, Gadget3, Gadget4, kToolCount
};
constexpr Tool gadgetTool(int n) { return static_cast<Tool>(Gadget1 + n - 1); }

// Tool states.
constexpr int kReady = 0, kHeld = 1, kDone = 2;
// The new gloves' states after their first and second tap.
constexpr int kGloveTapped1 = 3, kGloveTapped2 = 4;

// Tool steps (what toolCome offers): 1 plucker, 2 old gadgets, 3 old glove,
// 4 spray, 5 towel, 6 cream, 7 cotton bud, 8 ointment, 9 bandages,
// 10 new gloves, 11 to 14 new gadgets, 15 all done.
constexpr int kAllDone = 15;

struct State {
    int stage = 0;
    int inputLock = 0;
    int toolStep = 0;
    eng::Vec2 touchPoint;
    eng::Vec2 returnPosition;
    int selectedPart = 0;   // broken part 1/2, then old gadget 3, 2, 1
    int partInHand = 0;     // 1 while a piece hangs on the plucker or a gadget is held
    int bandageIndex = 0;   // which bandage panel may be picked up
    int spotsSqueezed = 0;  // during the current ointment drag
    int bandagesPlaced = 0;
    unsigned effectId = 0;  // the running rub sound
    std::array<int, kToolCount> tool{};

    // The stage and the lock change together in one write.
    void lockAndStage(int lock, int newStage) { inputLock = lock; stage = newStage; }
};

}  // namespace palm
