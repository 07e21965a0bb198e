// The last steps (stages 33 to 40): the new glove dragged onto the hand and
// tapped twice so its pieces appear, then the new gadget's close-up with its
// two belts; the second belt ends the surgery with the celebration and the
// next button, which sets whichHero to 3.
#include "scenes/hand/hand_surgery.h"

#include "app/layout.h"
#include "engine/action.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/common/tool_offer.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

// The thumbnail itself is dragged, so no second picture is shown here. newGloveMove queues the
// unlock once the glove meets the hand.
void handSurgery::pickNewGlove() {
    playEffect("Xbutton.mp3");
    s_.inputLock = 1;
    parkHintHand();
    s_.stage = hand::kNewGloveHeld;
    later(&handSurgery::toolBack, 0.5f, "toolBack");
    surgery::slidePlate(node(Pic::ToolPlate), 0.5f, 0.5f, hand::kPlateIn.laidOut());
    s_.returnPosition = hand::kPlateReturn.laidOut();
}

void handSurgery::newGloveMove() {
    follow(Pic::NewGloveThumb);
    if (!meets(Pic::NewGloveThumb, Pic::GloveSensor)) return;
    playEffect("Xbutton.mp3");
    s_.stage = hand::kNewGloveTap1;
    // The dragged picture gives way to the first glove piece; the two taps then add pieces 2 and 3
    // without hiding the earlier ones.
    node(Pic::NewGloveThumb)->setVisible(false);
    node(Pic::NewGlovePiece1)->setVisible(true);
    HandIndication(hand::kTapNewGlove1);
    surgery::slidePlate(node(Pic::ToolPlate), 0.5f, 1, hand::kPlateOut.laidOut());
    onHost(0.5f, [this] { unlock(); });
}

// The stage moves on at once, so the 0.5 s lock keeps a quick double tap from running straight
// into the second glove tap.
void handSurgery::newGloveTap1() {
    s_.inputLock = 1;
    playEffect("Xbutton.mp3");
    parkTapPointer();
    node(Pic::NewGlovePiece2)->setVisible(true);
    s_.stage = hand::kNewGloveTap2;
    HandIndication(hand::kTapNewGlove2);
    onHost(0.5f, [this] { unlock(); });
}

// Unlike the first tap, this one queues no unlock and no pointer; toolComplete follows at 0.5 s
// and toolCome at 1.5 s.
void handSurgery::newGloveTap2() {
    s_.inputLock = 1;
    playEffect("Xbutton.mp3");
    parkTapPointer();
    node(Pic::NewGlovePiece3)->setVisible(true);
    s_.stage = hand::kNewGadgetWait;
    later(&handSurgery::toolComplete, 0.5f, "toolComplete");
    later(&handSurgery::toolCome, 1.5f, "toolCome");
}

// The stage names the left belt at once, though the close-up grows only from 1.5 to 2.5 s. The
// unlock at 2.5 s holds belt taps back until it is full size, and the 2.5 s wait in the
// kTapLeftBelt row does the same for the pointer.
void handSurgery::pickNewGadget() {
    playEffect("Xbutton.mp3");
    s_.inputLock = 1;
    parkTapPointer();
    s_.stage = hand::kLeftBeltTap;
    node(Pic::NewGadgetThumb)->setVisible(false);
    later(&handSurgery::toolBack, 0.5f, "toolBack");
    node(Pic::GadgetCloseUp)->runAction(eng::sequence(
        eng::delay(1.5f), eng::spawn(eng::scaleTo(1, 1.0f), eng::callFunc([this] { playEffect("popup_open.mp3"); }))));
    onHost(2.5f, [this] { unlock(); });
    HandIndication(hand::kTapLeftBelt);
}

void handSurgery::tapLeftBelt() {
    playEffect("Xbutton.mp3");
    s_.inputLock = 1;
    parkTapPointer();
    s_.stage = hand::kRightBeltTap;
    // The open belt picture is only moved here; the closed pictures of both belts appear together
    // in tapRightBelt.
    node(Pic::LeftBeltOpen)->setPosition(layout::point(377.999176f, 533.633789f));
    HandIndication(hand::kTapRightBelt);
    onHost(0.5f, [this] { unlock(); });
}

void handSurgery::tapRightBelt() {
    playEffect("Xbutton.mp3");
    s_.inputLock = 1;  // for good: only the top buttons act from now on
    parkTapPointer();
    s_.stage = hand::kDone;
    node(Pic::LeftBeltOpen)->setVisible(false);
    node(Pic::RightBeltOpen)->setVisible(false);
    node(Pic::LeftBeltClosed)->setVisible(true);
    node(Pic::RightBeltClosed)->setVisible(true);
    // The 0.5 s wait leaves the closed belts in view. The shrink then ends at 1 s, just when the
    // gadget outside the close-up is shown.
    node(Pic::GadgetCloseUp)->runAction(eng::sequence(
        eng::delay(0.5f),
        eng::spawn(eng::scaleTo(0.5f, 0.0f), eng::callFunc([this] { playEffect("pop_up_close.mp3"); }))));
    node(Pic::NewGadget)->runAction(eng::sequence(eng::delay(1), eng::show()));
    eng::Node* next = node(Pic::NextButton);
    // The timer keeps a bare pointer, so the button node must still exist when it fires.
    onHost(1.5f, [next] { next->setVisible(true); });
    later(&handSurgery::toolComplete, 1.5f, "toolComplete");
    later(&handSurgery::viewComplete, 3, "viewComplete");
    surgery::bringNextButton(next, 3, {690, 950});
}
