// Touch routing of the shoulder surgery. Began: the scene buttons, then every
// step block in play order, each testing its own tool state (a hit does not
// end the handler). Moved: one block per held state, in the same order, so a
// block that changes its state may let a later one run in the same move.
// Ended: the tool return of each tool still held. One finger drives the scene.
#include "app/levels.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/shoulder_tools.h"

using namespace shoulder;
using namespace eng;

bool Shoulder_Surgery::onTouchBegan(const Touch& touch) {
    if (!finger_.begin(touch)) return false;
    readTouch(touch);
    if (hits(Pic::LevelButton)) surgery::levelButtonTapped(this);
    if (hits(Pic::MoreGamesButton)) surgery::moreGamesTapped("button_tap_new.mp3");
    if (hits(Pic::NextButton)) {
        surgery::SceneButtons buttons;
        buttons.nextHero = levels::followingScene("Shoulder_Surgery");
        surgery::nextButtonTapped(buttons);
    }
    tapStartMarker();
    pickUpTools();
    return true;
}

void Shoulder_Surgery::pickUpTools() {
    const auto offered = [this](Tool tool) {
        const ToolRow& row = toolRow(tool);
        return s_.*row.state == row.ready && hits(row.thumbnail);
    };
    if (offered(Tool::FirstScissors)) pickUpTool(Tool::FirstScissors);
    if (s_.sprayState == kReady && hits(Pic::SprayRobot)) pickUpSprayRobot();
    // The second rub follows the spray: before it the thumbnail is still on its
    // way out and must not start the rub.
    if (s_.sprayState == kDone && offered(Tool::SecondScissors)) pickUpTool(Tool::SecondScissors);
    for (Tool tool : {Tool::Marker, Tool::Scalpel, Tool::Remote, Tool::Tweezer, Tool::Gadget})
        if (offered(tool)) pickUpTool(tool);
    // The clamp the player sees closes too (its sensor stands at its top).
    if (s_.gadgetState == kDone && s_.stage == kGadgetStage && (hits(Pic::ClampTapSensor) || hits(Pic::Clamp)))
        tapClamp();
    if (offered(Tool::Stapler)) pickUpTool(Tool::Stapler);
    if (s_.staplerState == kTapAwaited) tapStaple();
    if (offered(Tool::Sew)) pickUpTool(Tool::Sew);
    if (s_.sewState == kTapAwaited) tapStitch();
    if (s_.handPartState == 0) takeHandPart();
}

void Shoulder_Surgery::onTouchMoved(const Touch& touch) {
    if (!finger_.owns(touch)) return;
    readTouch(touch);
    if (s_.scissorsState == kHeld) rubFirst();
    if (s_.sprayState == kHeld) holdSprayRobot();
    if (s_.scissorsState == kScissorsSecondHeld) rubSecond();
    if (s_.markerState == kHeld) holdMarker();
    if (s_.scalpelState == kHeld) holdScalpel();
    if (s_.remoteState == kHeld) holdRemote();
    if (s_.remoteState == kKnobDraggable) dragKnob();
    if (s_.tweezerState == kHeld) holdTweezer();
    if (s_.tweezerState == kTweezerHoldsBone) carryBone();
    if (s_.gadgetState == kHeld) holdGadget();
    if (s_.staplerState == kHeld) holdStapler();
    if (s_.sewState == kHeld) holdSew();
    if (s_.handPartState == kHeld) holdHandPart();
}

void Shoulder_Surgery::onTouchEnded(const Touch& touch) {
    if (!finger_.end(touch)) return;
    readTouch(touch);
    releaseTools();
}

void Shoulder_Surgery::releaseTools() {
    const auto returnIfHeld = [this](Tool tool) {
        const ToolRow& row = toolRow(tool);
        if (s_.*row.state == row.held) toolReturn(row);
    };
    returnIfHeld(Tool::FirstScissors);
    if (s_.sprayState == kHeld) releaseSprayRobot();
    for (Tool tool : {Tool::SecondScissors, Tool::Marker, Tool::Scalpel, Tool::Remote, Tool::Tweezer, Tool::Gadget,
                      Tool::Stapler, Tool::Sew})
        returnIfHeld(tool);
    if (s_.handPartState == kHeld) releaseHandPart();
}
