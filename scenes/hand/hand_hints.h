// The hand surgery's hints: where the hint hand glides for each drag hint and
// where the tap pointer pulses for each tap hint (design points).
#pragma once

#include "scenes/common/hints.h"

namespace hand {

inline constexpr surgery::Place kPlateStart{277.199219f, 55.887573f};
inline constexpr surgery::Place kBinTarget{182.399292f, 409.239502f};

// The drag hints (HandOneWay, hintAfter), by their index in kDragHints.
enum DragHintId : int {
    kDragScannerOntoGadget = 0,
    kDragPartIntoBin = 1,
    kDragOldGloveIntoBin = 2,
    kDragBagTopOff = 3,
    kDragCubeIntoBag = 4,
    kDragBagTopBack = 5,
    kDragSprayOntoStain = 6,
    kDragPencilOntoInjury = 7,
    kDragOntoCut = 8,  // the stapler, the cotton and the bandage
    kDragDressingIntoBin = 9,
    kDragGloveOntoHand = 10,
    kDragIceBagOntoHand = 11,
};
// The tap hints (HandIndication), by their k in kTapHints.
enum TapHintId : int {
    kTapPeel1 = 0,
    kTapPeel2 = 1,
    kTapPeel3 = 2,
    kTapNewGadgetThumb = 3,
    kTapStapler = 4,
    kTapNewGlove1 = 6,
    kTapNewGlove2 = 7,
    kTapLeftBelt = 8,
    kTapRightBelt = 9,
    kTapCut = 10,
};

// Drag hint k: where the hint hand glides from and to; turns sets the angle.
inline constexpr surgery::DragHint kDragHints[] = {
    /* 0 */ {kPlateStart, {515.999084f, 283.042358f}},
    /* 1 */ {{345.599213f, 449.802856f, -20, 0}, kBinTarget, true, -90},
    /* 2 */ {{381.599182f, 748.168884f, 0, -50}, kBinTarget},
    /* 3 */ {{503.999115f, 605.74646f}, {661.199036f, 265.915619f}, true, 0},
    /* 4 */ {{363.599182f, 298.366333f}, {449.999115f, 606.647888f}},
    /* 5 */ {{661.199036f, 265.915619f}, {503.999115f, 605.74646f}},
    /* 6 */ {kPlateStart, {323, 517.96f}},  // the robot's tip (1, -161) on the stain
    /* 7 */ {kPlateStart, {345, 337.96f}},  // the pencil's tip (-3, 147) on injury 1
    /* 8 */ {kPlateStart, {412.2f, 296.58f}},  // the stapler's tip (69, 73) on the cut
    /* 9 */ {{471.599091f, 491.267578f}, kBinTarget, true, -90},
    /* 10 */ {kPlateStart, {400, 512}, true, 0},
    /* 11 */ {kPlateStart, {450, 230}, true, 0},
};
inline constexpr int kDragHintCount = static_cast<int>(sizeof kDragHints / sizeof kDragHints[0]);

struct TapHintRow {
    TapHintId k;
    surgery::TapHint hint;
};

// Tap hint k: the pointer's place, the wait before each pulse, its angle.
inline constexpr TapHintRow kTapHints[] = {
    {kTapPeel1, {{523.199158f, 167.66217f}, 2.5f}},
    {kTapPeel2, {{519.599121f, 347.042328f}, 0.5f}},
    {kTapPeel3, {{579.599121f, 495.774689f}, 0.5f}},
    {kTapNewGadgetThumb, {{232.79924f, 61.296001f, 0, 30}, 0.5f}},
    {kTapStapler, {{400.799164f, 345.239532f}, 0.5f, true, 180}},
    {kTapNewGlove1, {{520, 540}, 0.5f, true, 0}},
    {kTapNewGlove2, {{524, 333}, 0.5f}},
    {kTapLeftBelt, {{281.999237f, 649.014038f}, 2.5f, true, 180}},
    {kTapRightBelt, {{281.999237f, 319.014038f}, 0.5f}},
    {kTapCut, {{530, 370}, 0.5f, true, 0}},
};

}  // namespace hand
