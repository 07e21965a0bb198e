// The arm surgery from kPlate1Waiting to kCloseClampWaiting: the carrier brings
// two bone plates at once, the player places the first and then the second on
// the bone, the clamp comes back down with a second remote, and a tap on its
// button closes the clamp and the arm.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/arm/arm_hints.h"
#include "scenes/arm/arm_steps.h"
#include "scenes/arm/arm_surgery.h"

using arm::Pic;
using surgery::Place;
using namespace arm;
using namespace eng;

namespace {

// Narrows n to a fifth of its laid-out width at full height. It is the start pose for
// scaleToAxes(0.3f, 1, 1), which then opens the picture from 0.2 to full width, so it has to run
// before that action.
void squeezeSideways(Node* n) { n->setScale(0.2f * layout::factorX(), layout::factorY()); }

}  // namespace

// --- kPlate1Waiting and kPlate1Held: the first plate ---------------------------------------------

Armsurgery::Answer Armsurgery::pickUpPlate1() {
    if (!boxHas(Pic::BoneplatePanel1, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::PanelHand);
    node(Pic::BoneplatePanel1)->setVisible(false);
    node(Pic::Boneplate1)->setLocalZOrder(5);
    node(Pic::Boneplate1)->setVisible(true);
    audio().playEffect("item_selection.mp3");
    node(Pic::TrayBoneplatePanel1)->setVisible(false);
    s_.stage = kPlate1Held;
    return Answer::Done;
}

// Runs while the first plate follows the finger. The plate jumps into place as soon as its own box
// covers (341, 417), without waiting for the finger to lift; until then the early return leaves
// the stage at kPlate1Held.
void Armsurgery::movePlate1() {
    Node* plate = node(Pic::Boneplate1);
    plate->setPosition(s_.touchPoint);
    if (!plate->getBoundingBox().containsPoint(P(341, 417))) return;
    audio().playEffect("numberclick.mp3");
    stopAndHide(Pic::PanelHand);
    stopAndHide(Pic::TapHand);
    plate->setLocalZOrder(5);
    plate->setPosition(P(341, 417));
    // newGpartical() has to come first: it points newGParticle_ at the new burst. The two lines
    // after it then replace that burst's default place (386, 462) and scale 1.5.
    after(0.3f, [this] {
        newGpartical();
        newGParticle_->setPosition(P(336, 415));
        newGParticle_->setScale(layout::scale(0.5f));
        randomSound();
    });
    // Has to follow the stopAndHide(Pic::PanelHand) above, which would otherwise drop the waiting
    // hint with the hand's other actions.
    panelHintLater(1, kHintSecondPlate);
    // No awaitArrival() is needed here, because the second plate came with the first one and can
    // be picked up at once.
    s_.stage = kPlate2Waiting;
}

// --- kPlate2Waiting and kPlate2Held: the second plate --------------------------------------------

Armsurgery::Answer Armsurgery::pickUpPlate2() {
    if (!boxHas(Pic::BoneplatePanel2, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::PanelHand);
    slidePlateIn();
    audio().playEffect("item_selection.mp3");
    // The second plate was the last thing on the carrier, so the carrier leaves now. A wait of 0
    // makes moveCarrier() start without a delay step.
    moveCarrier(0, 1.5f, Place{148, 280, 0, 1500}.laidOut());
    node(Pic::BoneplatePanel2)->setVisible(false);
    node(Pic::Boneplate2)->setLocalZOrder(5);
    node(Pic::Boneplate2)->setVisible(true);
    node(Pic::TrayBoneplatePanel2)->setVisible(false);
    node(Pic::ClampBtnRight)->setVisible(false);
    node(Pic::ClampBtnRight)->setPosition(P(170, 716));
    node(Pic::ClampRemoteBtn)->runAction(sequence(delay(0.8f), show()));
    s_.stage = kPlate2Held;
    return Answer::Done;
}

void Armsurgery::movePlate2() {
    Sprite* plate = sprite(Pic::Boneplate2);
    // 255 means the plate is still to be placed. The placing below sets 254, which looks the same
    // but makes a later call return before it can drag the plate off the bone.
    if (plate->getOpacity() != 255) return;
    plate->setPosition(s_.touchPoint);
    if (!plate->getBoundingBox().containsPoint(P(438, 480))) return;

    // Lets the next slidePlateIn(), at the stitch tool's pick-up, move the tool plate again; while
    // this stays 1 that call does nothing.
    s_.plateShown = 0;
    slidePlateOut(0.3f);
    audio().playEffect("numberclick.mp3");
    stopAndHide(Pic::PanelHand);
    stopAndHide(Pic::TapHand);
    plate->setPosition(P(438, 480));
    after(0.8f, [this] {
        newGpartical();
        newGParticle_->setPosition(P(438, 480));
        newGParticle_->setScale(layout::scale(0.5f));
        randomSound();
    });
    Node* open = node(Pic::ClampOpen);
    // An older move still running on the clamp would pull it away from the start position set
    // next.
    open->stopAllActions();
    open->setPosition(Place{388, 100, 0, 1023}.laidOut());
    zAbove(Pic::ClampOpen, Pic::Gloves4);
    open->runAction(sequence(delay(2), show(), moveTo(0.5f, P(389, 900)), sound("tool_come.mp3")));
    node(Pic::ClampRemote)->stopAllActions();
    node(Pic::ClampRemote)->setPosition(P(-125, 710));
    Node* firstButton = node(Pic::ClampRemoteBtn);
    // The second remote's button answers once the remote has come in.
    node(Pic::ClampRemote2)->runAction(sequence(
        delay(1.5f), show(), callFunc([firstButton] { firstButton->setVisible(false); }), moveTo(0.3f, P(125, 710)),
        delay(0.2f), scaleTo(0.2f, layout::scale(0.8f)), delay(0.1f), scaleTo(0.2f, layout::scale(0.6f)),
        callFunc([this] { arrived(); })));
    // The arrow starts together with the second remote's entry, about 1 s before the button
    // answers.
    after(1.5f, [this] { linkrev(); });
    // Hidden now, shown by the 0.8 s action below, then hidden again at 1.5 s by the second
    // remote's sequence.
    firstButton->setVisible(false);
    // The button is placed although it stays hidden: closeClamp() tests taps against its box, so
    // this position decides where the second remote can be pressed.
    node(Pic::ClampBtnLeft)->setPosition(Place{-8, 715, 107, 0}.laidOut());
    node(Pic::ClampBtnLeft)->setVisible(false);
    plate->setOpacity(254);
    node(Pic::ClampBtnRight)->setVisible(false);
    node(Pic::ClampBtnRight)->setPosition(P(170, 716));
    firstButton->runAction(sequence(delay(0.8f), show()));
    // Holds the stage at kArriving until the second remote's sequence calls arrived(): 1.5 + 0.3 +
    // 0.2 + 0.2 + 0.1 + 0.2 = 2.5 s. The open clamp also reaches its place at 2 + 0.5 = 2.5 s, so
    // a tap can't close it on the way.
    awaitArrival(kCloseClampWaiting);
}

// --- kCloseClampWaiting: the second remote closes the clamp --------------------------------------------

Armsurgery::Answer Armsurgery::closeClamp() {
    // boxHas() doesn't look at visibility, so the hidden button still works as the tap area. A hit
    // then shows it and hides ClampRemoteBtn2 in exchange.
    if (!boxHas(Pic::ClampBtnLeft, s_.touchPoint)) return Answer::None;
    node(Pic::ClampBtnLeft)->setVisible(true);
    node(Pic::ClampRemoteBtn2)->setVisible(false);
    // Remote and button are moved by separate actions, so both use 0.8 s + 0.3 s to leave
    // together. Change the two timings as a pair.
    node(Pic::ClampRemote2)->runAction(sequence(delay(0.8f), moveTo(0.3f, Place{125, 710, -2000, 0}.laidOut())));
    node(Pic::ClampBtnLeft)->runAction(sequence(delay(0.8f), moveTo(0.3f, Place{-1000, 715, 115, 0}.laidOut())));
    stopAndHide(Pic::LinkRev);
    stopAndHide(Pic::TapHand);
    // Placed here while the carrier is still away; the 2.2 s call-back below shows it.
    node(Pic::Indicator)->setPosition(P(386, 627));
    audio().playEffect("button_tap_new.mp3");
    node(Pic::ClampRemoteBtn)->setVisible(false);
    node(Pic::ClampOpen)->setVisible(false);

    Node* clamp = node(Pic::ClampClose);
    clamp->setPosition(Place{389, 30, 0, 870}.laidOut());
    squeezeSideways(clamp);
    squeezeSideways(node(Pic::Gloves4));
    // Same delay and duration as the clamp's own widening below, so the glove and the clamp change
    // width in step.
    node(Pic::Gloves4)->runAction(sequence(delay(0.1f), show(), scaleToAxes(0.3f, 1, 1)));
    // The burst and the praise come at 0.1 + 0.3 + 0.5 + 0.3 = 1.2 s, well before the carrier is
    // called at 2.2 s.
    clamp->runAction(sequence(delay(0.1f), show(), scaleToAxes(0.3f, 1, 1), delay(0.5f),
                              moveTo(0.3f, Place{389, 20, 0, 950}.laidOut()), callFunc([this] {
                                  clamPartical();
                                  randomSound();
                              })));
    // One move takes the clamp off the screen, wholly.
    clamp->runAction(sequence(delay(1), moveTo(0.5f, Place{389, 2000, 0, 900}.laidOut())));
    clamp->setVisible(true);
    node(Pic::HandOpen4)->setVisible(false);
    node(Pic::HandOpen1)->runAction(sequence(delay(0.1f), show(), scaleToAxes(0.3f, 1, 1)));
    node(Pic::Boneplate1)->setVisible(false);
    node(Pic::Boneplate2)->setVisible(false);
    node(Pic::ClampRemote)->runAction(sequence(delay(2.5f), moveTo(0.3f, P(-125, 710))));
    node(Pic::ClampBtnRight)->runAction(sequence(delay(2.51f), moveTo(0.3f, P(-170, 716))));
    after(2.2f, [this] {
        runAnimCount(kCarrierComes);
        node(Pic::TrayHandstitchestoolPanel)->setVisible(true);
        node(Pic::Indicator)->setVisible(true);
    });
    panelHintLater(5.9f, kHintCutLine);
    // This method doesn't call arrived() itself. The stage stays at kArriving, where touches are
    // ignored, through the closing and until the carrier has come.
    awaitArrival(kStitchToolWaiting);
    return Answer::Chain;
}
