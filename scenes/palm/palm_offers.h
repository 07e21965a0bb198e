// The palm surgery's offer and hint tables: what each tool offer brings and
// what its arrival sets, the drag hints of the hint hand and the tap hints of
// the tap pointer (design points).
#pragma once

#include <array>

#include "scenes/common/hints.h"
#include "scenes/palm/palm_pictures.h"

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
inline constexpr std::array<OfferRow, 12> kOffers = {{
    {1, Pic::PluckerThumb, {152, 55}, kStays, 0, false},
    {5, Pic::TowelThumb, {154, 76}, 13, 2, false},
    {6, Pic::CreamThumb, {156, 91}, 15, 2, false},
    {7, Pic::BudThumb, {148, 60}, 17, 2, false},
    {8, Pic::OintmentThumb, {148, 70}, 19, 0, false},
    {9, Pic::BandagePanel1, {148, 70}, 21, 0, true},
    {9, Pic::BandagePanel2, {148, 70}, 21, 0, true},
    {10, Pic::NewGlovesPanel, {148, 67}, 23, 3, false},
    {11, Pic::GadgetPanel1, {154, 61}, 29, 4, false},
    {12, Pic::GadgetPanel2, {154, 83}, 31, 4, false},
    {13, Pic::GadgetPanel3, {154, 88}, 33, 4, false},
    {14, Pic::GadgetPanel4, {150, 73}, 35, 4, false},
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
