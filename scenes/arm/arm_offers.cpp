// The arm surgery's tool carrier, its two hint hands and the blinking arrows
// that point at the clamp remotes' buttons. All of them start timed actions and
// return at once; none changes the stage, except that the carrier's arrival
// opens the pick-up that waits for it.
#include <algorithm>

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/arm/arm_hints.h"
#include "scenes/arm/arm_surgery.h"

using arm::Pic;
using surgery::Place;
using namespace eng;

namespace {

Vec2 P(float x, float y) { return layout::point(x, y); }

// Drag hints of distHand.
const arm::HintRow kDragHints[] = {
    {arm::kHintPluckerToGadgets, {-15, 861, 676, 0}, {-15, 309, 534, 0}, 0},
    {arm::kHintGadgetToBin, {386, 471}, {114, 354}, 270},
};

// Panel hints of panelHand, all from the tool plate.
const arm::HintRow kPanelHints[] = {
    {arm::kHintInjectionRing, {220, 151}, {470, 410}, 0},  // the finger that puts the needle's tip in the ring
    {arm::kHintCutLine, {220, 151}, {450, 643}, 0},
    {arm::kHintFirstPlate, {220, 151}, {364, 421}, 0},
    {arm::kHintSecondPlate, {220, 151}, {472, 488}, 0},
    // The new gadgets, each onto the middle of its blinking ghost.
    {arm::kHintGadget1Ghost, {220, 151}, {391, 281}, 0},
    {arm::kHintGadget2Ghost, {220, 151}, {391, 450}, 0},
    {arm::kHintGadget3Ghost, {220, 151}, {397, 563}, 0},
    {arm::kHintGadget4Ghost, {220, 151}, {403, 386}, 0},
};

template <size_t N>
const arm::HintRow* hintRow(const arm::HintRow (&rows)[N], int type) {
    auto it = std::find_if(std::begin(rows), std::end(rows), [type](const arm::HintRow& r) { return r.type == type; });
    return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

namespace arm {

const HintRow* dragHint(int type) { return hintRow(kDragHints, type); }
const HintRow* panelHint(int type) { return hintRow(kPanelHints, type); }

}  // namespace arm

// --- tool carrier ------------------------------------------------------------------------

void Armsurgery::runAnimCount(int n) {
    if (n == arm::kCarrierComes) runAnim();
}

void Armsurgery::runAnim() {
    moveCarrier(0.5f, 2, P(155, 290), [this] {
        Director::getInstance()->audio().playEffect("whoosh.mp3");
        arrived();
    });
}

void Armsurgery::runAnimStop() { moveCarrier(0.1f, 0.5f, Place{148, 280, 0, 1500}.laidOut()); }

// --- hint hands ----------------------------------------------------------------------------

void Armsurgery::handDistCount(int type) {
    const arm::HintRow* row = arm::dragHint(type);
    if (!row) return;
    Node* hand = node(Pic::DistHand);
    hand->stopAllActions();
    hand->setRotation(row->rotation);
    handDists(row->from.laidOut(), row->to.laidOut());
}

void Armsurgery::handDists(Vec2 from, Vec2 to) {
    Node* hand = node(Pic::DistHand);
    hand->stopAllActions();
    hand->setPosition(from);
    hand->runAction(repeatForever(
        sequence(show(), moveTo(1.3f, to), hide(), delay(0.1f), moveTo(0.1f, from))));
}

void Armsurgery::panelHandCount(int type) {
    const arm::HintRow* row = arm::panelHint(type);
    if (!row) return;
    node(Pic::PanelHand)->stopAllActions();
    panelHands(row->from.laidOut(), row->to.laidOut());
}

void Armsurgery::panelHands(Vec2 from, Vec2 to) {
    Node* hand = node(Pic::PanelHand);
    hand->stopAllActions();
    hand->setPosition(from);
    hand->setLocalZOrder(30);
    // The first move goes nowhere: the hand rests 0.7 s on the plate.
    hand->runAction(repeatForever(sequence(show(), moveTo(0.7f, from), delay(0.1f), moveTo(0.7f, to), hide(),
                                           delay(1), moveTo(0.1f, from))));
}

// --- hint arrows -------------------------------------------------------------------------------

void Armsurgery::link1() {
    Node* arrow = node(Pic::Link);
    arrow->setRotation(0);
    arrow->stopAllActions();
    arrow->setPosition(P(164, 717));
    arrow->runAction(repeatForever(sequence(delay(0.5f), show(), moveTo(0.4f, P(164, 717)), hide(), delay(0.1f),
                                            moveTo(0.3f, P(115, 714)))));
}

void Armsurgery::linkrev() {
    Node* arrow = node(Pic::LinkRev);
    arrow->stopAllActions();
    arrow->setRotation(-180);
    arrow->setPosition(P(83, 714));
    arrow->runAction(repeatForever(sequence(delay(0.5f), show(), moveTo(0.4f, P(83, 714)), hide(), delay(0.1f),
                                            moveTo(0.2f, P(133, 718)))));
}
