// The endless motions of the hand surgery's set-up: the germ spots' pulse, the
// target rings' turn and the five germs' paths in the germ close-up (two 1-s
// halves each, repeated forever from set-up on, also while the close-up is
// closed).
#pragma once

#include "engine/action.h"
#include "scenes/common/place.h"
#include "scenes/hand/hand_pictures.h"

namespace hand {

struct GermPath {
    // What runs beside the move of each half.
    enum Along { Hop, Grow, TurnTo, TurnBy };
    surgery::Place start, firstHalf, secondHalf;
    Along along;
    float firstValue, secondValue;  // jump height, scale or angle (plain values)
    int hops = 0;
};

constexpr GermPath kGermPaths[5] = {
    {{184, 190}, {184, 390}, {184, 290}, GermPath::Hop, 50, 50, 2},
    {{190, 690}, {190, 790}, {190, 690}, GermPath::Grow, 0.8f, 1.0f, 0},
    {{568, 893}, {525, 893}, {575, 893}, GermPath::TurnTo, -90, 90, 0},
    {{575, 512}, {540, 512}, {580, 512}, GermPath::Hop, 25, 25, 5},
    {{592, 152}, {433, 300}, {592, 152}, GermPath::TurnBy, 360, 360, 0},
};

// The endless motion a row starts at set-up (nullptr when it has none).
eng::ActionPtr endlessMotion(const PictureRow& row);

}  // namespace hand
