// The first stretch of the arm surgery: the power button opens the suit, the
// plucker swings in, and the player carries the seven old gadgets into the
// dustbin one by one, in any order. After the seventh the dustbin and the
// plucker leave and the carrier brings the injection.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/arm/arm_hints.h"
#include "scenes/arm/arm_steps.h"
#include "scenes/arm/arm_surgery.h"
#include "scenes/common/hints.h"

using arm::Pic;
using surgery::Place;
using namespace arm;
using namespace eng;

namespace {

constexpr int kGadgets = 7;

// Where the plucker rests after its arrival or a release (768 - 100 sx, 1024).
constexpr Place kPluckerFrontRest{-100, 0, 768, 1024};
constexpr Place kPluckerBackRest{-100, 0, 592, 849};

// Held gadget k hangs at the finger plus this offset (element 0 unused).
constexpr Place kHangOffsets[kGadgets + 1] = {
    {0, 0},
    {-204, -192, 60, -150}, {-204, -200, 20, 0}, {-204, -192, 0, -30}, {-204, -192, 0, -50},
    {-204, -192, 0, -50},   {-204, -192, 30, -50}, {-204, -215, 20, 0},
};

// The dustbin's mouth: a held gadget that meets it is tossed in (its size is
// not laid out).
Rect binMouth() {
    const Vec2 corner = P(100, 334);
    return Rect(corner.x, corner.y, 4, 4);
}

ActionPtr binArrival() {
    return sequence(show(), moveTo(0.5f, P(23, 175)), delay(0.5f), moveTo(0.5f, P(15, 175)), delay(0.2f),
                    moveTo(1, P(23, 175)));
}

ActionPtr binExit() { return sequence(show(), delay(0.8f), moveTo(0.3f, P(-230, 175))); }

}  // namespace

// --- kPowerButton: the power button -----------------------------------------------------

Armsurgery::Answer Armsurgery::tapPowerButton() {
    if (!boxHas(Pic::PowerBtnLarge, s_.touchPoint)) return Answer::None;
    audio().playEffect("button_tap_new.mp3");
    node(Pic::PowerBtnLarge)->runAction(sequence(delay(0.5f), callFunc([this] { randomSound(); })));
    node(Pic::ArmSuitOpen)->setVisible(true);
    node(Pic::PowerBtnLarge)->setVisible(false);
    node(Pic::ArmSuitClose)->setVisible(false);
    for (int k = 1; k <= kGadgets; ++k) node(nth(Pic::OldGadget1, k))->setVisible(true);

    const Vec2 frontRest = kPluckerFrontRest.laidOut();
    const Vec2 frontHigh = Place{-100, 50, 768, 1024}.laidOut();
    node(Pic::PlukerFront)->runAction(sequence(delay(1), show(), moveTo(0.3f, frontRest), delay(0.2f),
                                               moveTo(0.5f, frontHigh), delay(0.2f), moveTo(1, frontRest),
                                               sound("tool_come.mp3")));
    const Vec2 backRest = kPluckerBackRest.laidOut();
    const Vec2 backHigh = Place{-100, 50, 592, 849}.laidOut();
    node(Pic::PlukerBack)->runAction(sequence(delay(1), show(), moveTo(0.3f, backRest), delay(0.2f),
                                              moveTo(0.5f, backHigh), delay(0.2f), moveTo(1, backRest)));
    stopAndHide(Pic::TapHand);
    Sprite* front = sprite(Pic::PlukerFront);
    front->runAction(sequence(delay(1.2f), callFunc([front] { front->setOpacity(255); })));
    distHintLater(3.9f, kHintPluckerToGadgets);
    s_.stage = kPluckerWaiting;
    return Answer::Done;
}

// --- kPluckerWaiting: the plucker is picked up ----------------------------------------------

Armsurgery::Answer Armsurgery::pickUpPlucker() {
    if (!boxHas(Pic::PlukerFront, s_.touchPoint) || sprite(Pic::PlukerFront)->getOpacity() != 255)
        return Answer::None;
    // Taken before its first flight has ended: the finger holds it, the flight
    // would pull it away from under a resting finger.
    node(Pic::PlukerFront)->stopAllActions();
    node(Pic::PlukerBack)->stopAllActions();
    stopAndHide(Pic::DistHand);
    audio().playEffect("item_selection.mp3");
    s_.stage = kPluckerHeld;
    return Answer::Done;
}

// --- kPluckerHeld: the plucker follows the finger, grabs, carries and tosses --------------------

void Armsurgery::movePlucker() {
    const Vec2 finger = s_.touchPoint;
    node(Pic::PlukerFront)->setPosition(finger);
    node(Pic::PlukerBack)->setPosition(finger + surgery::scaledOffset(-170, -170));
    node(Pic::PlukerTipSensor)->setPosition(finger + surgery::scaledOffset(-204, -192));

    if (s_.holdingGadget == 0) {
        // The tip stays put while the gadgets are checked: its box is taken once.
        const eng::Rect tip = node(Pic::PlukerTipSensor)->getBoundingBox();
        for (int k = 1; k <= kGadgets && s_.holdingGadget == 0; ++k) {
            const Pic gadget = nth(Pic::OldGadget1, k);
            if (sprite(gadget)->getOpacity() == 255 && tip.intersectsRect(node(gadget)->getBoundingBox()))
                grabGadget(k);
        }
    }

    if (s_.holdingGadget != 1 || s_.heldGadget < 1 || s_.heldGadget > kGadgets) return;
    const Pic held = nth(Pic::OldGadget1, s_.heldGadget);
    if (sprite(held)->getOpacity() != 255) return;
    const Place hang = kHangOffsets[s_.heldGadget];
    node(held)->setPosition(finger + surgery::scaledOffset(hang.x, hang.y) + Vec2(hang.dx, hang.dy));
    // Into the bin through its mouth, or with its middle over the bin the player sees.
    const eng::Rect box = node(held)->getBoundingBox();
    if (box.intersectsRect(binMouth()) || node(Pic::Dustbin)->getBoundingBox().containsPoint(box.center()))
        tossGadget(s_.heldGadget);
}

void Armsurgery::grabGadget(int k) {
    stopAndHide(Pic::TapHand);
    stopAndHide(Pic::DistHand);
    if (s_.dustbinArrived == 0) {
        node(Pic::DustbinBack)->runAction(binArrival());
        node(Pic::Dustbin)->runAction(binArrival());
        node(Pic::DustbinFront)->runAction(sequence(binArrival(), sound("tool_come.mp3")));
        after(1, [this] { s_.dustbinArrived = 1; });
    }
    audio().playEffect("numberclick.mp3");
    distHintLater(0.1f, kHintGadgetToBin);
    s_.heldGadget = k;
    s_.holdingGadget = 1;
}

void Armsurgery::tossGadget(int k) {
    Sprite* gadget = sprite(nth(Pic::OldGadget1, k));
    zAbove(nth(Pic::OldGadget1, k), Pic::DustbinFront, -1);
    gadget->setOpacity(254);
    stopAndHide(Pic::DistHand);
    gadget->runAction(sequence(rotateBy(0.3f, 360), scaleTo(0.2f, layout::scale(0.5f)), moveTo(0.3f, P(102, 226)),
                               sound("drop2_as.mp3"), place(P(1200, 1200)),
                               callFunc([this] { s_.holdingGadget = 0; })));
    after(1, [this] {
        newGpartical();
        newGParticle_->setScale(layout::scale(0.8f));
        newGParticle_->setPosition(P(366, 403));
        randomSound();
    });
    node(nth(Pic::GadgetIndicator1, k))->setVisible(false);
    node(Pic::PlukerFront)->runAction(moveTo(0.4f, P(768, 1024)));
    node(Pic::PlukerBack)->runAction(moveTo(0.4f, P(592, 849)));
    after(1.7f, [this] { endBusy(kGadgetTossed, kPluckerWaiting); });
    ++s_.oldGadgetsRemoved;
    if (s_.oldGadgetsRemoved <= 6) distHintLater(1.8f, kHintPluckerToGadgets);
    s_.stage = kGadgetTossed;
    if (s_.oldGadgetsRemoved == kGadgets) lastGadgetBinned();
}

void Armsurgery::lastGadgetBinned() {
    // The injection can be picked up once the carrier has brought it.
    awaitArrival(kInjectionWaiting, kLastGadgetTossed);
    surgery::parkHint(node(Pic::DistHand), {1200, 1200});
    stopAndHide(Pic::TapHand);
    stopAndHide(Pic::PanelHand);
    node(Pic::Indicator)->setPosition(P(408, 352));
    s_.holdingGadget = 2;
    burst("flower_right 3 copy 2.plist", gadgetParticle_, 1.2f, 1, P(396, 418), 0, nullptr);
    node(Pic::DustbinBack)->runAction(binExit());
    node(Pic::Dustbin)->runAction(binExit());
    node(Pic::DustbinFront)->runAction(sequence(binExit(), sound("item_gone.mp3")));
    node(Pic::PlukerFront)->runAction(sequence(delay(0.8f), moveTo(0.3f, Place{-100, 0, -768, 1024}.laidOut())));
    node(Pic::PlukerBack)->runAction(sequence(delay(0.8f), moveTo(0.3f, Place{-100, 0, -592, 849}.laidOut())));
    node(Pic::Tool1)->runAction(repeatForever(animate(Animation{{"as_tool_1.png", "as_tool_2.png"}, 0.1f, 1})));
    after(1, [this] { runAnimCount(kCarrierComes); });
    panelHintLater(3.5f, kHintInjectionRing);
    after(3.5f, [this] { node(Pic::Indicator)->setVisible(true); });
}

// --- touch ended at kPluckerHeld: the plucker flies back -----------------------------------------

void Armsurgery::releasePlucker() {
    stopAndHide(Pic::DistHand);
    node(Pic::PlukerFront)->runAction(sequence(delay(0.3f), show(), moveTo(0.5f, kPluckerFrontRest.laidOut()),
                                               sound("tool_back_to_place.mp3")));
    node(Pic::PlukerBack)->runAction(sequence(delay(0.3f), show(), moveTo(0.5f, kPluckerBackRest.laidOut())));
    distHintLater(2, kHintPluckerToGadgets);
    s_.holdingGadget = 0;
    // Before the first grab no gadget is held: nothing to put back.
    if (s_.heldGadget >= 1 && s_.heldGadget <= kGadgets) {
        const Pic held = nth(Pic::OldGadget1, s_.heldGadget);
        if (sprite(held)->getOpacity() == 255) node(held)->setPosition(kOldGadgetHomes[s_.heldGadget].laidOut());
    }
    after(1.2f, [this] { endBusy(kPluckerReturning, kPluckerWaiting); });
    s_.stage = kPluckerReturning;
}
