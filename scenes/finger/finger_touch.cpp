// Touch routing of the finger surgery: the scene buttons, the glove peel and
// the stage blocks in their order on a touch began; the held tool's block on
// a move; the tool return on a release. One finger drives the scene at a
// time; a cancelled touch ends like a lifted one. Also the pick-up and tool
// return that most steps share, as tables.
#include <algorithm>

#include "app/levels.h"
#include "engine/sprite.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/common/scene_touch.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/finger/finger_common.h"
#include "scenes/finger/finger_surgery.h"

using namespace finger;
using namespace eng;

// A new tool of this kind needs a row in kPickUps and a tryPickUp call in stageTap. Its held stage
// must be waiting + 1, because pickUp computes it that way.
struct Finger_Surgery::PickUp {
    int waiting;
    Pic thumbnail;  // None: the tool is its own thumbnail
    Pic tool;
    float x, y;     // where the tool in hand shows
    bool plate;     // the plate slides under it
    bool bar;       // the meter slides in (rub steps)
};

// One tool's way back after a release, found by its held stage. toolReturn sets the stage to held
// - 1, the reverse of the step pickUp makes, so the tool can be taken again.
struct Finger_Surgery::Return {
    int held;
    Pic tool;
    Pic thumbnail;  // None: the tool stays shown where it returns
    int hint;
    bool stopsRubSound;
};

namespace {

using PickUp = Finger_Surgery::PickUp;
using Return = Finger_Surgery::Return;

// Water, the dirt cotton, the scissors and the finger parts have no row, since stageTap calls a
// separate method for each. Pic::Cotton stands in two rows, so a row can only be told by its
// stage, not by its picture.
constexpr PickUp kPickUps[] = {
    {kTowelWaiting, Pic::TowelThumb, Pic::Towel, 198, 77, true, true},
    {kOintmentWaiting, Pic::OintmantThmb, Pic::OintmantUse, 198, 77, true, false},
    {kCottonLiquidWaiting, Pic::None, Pic::Cotton, 191, 95, true, true},
    {kCottonBloodWaiting, Pic::None, Pic::Cotton, 191, 95, true, true},
    {kRemoteWaiting, Pic::RemotThmb, Pic::Remot, 203, 81, true, false},
    {kStaplerWaiting, Pic::SteplerThmb, Pic::SteplerUse, 215, 86, true, false},
    {kCreamWaiting, Pic::CreamThmb, Pic::CreamUse, 215, 86, true, false},
    {kScannerWaiting, Pic::ScannerThmb, Pic::Scanner, 215, 86, true, false},
    {kGloveWaiting, Pic::GloveThmb, Pic::GloveNewAni1, 215, 86, false, false},
};

// Every rub step's release restarts its hint.
constexpr Return kReturns[] = {
    {kWaterHeld, Pic::Water1, Pic::None, kHintWater, true},
    {kTowelHeld, Pic::Towel, Pic::TowelThumb, kHintTowel, true},
    {kOintmentHeld, Pic::OintmantUse, Pic::OintmantThmb, kHintOntoLiquid, false},
    {kCottonLiquidHeld, Pic::Cotton, Pic::None, kHintOntoLiquid, false},
    {kCottonBloodHeld, Pic::Cotton, Pic::None, kHintCottonOnBlood, false},
    {kRemoteHeld, Pic::Remot, Pic::RemotThmb, kHintClampRemote, false},
    {kDirtHeld, Pic::Cotton, Pic::None, kHintCottonOnDirt, false},
    {kScissorsHeld, Pic::SciccerUse, Pic::Sciccer, kHintScissors, false},
    {kStaplerHeld, Pic::SteplerUse, Pic::SteplerThmb, kHintStapler, false},
    {kCreamHeld, Pic::CreamUse, Pic::CreamThmb, kHintCreamScanner, false},
    {kScannerHeld, Pic::Scanner, Pic::ScannerThmb, kHintCreamScanner, false},
    {kGloveHeld, Pic::GloveNewAni1, Pic::GloveThmb, kNewGloveHint, false},
};

// What a held move does: the tool in hand, its tip sensor and offset, the step.
struct HeldMove {
    int held;
    Pic tool;
    Pic sensor;  // None: the tool's own box is tested
    float dx, dy;
    // Called last on a move, when tool and sensor already stand at their new places.
    void (Finger_Surgery::*step)();
};

// Linear search for the row whose key member equals stage. As key is a member pointer, the same
// code serves tables keyed by waiting and by held. The first match wins; nullptr means no row, and
// callers must test for it.
template <class Row, size_t N>
const Row* rowFor(const Row (&rows)[N], int stage, int Row::*key) {
    auto it = std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.*key == stage; });
    return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

// --- touch began ------------------------------------------------------------------------

bool Finger_Surgery::onTouchBegan(const Touch& touch) {
    // A refused touch changes nothing. The point is read before the taps so that they work with
    // this touch, and all three tap handlers run whatever the earlier ones did.
    if (!finger_.begin(touch)) return false;
    readTouch(touch);
    tapSceneButtons();
    glovePeelTap();
    stageTap();
    return true;
}

void Finger_Surgery::readTouch(const Touch& touch) { touchPoint_ = surgery::touchPointIn(this, touch); }

// These are separate ifs and nothing is returned, so a touch on a button still goes on to the
// glove and stage blocks.
void Finger_Surgery::tapSceneButtons() {
    if (contains(Pic::LevelBtn)) surgery::levelButtonTapped(this);
    if (contains(Pic::MoreGamesBtn)) surgery::moreGamesTapped();
    if (contains(Pic::NextBtn)) {
        surgery::SceneButtons buttons;
        buttons.nextHero = levels::followingScene("Finger_Surgery");
        surgery::nextButtonTapped(buttons);
    }
}

// The stage blocks in ascending order of their waiting values; a block that
// answers sets a value no later block tests, but for the third joint (24).
void Finger_Surgery::stageTap() {
    // Each test reads stage_ afresh, so a block that changes it decides which later blocks can
    // still answer the same touch. Check this when adding or moving a step.
    if (stage_ == kWaterWaiting && contains(Pic::Water1)) pickUpWater();
    tryPickUp(kTowelWaiting);
    tryPickUp(kOintmentWaiting);
    tryPickUp(kCottonLiquidWaiting);
    tryPickUp(kCottonBloodWaiting);
    if (stage_ == kCloseUpTap && contains(Pic::BigHand)) tapCloseUp();
    tryPickUp(kRemoteWaiting);
    if (stage_ == kDirtWaiting && contains(Pic::Cotton)) pickUpDirtCotton();
    if (stage_ == kJointsWaiting) tapJoint();
    if (stage_ == kScissorsWaiting && contains(Pic::Sciccer)) pickUpScissors();
    if (stage_ == kClampTap && (contains(Pic::ClampTapSensor) || contains(Pic::ClampClose))) tapClamp();
    tryPickUp(kStaplerWaiting);
    if (stage_ == kStapleTap) tapStapler();
    tryPickUp(kCreamWaiting);
    tryPickUp(kScannerWaiting);
    if (stage_ == kScan) onButtonTap();
    if (stage_ == kPartsWaiting) pickUpPart();
    if (stage_ == kPartTap && contains(Pic::FingerPart1)) tapPart();
    // The glove blocks return once they answer. Without the return after firstGloveTap, a stage
    // moved on to kGloveTap2 would let the same touch count as the second tap too.
    if (tryPickUp(kGloveWaiting)) return;
    if (stage_ == kGloveTap1 && contains(Pic::GloveNewAni1)) {
        firstGloveTap();
        return;
    }
    if (stage_ == kGloveTap2 && contains(Pic::GloveNewAni1)) secondGloveTap();
}

// True only when the stage matches, a row exists and the touch is on the picture to be taken: the
// thumbnail, or the tool itself where the thumbnail is None, as with the cotton.
bool Finger_Surgery::tryPickUp(int waiting) {
    if (stage_ != waiting) return false;
    const PickUp* row = rowFor(kPickUps, waiting, &PickUp::waiting);
    if (!row || !contains(row->thumbnail == Pic::None ? row->tool : row->thumbnail)) return false;
    pickUp(*row);
    return true;
}

void Finger_Surgery::pickUp(const PickUp& row) {
    stage_ = row.waiting + 1;
    playSound("button_tap_new.mp3");
    Node* tool = pic(row.tool);
    // A pick-up can come while the last return still runs. The tool's old slide would pull it from
    // the finger and hide it, and the thumbnail's action would show the thumbnail again, so both
    // are stopped first.
    stopTagged(tool, kReturnTag);
    if (row.thumbnail != Pic::None) {
        stopTagged(pic(row.thumbnail), kReturnTag);
        pic(row.thumbnail)->setVisible(false);
    }
    tool->setPosition(P(row.x, row.y));
    // toolReturn slides the tool back to this spot, so it must be stored after the tool is placed.
    returnPoint_ = tool->getPosition();
    tool->setVisible(true);
    plateBackSoon();
    if (row.plate) pic(Pic::ToolPlate)->runAction(moveTo(0.5f, P(204, 75)));
    if (row.bar) slideBarIn();
}

// --- touch moved --------------------------------------------------------------------------

void Finger_Surgery::onTouchMoved(const Touch& touch) {
    if (!finger_.owns(touch)) return;
    readTouch(touch);
    if (gloveState_ == kGloveDragged) dragGlove();
    heldMove();
}

void Finger_Surgery::heldMove() {
    static const HeldMove rows[] = {
        {kWaterHeld, Pic::Water1, Pic::WaterTipSensor, 4, -166, &Finger_Surgery::pour},
        {kTowelHeld, Pic::Towel, Pic::None, 0, 0, &Finger_Surgery::dry},
        {kOintmentHeld, Pic::OintmantUse, Pic::OintmentTipSensor, -53, -77, &Finger_Surgery::ointmentMove},
        {kCottonLiquidHeld, Pic::Cotton, Pic::None, 0, 0, &Finger_Surgery::wipeLiquid},
        {kCottonBloodHeld, Pic::Cotton, Pic::None, 0, 0, &Finger_Surgery::wipeBlood},
        {kRemoteHeld, Pic::Remot, Pic::None, 0, 0, &Finger_Surgery::remoteMove},
        {kDirtHeld, Pic::Cotton, Pic::None, 0, 0, &Finger_Surgery::wipeDirt},
        {kScissorsHeld, Pic::SciccerUse, Pic::ScissorsTipSensor, -5, -119, &Finger_Surgery::cutJoints},
        {kStaplerHeld, Pic::SteplerUse, Pic::StaplerTipSensor, -60, 76, &Finger_Surgery::staplerMove},
        {kCreamHeld, Pic::CreamUse, Pic::CreamTipSensor, -112, -75, &Finger_Surgery::creamMove},
        {kScannerHeld, Pic::Scanner, Pic::None, 0, 0, &Finger_Surgery::scannerMove},
        {kPartHeld, Pic::None, Pic::None, 0, 0, &Finger_Surgery::partMove},
        {kGloveHeld, Pic::GloveNewAni1, Pic::None, 0, 0, &Finger_Surgery::gloveMove},
    };
    // The knob step moves no tool with the finger, so it skips the table, the sensor and the hint
    // parking.
    if (stage_ == kKnob) {
        driveKnob();
        return;
    }
    const HeldMove* row = rowFor(rows, stage_, &HeldMove::held);
    if (!row) return;
    // The finger parts share one row without a picture; partIndex_ tells which part is in hand.
    Node* tool = row->tool == Pic::None ? pic(nth(Pic::FingerPart1, partIndex_)) : pic(row->tool);
    // The tool moves first, then its sensor, then the step runs, so the step sees the places of
    // this move and not of the last one.
    tool->setPosition(touchPoint_);
    if (row->sensor != Pic::None) placeSensor(row->sensor, row->dx, row->dy);
    parkHintHand();
    (this->*row->step)();
}

// --- touch ended ---------------------------------------------------------------------------

void Finger_Surgery::onTouchEnded(const Touch& touch) {
    if (!finger_.end(touch)) return;
    readTouch(touch);
    if (gloveState_ == kGloveDragged) releaseGlove();
    release();
}

// A stage with neither a case here nor a row in kReturns keeps its value, so lifting the finger
// does not disturb it.
void Finger_Surgery::release() {
    switch (stage_) {
    case kCloseUpOpening:
        stage_ = kCloseUpTap;  // the opening's call-back still sets 16
        return;
    case kJointHeld:
        stage_ = kJointsWaiting;
        return;
    case kPartHeld:
        releasePart();
        return;
    default:
        break;
    }
    if (const Return* row = rowFor(kReturns, stage_, &Return::held)) toolReturn(*row);
}

void Finger_Surgery::toolReturn(const Return& row) {
    // The stage steps back at once, while the slide home still takes 0.5 s. A new pick-up may
    // therefore come before the slide ends; kReturnTag lets pickUp find and stop it.
    stage_ = row.held - 1;
    Node* tool = pic(row.tool);
    const int hint = row.hint;
    auto restartHint = callFunc([this, hint] { HandOneWay(hint); });
    if (row.thumbnail == Pic::None) {
        tool->runAction(tagged(sequence(moveTo(0.5f, returnPoint_), std::move(restartHint)), kReturnTag));
    } else {
        // Two actions on two nodes run in step: the tool hides after its 0.5 s slide and the
        // thumbnail shows after a 0.5 s delay, so one replaces the other. The hint restarts only
        // then.
        tool->runAction(tagged(sequence(moveTo(0.5f, returnPoint_), hide()), kReturnTag));
        pic(row.thumbnail)
            ->runAction(tagged(sequence(delay(0.5f), show(), std::move(restartHint)), kReturnTag));
    }
    playSound("tool_back_to_place.mp3");
    if (row.tool == Pic::Water1) pic(Pic::ShowerParticle)->setVisible(false);
    if (row.stopsRubSound) stopRubSound();
}
