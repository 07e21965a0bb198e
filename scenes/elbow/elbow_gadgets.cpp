// The last step: four new gadget parts snapped onto the patched glove one
// after another, then the pulsing buttons, the celebration and the next
// button, which leads back to the first patient.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {

// Part k's hit test while held and its praise.
struct PartRow {
    bool tipAtOffset;  // tipSensor at the finger plus (-20, -150); else fingerSensor at the finger
    Pic target;
    const char* praise;
};

const PartRow kParts[] = {
    {false, Pic::NewGadgetSensor1, "perfect-03.mp3"},
    {true, Pic::CentreSensor, "perfect-03.mp3"},
    {false, Pic::NewGadgetSensor3, "perfect-03.mp3"},
    {false, Pic::NewGadgetSensor1, "all_set.mp3"},
};

}  // namespace

void VelmoArm::holdNewGadget(int k) {
    const PartRow& row = kParts[k - 1];
    Node* part = picture(nth(Pic::NewGadget1, k));
    part->setPosition(touchPoint_);
    Pic sensor = Pic::FingerSensor;
    if (row.tipAtOffset) {
        placeTip(-20, -150);
        sensor = Pic::TipSensor;
    } else {
        picture(Pic::FingerSensor)->setPosition(touchPoint_);
    }
    if (k >= 3) part->setLocalZOrder(part->getLocalZOrder() + 1);
    // On its blinking ghost counts too, as the ghost is what the player aims at.
    if (standsOn(sensor, nth(Pic::NewGadgetShadow1, k)) || boxesMeet(sensor, row.target)) placeNewGadget(k);
}

void VelmoArm::placeNewGadget(int k) {
    Node* part = picture(nth(Pic::NewGadget1, k));
    part->setPosition(P(401, 539));
    Node* ghost = picture(nth(Pic::NewGadgetShadow1, k));
    ghost->setVisible(false);
    if (k >= 3) ghost->setLocalZOrder(ghost->getLocalZOrder() - 1);
    burstAt(part->getPosition());
    playSound(kParts[k - 1].praise);
    stage_ = partPlaced(k);
    Node* plate = picture(Pic::ToolPlate);
    switch (k) {
    case 1:
        slidePlateOut(0.5f);
        slidePlateOut(1);
        after(2.5f, [this] {
            toolIn(kOfferGadgetPart2);
            handoneway(kHintPart2OntoGhost);
            stage_ = partWaiting(2);
        });
        part->setLocalZOrder(part->getLocalZOrder() + 1);
        return;
    case 2:
        slidePlateOut(0.5f);
        // The second slide is set off at 0.1 s, aimed from where the plate stands then, and waits 0.5 s more.
        plate->runAction(sequence(delay(0.1f), callFunc([plate] {
                                      plate->runAction(sequence(
                                          delay(0.5f),
                                          easeBackInOut(moveTo(0.5f, plate->getPosition() - Vec2(1000, 0)))));
                                  })));
        after(2.1f, [this] {
            toolIn(kOfferGadgetPart3);
            handoneway(kHintPart3OntoGhost);
            stage_ = partWaiting(3);
        });
        return;
    case 3:
        slidePlateOut(4);
        after(5, [this] {
            toolIn(kOfferGadgetPart4);
            handoneway(kHintPart4OntoGhost);
            stage_ = partWaiting(4);
        });
        return;
    default:
        celebrate();
        plate->runAction(sequence(delay(1), easeBackInOut(moveTo(1, plate->getPosition() - Vec2(1000, 0))), hide(),
                                  callFunc([this] { picture(Pic::NextButton)->setVisible(true); })));
        stage_ = kFinished;
        return;
    }
}
