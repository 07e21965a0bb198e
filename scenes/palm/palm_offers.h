// The palm surgery's offer and hint tables: what each tool offer brings and
// what its arrival sets, the drag hints of the hint hand and the tap hints of
// the tap pointer (design points).
#pragma once

#include <array>

#include "scenes/common/hints.h"
#include "scenes/palm/palm_pictures.h"
#include "scenes/palm/palm_stages.h"

namespace palm {

// What toolCome brings at each tool step: the thumbnail's plate point and what
// its arrival sets (kStays: the stage stays as it is).
inline constexpr int kStays = -1;
struct OfferRow {
    int toolStep;
    Pic thumbnail;
    surgery::Place platePoint;
    int waitingStage;
    int hint;
    bool setsBandageIndex;
};
// The drag hints (HandOneWay) and tap hints (HandIndication), by their index
// in the tables below.
enum DragHintId : int {
    kHintToInjuries = 0,
    kHintIntoBin = 1,
    kHintOntoBurn = 2,
    kHintGlovesOntoHand = 3,
    kHintGadgetOntoPlace = 4,
    kHintPluckerFromRight = 5,
};
enum TapHintId : int { kTapBinMouth = 0, kTapGloveLow = 1, kTapGloveMiddle = 2, kTapGloveTop = 3 };

inline constexpr std::array<OfferRow, 12> kOffers = {{
    {1, Pic::PluckerThumb, {152, 55}, kStays, kHintToInjuries, false},
    {5, Pic::TowelThumb, {154, 76}, kTowelWaiting, kHintOntoBurn, false},
    {6, Pic::CreamThumb, {156, 91}, kCreamWaiting, kHintOntoBurn, false},
    {7, Pic::BudThumb, {148, 60}, kBudWaiting, kHintOntoBurn, false},
    {8, Pic::OintmentThumb, {148, 70}, kOintmentWaiting, kHintToInjuries, false},
    {9, Pic::BandagePanel1, {148, 70}, kBandageWaiting, kHintToInjuries, true},
    {9, Pic::BandagePanel2, {148, 70}, kBandageWaiting, kHintToInjuries, true},
    {10, Pic::NewGlovesPanel, {148, 67}, kNewGlovesWaiting, kHintGlovesOntoHand, false},
    {11, Pic::GadgetPanel1, {154, 61}, kGadget1Waiting, kHintGadgetOntoPlace, false},
    {12, Pic::GadgetPanel2, {154, 83}, kGadget2Waiting, kHintGadgetOntoPlace, false},
    {13, Pic::GadgetPanel3, {154, 88}, kGadget3Waiting, kHintGadgetOntoPlace, false},
    {14, Pic::GadgetPanel4, {150, 73}, kGadget4Waiting, kHintGadgetOntoPlace, false},
}};

inline constexpr std::array<surgery::DragHint, 6> kDragHints = {{
    {{250, 60}, {535, 575}, false, 0},    // plate up to the gadget injuries
    {{345, 687}, {90, 350}, true, 270},   // a piece from the hand into the dustbin
    {{250, 60}, {400, 540}, true, 0},     // a tool onto the burn
    {{250, 60}, {460, 675}, true, 0},     // the new gloves onto the hand
    {{250, 60}, {500, 482}, true, 0},     // a new gadget onto its place
    {{695, 78}, {535, 575}, false, 0},    // the plucker from the plate at the right
}};

inline constexpr std::array<surgery::TapHint, 4> kTapHints = {{
    {{137, 365}, 0.5f, true, 270},  // the way to the dustbin's mouth
    {{467, 201}, 3.5f, true, 0},    // the first glove-peel tap
    {{496, 504}, 0.5f, false, 0},   // the next tap
    {{492, 705}, 0.5f, false, 0},   // the tap after that
}};

}  // namespace palm
