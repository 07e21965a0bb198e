// The arm surgery's hint tables: the drag hints of distHand (from the plucker
// to the old gadgets, from the held gadget to the dustbin) and the panel hints
// of panelHand (from the tool plate to each tool's target).
#pragma once

#include "scenes/common/place.h"

namespace arm {

struct HintRow {
    int type;
    surgery::Place from, to;
    float rotation;  // drag hints only
};

// The row of drag hint TYPE (1 or 2), or nullptr.
const HintRow* dragHint(int type);
// The row of panel hint TYPE (1 to 4, or 61 to 64 for the new gadgets), or nullptr.
const HintRow* panelHint(int type);

}  // namespace arm
