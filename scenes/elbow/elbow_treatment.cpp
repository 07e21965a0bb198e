// The treatment of the wound: the napkin over the dripping drops, the
// syringe's injection, the spray robot's poured liquid and the skin cotton's
// rub, which opens the first timer popup.
#include <algorithm>

#include "engine/action.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {

constexpr int kDrops = 19;
constexpr int kNapkinStep = 2;      // opacity taken from a drop per contact move
constexpr int kWipedOpacity = 10;   // at or below it a drop is wiped
constexpr double kCottonStep = 0.4081;
const SoundGate kTowelSound{9102, "towel.mp3", 0.65f};
const SoundGate kRubSound{9103, "rubbing_cream.mp3", 3.24f};

}  // namespace

// --- stage 12: the napkin --------------------------------------------------------------

void VelmoArm::holdNapkin() {
    Node* napkin = picture(Pic::NapkinUse);
    napkin->setPosition(touchPoint_);
    const Rect napkinBox = napkin->getBoundingBox();
    for (int k = 1; k <= kDrops; ++k) {
        const Node* drop = picture(nth(Pic::Drop1, k));
        if (drop->getScaleX() != 1 || drop->getScaleY() != 1) continue;  // wiped already
        if (!drop->getBoundingBox().intersectsRect(napkinBox)) continue;
        wipeDrop(k);
        if (stage_ != kNapkinHeld) return;  // the last drop ended the step
    }
}

void VelmoArm::wipeDrop(int k) {
    Node* drop = picture(nth(Pic::Drop1, k));
    parkHint();
    // Stops at 0: a drop in the pause of its drip counts as wiped, never wraps to full.
    drop->setOpacity(static_cast<uint8_t>(std::max(0, drop->getOpacity() - kNapkinStep)));
    kTowelSound.play(picture(Pic::NapkinUse));
    if (drop->getOpacity() <= kWipedOpacity) {
        ++stepCount_;
        drop->setVisible(false);
        drop->setScale(0);
    }
    if (stepCount_ != kDrops) return;
    stepCount_ = 0;
    parkHint();
    burstAt(picture(Pic::Injury)->getPosition());
    stopAllSounds();
    playSound("wonderful-01.mp3");
    toolOut(kEndNapkin);
    picture(Pic::ProgressBar)->setVisible(false);
    after(0.5f, [this] {
        toolIn(kOfferSyringe);
        handoneway(kHintOntoRing1);
    });
    stage_ = kSyringeWaiting;
}

// --- stage 15: the syringe ----------------------------------------------------------------

void VelmoArm::holdSyringe() {
    picture(Pic::InjectionUse)->setPosition(touchPoint_);
    placeTip(-100, -120);
    // Its tip on the blinking ring counts too, as the ring is what the player aims at.
    if (standsOn(Pic::TipSensor, Pic::CircleRing1) || boxHolds(Pic::TipSensor, P(411, 328)) ||
        boxHolds(Pic::TipSensor, P(430, 310)))
        inject();
}

void VelmoArm::inject() {
    parkHint();
    stage_ = kSprayRobotWaiting;
    picture(Pic::CircleRing1)->setVisible(false);
    playSound("injection_levels.mp3");
    const Animation frames{{"useinjection-1tirsa.png", "useinjection-2tirsa.png", "useinjection-3tirsa.png"}, 0.4f, 1};
    picture(Pic::InjectionUse)
        ->runAction(sequence(show(), animate(frames), delay(1), callFunc([this] {
                                 burstAt(picture(Pic::CircleRing1)->getPosition());
                                 toolOut(kEndSyringe);
                                 playSound("awesome.mp3");
                             }),
                             delay(2), callFunc([this] {
                                 toolIn(kOfferSprayRobot);
                                 arrowjump(kTapSprayRobot);
                                 stage_ = kSprayRobotWaiting;
                             })));
}

// --- stages 16 and 17: the spray robot pours ----------------------------------------------

void VelmoArm::tapSprayRobot() {
    if (!picture(Pic::SprayRobot)->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    arrowjump(kTapSprayTarget);
    playSound("item_pick_up.mp3");
    picture(Pic::WaterNozzle)->setVisible(false);
    picture(Pic::SprayPanel)->setVisible(false);
    picture(Pic::SprayUse)->setVisible(true);
    // Where it stands the robot's tip already lies on the target: it must be
    // carried off and back, so the first moves after the tap pour nothing.
    placeTip(-20, -250);
    sprayTipOnTarget_ = boxesMeet(Pic::TipSensor, Pic::SprayTargetSensor);
    stage_ = kSprayRobotHeld;
}

void VelmoArm::dragSprayRobot() {
    picture(Pic::SprayRobot)->setPosition(touchPoint_);
    placeTip(-20, -250);
    const bool wasOnTarget = sprayTipOnTarget_;
    sprayTipOnTarget_ = boxesMeet(Pic::TipSensor, Pic::SprayTargetSensor);
    if (sprayTipOnTarget_ && !wasOnTarget) {
        pourLiquid();
        return;
    }
    picture(Pic::WaterPouring)->setVisible(false);
}

void VelmoArm::pourLiquid() {
    parkHint();
    picture(Pic::SprayRobot)->setPosition(P(376, 781));
    picture(Pic::WaterPouring)->setVisible(true);
    playSound("drop.mp3");
    Node* liquid = picture(Pic::Liquid1);
    liquid->runAction(sequence(scaleTo(4.5f, 1), delay(2), callFunc([this, liquid] {
                                   burstAt(liquid->getPosition());
                                   toolOut(kEndSprayRobot);
                                   toolIn(kOfferSkinCotton);
                                   handoneway(kHintOntoWound);
                               })));
    stage_ = kSkinCottonWaiting;
}

void VelmoArm::returnSprayRobot() {
    picture(Pic::SprayRobot)->setPosition(P(373, 813));
    playSound("item_gone.mp3");
    stage_ = kSprayRobotWaiting;
}

// --- stage 20: the skin cotton's rub -------------------------------------------------------

void VelmoArm::holdSkinCotton() {
    Node* cotton = picture(Pic::SkinCottonUse);
    cotton->setPosition(touchPoint_);
    if (!boxesMeet(Pic::SkinCottonUse, Pic::Liquid1)) return;
    parkHint();
    Node* liquid1 = picture(Pic::Liquid1);
    Node* liquid2 = picture(Pic::Liquid2);
    liquid1->setOpacity(static_cast<uint8_t>(std::max(0, liquid1->getOpacity() - 1)));
    liquid2->setOpacity(static_cast<uint8_t>(std::min(255, liquid2->getOpacity() + 1)));
    eng::ProgressBar* bar = progressBar();
    bar->setVisible(true);
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + kCottonStep));
    kRubSound.play(cotton);
    if (liquid1->getOpacity() <= kWipedOpacity) endSkinCotton();
}

void VelmoArm::endSkinCotton() {
    playSound("great_job-01.mp3");
    picture(Pic::ProgressBar)->setVisible(false);
    picture(Pic::ProgressBack)->setVisible(false);
    burstAt(picture(Pic::Liquid2)->getPosition());
    picture(Pic::Liquid1)->setVisible(false);
    openTimerPopup(1.7f, [this] {
        playSound("pop_up_open.mp3");
        Node* marker = picture(Pic::MarkerPanel);
        marker->setVisible(true);
        marker->setPosition(platePoint() + Vec2(0, 1000));
        picture(Pic::Liquid2)->setVisible(false);
        picture(Pic::Injury)->setVisible(false);
        playSound("clock_timer.mp3", true);
        counterComplete();
    });
    after(14, [this] {
        toolIn(kOfferMarker);
        handoneway(kHintOntoRing3);
    });
    toolOut(kEndSkinCotton);
    stage_ = kBoneMarkerWaiting;
}
