// Two rub steps (stages 16 to 20): the spray robot rubbed over the stain until
// it has faded, then the laser pencil over the three injuries, which shrink
// while the progress bar fills; past 90 the cut waits to be tapped.
#include "scenes/hand/hand_surgery.h"

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/hints.h"
#include "scenes/common/rub.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

namespace {

// The stain starts at opacity 255 and loses 1 per touching move, so it takes 236 such moves to
// reach 19.
constexpr int kStainLeft = 19;        // the spray step ends at this opacity or below
constexpr float kShrink = 0.01f;      // per contact move on an injury
constexpr double kShrunk = 0.05;      // an injury this small takes no more
// 270 steps of 0.3333 make 89.991, still not above kBarLimit, so it takes one more to pass it.
constexpr float kBarStep = 0.3333f;   // per shrink
constexpr float kBarLimit = 90;       // the pencil step ends above it
constexpr float kDrillSoundSeconds = 3.53f;

}  // namespace

void handSurgery::pickSprayRobot() {
    playEffect("pick_up_tool.mp3");
    s_.lockAndStage(1, hand::kSprayHeld);
    parkHintHand();
    // The mist is placed before it is made visible, so it never shows at an old position.
    node(Pic::SprayMist)->setPosition(node(Pic::SprayRobot)->getPosition() + surgery::scaledOffset(1, -161));
    sprite(Pic::Nozzle)->setTexture("spray_use_2_dovel.png");
    node(Pic::SprayMist)->setVisible(true);
    // The id is kept because endSpray stops this sound through stopEffect, which reads effectId.
    s_.effectId = eng::Director::getInstance()->audio().playEffect("spray.mp3", true);
}

void handSurgery::sprayMove() {
    follow(Pic::SprayRobot);
    const eng::Vec2 robot = node(Pic::SprayRobot)->getPosition();
    node(Pic::Nozzle)->setPosition(robot + surgery::scaledOffset(1, -112));
    tipAt(robot + surgery::scaledOffset(1, -161), 0.25f);
    node(Pic::SprayMist)->setPosition(node(Pic::TipSensor)->getPosition());
    eng::Node* stain = node(Pic::SprayStain);
    if (meets(Pic::TipSensor, Pic::SprayStain)) {
        sprite(Pic::Nozzle)->setTexture("spray_use_2_dovel.png");
        // At 20 the stain still drops to 19, and the check below then ends the step in the same
        // move.
        if (stain->getOpacity() >= kStainLeft + 1) stain->setOpacity(static_cast<uint8_t>(stain->getOpacity() - 1));
    }
    if (stain->getOpacity() <= kStainLeft) endSpray();
}

void handSurgery::endSpray() {
    node(Pic::SprayStain)->setOpacity(0);
    node(Pic::SprayMist)->setVisible(false);
    sprite(Pic::Nozzle)->setTexture("spray_use_1_dovel.png");
    stopEffect();
    // The stage must change before the delayed toolCome runs, since that picks the offer by stage;
    // its carrier callback also unlocks input.
    s_.stage = hand::kPencilWait;
    eng::Node* robot = node(Pic::SprayRobot);
    eng::Node* nozzle = node(Pic::Nozzle);
    robot->runAction(eng::sequence(eng::delay(0.1f), eng::moveTo(0.3f, layout::point(151, 195))));
    nozzle->runAction(eng::sequence(eng::delay(0.1f), eng::moveTo(0.3f, layout::point(152, 82))));
    playEffect("x_info.mp3");
    auto flyOff = eng::callFunc([this] { playEffect("star_flying.mp3"); });
    // The first move ends after 0.4 s and this sequence waits 1 s, so the two never pull the robot
    // at once. It is gone after 2 s, before the next tool comes at 3 s.
    robot->runAction(
        eng::sequence(eng::delay(1), eng::spawn(eng::moveTo(1, layout::point(151, 1200)), std::move(flyOff))));
    nozzle->runAction(eng::sequence(eng::delay(1), eng::moveTo(1, layout::point(152, 1088))));
    later(&handSurgery::toolComplete, 1, "toolComplete");
    later(&handSurgery::toolCome, 3, "toolCome");
    hintAfter(4, hand::kDragPencilOntoInjury);
}

void handSurgery::pickPencil() {
    platePickUp("pick_up_tool.mp3", hand::kPencilHeld, Pic::PencilThumb, Pic::PencilInHand);
    meter_.resetIfFull();
    meter_.slideIn(hand::kProgressShown, 1);
    for (int k = 1; k <= 3; ++k) node(nth(Pic::Ring1, k))->setVisible(true);
}

void handSurgery::pencilMove() {
    follow(Pic::PencilInHand);
    tipAt(s_.touchPoint + surgery::scaledOffset(-3, 147), 0.25f);
    node(Pic::PencilSparks)->setPosition(node(Pic::TipSensor)->getPosition());
    // One move can touch several injuries; each one touched shrinks and advances the bar by
    // itself.
    for (int k = 1; k <= 3; ++k) {
        const Pic injury = nth(Pic::Injury1, k);
        eng::Node* wound = node(injury);
        if (meets(Pic::TipSensor, injury)) {
            node(Pic::PencilSparks)->setVisible(true);
            const bool shrinkable = wound->getScale() > kShrunk;
            // A ring vanishes once its injury has shrunk to 0.05 or less, showing that rubbing
            // there gains nothing more.
            if (!shrinkable) node(nth(Pic::Ring1, k))->setScale(0);
            if (shrinkable) {
                // An id of 0 leaves effectId alone, so stopEffect still gets the last sound that
                // really started.
                if (unsigned id = surgery::playThrottled(node(Pic::PencilInHand), "mixer 09-31-28-735.mp3",
                                                         kDrillSoundSeconds))
                    s_.effectId = id;
                if (meter_.percentage() <= kBarLimit) {
                    wound->setScale(layout::scale(wound->getScale() - kShrink));
                    meter_.advance(kBarStep, kBarLimit);
                }
            }
        }
        // Testing after each injury and returning at once makes endPencil run a single time, even
        // if a later injury is touched too.
        if (meter_.percentage() > kBarLimit) return endPencil();
    }
}

void handSurgery::endPencil() {
    node(Pic::PencilSparks)->setVisible(false);
    stopEffect();
    meter_.fill();
    // The bar can pass its limit while some injuries are still large, so all three are cleared
    // here whatever their size.
    for (int k = 1; k <= 3; ++k) {
        node(nth(Pic::Injury1, k))->setScale(0);
        node(nth(Pic::Ring1, k))->setVisible(false);
    }
    s_.stage = hand::kCutTap;
    meter_.slideOut(hand::kProgressAway, 0.5f, 0.5f);
    toolExit(Pic::PencilInHand, Pic::PencilThumb);
    later(&handSurgery::toolComplete, 0.5f, "toolComplete");
    // The stage is already kCutTap, but unlock waits 1.5 s so that the tap hint and the open input
    // arrive together.
    surgery::afterDelay(node(Pic::TapPointer), 1.5f, [this] {
        HandIndication(hand::kTapCut);
        unlock();
    });
}
