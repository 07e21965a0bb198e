// The hand surgery's tool offers and hints: which thumbnail each offer brings
// and which hint it starts on arrival, the drag hints of the hint hand and the
// tap hints of the tap pointer, and the dustbin's coming and going.
#include "scenes/hand/hand_surgery.h"

#include "scenes/common/hints.h"

using hand::Pic;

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
    {hand::kScannerWait, Pic::ScannerThumb, {158, 80}, {false, 0}},
    {hand::kIceBagWait, Pic::IceBagThumb, {155, 80}, {false, 11}},
    {hand::kPencilWait, Pic::PencilThumb, {154, 60}, {false, 7}},
    {hand::kStaplerWait, Pic::StaplerThumb, {156, 70}, {false, 8}},
    {hand::kCottonWait, Pic::CottonThumb, {155, 70}, {false, 8}},
    {hand::kBandageWait, Pic::BandageThumb, {153, 65}, {false, 8}},
    {hand::kNewGloveWait, Pic::NewGloveThumb, {148, 60}, {false, 10}},
    {hand::kNewGadgetWait, Pic::NewGadgetThumb, {155, 75}, {true, 3}},
};

constexpr surgery::Place kPlateStart{277.199219f, 55.887573f};
constexpr surgery::Place kBinTarget{182.399292f, 409.239502f};

// Drag hint k: where the hint hand glides from and to; turns sets the angle.
const surgery::DragHint kDragHints[] = {
    /* 0 */ {kPlateStart, {515.999084f, 283.042358f}},
    /* 1 */ {{345.599213f, 449.802856f, -20, 0}, kBinTarget, true, -90},
    /* 2 */ {{381.599182f, 748.168884f, 0, -50}, kBinTarget},
    /* 3 */ {{503.999115f, 605.74646f}, {661.199036f, 265.915619f}, true, 0},
    /* 4 */ {{363.599182f, 298.366333f}, {449.999115f, 606.647888f}},
    /* 5 */ {{661.199036f, 265.915619f}, {503.999115f, 605.74646f}},
    /* 6 */ {kPlateStart, {323.999207f, 356.957855f, 50, 0}},
    /* 7 */ {kPlateStart, {341.999176f, 484.957764f, 100, 0}},
    /* 8 */ {kPlateStart, {481.199158f, 369.577545f, 100, 0}},
    /* 9 */ {{471.599091f, 491.267578f}, kBinTarget, true, -90},
    /* 10 */ {kPlateStart, {400, 512}, true, 0},
    /* 11 */ {kPlateStart, {450, 230}, true, 0},
};
constexpr int kDragHintCount = static_cast<int>(sizeof kDragHints / sizeof kDragHints[0]);

struct TapHintRow {
    int k;
    surgery::TapHint hint;
};

// Tap hint k: the pointer's place, the wait before each pulse, its angle.
const TapHintRow kTapHints[] = {
    {0, {{523.199158f, 167.66217f}, 2.5f}},
    {1, {{519.599121f, 347.042328f}, 0.5f}},
    {2, {{579.599121f, 495.774689f}, 0.5f}},
    {3, {{232.79924f, 61.296001f, 0, 30}, 0.5f}},
    {4, {{400.799164f, 345.239532f}, 0.5f, true, 180}},
    {6, {{520, 540}, 0.5f, true, 0}},
    {7, {{524, 333}, 0.5f}},
    {8, {{281.999237f, 649.014038f}, 2.5f, true, 180}},
    {9, {{281.999237f, 319.014038f}, 0.5f}},
    {10, {{530, 370}, 0.5f, true, 0}},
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
