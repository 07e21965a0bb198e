// The first steps of the shoulder surgery: the start marker opens the zoom
// view, the scissors rub the wound, the spray robot sprays the liquid and the
// scissors rub it away. A rub ends on the move that brings its meter to 100 %.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "scenes/shoulder/shoulder_offers.h"
#include "scenes/shoulder/shoulder_surgery.h"

using namespace shoulder;
using namespace eng;

namespace {

constexpr double kRubStep = 0.4081;
constexpr float kRubPause = 0.65f;
constexpr surgery::Place kMeterIn{80, 503};
constexpr surgery::Place kRobotHome{202, 216};

Audio& audio() { return Director::getInstance()->audio(); }

}  // namespace

void Shoulder_Surgery::tapStartMarker() {
    // The start sensor (a shared picture twice over) reaches far beside the
    // injury: the tap counts on the injury the player sees.
    if (s_.stage != kStartMarker || !hits(Pic::Injury)) return;
    arrowHide(kTapPointer);
    audio().playEffect("button_tap_new.mp3");
    node(Pic::ZoomShoulder)->runAction(scaleTo(0.5f, 1.0f));
    audio().playEffect("12_popup_open.mp3");
    node(Pic::ZoomInjury)->runAction(sequence(delay(0.2f), show()));
    scheduleOffer(1);
    s_.stage = kFirstRub;
}

void Shoulder_Surgery::pickUpTool(Tool tool) {
    const ToolRow& row = toolRow(tool);
    if (tool == Tool::Tweezer) node(Pic::ToolPlate)->stopAllActions();
    pickUp(row);
    if (tool == Tool::FirstScissors || tool == Tool::SecondScissors) {
        node(Pic::ProgressBack)->runAction(moveTo(0.5f, kMeterIn.laidOut()));
        node(Pic::ProgressFront)->runAction(moveTo(0.5f, kMeterIn.laidOut()));
    }
    if (tool == Tool::Sew) {
        Node* ring = node(Pic::CircleRing);
        ring->setVisible(true);
        ring->stopAllActions();  // one turn at a time, however often the machine is picked up
        ring->runAction(repeatForever(rotateBy(2, 360)));
    }
}

// --- the rubs ------------------------------------------------------------------------------

namespace {

// One contact move of a rub: the meter goes up by one step, added in double
// precision and stored as the meter's float.
void advance(ProgressBar* bar) {
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + kRubStep));
}

}  // namespace

void Shoulder_Surgery::rubFirst() {
    if (hold(toolRow(Tool::FirstScissors))) {
        rubSoundGate();
        lowerOpacity(Pic::WoundSensor);
        advance(meter(Pic::ProgressFront));
    }
    if (meter(Pic::ProgressFront)->getPercentage() >= 100) finishRub(kSprayStage, kScissorsSecondReady, 316, 619);
}

void Shoulder_Surgery::rubSecond() {
    if (hold(toolRow(Tool::SecondScissors))) {
        rubSoundGate();
        lowerOpacity(Pic::Liquid);
        lowerOpacity(Pic::ZoomInjury);
        advance(meter(Pic::ProgressFront));
    }
    if (meter(Pic::ProgressFront)->getPercentage() >= 100) finishRub(kMarkerStage, kScissorsDone, 316, 634);
}

void Shoulder_Surgery::rubSoundGate() {
    if (isScheduled("rubPause")) return;
    s_.rubSoundId = audio().playEffect("towel.mp3");
    after(kRubPause, "rubPause", [] {});
}

void Shoulder_Surgery::finishRub(int nextStage, int doneState, float burstX, float burstY) {
    burstAt(burstX, burstY);
    audio().stopEffect(s_.rubSoundId);
    s_.stage = nextStage;
    s_.scissorsState = doneState;
    sendHome(Pic::Scissors);
    showThumbnailAfter(Pic::ScissorsThumb, 0.5f);
    schedulePlateToolBack(1);
    schedulePraise(0.5f);
}

// --- the spray robot ------------------------------------------------------------------------

void Shoulder_Surgery::pickUpSprayRobot() {
    audio().playEffect("button_tap_new.mp3");
    s_.sprayState = kHeld;
    Node* robot = node(Pic::SprayRobot);
    robot->stopActionByTag(kRobotGlideTag);  // its frames go on
    robot->setPosition(s_.touchPoint);
    s_.returnPoint = s_.touchPoint;
}

void Shoulder_Surgery::holdSprayRobot() {
    Node* robot = node(Pic::SprayRobot);
    robot->setPosition(s_.touchPoint);
    node(Pic::SprayTipSensor)->setPosition(s_.touchPoint + surgery::scaledOffset(16, -196));
    parkHintHand();
    if (!meets(Pic::SprayTipSensor, Pic::SprayTargetSensor)) return;
    robot->setPosition(layout::point(307, 816));
    node(Pic::Liquid)->runAction(sequence(delay(0.5f), show(), callFunc([this] { burstAt(316, 634); })));
    audio().playEffect("cream_squeez.mp3");
    s_.stage = kSecondRub;
    s_.sprayState = kDone;
    robot->runAction(sequence(delay(0.5f), moveTo(0.5f, kRobotHome.laidOut())))->setTag(kRobotGlideTag);
    schedulePlateToolBack(1);
    schedulePraise(0.5f);
}

void Shoulder_Surgery::releaseSprayRobot() {
    s_.sprayState = kReady;
    audio().playEffect("tool_back_to_place.mp3");
    node(Pic::SprayRobot)->runAction(moveTo(0.5f, kRobotHome.laidOut()))->setTag(kRobotGlideTag);
    HandOneWay(kSprayHint, 0.5f);
}
