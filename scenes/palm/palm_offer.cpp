// Tool offers, the dustbin and the hints of the palm surgery.
#include "scenes/common/hints.h"
#include "scenes/palm/palm_offers.h"
#include "scenes/palm/palm_surgery.h"

using palm::kDragHints;
using palm::kOffers;
using palm::kStays;
using palm::kTapHints;
using palm::OfferRow;
using palm::Pic;

// Slides in every thumbnail whose row matches the current tool step, so step 9 brings both bandage
// panels and a step without a row brings none. The step must be set before this call.
void palmSurgery::toolCome() {
    carrier_.come([this] { s_.inputLock = 0; });
    carrier_.playOfferSound();
    for (const OfferRow& row : kOffers) {
        if (row.toolStep != s_.toolStep) continue;
        // The stage changes on arrival, not at the start of the slide. The plucker's row has
        // kStays and leaves it alone.
        surgery::slideThumbnail(node(row.thumbnail), row.platePoint.laidOut(), 1, [this, row] {
            if (row.waitingStage != kStays) s_.stage = row.waitingStage;
            if (row.setsBandageIndex) s_.bandageIndex = 1;
            HandOneWay(row.hint);
        });
    }
}

void palmSurgery::toolBack() { carrier_.goBack(); }

void palmSurgery::dustBinCome() { dustbin_.come(); }

void palmSurgery::dustBinOut() { dustbin_.out(); }

void palmSurgery::HandOneWayRun(eng::Vec2 from, eng::Vec2 to) {
    surgery::glideHint(node(Pic::HintHand), from, to);
}

// An index outside the table shows no hint. A hint whose turns is false keeps the hand's last
// rotation.
void palmSurgery::HandOneWay(int k) {
    if (k < 0 || k >= static_cast<int>(kDragHints.size())) return;
    const surgery::DragHint& hint = kDragHints[static_cast<size_t>(k)];
    if (hint.turns) node(Pic::HintHand)->setRotation(hint.rotation);
    HandOneWayRun(hint.from.laidOut(), hint.to.laidOut());
}

// Out-of-range indexes are ignored here too.
void palmSurgery::HandIndication(int k) {
    if (k < 0 || k >= static_cast<int>(kTapHints.size())) return;
    surgery::startTapHint(node(Pic::TapPointer), kTapHints[static_cast<size_t>(k)]);
}
