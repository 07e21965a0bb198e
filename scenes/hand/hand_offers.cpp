// The hand surgery's tool offers and hints: which thumbnail each offer brings
// and which hint it starts on arrival, the drag hints of the hint hand and the
// tap hints of the tap pointer, and the dustbin's coming and going.
#include "scenes/hand/hand_surgery.h"

#include "scenes/common/hints.h"
#include "scenes/hand/hand_hints.h"

using hand::kDragHintCount;
using hand::kDragHints;
using hand::kTapHints;
using hand::Pic;
using hand::TapHintRow;

namespace {

// A hint to start: a drag hint of the hint hand or a tap hint of the pointer.
struct HintRef {
    bool tap = false;
    int k = 0;
};

struct OfferRow {
    int stage;
    Pic thumbnail;
    surgery::Place platePoint;
    HintRef hint;
};

const OfferRow kOffers[] = {
    {hand::kScannerWait, Pic::ScannerThumb, {158, 80}, {false, hand::kDragScannerOntoGadget}},
    {hand::kIceBagWait, Pic::IceBagThumb, {155, 80}, {false, hand::kDragIceBagOntoHand}},
    {hand::kPencilWait, Pic::PencilThumb, {154, 60}, {false, hand::kDragPencilOntoInjury}},
    {hand::kStaplerWait, Pic::StaplerThumb, {156, 70}, {false, hand::kDragOntoCut}},
    {hand::kCottonWait, Pic::CottonThumb, {155, 70}, {false, hand::kDragOntoCut}},
    {hand::kBandageWait, Pic::BandageThumb, {153, 65}, {false, hand::kDragOntoCut}},
    {hand::kNewGloveWait, Pic::NewGloveThumb, {148, 60}, {false, hand::kDragGloveOntoHand}},
    {hand::kNewGadgetWait, Pic::NewGadgetThumb, {155, 75}, {true, hand::kTapNewGadgetThumb}},
};

}  // namespace

void handSurgery::toolCome(float) {
    carrier_.come([this] { unlock(); });
    carrier_.playOfferSound();
    for (const OfferRow& row : kOffers) {
        if (row.stage != s_.stage) continue;
        const HintRef hint = row.hint;
        surgery::slideThumbnail(node(row.thumbnail), row.platePoint.laidOut(), 1, [this, hint] {
            if (hint.tap)
                HandIndication(hint.k);
            else
                HandOneWay(hint.k);
        });
        return;
    }
}

void handSurgery::toolBack(float) { carrier_.goBack(); }

void handSurgery::dustBinCome(float) { dustbin_.come(); }

void handSurgery::dustBinOut(float) { dustbin_.out(); }

void handSurgery::HandOneWayRun(eng::Vec2 from, eng::Vec2 to) { surgery::glideHint(node(Pic::HintHand), from, to); }

void handSurgery::HandOneWay(int k) {
    if (k < 0 || k >= kDragHintCount) return;
    const surgery::DragHint& hint = kDragHints[k];
    if (hint.turns) node(Pic::HintHand)->setRotation(hint.rotation);
    HandOneWayRun(hint.from.laidOut(), hint.to.laidOut());
}

void handSurgery::HandIndication(int k) {
    for (const TapHintRow& row : kTapHints)
        if (row.k == k) return surgery::startTapHint(node(Pic::TapPointer), row.hint);
}
