// Removal steps of the palm surgery: the plucker pulls two broken parts into
// the dustbin, three old gadgets are dragged there, the old glove is peeled by
// three taps and thrown away, and the sprayer comes down.
#include <array>

#include "engine/action.h"
#include "scenes/common/hints.h"
#include "scenes/common/tool_return.h"
#include "scenes/palm/palm_offers.h"
#include "scenes/palm/palm_surgery.h"

using palm::Pic;

namespace {

// Opacity flags of the loose pieces.
constexpr uint8_t kInPlace = 255, kHanging = 254, kBinned = 253;  // broken parts
// Gadgets and glove have just two states, so 254 is already the end for them, while a broken part
// at 254 is still hanging on the plucker.
constexpr uint8_t kThrown = 254;                                   // old gadgets, glove

const surgery::TossPath kToss{{135, 395}, 20, 1, 0.5f, {145, 110}};
constexpr surgery::Place kPlateRight{630, 80};
constexpr surgery::Place kSprayerDown{151.19928f, 193.802963f};
// The same point as the sprayer with the extra (1, -112) that the water's table row has too, so
// both come down side by side.
constexpr surgery::Place kWaterDown{151.19928f, 193.802963f, 1, -112};

// What one tap on the old glove takes away and what it leads to.
struct PeelTap {
    Pic piece, cutPiece;  // scaled to 0 (cutPiece Count: none)
    int hint;             // tap hint that follows (-1: the drag hint to the bin instead)
    int nextStage;
};
// Read at index n - 1, from the topmost glove layer down. Tap 1 removes OldGlove3 and CutGlove2,
// then waits for tap 2; tap 3 has no cut piece and leads to the drag into the bin.
constexpr std::array<PeelTap, 3> kPeelTaps = {{
    {Pic::OldGlove3, Pic::CutGlove2, palm::kTapGloveMiddle, palm::kPeel2Waiting},
    {Pic::OldGlove2, Pic::CutGlove1, palm::kTapGloveTop, palm::kPeel3Waiting},
    {Pic::OldGlove1, Pic::Count, -1, palm::kGloveWaiting},
}};

}  // namespace

// All thrown pieces share one path. The callback is for callers that must wait for the landing, as
// moveOldGadget does; the plucker and the glove pass none.
void palmSurgery::toss(Pic item, std::function<void()> landed) {
    surgery::tossIntoBin(node(item), kToss, std::move(landed));
}

// --- step 1: the plucker ------------------------------------------------------

void palmSurgery::pickUpPlucker() {
    commonPickUp(palm::Plucker, Pic::PluckerThumb);
    node(Pic::PluckerBack)->setPosition(s_.touchPoint);
    node(Pic::PluckerBack)->setVisible(true);
    // The thumbnail is put at its resting point now, so releasePlucker has only to show it.
    node(Pic::PluckerThumb)->setPosition(kPlateRight.laidOut());
}

// Each move goes through grab, carry and drop in turn, then tests whether both parts are binned.
// Opacity holds each part's state: 255 in place, 254 hanging, 253 binned.
void palmSurgery::movePlucker() {
    node(Pic::PluckerFront)->setPosition(s_.touchPoint);
    node(Pic::PluckerBack)->setPosition(s_.touchPoint);
    node(Pic::TipSensor)->setPosition(s_.touchPoint + surgery::scaledOffset(-73, -77));
    for (int n = 1; n <= 2; ++n) {
        eng::Node* part = node(palm::nth(Pic::BrokenPart1, n));
        // partInHand keeps the plucker to one part at a time, even where the tip touches both.
        if (meets(Pic::TipSensor, palm::nth(Pic::BrokenPart1, n)) && part->getOpacity() == kInPlace &&
            s_.partInHand == 0) {
            s_.partInHand = 1;
            HandIndication(palm::kTapBinMouth);
            part->setOpacity(kHanging);
            s_.selectedPart = n;
            later(&palmSurgery::dustBinCome, 0.2f, "dustBinCome");
        }
    }
    // selectedPart later counts old gadgets and becomes 3, which nth would turn into PluckerFront
    // here, hence the range test.
    if (s_.selectedPart == 1 || s_.selectedPart == 2) {
        const Pic held = palm::nth(Pic::BrokenPart1, s_.selectedPart);
        eng::Node* part = node(held);
        if (part->getOpacity() == kHanging) part->setPosition(node(Pic::TipSensor)->getPosition());
        // Clearing partInHand lets the same drag fetch the other part. The binned part stops
        // following the tip because its opacity is no longer 254, which leaves its toss
        // undisturbed.
        if (meets(held, Pic::BinMouth) && part->getOpacity() == kHanging && s_.partInHand == 1) {
            s_.partInHand = 0;
            surgery::parkHint(node(Pic::TapPointer));
            part->setOpacity(kBinned);
            toss(held);
        }
    }
    if (node(Pic::BrokenPart1)->getOpacity() == kBinned && node(Pic::BrokenPart2)->getOpacity() == kBinned)
        pluckerDone();
}

void palmSurgery::pluckerDone() {
    // The bin's target starts at scale 2, is cut to 1 for the old gadgets and goes back to 2 for
    // the glove.
    node(Pic::BinMouth)->setScale(layout::scale(1));
    setToolStep(2);
    s_.tool[palm::Plucker] = palm::kDone;
    // Both halves glide home together, but only the front one brings back the thumbnail, so that
    // happens once.
    auto backHome = [this](Pic half, bool showThumb) {
        node(half)->runAction(eng::sequence(
            eng::spawn(eng::moveTo(0.5f, s_.returnPosition),
                       eng::callFunc([this] { playEffect("tool_back_to_place.mp3"); })),
            eng::callFunc([this, half, showThumb] {
                node(half)->setVisible(false);
                if (!showThumb) return;
                node(Pic::PluckerThumb)->setPosition(kPlateRight.laidOut());
                node(Pic::PluckerThumb)->setVisible(true);
            })));
    };
    backHome(Pic::PluckerFront, true);
    backHome(Pic::PluckerBack, false);
    node(Pic::PluckerThumb)->runAction(eng::sequence(eng::delay(1), eng::moveTo(0.5f, layout::point(1200, 80))));
    // At 1 s the plate starts to leave on the right, and in the same moment input opens for the
    // old gadgets. It then crosses to the left while hidden, so the jump isn't seen. selectedPart
    // starts at 3 because OldGadget3 is drawn on top.
    node(Pic::ToolPlate)->runAction(eng::sequence(
        eng::delay(1),
        eng::spawn(eng::moveTo(0.5f, layout::point(1200, 80)), eng::callFunc([this] {
                       playEffect("tool_back.mp3");
                       s_.lockAndStage(0, palm::kOldGadgetWaiting);
                       s_.selectedPart = 3;
                   })),
        eng::hide(), eng::moveTo(0.5f, layout::point(-1200, 50)), eng::show()));
    later(&palmSurgery::dustBinOut, 1, "dustBinOut");
    later(&palmSurgery::toolComplete, 1, "toolComplete");
    later(&palmSurgery::dustBinCome, 2, "dustBinCome");
    surgery::afterDelay(node(Pic::HintHand), 2.5f, [this] { HandOneWay(palm::kHintIntoBin); });
}

// The back half carries the callback: after 0.5 s the thumbnail returns, input opens and the hint
// plays again.
void palmSurgery::releasePlucker() {
    if (s_.partInHand != 0) return;  // a part hangs on it: the plucker stays where it is
    s_.tool[palm::Plucker] = palm::kReady;
    playEffect("tool_back_to_place.mp3");
    node(Pic::PluckerFront)->runAction(
        eng::sequence(eng::moveTo(0.5f, s_.returnPosition), eng::hide()));
    node(Pic::PluckerBack)->runAction(eng::sequence(
        eng::moveTo(0.5f, s_.returnPosition), eng::hide(), eng::callFunc([this] {
            node(Pic::PluckerThumb)->setVisible(true);
            s_.lockAndStage(0, palm::kPluckerWaiting);
            HandOneWay(palm::kHintPluckerFromRight);
        })));
}

// --- step 2: the old gadgets ----------------------------------------------------

void palmSurgery::pickUpOldGadget() {
    commonPickUp(palm::OldGadget, palm::nth(Pic::OldGadget1, s_.selectedPart));
    // Without this flag moveOldGadget would never accept the drop.
    s_.partInHand = 1;
}

// Drags the selected gadget and tosses it once it meets the bin. The selection goes 3, 2, 1 as
// each toss lands, so a new touch can't take the next gadget before then.
void palmSurgery::moveOldGadget() {
    if (s_.selectedPart < 1 || s_.selectedPart > 3) return;
    const Pic gadget = palm::nth(Pic::OldGadget1, s_.selectedPart);
    node(gadget)->setPosition(s_.touchPoint);
    if (meets(gadget, Pic::BinMouth) && node(gadget)->getOpacity() == 255 && s_.partInHand == 1) {
        s_.partInHand = 0;
        s_.tool[palm::OldGadget] = palm::kDone;
        s_.stage = palm::kOldGadgetWaiting;  // the lock stays 1 until the toss lands
        node(gadget)->setOpacity(kThrown);
        toss(gadget, [this] {
            s_.inputLock = 0;
            if (s_.selectedPart > 1) --s_.selectedPart;
        });
    }
    // Any gadget not yet thrown ends the move here; the third throw falls through to the end of
    // the step.
    for (int n = 1; n <= 3; ++n)
        if (node(palm::nth(Pic::OldGadget1, n))->getOpacity() != kThrown) return;
    oldGadgetsDone();
}

void palmSurgery::oldGadgetsDone() {
    node(Pic::BinMouth)->setScale(layout::scale(2));
    s_.tool[palm::OldGadget] = palm::kDone;
    setToolStep(3);
    // Only the stage is set, since the last toss opens the lock when it lands.
    surgery::afterDelay(node(Pic::DelayHost), 1, [this] { s_.stage = palm::kPeel1Waiting; });
    later(&palmSurgery::dustBinOut, 1, "dustBinOut");
    later(&palmSurgery::toolComplete, 1.5f, "toolComplete");
    HandIndication(palm::kTapGloveLow);
}

void palmSurgery::releaseOldGadget() {
    if (s_.selectedPart < 1 || s_.selectedPart > 3) return;
    const Pic gadget = palm::nth(Pic::OldGadget1, s_.selectedPart);
    // Returning before any state changes keeps the way home from pulling against the toss.
    if (node(gadget)->getOpacity() != 255) return;  // already tossing
    s_.tool[palm::OldGadget] = palm::kReady;
    s_.partInHand = 0;
    surgery::returnTool(node(gadget), s_.returnPosition, [this] {
        HandOneWay(palm::kHintIntoBin);
        s_.lockAndStage(0, palm::kOldGadgetWaiting);
    });
}

// --- step 3: the glove peel -----------------------------------------------------

void palmSurgery::peelTap(int n) {
    // n has to be 1, 2 or 3, as the index isn't checked.
    const PeelTap& tap = kPeelTaps[static_cast<size_t>(n - 1)];
    commonTap();
    node(tap.piece)->setScale(0);
    if (tap.cutPiece != Pic::Count) node(tap.cutPiece)->setScale(0);
    if (tap.hint >= 0) {
        HandIndication(tap.hint);
    } else {
        // The last tap swaps the worn layers for the loose glove, calls the bin and shows the drag
        // hint after 1 s.
        node(Pic::PeeledGlove)->setScale(layout::scale(1));
        later(&palmSurgery::dustBinCome, 0.5f, "dustBinCome");
        surgery::afterDelay(node(Pic::HintHand), 1, [this] { HandOneWay(palm::kHintIntoBin); });
    }
    const int next = tap.nextStage;
    // Half a second passes before the next stage opens, so taps in quick succession don't peel two
    // layers.
    surgery::afterDelay(node(Pic::DelayHost), 0.5f, [this, next] { s_.lockAndStage(0, next); });
}

// --- step 4: the peeled glove into the bin --------------------------------------

void palmSurgery::pickUpGlove() { commonPickUp(palm::Glove, Pic::PeeledGlove); }

// The opacity is changed before the toss, so the glove is thrown once, and gloveDone follows in
// the same move.
void palmSurgery::moveGlove() {
    eng::Node* glove = node(Pic::PeeledGlove);
    glove->setPosition(s_.touchPoint);
    if (meets(Pic::PeeledGlove, Pic::BinMouth) && glove->getOpacity() == 255 && s_.stage == palm::kGloveHeld) {
        glove->setOpacity(kThrown);
        toss(Pic::PeeledGlove);
    }
    if (glove->getOpacity() == kThrown) gloveDone();
}

// Step 4 has no row in kOffers, so the sprayer is brought down here instead of by toolCome. It
// moves from 2 to 3 s; input opens and the hint starts when it has arrived.
void palmSurgery::gloveDone() {
    s_.tool[palm::Glove] = palm::kDone;
    setToolStep(4);
    later(&palmSurgery::dustBinOut, 1, "dustBinOut");
    later(&palmSurgery::toolComplete, 1, "toolComplete");
    node(Pic::Sprayer)->runAction(eng::sequence(
        eng::delay(2),
        eng::spawn(eng::moveTo(1, kSprayerDown.laidOut()),
                   eng::callFunc([this] { playEffect("star_flying.mp3"); })),
        eng::callFunc([this] { s_.lockAndStage(0, palm::kSprayWaiting); })));
    node(Pic::SprayWater)->runAction(eng::sequence(eng::delay(2), eng::moveTo(1, kWaterDown.laidOut())));
    surgery::afterDelay(node(Pic::HintHand), 3, [this] { HandOneWay(palm::kHintOntoBurn); });
}

// A glove let go short of the bin glides back, and the drag can be tried again once it has landed.
void palmSurgery::releaseGlove() {
    s_.tool[palm::Glove] = palm::kReady;
    surgery::returnTool(node(Pic::PeeledGlove), s_.returnPosition, [this] {
        HandOneWay(palm::kHintIntoBin);
        s_.lockAndStage(0, palm::kGloveWaiting);
    });
}
