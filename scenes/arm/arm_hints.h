// The arm surgery's hint tables: the drag hints of distHand (from the plucker
// to the old gadgets, from the held gadget to the dustbin) and the panel hints
// of panelHand (from the tool plate to each tool's target), with the names of
// their types; and the one count the carrier's runAnimCount answers.
#pragma once

#include "scenes/common/place.h"

namespace arm {

struct HintRow {
    int type;
    surgery::Place from, to;
    float rotation;  // drag hints only
};

// The drag hints, by the type their rows carry.
enum DragHintType : int { kHintPluckerToGadgets = 1, kHintGadgetToBin = 2 };

// The panel hints, by the type their rows carry; a type no row carries shows
// no hint.
enum PanelHintType : int {
    kNoPanelHint = 0,
    kHintInjectionRing = 1,  // the needle's tip into its ring
    kHintCutLine = 2,        // pen, cutter and the two stitch tools onto the wound's line
    kHintFirstPlate = 3,
    kHintSecondPlate = 4,
    kHintGadget1Ghost = 61,  // new gadget k onto its ghost: 60 + k
    kHintGadget2Ghost = 62,
    kHintGadget3Ghost = 63,
    kHintGadget4Ghost = 64,
};

// The row of drag hint TYPE, or nullptr.
const HintRow* dragHint(int type);
// The row of panel hint TYPE, or nullptr.
const HintRow* panelHint(int type);

// runAnimCount's one answered count: the carrier slides in.
constexpr int kCarrierComes = 1;

}  // namespace arm
