// The pump over three yellow dirt spots (kPumpOffer), and the plucker carrying
// four glass pieces to the dustbin on the right (kPluckerOffer).
#include "app/layout.h"
#include "engine/action.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

namespace {

// Sizes both tables, bounds the hit loop and is the count that ends the step, so it must match the
// run of pictures that starts at Dirt1.
constexpr int kDirt = 3;
// Row i belongs to spot i: the pump jumps here while that spot is cleaned, and the sparkle bursts
// at the same row of the next table.
const Vec2 kPumpAt[kDirt] = {{729, 345}, {345, 480}, {694, 875}};
const Vec2 kSparkAt[kDirt] = {{610, 475}, {190, 595}, {548, 982}};

constexpr int kPieces = 4;
// Where a piece and its ring go back to when the plucker is let go before the bin; row i serves
// piece i in both tables.
const Vec2 kPieceHome[kPieces] = {{310, 807}, {453, 680}, {242, 506}, {399, 456}};
const Vec2 kRingHome[kPieces] = {{308, 808}, {449, 678}, {244, 506}, {395, 456}};

// Only the corner goes through the layout; the 50 by 50 size is used as it stands.
eng::Rect binMouth() {
    const Vec2 corner = layout::point(628, 267);
    return {corner.x, corner.y, 50, 50};
}

}  // namespace

// --- pump -------------------------------------------------------------------------------------

void Neck_Surgery::pumpMoved() {
    // Hits are tested with the shared tip, set off from the finger, and not with the whole pump
    // picture.
    placeAtFinger(Pic::SharedTip, -150, 110);
    for (int i = 0; i < kDirt; ++i) {
        const Pic dirt = nth(Pic::Dirt1, i);
        // cleanDirt lowers the opacity from kFresh, so a spot that is still shrinking under the
        // tip is not counted again on the next move.
        if (meets(dirt, Pic::SharedTip) && pic(dirt)->getOpacity() == kFresh) cleanDirt(i);
    }
    // cleanDirt has already raised the count, so the move that cleans the third spot also runs the
    // closing steps below.
    if (s_.dirtCount != kDirt) return;
    flyBackToPlate(Pic::Pump, Pic::PumpThumb, 1.6f, 2.1f, {});
    // The waits follow the fly-back: the pump lands at 1.6 + 0.5 = 2.1 s, the thumbnail shows at
    // 2.1 s, both slide out from 2.6 s, the sparkle runs from 3.1 to 4.1 s, and ToolOut comes at 5
    // s.
    slidePlateOut(Pic::PumpThumb, 2.6f);
    burst(Fx::StepEnd, layout::point(384, 512), 3.1f, 1);
    s_.of(Tool::Pump) = kDone;
    s_.stage = kPumpDone;
    toolOutAfter(5);
}

void Neck_Surgery::cleanDirt(int i) {
    using namespace eng;
    const Pic dirt = nth(Pic::Dirt1, i);
    ++s_.dirtCount;
    stopHideMove(pic(Pic::NeckPointer), 387, 808);
    // Takes the tool out of use while it works on this spot; rearm below gives it back.
    s_.of(Tool::Pump) = kDone;
    Node* pump = pic(Pic::Pump);
    pump->runAction(animate(Animation{{"Neck_pump_use.png", "Neck_pump_use_2.png", "Neck_pump_use_2.png"}, 0.8f, 1}));
    play("syringe_injects copy.mp3");
    pic(dirt)->runAction(scaleTo(2, 0));
    stopHide(pic(nth(Pic::SecondRing1, i)));
    pump->setPosition(layout::point(kPumpAt[i]));
    burst(Fx::Spark, layout::point(kSparkAt[i]), 2, 0.5f);
    // Ready again once back on the plate while spots remain; the pump is
    // never made "held" while it is hidden.
    std::function<void()> rearm;
    // The count is tested twice. Here it leaves rearm empty for the third spot; inside the
    // callback, about 2.1 s later, it is read again because it may have grown since.
    if (s_.dirtCount != kDirt)
        rearm = [this] {
            if (s_.dirtCount < kDirt) s_.of(Tool::Pump) = kReady;
        };
    flyBackToPlate(Pic::Pump, Pic::PumpThumb, 1.6f, 2.1f, rearm);
    // 254 instead of 255 is hardly visible, so the opacity can serve as the "already cleaned" mark
    // that pumpMoved reads.
    pic(dirt)->setOpacity(kUsed);
}

// --- plucker ----------------------------------------------------------------------------------

void Neck_Surgery::pluckerMoved() {
    placeAtFinger(Pic::SharedTip, 50, -43);
    for (int i = 0; i < kPieces; ++i) {
        eng::Node* piece = pic(nth(Pic::Piece1, i));
        // carrying stays 1 from the pick-up until the drop or the release, so the plucker holds
        // one piece at a time even where two pieces overlap the tip.
        if (!meets(nth(Pic::Piece1, i), Pic::SharedTip) || piece->getOpacity() != kFresh || s_.carrying != 0) continue;
        // Counted from 1, so that 0 can mean that no piece has been picked up yet; users subtract
        // 1 to get the index.
        s_.heldPiece = i + 1;
        s_.carrying = 1;
        stopHideMove(pic(Pic::NeckPointer), 471, 910);
        stopHide(pic(nth(Pic::FirstRing1, i)));
        piece->setOpacity(kUsed);
        piece->setPosition(pic(Pic::Plucker)->getPosition());
        play("glassEnter 2.mp3");
    }
    if (s_.heldPiece > 0) {
        eng::Node* piece = pic(nth(Pic::Piece1, s_.heldPiece - 1));
        // heldPiece keeps its number after a drop or a release. Only kUsed means "in the plucker":
        // a piece at kBinned or back at kFresh must not follow the finger.
        if (piece->getOpacity() == kUsed) {
            piece->setPosition(pic(Pic::Plucker)->getPosition() +
                               Vec2(50 * layout::factorX(), -50 * layout::factorY()));
            // Through the bin's mouth, or with its middle over the bin the player sees.
            const eng::Rect box = piece->getBoundingBox();
            if (box.intersectsRect(binMouth()) || pic(Pic::Dustbin)->getBoundingBox().containsPoint(box.center()))
                dropPiece(s_.heldPiece - 1);
        }
    }
    // dropPiece raises binCount within this same move, so the fourth drop falls through to the
    // closing steps.
    if (s_.binCount != kPieces) return;
    using namespace eng;
    // The dropped piece bounces for 4 x 0.1 = 0.4 s and then hides, so the bin leaves only after
    // that, at 0.5 s.
    pic(Pic::Dustbin)->runAction(sequence(delay(0.5f), moveTo(0.5f, layout::point(1000, 169))));
    flyBackToPlate(Pic::Plucker, Pic::PluckerThumb, 1, 1.6f, {});
    burst(Fx::EndFlower, layout::point(384, 512), 3, 1);
    slidePlateOut(Pic::PluckerThumb, 1.9f);
    s_.of(Tool::Plucker) = kDone;
    s_.stage = kPluckerDone;
    toolOutAfter(5);
}

void Neck_Surgery::dropPiece(int i) {
    using namespace eng;
    Node* piece = pic(nth(Pic::Piece1, i));
    // Lets pluckerMoved accept another piece once the tool is ready again.
    s_.carrying = 0;
    piece->setOpacity(kBinned);
    piece->setLocalZOrder(10);
    play("trash copy.mp3");
    piece->runAction(sequence(moveTo(0.1f, layout::point(629, 319)), moveTo(0.1f, layout::point(629, 252)),
                              moveTo(0.1f, layout::point(629, 319)), moveTo(0.1f, layout::point(629, 252)), hide()));
    ++s_.binCount;
    // Done until it is back on the plate: no second piece rides along meanwhile.
    s_.of(Tool::Plucker) = kDone;
    // Drops one to three fly the plucker back and rearm it; after the fourth, pluckerMoved starts
    // the flight with an empty rearm and the tool stays done.
    if (s_.binCount <= kPieces - 1)
        flyBackToPlate(Pic::Plucker, Pic::PluckerThumb, 1, 1.6f, [this] {
            if (s_.binCount < kPieces) s_.of(Tool::Plucker) = kReady;
        });
    // burst sets the position but not the scale, so the scale is set beforehand.
    fx(Fx::Flower)->setScale(layout::scale(0.7f));
    burst(Fx::Flower, layout::point(628, 267), 1.4f, 0.5f);
}

// Puts a piece that is still in the plucker back at its home and starts its ring pulsing again as
// a hint.
void Neck_Surgery::pluckerReleased() {
    s_.carrying = 0;
    if (s_.heldPiece == 0) return;
    const int i = s_.heldPiece - 1;
    eng::Node* piece = pic(nth(Pic::Piece1, i));
    // A binned piece, or one already put back, is left where it is.
    if (piece->getOpacity() != kUsed) return;
    eng::Node* ring = pic(nth(Pic::FirstRing1, i));
    ring->setPosition(layout::point(kRingHome[i]));
    piece->setPosition(layout::point(kPieceHome[i]));
    ring->setVisible(true);
    ring->stopAllActions();  // a pulse from an earlier release would run twice
    ring->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(0.5f, layout::scale(1.7f)), eng::scaleTo(0.5f, layout::scale(1.5f)))));
    // Makes the piece eligible for pluckerMoved again; without this it could not be picked up a
    // second time.
    piece->setOpacity(kFresh);
}
