// Final steps of the palm surgery: ointment on the two gadget injuries, two
// bandages and the second timer popup, the new gloves with their two taps, and
// four new gadgets, after which the celebration plays and the next button
// slides in.
#include <array>

#include "engine/action.h"
#include "scenes/common/hints.h"
#include "scenes/common/tool_return.h"
#include "scenes/palm/palm_offers.h"
#include "scenes/palm/palm_surgery.h"

using palm::Pic;

namespace {

// A spot or dab stays at opacity 255 until it is treated and then drops to 254, a change too small
// to see. The move handlers read this as a done flag, so a fade on these pictures would upset the
// steps.
constexpr uint8_t kDressed = 254;  // a squeezed spot, a covered dab
constexpr surgery::Place kSqueezePoints[2] = {{502, 626}, {495, 448}};

// One row for each new gadget, read at index n - 1. toolStepAfter is the step set once the gadget
// is placed, and toolCome looks that step up in kOffers: placing gadget 1 sets 12, whose row
// brings GadgetPanel2.
struct GadgetRow {
    int waitingStage;
    int toolStepAfter;
    Pic ghost;  // Count: none
    surgery::Place lands;
};
constexpr std::array<GadgetRow, 4> kGadgets = {{
    {palm::kGadget1Waiting, 12, Pic::Count, palm::kNewGadget1Place},
    {palm::kGadget2Waiting, 13, Pic::Ghost2, palm::kNewGadgetsPlace},
    {palm::kGadget3Waiting, 14, Pic::Ghost3, palm::kNewGadgetsPlace},
    {palm::kGadget4Waiting, palm::kAllDone, Pic::Ghost4, palm::kNewGadgetsPlace},
}};

}  // namespace

// --- ointment ---------------------------------------------------------------------

void palmSurgery::pickUpOintment() { commonPickUp(palm::Ointment, Pic::OintmentThumb); }

// The hit test uses a small sensor held at a scaled offset of (-56, -85) from the finger, so the
// tube's tip has to reach the spot and not the finger. A spot already at 254 is passed over.
void palmSurgery::moveOintment() {
    node(Pic::OintmentInHand)->setPosition(s_.touchPoint);
    node(Pic::TipSensor)->setScale(layout::scale(0.25f));
    node(Pic::TipSensor)->setPosition(s_.touchPoint + surgery::scaledOffset(-56, -85));
    for (int spot = 1; spot <= 2; ++spot) {
        const Pic target = palm::nth(Pic::Spot1, spot);
        if (meets(Pic::TipSensor, target) && node(target)->getOpacity() == 255) {
            squeeze(spot);
            return;  // one spot a move: a squeezed drag is over
        }
    }
}

// Marks the spot as done at once, then plays the cream and the tube's way home. The counter lets
// only the first squeeze since the last reset start these actions.
void palmSurgery::squeeze(int spot) {
    eng::Node* injury = node(palm::nth(Pic::Spot1, spot));
    playEffect("cream_squeez.mp3");
    ++s_.spotsSqueezed;
    injury->setOpacity(kDressed);
    if (s_.spotsSqueezed != 1) return;
    s_.tool[palm::Ointment] = palm::kDone;
    injury->runAction(eng::sequence(eng::delay(1), eng::scaleTo(0.1f, 0.0f)));
    node(palm::nth(Pic::Dab1, spot))->runAction(eng::sequence(eng::delay(0.1f), eng::scaleTo(1, 1.0f)));
    node(Pic::OintmentInHand)->runAction(eng::sequence(
        eng::moveTo(0.1f, kSqueezePoints[spot - 1].laidOut()), eng::delay(1),
        eng::moveTo(0.5f, s_.returnPosition), eng::hide()));
    // The wait of 1.6 s is the tube's own path added up: 0.1 to the spot, 1 resting, 0.5 home. The
    // thumbnail therefore shows just as the tube hides. Only then does input open again and the
    // counter return to 0, ready for the other spot; with both spots done, tubeMove follows.
    node(Pic::OintmentThumb)->runAction(eng::sequence(eng::delay(1.6f), eng::show(), eng::callFunc([this] {
        s_.lockAndStage(0, palm::kOintmentWaiting);
        s_.spotsSqueezed = 0;
        if (node(Pic::Spot1)->getOpacity() == kDressed && node(Pic::Spot2)->getOpacity() == kDressed)
            tubeMove();
    })));
}

// The state goes back to ready so that the ointment can be picked up again.
void palmSurgery::releaseOintment() {
    s_.tool[palm::Ointment] = palm::kReady;
    sendBackPlateTool(Pic::OintmentInHand, Pic::OintmentThumb, 0, 19);
}

// --- bandages ---------------------------------------------------------------------

void palmSurgery::pickUpBandage() {
    // bandageIndex is 1 when the offer arrives and 2 after the first bandage is placed, so the
    // panels are used in that order.
    commonPickUp(palm::Bandage, palm::nth(Pic::BandagePanel1, s_.bandageIndex));
}

// The index is checked because nth does plain arithmetic on the enum: 0 would name OintmentInHand
// and 3 would name NewGlovesPanel, and the wrong picture would follow the finger.
void palmSurgery::moveBandage() {
    if (s_.bandageIndex < 1 || s_.bandageIndex > 2) return;
    const Pic panel = palm::nth(Pic::BandagePanel1, s_.bandageIndex);
    node(panel)->setPosition(s_.touchPoint);
    for (int dab = 1; dab <= 2; ++dab) {
        const Pic target = palm::nth(Pic::Dab1, dab);
        if (meets(panel, target) && node(target)->getOpacity() == 255) {
            placeBandage(dab);
            break;  // one panel covers one dab
        }
    }
    // Tested after the loop, so the move that covers the second dab also ends the step.
    if (node(Pic::Dab1)->getOpacity() == kDressed && node(Pic::Dab2)->getOpacity() == kDressed) bandagesDone();
}

// Hides the panel in use and shows the pad that belongs to the dab, which need not have the
// panel's number: panel 1 dropped on dab 2 shows pad 2.
void palmSurgery::placeBandage(int dab) {
    playEffect("bandage.mp3");
    s_.tool[palm::Bandage] = palm::kDone;
    ++s_.bandagesPlaced;
    node(palm::nth(Pic::BandagePanel1, s_.bandageIndex))->setVisible(false);
    eng::Node* pad = node(palm::nth(Pic::BandagePad1, dab));
    pad->setVisible(true);
    node(palm::nth(Pic::Dab1, dab))->setOpacity(kDressed);
    // The pad turns once and the callback runs after 1 s. With one bandage placed it reopens input
    // for the second panel; with two it does nothing, since bandagesDone has taken over the
    // timing.
    pad->runAction(eng::sequence(eng::delay(0.5f), eng::rotateBy(0.5f, 360), eng::callFunc([this] {
        if (s_.bandagesPlaced != 1) return;
        s_.lockAndStage(0, palm::kBandageWaiting);
        ++s_.bandageIndex;
    })));
}

// Runs the whole interlude from one start time. Step 10 is set first because toolCome, 12.5 s
// later, uses it to find the new gloves.
void palmSurgery::bandagesDone() {
    s_.tool[palm::Bandage] = palm::kDone;
    setToolStep(10);
    later(&palmSurgery::toolBack, 0.5f, "toolBack");
    later(&palmSurgery::toolComplete, 1, "toolComplete");
    later(&palmSurgery::clockMove, 2, "clockMove");
    // The injuries and cream shrink between 5 and 7 s, while the pads drawn over them are still in
    // place, so the skin is healed when the pads drop.
    for (Pic healed : {Pic::Spot1, Pic::Dab1, Pic::Spot2, Pic::Dab2})
        node(healed)->runAction(eng::sequence(eng::delay(5), eng::scaleTo(2, 0.0f)));
    clock_.closeAfter(9.5f);
    const float bottom = layout::point(0, -200).y;
    // Each pad keeps its own x and falls straight down. Pad 2 leaves at 10.5 s and pad 1 at 11.5
    // s, which ends its fall at 12.5 s, when the next tool is due.
    for (auto [pad, wait] : {std::pair{Pic::BandagePad1, 11.5f}, std::pair{Pic::BandagePad2, 10.5f}}) {
        eng::Node* p = node(pad);
        p->runAction(eng::sequence(eng::delay(wait), eng::moveTo(1, {p->getPositionX(), bottom})));
    }
    later(&palmSurgery::toolCome, 12.5f, "toolCome");
}

// Input opens in the callback, once the panel is back, so it can't be grabbed on its way.
void palmSurgery::releaseBandage() {
    s_.tool[palm::Bandage] = palm::kReady;
    if (s_.bandageIndex < 1 || s_.bandageIndex > 2) return;
    surgery::returnTool(node(palm::nth(Pic::BandagePanel1, s_.bandageIndex)), s_.returnPosition,
                        [this] { s_.lockAndStage(0, palm::kBandageWaiting); });
}

// --- new gloves -------------------------------------------------------------------

void palmSurgery::pickUpNewGloves() { commonPickUp(palm::NewGloves, Pic::NewGlovesPanel); }

// Until the panel meets the fitting sensor this only drags it. On contact the first glove layer
// appears, the plate leaves and the tap hint starts.
void palmSurgery::moveNewGloves() {
    eng::Node* panel = node(Pic::NewGlovesPanel);
    panel->setPosition(s_.touchPoint);
    if (!meets(Pic::NewGlovesPanel, Pic::FittingSensor)) return;
    playEffect("Xbutton.mp3");
    node(Pic::ToolPlate)->runAction(eng::sequence(eng::delay(0.1f), eng::moveTo(0.4f, layout::point(-1200, 50))));
    s_.tool[palm::NewGloves] = palm::kDone;
    panel->setVisible(false);
    node(Pic::NewGlove1)->setVisible(true);
    // The panel is hidden by now but still carries the timer: 0.1 + 0.4 + 0.4 gives 0.9 s before
    // the first tap is accepted.
    panel->runAction(eng::sequence(eng::delay(0.1f), eng::moveTo(0.4f, layout::point(-1200, 80)), eng::delay(0.4f),
                                   eng::callFunc([this] { s_.lockAndStage(0, palm::kGloveTap1Waiting); })));
    HandIndication(palm::kTapGloveTop);
}

void palmSurgery::releaseNewGloves() {
    s_.tool[palm::NewGloves] = palm::kReady;
    surgery::returnTool(node(Pic::NewGlovesPanel), s_.returnPosition, [this] {
        HandOneWay(palm::kHintGlovesOntoHand);
        s_.lockAndStage(0, palm::kNewGlovesWaiting);
    });
}

// The first tap shows the second glove layer and waits 0.5 s before the next tap counts. The other
// tap shows the last layer and moves on to the gadgets.
void palmSurgery::newGloveTap(int n) {
    commonTap();
    if (n == 1) {
        node(Pic::NewGlove2)->setVisible(true);
        s_.tool[palm::NewGloves] = palm::kGloveTapped1;
        HandIndication(palm::kTapGloveMiddle);
        surgery::afterDelay(node(Pic::DelayHost), 0.5f, [this] { s_.lockAndStage(0, palm::kGloveTap2Waiting); });
        return;
    }
    node(Pic::NewGlove3)->setVisible(true);
    // The sensor has served the gloves at (430, 675) and now becomes the target of all four
    // gadgets. Without this move moveGadget would test against the old point.
    node(Pic::FittingSensor)->setPosition(palm::kNewGadgetsPlace.laidOut());
    s_.tool[palm::NewGloves] = palm::kGloveTapped2;
    setToolStep(11);
    later(&palmSurgery::toolComplete, 1, "toolComplete");
    later(&palmSurgery::toolCome, 2, "toolCome");
}

// --- new gadgets ------------------------------------------------------------------

void palmSurgery::pickUpGadget(int n) {
    commonPickUp(palm::gadgetTool(n), palm::nth(Pic::GadgetPanel1, n));
    const Pic ghost = kGadgets[static_cast<size_t>(n - 1)].ghost;
    // The ghost stays visible until placeGadget hides it, also after a release. The first gadget
    // has none.
    if (ghost != Pic::Count) node(ghost)->setVisible(true);
}

// The sensor sits right under the finger, so the finger itself must reach the target; a panel edge
// touching it is not enough.
void palmSurgery::moveGadget(int n) {
    node(palm::nth(Pic::GadgetPanel1, n))->setPosition(s_.touchPoint);
    node(Pic::TipSensor)->setScale(layout::scale(0.25f));
    node(Pic::TipSensor)->setPosition(s_.touchPoint);
    if (meets(Pic::TipSensor, Pic::FittingSensor)) placeGadget(n);
}

// Panel and gadget swap at 0.5 s, and the plate is gone by 1.5 s. Gadgets 1 to 3 then call the
// next offer at 2.5 s; the fourth ends the scene instead.
void palmSurgery::placeGadget(int n) {
    const GadgetRow& row = kGadgets[static_cast<size_t>(n - 1)];
    setToolStep(row.toolStepAfter);
    playEffect("Xbutton.mp3");
    if (row.ghost != Pic::Count) node(row.ghost)->setVisible(false);
    s_.tool[static_cast<size_t>(palm::gadgetTool(n))] = palm::kDone;
    node(palm::nth(Pic::GadgetPanel1, n))->runAction(eng::sequence(eng::delay(0.5f), eng::hide()));
    node(palm::nth(Pic::NewGadget1, n))
        ->runAction(eng::sequence(eng::delay(0.5f), eng::show(), eng::moveTo(0.5f, row.lands.laidOut()),
                                  eng::jumpBy(0.5f, {0, 0}, 10, 5)));
    node(Pic::ToolPlate)->runAction(eng::sequence(eng::delay(0.5f), eng::moveTo(1, layout::point(-1200, 50))));
    later(&palmSurgery::toolComplete, 1.5f, "toolComplete");
    if (n < 4) {
        later(&palmSurgery::toolCome, 2.5f, "toolCome");
        return;
    }
    later(&palmSurgery::viewComplete, 2.5f, "viewComplete");
    surgery::bringNextButton(node(Pic::NextButton), 2.5f, {690, 950});
}

// The stage is worked out from n up front and copied into the callback, which runs after this
// method has returned.
void palmSurgery::releaseGadget(int n) {
    s_.tool[static_cast<size_t>(palm::gadgetTool(n))] = palm::kReady;
    const int stage = palm::gadgetWaiting(n);
    surgery::returnTool(node(palm::nth(Pic::GadgetPanel1, n)), s_.returnPosition, [this, stage] {
        HandOneWay(palm::kHintGadgetOntoPlace);
        s_.lockAndStage(0, stage);
    });
}
