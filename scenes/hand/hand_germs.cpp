// The germ close-up and the stapler (stages 20 to 25): a tap on the cut opens
// the close-up, each wandering germ bursts in its own colour when tapped, then
// the stapler is dragged onto the cut and tapped four times, one staple a tap
// and at most one a second.
#include "scenes/hand/hand_surgery.h"

#include "app/layout.h"
#include "engine/action.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

namespace {


// Start and end colour of each germ's burst.
const eng::Color4F kGermColours[hand::kGermCount] = {
    {1, 1, 0, 1},                          // yellow
    {0, 0, 1, 1},                          // blue
    {0, 1, 0, 1},                          // green
    {1, 0, 0, 1},                          // red
    {117.0f / 255.0f, 0, 189.0f / 255.0f, 1},  // purple
};

constexpr surgery::Place kStaplerOnCut{414.39917f, 241.577606f};
constexpr float kHandleOffsetX = 32, kHandleOffsetY = 48;  // back from front, as laid at the cut
constexpr float kStapleRise = 32;  // plain points per staple

}  // namespace

// After a 0.5 s wait and 1 s of growth, germViewState becomes kGermsOpen at 1.5 s, so the view
// counts as open only at full size.
void handSurgery::tapCut() {
    s_.lockAndStage(1, hand::kGerms);
    parkTapPointer();
    node(Pic::GermCloseUp)->runAction(eng::sequence(
        eng::delay(0.5f), eng::spawn(eng::scaleTo(1, 1.0f), eng::callFunc([this] { playEffect("popup_open.mp3"); })),
        eng::callFunc([this] { s_.germViewState = hand::kGermsOpen; })));
}

// Every germ is tested, so one touch on two overlapping germs bursts both; they share one emitter,
// which ends up with the later germ's colour. Tag 0 marks a live germ and 1 a burst one, so a germ
// still shrinking is not counted twice.
void handSurgery::tapGerms() {
    eng::ParticleSystem* burst = particles(Pic::GermBurst);
    for (int k = 1; k <= hand::kGermCount; ++k) {
        eng::Node* germ = node(nth(Pic::Germ1, k));
        if (!hit(nth(Pic::Germ1, k)) || germ->getTag() != 0) continue;
        germ->setTag(1);
        // Ends the germ's running actions. It has to come before the shrink is started, or it
        // would stop that too.
        germ->stopAllActions();
        playEffect("germs_out_1 2.mp3");
        burst->resetSystem();
        burst->setStartColor(kGermColours[k - 1]);
        burst->setEndColor(kGermColours[k - 1]);
        burst->setVisible(true);
        burst->setPosition(s_.touchPoint);
        germ->runAction(eng::scaleTo(0.5f, 0.0f));
        ++s_.germsRemoved;
    }
    if (s_.germsRemoved == hand::kGermCount) germsGone();
}

// Counted from the last burst, the close-up shrinks from 1.5 to 2.5 s, toolCome runs as it is
// gone, and the hint follows at 3.5 s.
void handSurgery::germsGone() {
    s_.germViewState = hand::kGermsGone;
    s_.stage = hand::kStaplerWait;
    later(&handSurgery::toolComplete, 0.7f, "toolComplete");
    for (int k = 1; k <= 3; ++k) node(nth(Pic::GermSpot1, k))->setVisible(false);
    node(Pic::GermCloseUp)->runAction(eng::sequence(
        eng::delay(1.5f),
        eng::spawn(eng::scaleTo(1, 0.0f), eng::callFunc([this] { playEffect("pop_up_close.mp3"); }))));
    later(&handSurgery::toolCome, 2.5f, "toolCome");
    hintAfter(3.5f, hand::kDragOntoCut);
}

void handSurgery::pickStapler() {
    platePickUp("pick_up_tool.mp3", hand::kStaplerHeld, Pic::StaplerThumb, Pic::StaplerFront);
    // The stapler is two pictures and platePickUp is given only the front, so the back is shown
    // here and moved separately in the later steps.
    node(Pic::StaplerBack)->setVisible(true);
}

void handSurgery::staplerMove() {
    follow(Pic::StaplerFront);
    node(Pic::StaplerBack)->setPosition(s_.touchPoint + surgery::scaledOffset(kHandleOffsetX, kHandleOffsetY));
    tipAt(s_.touchPoint + surgery::scaledOffset(69, 73), 0.5f);
    if (!meets(Pic::TipSensor, Pic::Cut)) return;
    // The counter starts at 0 to match stapleCount before the first staple; tapStapler refuses a
    // tap while the two differ.
    s_.stageAndCounter(hand::kStapleTap, 0);
    parkHintHand();
    const eng::Vec2 front = kStaplerOnCut.laidOut();
    node(Pic::StaplerFront)->setPosition(front);
    node(Pic::StaplerBack)->setPosition(front + eng::Vec2(kHandleOffsetX, kHandleOffsetY));
    HandIndication(hand::kTapStapler);
}

void handSurgery::tapStapler() {
    playEffect("Xbutton.mp3");
    // placeStaple changes the stage, so the remaining rounds fail the test and one tap sets one
    // staple. From 0 and 0, stapleCount becomes 1 at once, stepCounter follows after 0.4 s and the
    // stage returns after 1 s; only then can the next tap pass.
    for (int attempt = 0; attempt < hand::kStapleCount; ++attempt)
        if (hit(Pic::StaplerFront) && s_.stage == hand::kStapleTap && s_.stepCounter == s_.stapleCount)
            placeStaple();
    if (s_.stapleCount == hand::kStapleCount) staplesDone();
}

void handSurgery::placeStaple() {
    s_.stage = hand::kCottonWait;  // busy until the stapler is ready again
    const int n = ++s_.stapleCount;
    playEffect("Xbutton.mp3");
    node(Pic::StaplerBack)->runAction(eng::sequence(eng::rotateBy(0.2f, 10), eng::rotateBy(0.2f, -10),
                                                    eng::callFunc([this] { s_.stepCounter = s_.stapleCount; })));
    for (Pic part : {Pic::StaplerFront, Pic::StaplerBack})
        node(part)->setPositionY(node(part)->getPositionY() + kStapleRise);
    node(nth(Pic::Staple1, n))->setScale(layout::scale(0.5f));
    onHost(1, [this] {
        // After the last staple the stage must not go back to kStapleTap, since staplesDone has
        // already moved on to the cotton.
        if (s_.stapleCount <= hand::kStapleCount - 1) s_.stage = hand::kStapleTap;
    });
}

void handSurgery::staplesDone() {
    parkTapPointer();
    s_.lockAndStage(0, hand::kCottonWait);
    // The last handle swing still writes stapleCount into stepCounter 0.4 s after the tap, which
    // is why pickCotton zeroes it again.
    s_.stepCounter = 0;
    node(Pic::StaplerBack)->runAction(
        eng::sequence(eng::delay(0.1f), eng::moveTo(0.3f, s_.returnPosition), eng::hide()));
    toolExit(Pic::StaplerFront, Pic::StaplerThumb);
    later(&handSurgery::toolComplete, 0.5f, "toolComplete");
    later(&handSurgery::toolCome, 2, "toolCome");
    // cottonOnMove and bandageOnMove test against this sensor, so it must lie on the cut before
    // either is dragged.
    node(Pic::BagSensor)->setPosition(hand::kCutPlace.laidOut());
    hintAfter(3, hand::kDragOntoCut);
}
