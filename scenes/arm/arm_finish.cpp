// The arm surgery from kGloveToolWaiting to kLastTap: the glove-stitches tool
// sews the seam by itself along a zig-zag of 31 legs, the carrier brings four
// new gadgets one after the other, each snapping to its place beside its
// blinking ghost, and a last tap closes the suit, slides the next button in
// and celebrates.
#include <array>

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

// The glove-stitches tool's own path down the seam, from (461, 539).
const std::array<Vec2, 31> kSewingPath = {{
    {487, 540}, {461, 510}, {487, 511}, {460, 486}, {492, 488}, {462, 456}, {492, 457}, {458, 432},
    {496, 432}, {462, 402}, {492, 402}, {461, 380}, {488, 379}, {463, 348}, {490, 349}, {458, 323},
    {490, 323}, {462, 293}, {490, 294}, {463, 266}, {490, 267}, {458, 238}, {488, 238}, {458, 211},
    {490, 214}, {460, 180}, {488, 182}, {462, 165}, {492, 163}, {457, 136}, {488, 134},
}};
constexpr float kLegSeconds = 0.3f;

struct GadgetRow {
    Place snap;      // where it is placed, the middle of its ghost
    Place burst;     // gadgets 1 to 3: where their burst goes
    bool hidesTray;  // the hit also hides the tray copy
    int nextHint;    // panel hint of the next gadget (gadgets 1 to 3)
};

// Gadgets 1..4 (element 0 unused).
const GadgetRow kGadgets[5] = {
    {},
    {{391, 281}, {389, 191}, true, kHintGadget2Ghost},
    {{391, 450}, {396, 499}, true, kHintGadget3Ghost},
    {{397, 563}, {400, 552}, false, kHintGadget4Ghost},
    {{403, 386}, {}, false, kNoPanelHint},
};

}  // namespace

// --- kGloveToolWaiting and kGloveToolHeld: the glove stitches ------------------------------------

Armsurgery::Answer Armsurgery::pickUpGloveTool() {
    if (!boxHas(Pic::GlovesStitchesToolPanel, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::LinkRev);
    stopAndHide(Pic::Link);
    slidePlateIn();
    stopAndHide(Pic::PanelHand);
    node(Pic::GlovesStitchesTool)->setVisible(true);
    node(Pic::GlovesStitchesTool)->setLocalZOrder(12);
    node(Pic::GlovesStitchesToolPanel)->setVisible(false);
    audio().playEffect("item_selection.mp3");
    node(Pic::Tool1)->runAction(sequence(callFunc([this] { runAnimStop(); })));
    node(Pic::TrayGlovesStitchesToolPanel)->setVisible(false);
    s_.stage = kGloveToolHeld;
    return Answer::Done;
}

void Armsurgery::moveGloveTool() {
    Node* tool = node(Pic::GlovesStitchesTool);
    tool->setPosition(s_.touchPoint);
    if (!tool->getBoundingBox().containsPoint(P(392, 601))) return;

    s_.plateShown = 0;
    node(Pic::Indicator)->setVisible(false);
    stopAndHide(Pic::PanelHand);
    audio().playEffect("numberclick.mp3");
    tool->setPosition(P(461, 539));
    std::vector<ActionPtr> path;
    path.push_back(delay(0.2f));
    for (const Vec2& point : kSewingPath) path.push_back(moveTo(kLegSeconds, P(point.x, point.y)));
    tool->runAction(sequence(std::move(path)));
    for (int k = 1; k <= 8; ++k) {
        const float wait = 1.1f + 1.2f * static_cast<float>(k - 1);
        node(nth(Pic::GlovesStitch1, k))->runAction(sequence(delay(wait), show(), sound("taka_levena.mp3")));
    }
    tool->runAction(sequence(delay(10), callFunc([this] {
                                 greenPartical();
                                 randomSound();
                             })));
    after(11.5f, [this] {
        runAnimCount(kCarrierComes);
        node(Pic::TrayNewgadgetPanel1)->setVisible(true);
    });
    zAbove(Pic::GlovesStitchesToolPanel, Pic::Plate2);
    toolHome(Pic::GlovesStitchesTool, 10.1f);
    thumbnailOut(Pic::GlovesStitchesToolPanel, 10.5f);
    slidePlateOut(10.7f);
    panelHintLater(13.5f, kHintGadget1Ghost);
    // The first new gadget can be picked up once the carrier has brought it.
    awaitArrival(kGadget1Waiting);
}

// --- kGadget1Waiting to kGadget4Held: the new gadgets -----------------------------------------------

Armsurgery::Answer Armsurgery::pickUpGadget(int k) {
    const Pic thumbnail = nth(Pic::NewgadgetPanel1, k);
    if (!boxHas(thumbnail, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::PanelHand);
    slidePlateIn();
    Node* ghost = node(nth(Pic::NewgadgetGhost1, k));
    ghost->stopAllActions();  // one blink, however often the gadget is picked up
    ghost->runAction(repeatForever(sequence(show(), fadeTo(0.5f, 80), fadeTo(0.5f, 140))));
    audio().playEffect("item_selection.mp3");
    node(nth(Pic::TrayNewgadgetPanel1, k))->setVisible(false);
    node(thumbnail)->setVisible(false);
    const Pic gadget = nth(Pic::Newgadget1, k);
    node(gadget)->setVisible(true);
    if (k >= 2) zAbove(gadget, Pic::GlovesStitch5);
    runAnimStop();
    s_.stage = gadgetHeld(k);
    if (k == 4) {
        node(Pic::PanelHand)->stopAllActions();
        node(Pic::PanelHand)->setPosition(P(426, 615));
    }
    return Answer::Done;
}

void Armsurgery::moveGadget(int k) {
    Node* gadget = node(nth(Pic::Newgadget1, k));
    gadget->setPosition(s_.touchPoint);
    if (k == 4) stopAndHide(Pic::TapHand);
    // Placed when its middle lies on the ghost the player sees.
    if (!node(nth(Pic::NewgadgetGhost1, k))->getBoundingBox().containsPoint(gadget->getBoundingBox().center())) return;
    placeGadget(k);
}

void Armsurgery::placeGadget(int k) {
    const GadgetRow& row = kGadgets[k];
    Node* gadget = node(nth(Pic::Newgadget1, k));
    s_.plateShown = 0;
    Node* ghost = node(nth(Pic::NewgadgetGhost1, k));
    if (k == 4) ghost->stopAllActions();
    ghost->setPosition(P(2000, 2000));
    stopAndHide(Pic::PanelHand);
    if (row.hidesTray) node(nth(Pic::TrayNewgadgetPanel1, k))->setVisible(false);
    node(nth(Pic::NewgadgetPanel1, k))->setVisible(false);
    audio().playEffect("numberclick.mp3");
    gadget->setPosition(row.snap.laidOut());
    if (k == 4) {
        after(0.2f, [this] {
            newGpartical();
            randomSound();
        });
        slidePlateOut(0.5f);
        pointAtTheSuit();
        s_.stage = kLastTap;
        return;
    }
    const Vec2 burstAt = row.burst.laidOut();
    gadget->runAction(sequence(delay(0.3f), callFunc([this, burstAt] {
                                   clamPartical();
                                   clamParticle_->setPosition(burstAt);
                                   clamParticle_->setScale(layout::scale(0.6f));
                                   randomSound();
                               })));
    slidePlateOut(0.3f);
    const Pic nextTray = nth(Pic::TrayNewgadgetPanel1, k + 1);
    after(0.5f, [this, nextTray] {
        runAnimCount(kCarrierComes);
        node(nextTray)->setVisible(true);
    });
    panelHintLater(1.9f, row.nextHint);
    awaitArrival(gadgetWaiting(k + 1));
}

// After the fourth gadget the tap pointer points at the suit.
void Armsurgery::pointAtTheSuit() {
    Node* pointer = node(Pic::TapHand);
    pointer->stopAllActions();
    pointer->setRotation(-90);
    pointer->setPosition(P(188, 626));
    pointer->runAction(repeatForever(sequence(show(), delay(1.8f), jumpTo(0.5f, P(186, 598), 10, 2))));
    node(Pic::Indicator)->setPosition(P(184, 571));
    node(Pic::Indicator)->setLocalZOrder(20);
    Node* sensor = node(Pic::FinalTapSensor);
    // Round the pointer's place and no wider: a sensor ten times its size took taps on half the screen.
    sensor->setScale(3 * layout::factorX(), 3 * layout::factorY());
    sensor->setPosition(P(166, 597));
    sensor->setVisible(false);
}

// --- kLastTap: the last tap -------------------------------------------------------------------------

Armsurgery::Answer Armsurgery::lastTap() {
    if (!boxHas(Pic::FinalTapSensor, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::TapHand);
    audio().playEffect("numberclick.mp3");
    node(Pic::Indicator)->setVisible(false);
    node(Pic::ArmSuitClose)->setLocalZOrder(15);
    node(Pic::ArmSuitClose)->setVisible(true);
    node(Pic::ArmSuitOpen)->setVisible(false);
    node(Pic::PowerBtnLarge)->setLocalZOrder(16);
    node(Pic::PowerBtnLarge)->setVisible(true);
    randomSound();
    node(Pic::NextBtn)->runAction(sequence(show(), moveTo(0.7f, Place{-20, 968, 643, 0}.laidOut()), delay(0.1f),
                                           moveTo(0.5f, Place{20, 968, 643, 0}.laidOut())));
    scheduleOnce([this] { fullscrnpartical(1); }, 1, "fullscrnpartical");
    // One last tap: a second one would celebrate again.
    s_.stage = kFinished;
    return Answer::Done;
}
