// The arm surgery from kStitchToolWaiting to kReleaseClampWaiting: the stitch
// tool settles on the wound and puts in eight staples, one a tap, stepping down
// the wound; then the second remote comes back and its button releases the
// clamp and closes the glove.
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

// Also the number of stitch pictures counted from Stitch1. The 7 in tapStaple() is this value less
// one, so the two have to change together.
constexpr int kStaples = 8;

}  // namespace

// --- kStitchToolWaiting and kStitchToolHeld: the stitch tool --------------------------------------

Armsurgery::Answer Armsurgery::pickUpStitchTool() {
    if (!boxHas(Pic::HandstitchestoolPanel, s_.touchPoint)) return Answer::None;
    slidePlateIn();
    node(Pic::HandstitchestoolPanel)->setVisible(false);
    // lastStaple() sends the tool back to this point through toolHome(), so it has to stay
    // unchanged during the whole tap series.
    s_.savedPosition = s_.touchPoint;
    stopAndHide(Pic::PanelHand);
    audio().playEffect("item_selection.mp3");
    node(Pic::Handstitchestool1)->setVisible(true);
    zAbove(Pic::Handstitchestool1, Pic::Plate2);
    node(Pic::TrayHandstitchestoolPanel)->setVisible(false);
    runAnimStop();
    s_.stage = kStitchToolHeld;
    return Answer::Done;
}

// The tool snaps onto the wound once its box covers (389, 562), even with the finger still down.
// From then on it stops following the finger, and tapStaple() moves it in fixed steps.
void Armsurgery::moveStitchTool() {
    Node* tool = node(Pic::Handstitchestool1);
    tool->setPosition(s_.touchPoint);
    if (!tool->getBoundingBox().containsPoint(P(389, 562))) return;
    // Only re-arms slidePlateIn() for the next tool. The plate itself stays in view until
    // lastStaple() slides it out.
    s_.plateShown = 0;
    node(Pic::Indicator)->setVisible(false);
    stopAndHide(Pic::PanelHand);
    audio().playEffect("numberclick.mp3");
    // A fixed start, whatever the finger's position was, because the taps move the tool relative
    // to where it stands.
    tool->setPosition(Place{391, -70, 50, 593}.laidOut());
    s_.stage = kStapleTap;
}

// --- kStapleTap and kStapleBusy: the tap series --------------------------------------------------

Armsurgery::Answer Armsurgery::tapStaple() {
    Sprite* tool = sprite(Pic::Handstitchestool1);
    // The tap has to hit the tool itself. An opacity of 254, set by lastStaple(), marks the series
    // as finished.
    if (!tool->getBoundingBox().containsPoint(s_.touchPoint) || tool->getOpacity() != 255) return Answer::None;
    if (s_.stapleCount >= kStaples) return Answer::None;
    // Blocks further taps until the 0.3 s call-back below returns the stage to kStapleTap, so a
    // quick double tap puts in one staple.
    s_.stage = kStapleBusy;
    ++s_.stapleCount;
    // Steps down the wound; eight taps add up to (8, -320) from the snapped position.
    tool->setPosition(tool->getPosition() + Vec2(1, -40));
    node(Pic::Handstitchestool2)->runAction(sequence(rotateTo(0.2f, 10), rotateTo(0.2f, 0)));
    // The eighth tap starts no timer, since lastStaple() takes over the stage with awaitArrival().
    if (s_.stapleCount <= 7) after(0.3f, [this] { endBusy(kStapleBusy, kStapleTap); });
    // The count was raised above, so the first tap shows stitch 1 and the last one stitch 8.
    node(nth(Pic::Stitch1, s_.stapleCount))->setVisible(true);
    audio().playEffect("staplercopy.mp3");
    if (s_.stapleCount < kStaples) return Answer::Done;
    lastStaple();
    return Answer::Chain;
}

// Clears the tool away and brings the second remote back. It relies on savedPosition from the
// pick-up and leaves the stage at kArriving.
void Armsurgery::lastStaple() {
    after(0.5f, [this] {
        greenPartical();
        randomSound();
    });
    sprite(Pic::Handstitchestool1)->setOpacity(254);
    zAbove(Pic::Handstitchestool1, Pic::Plate2);
    zAbove(Pic::HandstitchestoolPanel, Pic::Plate2);
    // The three clearing moves are chained by their waits. The tool is home at 0.7 + 0.4 = 1.1 s,
    // just as the thumbnail appears; the thumbnail leaves at 1.1 + 0.2 = 1.3 s, together with the
    // plate. Changing one wait means changing the others.
    toolHome(Pic::Handstitchestool1, 0.7f);
    thumbnailOut(Pic::HandstitchestoolPanel, 1.1f);
    slidePlateOut(1.3f, true);
    // closeClamp() hid this button when it was pressed, so it has to be shown again before the
    // remote returns.
    node(Pic::ClampRemoteBtn2)->setVisible(true);
    Node* firstButton = node(Pic::ClampRemoteBtn);
    // The button answers once the remote has come in.
    node(Pic::ClampRemote2)->runAction(sequence(
        delay(2), show(), callFunc([firstButton] { firstButton->setVisible(false); }), moveTo(0.3f, P(125, 710)),
        delay(0.2f), scaleTo(0.2f, layout::scale(0.8f)), delay(0.1f), scaleTo(0.2f, layout::scale(0.6f)),
        callFunc([this] {
            linkrev();
            arrived();
        })));
    Node* open = node(Pic::ClampOpen);
    open->setPosition(P(389, 900));
    // The move ends where it starts: the clamp appears in place at 2 s, and the 0.5 s delays its
    // sound to 2.5 s.
    open->runAction(sequence(delay(2), show(), moveTo(0.5f, P(389, 900)), sound("tool_come.mp3")));
    firstButton->setPosition(P(73, 71));
    // closeClamp() sent this button off with the remote. It goes back now, still hidden, as the
    // tap area that releaseClamp() tests.
    node(Pic::ClampBtnLeft)->setPosition(P(89, 718));
    node(Pic::ClampBtnLeft)->setVisible(false);
    // The remote's sequence calls arrived() after 2 + 0.3 + 0.2 + 0.2 + 0.1 + 0.2 = 3 s, and the
    // button answers from then on.
    awaitArrival(kReleaseClampWaiting);
}

// --- kReleaseClampWaiting: the remote releases the clamp --------------------------------------------

Armsurgery::Answer Armsurgery::releaseClamp() {
    if (!boxHas(Pic::ClampBtnLeft, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::LinkRev);
    stopAndHide(Pic::Link);
    node(Pic::ClampRemote2)->runAction(
        sequence(delay(0.5f), moveTo(0.3f, Place{125, 710, -2000, 0}.laidOut()), sound("item_gone.mp3")));
    node(Pic::ClampBtnLeft)->runAction(sequence(delay(0.5f), moveTo(0.3f, Place{-1000, 715, 115, 0}.laidOut())));
    node(Pic::Indicator)->setPosition(P(388, 620));
    node(Pic::ClampBtnLeft)->setVisible(true);
    node(Pic::ClampRemoteBtn2)->setVisible(false);
    audio().playEffect("button_tap_new.mp3");
    stopAndHide(Pic::TapHand);
    node(Pic::ClampRemoteBtn)->setVisible(true);
    node(Pic::ClampBtnRight)->setVisible(false);

    Node* clamp = node(Pic::ClampClose);
    // closeClamp() moved the closed clamp away, so it is put back here and swapped with the open
    // one. The narrow scale below gives its widening a start.
    clamp->setPosition(Place{389, 30, 0, 870}.laidOut());
    node(Pic::ClampOpen)->setVisible(false);
    clamp->setScale(0.2f * layout::factorX(), layout::factorY());
    // The glove closes over the wound; the eight staples stay shown beneath it.
    clamp->runAction(sequence(delay(0.1f), show(), scaleTo(0.3f, layout::factorX(), layout::factorY()),
                              callFunc([this] {
                                  zAbove(Pic::Gloves1, Pic::Gloves4);
                                  node(Pic::Gloves1)->setVisible(true);
                                  closePartical();
                                  closeParticle_->setPosition(P(385, 412));
                                  randomSound();
                              })));
    zAbove(Pic::ClampClose, Pic::Gloves1, 3);
    // Starts well after the glove's burst, which comes at 0.1 + 0.3 = 0.4 s.
    after(2, [this] {
        runAnimCount(kCarrierComes);
        node(Pic::TrayGlovesStitchesToolPanel)->setVisible(true);
    });
    after(4, [this] { node(Pic::Indicator)->setVisible(true); });
    panelHintLater(3.8f, kHintCutLine);
    // A second action on the clamp beside the widening one, which has ended by 0.4 s. The clamp
    // leaves at 2.5 s, at the same time as the first remote and its button.
    clamp->runAction(sequence(delay(2.5f), moveTo(0.3f, Place{389, 30, 0, 1870}.laidOut())));
    node(Pic::ClampRemote)->runAction(sequence(delay(2.5f), moveTo(0.3f, P(-125, 710))));
    node(Pic::ClampBtnRight)->runAction(sequence(delay(2.5f), moveTo(0.3f, P(-170, 716))));
    // As after the closing, the carrier's arrival ends the wait, not this method.
    awaitArrival(kGloveToolWaiting);
    return Answer::Chain;
}
