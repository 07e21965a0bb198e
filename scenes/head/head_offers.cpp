// Tool offers and their clearing, the hint hand and the tap pointer, praise
// and the celebration of the head surgery. The carrier and each thumbnail are
// set moving in the same call; the offer's tool counts as arrived (and may be
// taken) once its landing has ended.
#include "scenes/head/head_offers.h"

#include <algorithm>

#include "app/layout.h"
#include "engine/action.h"
#include "scenes/common/hints.h"
#include "scenes/common/praise.h"
#include "scenes/head/head_surgery.h"

using head::Pic;
using namespace eng;

namespace head {

// Rows are found by offerCase, so their order here is free. The tweezers, the ointment and the
// spray have no row because plateCome moves them itself. A thumbnail offered again was hidden by
// its pick-up, hence makeVisible on the second flap pass and the later cuts. There a startY of
// 1200 makes it drop from above again, while 0 lets it glide in from where it was last left.
const std::array<CarrierOffer, 13> kCarrierOffers{{
    {kOfferLaser, kHintLaser, 1, Pic::LaserThumb, 1, 0, false, Lands::Nothing, 0},
    {kOfferWipe, kHintOntoWound, 1, Pic::WipeThumb, 1.05f, 0, false, Lands::Nothing, 0},
    {kOfferMarker, kHintOntoMarking, 1, Pic::MarkerThumb, 1.05f, 0, false, Lands::Nothing, 0},
    {kOfferCut1, kHintOntoMarking, 1, Pic::PenThumb, 1.05f, 0, false, Lands::CutNumber, 1},
    {kOfferFlaps1, kHintOntoMarking, 1, Pic::FlapThumb, 1, 0, false, Lands::FlapPass, 1},
    {kOfferCut2, kHintOntoMarking, 1, Pic::PenThumb, 1.05f, 0, true, Lands::CutNumber, 2},
    {kOfferFlaps2, kHintOntoMarking, 1, Pic::FlapThumb, 1, 1200, true, Lands::FlapPass, 2},
    {kOfferGadget, kHintOntoMarking, 0.5f, Pic::GadgetThumb, 0.5f, 0, false, Lands::Nothing, 0},
    {kOfferCut3, kHintOntoMarking, 1, Pic::PenThumb, 1.05f, 1200, true, Lands::CutNumber, 3},
    {kOfferPiece1, kHintPiece1, 1, Pic::PieceThumb1, 1.05f, 0, false, Lands::Nothing, 0},
    {kOfferPiece2, kHintPiece2, 1, Pic::PieceThumb2, 1.05f, 0, false, Lands::Nothing, 0},
    {kOfferPiece3, kHintPiece3, 1, Pic::PieceThumb3, 1.05f, 0, false, Lands::Nothing, 0},
    {kOfferPiece4, kHintPiece4, 1, Pic::PieceThumb4, 1.05f, 0, false, Lands::Nothing, 0},
}};

namespace {
const Vec2 kPlateStart{224.399277f, 47.774879f};
}

// The hint number is the index, so rows must stay in HintId order. handoneway turns away 0 before
// reading the table and takes the tap pointer's point directly, so rows 0 and 5 only hold their
// places.
const std::array<HintRow, 11> kHints{{
    {{}, {}},
    {kPlateStart, {550.799164f, 752.675964f}},                    // laser
    {{623.999023f, 726.535095f}, {565, 975}},                     // helmet tweezers: left piece
    {kPlateStart, {307.199219f, 638.197144f}},                    // ointment; scissors and cotton
    {kPlateStart, {422.39917f, 581.408447f}},                     // marker, pen, flap tweezers, gadget
    {kTapPointer, kTapPointer},                                   // tap pointer on the back skin
    {kPlateStart, {410.39917f, 630.408447f}},                     // spray
    {kPlateStart, {470.399109f, 727.436523f}},                    // helmet piece 1
    {kPlateStart, {446.39917f, 818.47876f}},                      // helmet piece 2
    {kPlateStart, {605.999023f, 844.619568f}},                    // helmet piece 3
    {kPlateStart, {391.199188f, 646.309753f}},                    // helmet piece 4
}};

}  // namespace head

namespace {

// Places in the tables are layout coordinates and go through here before a node gets them.
// handoneway1 expects points that are already converted.
Vec2 P(Vec2 p) { return layout::point(p); }
Vec2 P(float x, float y) { return layout::point(x, y); }

// The same place as the carrier's row in the picture table, so each descent starts from where the
// first one did.
const Vec2 kCarrierUp{128.399323f, 1200};
// Same height as kOnPlate, and kPlateOut keeps the plate's own height, so both slide out level to
// the left.
const Vec2 kThumbOut{-200.599304f, 72.112907f};
const Vec2 kPlateOut{-200.599304f, 64.000214f};

// The case a float argument names: 1.0 to last compared in turn, 0 for none.
int caseOf(float value, int last) {
    // Exact comparison works because small whole numbers are exact in a float: 3.0 gives 3, while
    // 2.5 or anything above `last` falls through to 0.
    for (int c = 1; c <= last; ++c)
        if (value == static_cast<float>(c)) return c;
    return 0;
}

}  // namespace

// Starts the offer numbered by the float. The sound plays even when the number names no case; then
// nothing else changes. Otherwise one of three routes runs: tweezers with the bin, a tool that
// hovers without a thumbnail, or a table row with carrier and thumbnail. Each route ends its
// motion with `arrived`.
void Head_Surgery::plateCome(float offerCase) {
    playSound("tool_plate_come_go.mp3");
    const int c = caseOf(offerCase, head::kOfferPiece4);
    if (c == 0) return;
    // Set before any motion starts: `arrived` compares its own case with this one, so an earlier
    // offer that ends late can't mark the new one as landed.
    s_.offer = c;
    s_.landed = false;
    auto arrived = [this, c] {
        if (s_.offer == c) s_.landed = true;
    };

    if (c == head::kOfferTweezers) {
        handoneway(head::kHintTweezersToPiece);
        for (Pic half : {Pic::TweezersBack, Pic::TweezersFront}) pic(half)->setVisible(true);
        pic(Pic::DustbinBack)->setGlobalZOrder(1);
        pic(Pic::DustbinBack)->setVisible(true);
        pic(Pic::DustbinFront)->setVisible(true);
        // The two halves get equal one-second moves to one point and so stay together; only the
        // front one reports the arrival.
        pic(Pic::TweezersBack)->runAction(moveTo(1, P(head::kTweezersWait)));
        pic(Pic::TweezersFront)->runAction(sequence(moveTo(1, P(head::kTweezersWait)), callFunc(arrived)));
        pic(Pic::DustbinBack)->runAction(moveTo(1, P(142.799332f, 152.338196f)));
        pic(Pic::DustbinFront)->runAction(moveTo(1, P(143.999313f, 151.436829f)));
        return;
    }
    // These two come without the carrier. They wait 1 s and move for 1 s, so they can be marked
    // landed after 2 s.
    if (c == head::kOfferOintment || c == head::kOfferSpray) {
        const bool ointment = c == head::kOfferOintment;
        handoneway(ointment ? head::kHintOntoWound : head::kHintSpray);
        pic(ointment ? Pic::OintmentTube : Pic::SprayCan)
            ->runAction(sequence(delay(1), moveTo(1, P(ointment ? head::kHover : head::kSprayHover)),
                                 callFunc(arrived)));
        return;
    }

    // The row is used straight away, so an offer case not handled above must have one in
    // kCarrierOffers.
    const auto row = std::find_if(head::kCarrierOffers.begin(), head::kCarrierOffers.end(),
                                  [c](const head::CarrierOffer& r) { return r.offerCase == c; });
    Node* thumb = pic(row->thumbnail);
    // Keeps the plate's x, so the thumbnail falls straight down onto it.
    if (row->startY != 0) thumb->setPosition(P(head::kOnPlate.x, row->startY));
    if (row->makeVisible) thumb->setVisible(true);
    handoneway(row->hint);
    // Carrier and thumbnail run on separate nodes and are matched by their waits alone. For the
    // marker the carrier arrives at 1 + 1 = 2 s and the thumbnail at 2.05 s, just behind it.
    pic(Pic::Carrier)->runAction(sequence(delay(row->carrierWait), moveTo(1, P(head::kHover))));
    const head::Lands lands = row->lands;
    const int value = row->value;
    // The cut number or flap pass changes at the landing, before `arrived`, so pickUpPen and
    // pickUpFlapTweezers find the value that belongs to this offer.
    thumb->runAction(sequence(delay(row->thumbWait), moveTo(1, P(head::kOnPlate)), callFunc([this, lands, value, arrived] {
                                  if (lands == head::Lands::CutNumber) s_.cutNumber = value;
                                  if (lands == head::Lands::FlapPass) s_.flapPass = value;
                                  arrived();
                              })));
}

// Clears what the last offer left. The low cases only send the carrier up; the others slide
// thumbnail and plate out together, and the end of the plate's move starts the next step of the
// operation. As in plateCome, an unknown number only plays the sound.
void Head_Surgery::plateGo(float goCase) {
    playSound("tool_plate_come_go.mp3");
    const int c = caseOf(goCase, head::kClearPenAfterCut3);
    if (c == 0) return;
    // Relies on the carrier cases being numbered before the thumbnail cases.
    if (c <= head::kClearCarrierLate) {
        pic(Pic::Carrier)->runAction(moveTo(c == head::kClearCarrierSlowly ? 1.0f : 0.5f, P(kCarrierUp)));
        return;
    }
    // Indexed by the distance from kClearLaserThumb, so those cases must stay consecutive and in
    // this order. runCut counts on it too: it passes kClearMarkerThumb plus the cut, so cut 2
    // gives index 2 + 2 = 4, the pen.
    static const Pic kThumbs[] = {Pic::LaserThumb, Pic::WipeThumb, Pic::MarkerThumb,
                                  Pic::PenThumb,   Pic::PenThumb,  Pic::PenThumb};
    Node* thumb = pic(kThumbs[c - head::kClearLaserThumb]);
    // The pick-up hid the thumbnail where it had landed. Wipe, marker and pen go back to that same
    // point before they hide, so this swaps the pictures in place.
    thumb->setVisible(true);
    thumb->runAction(moveTo(0.5f, P(kThumbOut)));
    pic(Pic::Plate)->runAction(sequence(moveTo(0.5f, P(kPlateOut)), callFunc([this, c] {
        switch (c) {
        case head::kClearLaserThumb: plateCome(head::kOfferTweezers); break;
        case head::kClearWipeThumb: plateCome(head::kOfferMarker); s_.offerState = 1; break;
        case head::kClearMarkerThumb: plateCome(head::kOfferCut1); s_.offerState = 1; break;
        case head::kClearPenAfterCut1:
        case head::kClearPenAfterCut2:
            s_.offerState = 1;
            // After the first two cuts no tool is offered. The first cut's slot is reused to wait
            // for a tap on the back skin, and skinTapStep keeps which of the two taps it is.
            s_.cut[0] = head::kSkinTapAwaited;
            s_.skinTapStep = c == head::kClearPenAfterCut1 ? 1 : 2;
            handoneway(head::kHintTapBackSkin);
            break;
        case head::kClearPenAfterCut3: plateCome(head::kOfferPiece1); s_.offerState = 1; break;
        default: break;
        }
    })));
}

// Shows a hint by number and ignores numbers outside 1 to 10. The tap pointer pulses on the spot;
// the others take their two ends from kHints and glide through handoneway1.
void Head_Surgery::handoneway(int hint) {
    if (hint < head::kHintLaser || hint > head::kHintPiece4) return;
    if (hint == head::kHintTapBackSkin) {
        Node* hand = pic(Pic::HintHand);
        hand->setPosition(P(head::kTapPointer));
        // Each beat takes 1 s, half down and half up, and goes on until the hand's actions are
        // stopped.
        hand->runAction(sequence(delay(0.5f), callFunc([hand] {
            // Plain scales: the pulse is not laid out.
            hand->runAction(repeatForever(sequence(show(), scaleTo(0.5f, 0.5f), scaleTo(0.5f, 1.0f))));
        })));
        return;
    }
    const head::HintRow& row = head::kHints[static_cast<size_t>(hint)];
    // Row 2 ends at the left piece. Once nextPiece is 1 the end moves to the right piece, the same
    // split pickUpTweezers makes.
    const bool rightPiece = hint == head::kHintTweezersToPiece && s_.nextPiece == 1;
    handoneway1(P(row.from), P(rightPiece ? head::kRightPieceHintEnd : row.to));
}

void Head_Surgery::handoneway1(Vec2 from, Vec2 to) {
    Node* hand = pic(Pic::HintHand);
    // A pulse or glide from an earlier hint would otherwise go on driving the hand along with the
    // new one.
    hand->stopAllActions();
    hand->setPosition(from);
    // The hand goes to its start at once, but the glide begins only after 2 s.
    hand->runAction(sequence(delay(2), callFunc([hand, from, to] {
        surgery::glideHint(hand, from, to, {1, 0.5f, 0.1f});
    })));
}

void Head_Surgery::handHide() { park(); }

void Head_Surgery::toolEndParticle(float) {
    playSound("magical_stars.mp3");
    surgery::playRandomPraise();
}

void Head_Surgery::viewComplete(float) {
    celebration_ = surgery::addBurst(this, {"fullscreen.plist", {384, 512}, 1});
    playSound("cheer.mp3");
}
