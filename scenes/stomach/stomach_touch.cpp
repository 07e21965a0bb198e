// Touch routing of the stomach surgery: the top buttons, then the pick-up or
// tap of the current stage; on a move, the row of the held stage; on a
// release, the tool return. What is held answers only to the touch that
// picked it up.
#include <algorithm>

#include "app/globals.h"
#include "app/levels.h"
#include "app/navigation.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

namespace {

// Routes touches through tables keyed by stage_: a pick-up row turns a waiting stage into a held
// one, a drag row moves the held picture and runs its hit test, and a return row undoes the
// pick-up. A successful pick-up stores the touch id in holderTouch_, and drags and releases from
// other ids are ignored. When a hit test has moved the stage on, the release finds no return row
// and leaves the tool to the step's own call-backs. A new carried tool needs a row in each of the
// three tables.
constexpr int kNoTouch = -1;
// One past the last role, so it is no valid index into pics_; compare with kNone before calling
// pic().
constexpr Pic kNone = Pic::Count;

// Pick-ups of the tools the carrier brings.
struct ToolPickRow {
    int waiting;
    Pic thumbnail;
    Pic inHand;
    int held;
    bool toFinger;      // else the tool shows where it stands until the first move
    bool carrierFirst;  // the carrier leaves before the pick-up sound
    bool plateBack;     // the plate is shown again at its place
    // The rings are taken as a run of neighbouring Pic values from here, so RingDirt1 with a count
    // of 3 means RingDirt1 to RingDirt3. Reordering those roles would show the wrong pictures.
    Pic firstRing;      // target rings shown at the pick-up
    int ringCount;
    // Lets one ring serve two steps: the cream reuses RingBladder, moved onto the wound.
    Pic ringOnto;       // the ring moves onto this picture first
};

// Searched by the waiting stage with the first match winning, so a stage should appear once.
// Stages where something other than a carried tool is touched have no row and are handled in
// pickUpForStage.
const ToolPickRow kToolPicks[] = {
    {kLaserWaiting, Pic::LaserThumb, Pic::LaserInHand, kLaserHeld, true, true, false, kNone, 0, kNone},
    {kPumpWaiting, Pic::PumpThumb, Pic::PumpInHand, kPumpHeld, true, false, false, Pic::RingDirt1, 3, kNone},
    {kGermLaserWaiting, Pic::GermLaserThumb, Pic::GermLaserInHand, kGermLaserHeld, true, false, true,
     Pic::RingGerm1, 4, kNone},
    {kInjectionWaiting, Pic::InjectionThumb, Pic::InjectionInHand, kInjectionHeld, true, false, false,
     Pic::RingBladder, 1, kNone},
    {kCreamWaiting, Pic::CreamThumb, Pic::CreamInHand, kCreamHeld, true, false, false, Pic::RingBladder, 1,
     Pic::Wound},
    {kDropperWaiting, Pic::DropperThumb, Pic::DropperInHand, kDropperHeld, false, false, false, kNone, 0, kNone},
    {kNeedleWaiting, Pic::NeedleThumb, Pic::NeedleInHand, kNeedleHeld, false, false, true, kNone, 0, kNone},
    {kScalpelWaiting, Pic::ScalpelThumb, Pic::ScalpelInHand, kScalpelHeld, true, false, true, Pic::RingCut, 1,
     kNone},
    {kStaplerWaiting, Pic::StaplerThumb, Pic::StaplerInHand, kStaplerHeld, true, false, false, kNone, 0, kNone},
    {kNewGadgetWaiting, Pic::NewGadgetThumb, Pic::NewGadgetInHand, kNewGadgetHeld, true, true, false, kNone, 0,
     kNone},
};

// Tool returns: what a release at a held stage resets.
enum class Reset { FlyBack, PartsHome, RobotHome };

struct ReturnRow {
    int held;
    Reset reset;
    Pic inHand;  // FlyBack: the tool and its thumbnail
    Pic thumbnail;
    // Design coordinates, passed through P() on use. The robot has a different home in each of its
    // two steps.
    float homeX, homeY;  // RobotHome: where the robot is put back
    Pic firstRing;       // rings hidden
    int ringCount;
    DragHintId hint;  // restarted after the return
    // The stage that accepts the same pick-up again. For the scan robot this is kPartTossed,
    // because that stage doubles as the robot's waiting stage.
    int waiting;
};

const ReturnRow kReturns[] = {
    {kLaserHeld, Reset::FlyBack, Pic::LaserInHand, Pic::LaserThumb, 0, 0, kNone, 0, kHintLaserOntoGadget,
     kLaserWaiting},
    {kPartHeld, Reset::PartsHome, kNone, kNone, 0, 0, kNone, 0, kHintPartIntoBin, kPartsWaiting},
    {kScanRobotHeld, Reset::RobotHome, kNone, kNone, 387, 841, kNone, 0, kHintScanBelly, kPartTossed},
    {kPumpHeld, Reset::FlyBack, Pic::PumpInHand, Pic::PumpThumb, 0, 0, Pic::RingDirt1, 3, kNoDragHint, kPumpWaiting},
    {kGermLaserHeld, Reset::FlyBack, Pic::GermLaserInHand, Pic::GermLaserThumb, 0, 0, Pic::RingGerm1, 4, kNoDragHint,
     kGermLaserWaiting},
    {kInjectionHeld, Reset::FlyBack, Pic::InjectionInHand, Pic::InjectionThumb, 0, 0, Pic::RingBladder, 1,
     kHintOntoBladder, kInjectionWaiting},
    {kCreamHeld, Reset::FlyBack, Pic::CreamInHand, Pic::CreamThumb, 0, 0, Pic::RingBladder, 1, kHintOntoBladder,
     kCreamWaiting},
    {kDropperHeld, Reset::FlyBack, Pic::DropperInHand, Pic::DropperThumb, 0, 0, kNone, 0, kHintOntoCut,
     kDropperWaiting},
    {kNeedleHeld, Reset::FlyBack, Pic::NeedleInHand, Pic::NeedleThumb, 0, 0, kNone, 0, kHintOntoCut, kNeedleWaiting},
    {kScalpelHeld, Reset::FlyBack, Pic::ScalpelInHand, Pic::ScalpelThumb, 0, 0, Pic::RingCut, 1, kHintOntoOpening,
     kScalpelWaiting},
    {kMagnetRobotHeld, Reset::RobotHome, kNone, kNone, 147, 502, kNone, 0, kHintMagnetRobot, kMagnetRobotWaiting},
    {kStaplerHeld, Reset::FlyBack, Pic::StaplerInHand, Pic::StaplerThumb, 0, 0, kNone, 0, kHintOntoOpening,
     kStaplerWaiting},
    {kNewGadgetHeld, Reset::FlyBack, Pic::NewGadgetInHand, Pic::NewGadgetThumb, 0, 0, kNone, 0,
     kHintNewGadgetOntoPlace, kNewGadgetWaiting},
};

// Returns a pointer into the caller's array, or nullptr when no row matches; callers use nullptr
// to mean that the current stage has nothing to do here.
template <class Row, size_t N, class Key>
const Row* rowFor(const Row (&rows)[N], Key key) {
    auto it = std::find_if(std::begin(rows), std::end(rows), [key](const Row& r) { return key(r); });
    return it == std::end(rows) ? nullptr : &*it;
}

// No range check: the caller keeps first + i inside a run of related roles.
Pic nth(Pic first, int i) { return static_cast<Pic>(static_cast<int>(first) + i); }

}  // namespace

// --- touch began ---------------------------------------------------------------------

bool StomachSurgery::onTouchBegan(const Touch& touch) {
    readTouch(touch);
    tapTopButtons();
    // A second finger during a drag gets false here, as held stages have no pick-up row, so the
    // first finger stays the holder.
    if (pickUpForStage()) holderTouch_ = touch.id;
    return true;
}

void StomachSurgery::readTouch(const Touch& touch) {
    // Brings the touch into this layer's own space, where the bounding boxes of its direct
    // children can be compared with it.
    touchPoint_ = convertToNodeSpace(Director::getInstance()->convertToGL(touch.getLocationInView()));
}

bool StomachSurgery::buttonAnswers(Pic button) const {
    const Sprite* b = pic(button);
    // Full opacity is required as well as visibility, so a button that is faded even slightly does
    // not answer.
    return b->getBoundingBox().containsPoint(touchPoint_) && b->getOpacity() == 255 && b->isVisible();
}

void StomachSurgery::tapTopButtons() {
    if (buttonAnswers(Pic::NextButton)) {
        playSound("button_tap_new.mp3");
        // Set before the completion screen is shown, so the new value is already in place when
        // that screen starts.
        whichHero = levels::followingScene("StomachSurgery");
        navigation::showCompletionScreen();
    }
    if (buttonAnswers(Pic::MoreGamesButton)) surgery::moreGamesTapped("button_tap_new.mp3");
    if (buttonAnswers(Pic::LevelButton)) surgery::levelButtonTapped(this);
}

bool StomachSurgery::pickUpForStage() {
    switch (stage_) {
    case kPartsWaiting:
        return pickUpPart();
    case kPartTossed:
        return pickUpRobot(kScanRobotHeld);
    case kMagnetRobotWaiting:
        return pickUpRobot(kMagnetRobotHeld);
    case kMagnetWaiting:
        // Starts the catch game without holding anything: the result is false, so holderTouch_ is
        // not changed and any finger may steer.
        tapMagnet();
        return false;
    case kFinalTapWaiting:
        tapFinalSensor();
        return false;
    default:
        // Busy and held stages also end up here; they match no row, so the touch picks nothing up.
        return pickUpCarriedTool();
    }
}

bool StomachSurgery::pickUpCarriedTool() {
    const ToolPickRow* row = rowFor(kToolPicks, [this](const ToolPickRow& r) { return r.waiting == stage_; });
    // Only the thumbnail's box is asked, not its visibility. returnTool restores the waiting stage
    // while the tool is still flying home and the thumbnail is hidden, and this lets the player
    // grab it again during that second.
    if (!row || !pic(row->thumbnail)->getBoundingBox().containsPoint(touchPoint_)) return false;
    parkHint();
    for (int i = 0; i < row->ringCount; ++i) {
        Sprite* ring = pic(nth(row->firstRing, i));
        // Done at each pick-up, before the ring is shown, so it does not appear at its old place
        // first.
        if (row->ringOnto != kNone) ring->setPosition(pic(row->ringOnto)->getPosition());
        ring->setVisible(true);
    }
    pic(row->thumbnail)->setVisible(false);
    Sprite* tool = pic(row->inHand);
    tool->stopAllActions();  // a return flight still under way ends here, with its call-back
    tool->setVisible(true);
    // The dropper and the needle skip this and jump to the finger on the first move instead.
    if (row->toFinger) tool->setPosition(touchPoint_);
    if (row->carrierFirst) toolOUT(kOutCarrier);
    playSound("item_pick_up.mp3");
    if (!row->carrierFirst) toolOUT(kOutCarrier);
    if (row->plateBack) {
        pic(Pic::Plate)->setVisible(true);
        pic(Pic::Plate)->setPosition(P(151, 129));
    }
    stage_ = row->held;
    return true;
}

bool StomachSurgery::pickUpPart() {
    // Numbered from 1, with 0 for no hit. If parts 1 and 2 both lie under the finger, hit becomes
    // 1, then 2, and part 2 is selected.
    int hit = 0;
    for (int i = 1; i <= 3; ++i) {
        if (!pic(nth(Pic::Part1, i - 1))->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        playSound("item_pick_up.mp3");
        hit = i;  // the later part wins where two overlap
    }
    if (hit == 0) return false;  // a touch beside the parts picks nothing up
    selectedPart_ = hit;
    stage_ = kPartHeld;
    return true;
}

// Serves both robot steps; the held stage passed in decides which hit test the drag runs and which
// home the robot returns to.
bool StomachSurgery::pickUpRobot(int held) {
    if (!pic(Pic::Robot)->getBoundingBox().containsPoint(touchPoint_)) return false;
    parkHint();
    playSound("item_pick_up.mp3");
    stage_ = held;
    return true;
}

void StomachSurgery::tapMagnet() {
    Sprite* magnet = pic(Pic::MagnetInHand);
    // The magnet answers once the red popup is up and has shown it.
    if (!magnet->isVisible() || !magnet->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    playSound("item_pick_up.mp3");
    // Runs once a second under a name by which it can be stopped. The stage change below keeps a
    // second tap from coming back here.
    schedule([this] { StarGenrate(1); }, 1, "StarGenrate");
    stage_ = kCatchGame;
}

void StomachSurgery::tapFinalSensor() {
    if (!pic(Pic::TapSensor)->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    playSound("item_pick_up.mp3");
    finalTap();
}

// --- touch moved ----------------------------------------------------------------------

void StomachSurgery::onTouchMoved(const Touch& touch) {
    readTouch(touch);
    // Any touch steers the magnet: lifting the finger and touching again goes on.
    if (stage_ == kCatchGame) {
        steerMagnet();
        return;
    }
    // Also drops moves of a finger that picked up nothing.
    if (touch.id != holderTouch_) return;

    // Declared inside the method because the rows name private hit tests, which code outside the
    // class may not do.
    struct DragRow {
        int held;
        Pic dragged;  // kNone: the selected gadget part
        bool tip;
        // From the finger to the working end of the tool, in design units. With layout factors of
        // 1, a pump held at (400, 300) puts the sensor at (240, 420).
        Vec2 tipOffset;
        void (StomachSurgery::*hitTest)();
    };
    static const DragRow rows[] = {
        {kLaserHeld, Pic::LaserInHand, true, {-80, 20}, &StomachSurgery::laserHitTest},
        {kPartHeld, kNone, false, {}, &StomachSurgery::partHitTest},
        {kScanRobotHeld, Pic::Robot, false, {}, &StomachSurgery::scanHitTest},
        {kPumpHeld, Pic::PumpInHand, true, {-160, 120}, &StomachSurgery::pumpHitTest},
        {kGermLaserHeld, Pic::GermLaserInHand, true, {-60, 85}, &StomachSurgery::germLaserHitTest},
        {kInjectionHeld, Pic::InjectionInHand, true, {-100, -120}, &StomachSurgery::injectionHitTest},
        {kCreamHeld, Pic::CreamInHand, true, {-70, -90}, &StomachSurgery::creamHitTest},
        {kDropperHeld, Pic::DropperInHand, true, {-70, -90}, &StomachSurgery::dropperHitTest},
        {kNeedleHeld, Pic::NeedleInHand, true, {-125, 90}, &StomachSurgery::needleHitTest},
        {kScalpelHeld, Pic::ScalpelInHand, true, {-70, 110}, &StomachSurgery::scalpelHitTest},
        {kMagnetRobotHeld, Pic::Robot, false, {}, &StomachSurgery::magnetRobotHitTest},
        {kStaplerHeld, Pic::StaplerInHand, true, {-82, 90}, &StomachSurgery::staplerHitTest},
        {kNewGadgetHeld, Pic::NewGadgetInHand, false, {}, &StomachSurgery::newGadgetHitTest},
    };
    const DragRow* row = rowFor(rows, [this](const DragRow& r) { return r.held == stage_; });
    // The usual case after a hit: the finger is still down but the stage is no longer a held one,
    // so the tool stays where the step put it.
    if (!row) return;
    Sprite* dragged = row->dragged == kNone ? selectedPartPicture() : pic(row->dragged);
    if (!dragged) return;
    // The picture and the sensor move before the hit test, so it judges this move's positions and
    // not the last one's.
    dragged->setPosition(touchPoint_);
    if (row->tip) placeTip(row->tipOffset);
    (this->*row->hitTest)();
}

Sprite* StomachSurgery::selectedPartPicture() const {
    // Guards the step from a number to a role: 2 gives Part2, while 0, the value before any
    // pick-up, gives no picture.
    if (selectedPart_ < 1 || selectedPart_ > 3) return nullptr;
    return pic(nth(Pic::Part1, selectedPart_ - 1));
}

// --- touch ended: the tool return -----------------------------------------------------

void StomachSurgery::onTouchEnded(const Touch& touch) {
    readTouch(touch);
    if (touch.id != holderTouch_) return;
    // Cleared even when no tool return follows, so a later touch with the same id is not taken for
    // the holder.
    holderTouch_ = kNoTouch;
    returnTool();
}

void StomachSurgery::onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

void StomachSurgery::returnTool() {
    const ReturnRow* row = rowFor(kReturns, [this](const ReturnRow& r) { return r.held == stage_; });
    if (!row) return;
    // Hidden but not moved, so the next pick-up shows them at the same places.
    for (int i = 0; i < row->ringCount; ++i) pic(nth(row->firstRing, i))->setVisible(false);
    switch (row->reset) {
    case Reset::FlyBack: {
        Sprite* tool = pic(row->inHand);
        Sprite* thumb = pic(row->thumbnail);
        // The flight carries its own ending, so a pick-up during it cancels both.
        tool->runAction(sequence(moveTo(1, returnPoint()), callFunc([tool, thumb] {
            tool->setVisible(false);
            thumb->setVisible(true);
        })));
        break;
    }
    case Reset::PartsHome:
        putPartsBack();
        break;
    case Reset::RobotHome:
        // Put back at once, without a flight, so the robot's box is already at home for the next
        // touch.
        pic(Pic::Robot)->setPosition(P(row->homeX, row->homeY));
        break;
    }
    playSound("item_gone.mp3");
    if (row->hint != kNoDragHint) handoneway(row->hint);
    // Set now and not at the end of the flight, so the tool can be picked up again straight away.
    stage_ = row->waiting;
}

void StomachSurgery::putPartsBack() {
    // Indexed by role, which works only while the table keeps its rows in the order of Pic.
    const PictureRow* table = pictureTable().data();
    for (int i = 0; i < 3; ++i) {
        const Pic part = nth(Pic::Part1, i);
        // Takes the place from the table row that built the picture, so a changed layout there
        // also changes the way home. All three parts are reset, not just the selected one.
        pic(part)->setPosition(surgery::placeOf(table[static_cast<int>(part)].look));
    }
}
