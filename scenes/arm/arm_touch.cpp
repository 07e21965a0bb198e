// Touch routing of the arm surgery. Touch began tests the level, more-games
// and next buttons, then the stage blocks in a fixed order; most answers end
// the touch, and three chain into the next block with the same point. Touch
// moved drives the held stage; touch ended (or a cancelled touch) performs the
// tool return of a held stage. One finger at a time drives the scene.
#include <algorithm>

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/arm/arm_hints.h"
#include "scenes/arm/arm_surgery.h"
#include "scenes/common/hints.h"
#include "scenes/common/scene_touch.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/common/tool_return.h"

using arm::Pic;
using namespace arm;
using namespace eng;

namespace {

// Touch began tests its blocks in this order.
constexpr int kBlockOrder[] = {
    kPowerButton,      kPluckerWaiting,  kInjectionWaiting,   kPenWaiting,         kCutterWaiting,  kRemoteWaiting,
    kPlate1Waiting,    kPlate2Waiting,   kCloseClampWaiting,  kStitchToolWaiting,  kStapleTap,      kReleaseClampWaiting,
    kGloveToolWaiting, kGadget1Waiting,  kGadget2Waiting,     kGadget3Waiting,     kGadget4Waiting, kLastTap,
};

// How a thumbnail's z-order is set before it shows again at a tool return.
enum class ReturnZ { Five, AbovePlate, Seven, None };

struct ReturnRow {
    int held;
    Pic inHand;
    Pic thumbnail;
    float thumbX, thumbY;  // the thumbnail is placed here, then shows after 0.5 s
    float toolX, toolY;    // the tool in hand moves here in 0.5 s, then hides
    ReturnZ z;
    int hint;              // the panel hint 1 s later (a PanelHintType)
    int waiting;
};

const ReturnRow kReturns[] = {
    {kInjectionHeld, Pic::UseInjection1, Pic::InjectionPanel, 127, 128, 127, 128, ReturnZ::Five, kHintInjectionRing,
     kInjectionWaiting},
    {kPenHeld, Pic::UsePen, Pic::PanelPen, 127, 128, 127, 128, ReturnZ::Five, kHintCutLine, kPenWaiting},
    {kCutterHeld, Pic::CutterToolUse, Pic::CutterToolPanel, 127, 128, 127, 128, ReturnZ::AbovePlate, kHintCutLine,
     kCutterWaiting},
    {kPlate1Held, Pic::Boneplate1, Pic::BoneplatePanel1, 136, 155, 136, 155, ReturnZ::None, kHintFirstPlate,
     kPlate1Waiting},
    {kPlate2Held, Pic::Boneplate2, Pic::BoneplatePanel2, 119, 129, 119, 129, ReturnZ::Seven, kHintSecondPlate,
     kPlate2Waiting},
    {kStitchToolHeld, Pic::Handstitchestool1, Pic::HandstitchestoolPanel, 127, 128, 127, 128, ReturnZ::AbovePlate,
     kHintCutLine, kStitchToolWaiting},
    {kGloveToolHeld, Pic::GlovesStitchesTool, Pic::GlovesStitchesToolPanel, 127, 128, 127, 128, ReturnZ::AbovePlate,
     kHintCutLine, kGloveToolWaiting},
    {kGadget1Held, Pic::Newgadget1, Pic::NewgadgetPanel1, 127, 144, 127, 122, ReturnZ::AbovePlate, kHintGadget1Ghost,
     kGadget1Waiting},
    {kGadget2Held, Pic::Newgadget2, Pic::NewgadgetPanel2, 127, 144, 127, 122, ReturnZ::AbovePlate, kHintGadget2Ghost,
     kGadget2Waiting},
    {kGadget3Held, Pic::Newgadget3, Pic::NewgadgetPanel3, 127, 144, 127, 122, ReturnZ::AbovePlate, kHintGadget3Ghost,
     kGadget3Waiting},
    {kGadget4Held, Pic::Newgadget4, Pic::NewgadgetPanel4, 127, 144, 127, 122, ReturnZ::AbovePlate, kHintGadget4Ghost,
     kGadget4Waiting},
};

}  // namespace

bool Armsurgery::onTouchBegan(const Touch& touch) {
    if (!finger_.begin(touch)) return false;
    readTouch(touch);
    // No visibility test: the next button answers once it has slid on-screen.
    if (boxHas(Pic::LevelBtn, s_.touchPoint)) surgery::levelButtonTapped(this);
    if (boxHas(Pic::MoreGamesBtn, s_.touchPoint)) surgery::moreGamesTapped("button_tap_new.mp3");
    if (boxHas(Pic::NextBtn, s_.touchPoint)) surgery::nextButtonTapped(buttons_);
    routeStageBlocks();
    return true;
}

void Armsurgery::readTouch(const Touch& touch) { s_.touchPoint = surgery::touchPointIn(this, touch); }

void Armsurgery::routeStageBlocks() {
    for (int block : kBlockOrder) {
        if (s_.stage != block) continue;
        Answer answer = Answer::None;
        switch (block) {
        case kPowerButton: answer = tapPowerButton(); break;
        case kPluckerWaiting: answer = pickUpPlucker(); break;
        case kInjectionWaiting: answer = pickUpInjection(); break;
        case kPenWaiting: answer = pickUpPen(); break;
        case kCutterWaiting: answer = pickUpCutter(); break;
        case kRemoteWaiting: answer = pressRemote(); break;
        case kPlate1Waiting: answer = pickUpPlate1(); break;
        case kPlate2Waiting: answer = pickUpPlate2(); break;
        case kCloseClampWaiting: answer = closeClamp(); break;
        case kStitchToolWaiting: answer = pickUpStitchTool(); break;
        case kStapleTap: answer = tapStaple(); break;
        case kReleaseClampWaiting: answer = releaseClamp(); break;
        case kGloveToolWaiting: answer = pickUpGloveTool(); break;
        case kGadget1Waiting: answer = pickUpGadget(1); break;
        case kGadget2Waiting: answer = pickUpGadget(2); break;
        case kGadget3Waiting: answer = pickUpGadget(3); break;
        case kGadget4Waiting: answer = pickUpGadget(4); break;
        case kLastTap: answer = lastTap(); break;
        default: break;
        }
        if (answer != Answer::None) keepPickedTool();
        if (answer == Answer::Done) return;
    }
}

// A pick-up made while the tool's last return is still under way: the return's
// flight would carry the tool off and hide it in the hand, and the thumbnail's
// delayed show would put a second copy back on the plate.
void Armsurgery::keepPickedTool() {
    const auto row = std::find_if(std::begin(kReturns), std::end(kReturns),
                                  [this](const ReturnRow& r) { return r.held == s_.stage; });
    if (row == std::end(kReturns)) return;
    node(row->inHand)->stopAllActions();
    node(row->thumbnail)->stopAllActions();
}

void Armsurgery::onTouchMoved(const Touch& touch) {
    if (!finger_.owns(touch)) return;
    readTouch(touch);
    switch (s_.stage) {
    case kPluckerHeld: movePlucker(); break;
    case kInjectionHeld: moveInjection(); break;
    case kPenHeld: movePen(); break;
    case kCutterHeld: moveCutter(); break;
    case kPlate1Held: movePlate1(); break;
    case kPlate2Held: movePlate2(); break;
    case kStitchToolHeld: moveStitchTool(); break;
    case kGloveToolHeld: moveGloveTool(); break;
    case kGadget1Held: moveGadget(1); break;
    case kGadget2Held: moveGadget(2); break;
    case kGadget3Held: moveGadget(3); break;
    case kGadget4Held: moveGadget(4); break;
    default: break;
    }
}

void Armsurgery::onTouchEnded(const Touch& touch) {
    if (!finger_.end(touch)) return;
    readTouch(touch);
    if (s_.stage == kPluckerHeld) {
        releasePlucker();
        return;
    }
    returnHeldTool();
}

void Armsurgery::returnHeldTool() {
    const auto row = std::find_if(std::begin(kReturns), std::end(kReturns),
                                  [this](const ReturnRow& r) { return r.held == s_.stage; });
    if (row == std::end(kReturns)) return;
    Node* thumb = node(row->thumbnail);
    switch (row->z) {
    case ReturnZ::Five: thumb->setLocalZOrder(5); break;
    case ReturnZ::Seven: thumb->setLocalZOrder(7); break;
    case ReturnZ::AbovePlate:
        zAbove(row->inHand, Pic::Plate2);
        zAbove(row->thumbnail, Pic::Plate2);
        break;
    case ReturnZ::None: break;
    }
    if (row->held == kPlate1Held) {
        thumb->setScale(0.7f * layout::factorX(), 0.7f * layout::factorY());
        // Set, not lowered at every return: the second plate's thumbnail stays
        // one below the first's however often the first plate comes back.
        zAbove(Pic::BoneplatePanel2, Pic::BoneplatePanel1, -1);
    }
    thumb->setPosition(layout::point(row->thumbX, row->thumbY));
    surgery::ReturnTrip trip;
    trip.hideAtEnd = true;
    surgery::returnTool(node(row->inHand), layout::point(row->toolX, row->toolY), {}, trip);
    thumb->runAction(sequence(delay(0.5f), show()));
    panelHintLater(1, row->hint);
    s_.stage = row->waiting;
}
