// Touch routing of the elbow surgery: the scene buttons, then the block of the
// current stage; on a move, the held stage's drag; on a release, its return.
// One finger drives the scene at a time; a cancelled touch ends as a lifted one.
#include <algorithm>

#include "app/levels.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {

// Stands for "no picture" in the tables below. It must be compared against before a field goes to
// picture(), which indexes its array unchecked.
constexpr Pic kNoPic = Pic::Count;

// Where the tool first appears. AtFinger puts it under the touch; the others are fixed design
// points set in pickUpCarriedTool(), so the tool may first stand away from the finger.
enum class Shown { AtFinger, BesidePlate, PartTwoSpot, PartSpot };
// Ghost works out a part number from the waiting stage, so it fits the rows of the new gadget
// parts and no others.
enum class Extra { None, ProgressBar, Ghost };
// What a pick-up does to the tool plate. The first cutter only puts it back:
// its offer shows the plate on its own timer.
enum class Plate { Untouched, PutBack, PutBackShown };

// Pick-ups of the tools the carrier brings: a tap on the thumbnail.
struct PickRow {
    // The search key: the row applies while stage_ equals it. A second row with the same value
    // would not be reached, as the search stops at the first match.
    int waiting;
    Pic thumbnail, inHand;
    Shown shown;
    Pic ring;
    Plate plate;
    bool carrierFirst;  // the carrier leaves before the pick-up sound
    Extra extra;
    // The stage entered on pick-up. It needs a branch in movedForStage() for the drag and a row in
    // kReturns for the release, or the tool would stay in the hand.
    int held;
};

// Marker and cutter have two rows each with the same pictures, so the stage, not the thumbnail,
// decides the outcome: a tap on MarkerPanel leads to kMarkerHeld with CircleRing2 or to
// kBoneMarkerHeld with CircleRing3.
const PickRow kPicks[] = {
    {kMarkerWaiting, Pic::MarkerPanel, Pic::MarkerUse, Shown::AtFinger, Pic::CircleRing2, Plate::Untouched, false,
     Extra::None, kMarkerHeld},
    {kCutterWaiting, Pic::CutterPanel, Pic::CutterUse, Shown::AtFinger, Pic::CircleRing2, Plate::PutBack, false,
     Extra::None, kCutterHeld},
    {kNapkinWaiting, Pic::NapkinPanel, Pic::NapkinUse, Shown::AtFinger, kNoPic, Plate::Untouched, true, Extra::None,
     kNapkinHeld},
    {kSyringeWaiting, Pic::InjectionPanel, Pic::InjectionUse, Shown::AtFinger, Pic::CircleRing1, Plate::PutBackShown,
     false, Extra::None, kSyringeHeld},
    {kSkinCottonWaiting, Pic::SkinCottonPanel, Pic::SkinCottonUse, Shown::AtFinger, kNoPic, Plate::Untouched, false,
     Extra::ProgressBar, kSkinCottonHeld},
    {kBoneMarkerWaiting, Pic::MarkerPanel, Pic::MarkerUse, Shown::BesidePlate, Pic::CircleRing3, Plate::Untouched,
     false, Extra::None, kBoneMarkerHeld},
    {kBoneCutterWaiting, Pic::CutterPanel, Pic::CutterUse, Shown::BesidePlate, Pic::CircleRing3, Plate::PutBackShown,
     false, Extra::None, kBoneCutterHeld},
    {kStitchToolWaiting, Pic::HandStitchPanel, Pic::HandStitchTool, Shown::AtFinger, Pic::CircleRing4,
     Plate::PutBackShown, false, Extra::None, kStitchToolHeld},
    {kStitchCottonWaiting, Pic::StitchCottonPanel, Pic::StitchCottonUse, Shown::AtFinger, kNoPic, Plate::Untouched,
     false, Extra::None, kStitchCottonHeld},
    {kSewingToolWaiting, Pic::SewingToolPanel, Pic::SewingTool, Shown::AtFinger, Pic::CircleRing2, Plate::Untouched,
     true, Extra::None, kSewingToolHeld},
    {partWaiting(1), Pic::NewGadgetPanel1, Pic::NewGadget1, Shown::AtFinger, kNoPic, Plate::Untouched, true,
     Extra::Ghost, partHeld(1)},
    {partWaiting(2), nth(Pic::NewGadgetPanel1, 2), nth(Pic::NewGadget1, 2), Shown::PartTwoSpot, kNoPic,
     Plate::Untouched, true, Extra::Ghost, partHeld(2)},
    {partWaiting(3), nth(Pic::NewGadgetPanel1, 3), nth(Pic::NewGadget1, 3), Shown::PartSpot, kNoPic,
     Plate::Untouched, true, Extra::Ghost, partHeld(3)},
    {partWaiting(4), Pic::NewGadgetPanel4, Pic::NewGadget4, Shown::PartSpot, kNoPic, Plate::Untouched, true,
     Extra::Ghost, partHeld(4)},
};

// Returns of those tools: the hint restarts, the ring may hide, the tool flies
// back to its thumbnail's place and turns into the thumbnail.
struct ReturnRow {
    int held;
    Pic inHand, thumbnail;
    int hint;  // a DragHintId
    // kNoPic leaves the rings as they are, so the ring lit for the first marker or the hand stitch
    // tool stays on after the tool goes back.
    Pic ringHidden;
    // Design points, converted by P() when the flight starts. If they differ from the thumbnail's
    // place, the picture jumps at the swap.
    float toX, toY;
    bool sound;      // "item_gone.mp3"
    bool plateBack;  // the plate is put back at once and shown 2 s later
    // Has to be the waiting stage of the same tool's row in kPicks; otherwise a tap on the
    // returned thumbnail would find another row or none.
    int waiting;
};

const ReturnRow kReturns[] = {
    {kMarkerHeld, Pic::MarkerUse, Pic::MarkerPanel, kHintOntoRing2, kNoPic, 146, 132, true, false, kMarkerWaiting},
    {kCutterHeld, Pic::CutterUse, Pic::CutterPanel, kHintOntoRing2, Pic::CircleRing2, 146, 132, true, false,
     kCutterWaiting},
    {kNapkinHeld, Pic::NapkinUse, Pic::NapkinPanel, kHintOntoWound, kNoPic, 146, 132, true, false, kNapkinWaiting},
    {kSyringeHeld, Pic::InjectionUse, Pic::InjectionPanel, kHintOntoRing1, Pic::CircleRing1, 146, 132, true, false,
     kSyringeWaiting},
    {kSkinCottonHeld, Pic::SkinCottonUse, Pic::SkinCottonPanel, kHintOntoWound, kNoPic, 146, 132, true, false,
     kSkinCottonWaiting},
    {kBoneMarkerHeld, Pic::MarkerUse, Pic::MarkerPanel, kHintOntoRing3, Pic::CircleRing3, 146, 132, true, false,
     kBoneMarkerWaiting},
    {kBoneCutterHeld, Pic::CutterUse, Pic::CutterPanel, kHintOntoRing3, Pic::CircleRing3, 146, 132, true, false,
     kBoneCutterWaiting},
    {kStitchToolHeld, Pic::HandStitchTool, Pic::HandStitchPanel, kHintOntoRing4, kNoPic, 146, 132, true, false,
     kStitchToolWaiting},
    {kStitchCottonHeld, Pic::StitchCottonUse, Pic::StitchCottonPanel, kHintOntoWound, kNoPic, 146, 132, true, false,
     kStitchCottonWaiting},
    {kSewingToolHeld, Pic::SewingTool, Pic::SewingToolPanel, kHintOntoRing2, Pic::CircleRing2, 146, 132, true, false,
     kSewingToolWaiting},
    {partHeld(1), Pic::NewGadget1, Pic::NewGadgetPanel1, kHintPart1OntoGhost, kNoPic, 146, 171, true, true,
     partWaiting(1)},
    {partHeld(2), nth(Pic::NewGadget1, 2), nth(Pic::NewGadgetPanel1, 2), kHintPart2OntoGhost, kNoPic, 148, 152, false,
     true, partWaiting(2)},
    {partHeld(3), nth(Pic::NewGadget1, 3), nth(Pic::NewGadgetPanel1, 3), kHintPart3OntoGhost, kNoPic, 149, 128, false,
     true, partWaiting(3)},
    {partHeld(4), Pic::NewGadget4, Pic::NewGadgetPanel4, kHintPart4OntoGhost, kNoPic, 149, 162, false, true,
     partWaiting(4)},
};

// The member pointer names the field to compare, so one search serves both tables. The result
// points into the table itself and is null when the stage has no row, which callers must test
// first.
template <class Row, size_t N>
const Row* rowOf(const Row (&rows)[N], int stage, int Row::*key) {
    auto it = std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.*key == stage; });
    return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

// --- touch began ---------------------------------------------------------------------

bool VelmoArm::onTouchBegan(const Touch& touch) {
    // A refused touch changes nothing. For an accepted one readTouch() must run first, since both
    // the buttons and the stage block test touchPoint_. The button check reports nothing back, so
    // the stage block runs after it in either case.
    if (!finger_.begin(touch)) return false;
    readTouch(touch);
    tapSceneButtons();
    beganForStage();
    return true;
}

void VelmoArm::tapSceneButtons() {
    surgery::SceneButtons buttons;
    buttons.next = picture(Pic::NextButton);
    buttons.moreGames = picture(Pic::MoreGamesButton);
    buttons.level = picture(Pic::LevelButton);
    buttons.nextHero = levels::followingScene("VelmoArm");
    surgery::routeShownSceneButtons(this, buttons, touchPoint_);
}

// At most one pick-up runs per touch. A stage with neither a case here nor a row in kPicks ignores
// the touch.
void VelmoArm::beganForStage() {
    switch (stage_) {
    case kGadgetWaiting: pickUpGadget(); return;
    case kWashRobotWaiting: tapWashRobot(); return;
    case kSprayRobotWaiting: tapSprayRobot(); return;
    case kClampOpenWaiting: tapClampToOpen(); return;
    case kOldBoneWaiting: pickUpOldBone(); return;
    case kSteelBoneWaiting: pickUpSteelBone(); return;
    case kClipWaiting: pickUpClip(); return;
    case kClampCloseWaiting: tapClampToClose(); return;
    case kStitchTapWaiting: tapStitchTool(); return;
    case kBandageWaiting: pickUpBandage(); return;
    case kPatchWaiting: pickUpGlovePatch(); return;
    default: pickUpCarriedTool(); return;
    }
}

bool VelmoArm::pickUpCarriedTool() {
    const PickRow* row = rowOf(kPicks, stage_, &PickRow::waiting);
    // The null test must stay first, as the box test reads the row. The box counts even while the
    // thumbnail is hidden, which lets a tool be caught during its flight back.
    if (!row || !picture(row->thumbnail)->getBoundingBox().containsPoint(touchPoint_)) return false;
    parkHint();
    if (row->carrierFirst) toolOut(kEndCarrier);
    picture(row->thumbnail)->setVisible(false);
    Node* tool = picture(row->inHand);
    tool->stopAllActions();  // a return flight still under way ends here, with its call-back
    tool->setVisible(true);
    switch (row->shown) {
    case Shown::AtFinger: tool->setPosition(touchPoint_); break;
    case Shown::BesidePlate: tool->setPosition(P(225, 228)); break;
    case Shown::PartTwoSpot: tool->setPosition(P(331, 134)); break;
    case Shown::PartSpot: tool->setPosition(P(331, 122)); break;
    }
    if (row->ring != kNoPic) picture(row->ring)->setVisible(true);
    if (row->extra == Extra::ProgressBar) {
        // Nothing is reset here: the rub's progress lives in the liquids' opacity and the bar's
        // percentage, so a cotton put back halfway carries on from there.
        picture(Pic::ProgressBack)->setVisible(true);
        picture(Pic::ProgressBar)->setVisible(true);
    }
    if (row->extra == Extra::Ghost) {
        // Relies on the parts' waiting stages lying three apart: a stage 6 above kFirstPartWaiting
        // gives 6 / 3 + 1 = part 3.
        const int k = (row->waiting - kFirstPartWaiting) / 3 + 1;
        Node* ghost = picture(nth(Pic::NewGadgetShadow1, k));
        ghost->setVisible(true);
        if (k >= 3) ghost->setLocalZOrder(ghost->getLocalZOrder() + 1);
    }
    // slidePlateOut() leaves the plate 1000 to the left and hidden, so position and visibility
    // have to be restored separately.
    if (row->plate != Plate::Untouched) picture(Pic::ToolPlate)->setPosition(P(151, 129));
    if (row->plate == Plate::PutBackShown) picture(Pic::ToolPlate)->setVisible(true);
    playSound("item_pick_up.mp3");
    if (!row->carrierFirst) toolOut(kEndCarrier);
    // The tool's step work starts with the next move; a tap without one goes straight to the
    // return on release.
    stage_ = row->held;
    return true;
}

// --- touch moved ----------------------------------------------------------------------

void VelmoArm::onTouchMoved(const Touch& touch) {
    // Other fingers are dropped before readTouch(), so they cannot shift touchPoint_ under the
    // held tool.
    if (!finger_.owns(touch)) return;
    readTouch(touch);
    movedForStage();
}

void VelmoArm::movedForStage() {
    // Stages up to the bandages, then the glove patch whatever the stage, then
    // the sewing tool and the new gadget parts; each test reads the stage anew.
    switch (stage_) {
    case kGadgetHeld: dragGadget(); break;
    case kMarkerHeld: holdMarker(); break;
    case kCutterHeld: holdCutter(); break;
    case kWashRobotHeld: dragWashRobot(); break;
    // Wiping the last drop sets kSyringeWaiting inside this call, so the checks after the switch
    // already see the new stage.
    case kNapkinHeld: holdNapkin(); break;
    // inject() leaves the held stage at once, so further moves of the same finger cannot inject
    // again.
    case kSyringeHeld: holdSyringe(); break;
    case kSprayRobotHeld: dragSprayRobot(); break;
    // If Liquid1 starts at opacity 255, it takes 245 contact moves to reach 10, and 245 x 0.4081
    // fills 99.98 percent of the bar.
    case kSkinCottonHeld: holdSkinCotton(); break;
    case kBoneMarkerHeld: holdBoneMarker(); break;
    case kBoneCutterHeld: holdBoneCutter(); break;
    case kOldBoneHeld: dragOldBone(); break;
    case kSteelBoneHeld: dragSteelBone(); break;
    case kClipHeld: dragClip(); break;
    case kStitchToolHeld: holdStitchTool(); break;
    case kStitchCottonHeld: holdStitchCotton(); break;
    case kBandageHeld: dragBandage(); break;
    default: break;
    }
    if (glovePatchHeld_ == 1) dragGlovePatch();
    if (stage_ == kSewingToolHeld) {
        holdSewingTool();
        return;
    }
    for (int k = 1; k <= 4; ++k)
        if (stage_ == partHeld(k)) holdNewGadget(k);
}

// --- touch ended ----------------------------------------------------------------------

void VelmoArm::onTouchEnded(const Touch& touch) {
    // A step finished during the drag has already left its held stage, so the release returns
    // nothing. After pourLiquid(), for example, the stage is kSkinCottonWaiting and the robot
    // stays where it pours.
    if (!finger_.end(touch)) return;
    readTouch(touch);
    endedForStage();
}

void VelmoArm::endedForStage() {
    switch (stage_) {
    case kGadgetHeld: returnGadget(); return;
    case kWashRobotHeld: returnWashRobot(); return;
    case kSprayRobotHeld: returnSprayRobot(); return;
    case kOldBoneHeld: returnOldBone(); return;
    case kSteelBoneHeld: returnSteelBone(); return;
    case kClipHeld: returnClip(); return;
    case kBandageHeld: returnBandage(); return;
    default: returnCarriedTool(); return;
    }
}

bool VelmoArm::returnCarriedTool() {
    const ReturnRow* row = rowOf(kReturns, stage_, &ReturnRow::held);
    if (!row) return false;
    handoneway(row->hint);
    if (row->ringHidden != kNoPic) picture(row->ringHidden)->setVisible(false);
    if (row->plateBack) {
        Node* plate = picture(Pic::ToolPlate);
        plate->setPosition(P(151, 129));
        // The tool's flight takes 1 s, so the plate appears about a second after the thumbnail is
        // back.
        plate->runAction(sequence(delay(2), show()));
    }
    Node* tool = picture(row->inHand);
    Node* thumb = picture(row->thumbnail);
    // The flight carries its own ending, so a pick-up during it cancels both.
    tool->runAction(sequence(moveTo(1, P(row->toX, row->toY)), callFunc([tool, thumb] {
        // The swap waits for the end of the flight; hiding the tool earlier would leave neither
        // picture on screen.
        tool->setVisible(false);
        thumb->setVisible(true);
    })));
    if (row->sound) playSound("item_gone.mp3");
    // Set at once, not on landing, so the tool can be picked up again during its one-second
    // flight.
    stage_ = row->waiting;
    return true;
}
