// The x-ray scan: the panel dragged onto the hand makes the x-ray picture,
// the skeleton, the dust and the bones blink with a looping scan sound. Then
// the cotton rubs three dust spots away, one opacity step per contact move,
// while the progress bar fills; the dustbin then comes for the broken bones.
#include "engine/action.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/rub.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {

constexpr double kMeterStep = 0.13603333333333334;
constexpr float kRubSoundHold = 0.63f;
constexpr int kBlinks = 6;

// The pictures that blink with the scan, in the order their blinks start.
constexpr Pic kScanned[] = {
    Pic::BoneSkeleton, Pic::XrayDust1,    Pic::DustSpot1,    Pic::XrayDust2,   Pic::DustSpot2,
    Pic::XrayDust3,    Pic::DustSpot3,    Pic::BoneOutline1, Pic::BrokenBone1, Pic::BoneOutline2,
    Pic::BrokenBone2,  Pic::BoneOutline3, Pic::BrokenBone3,  Pic::BoneOutline4, Pic::BrokenBone4,
    Pic::BoneOutline5, Pic::BrokenBone5,
};

ActionPtr blink() { return repeat(sequence(show(), delay(0.2f), hide(), delay(0.2f), show()), kBlinks); }

}  // namespace

void WristSurgery::pickXrayPanel() {
    // Once the panel has met its target it is spent: a second scan would
    // offer the cotton twice.
    if (xrayScanned_ || !touched(Pic::XrayPanel)) return;
    parkHint();
    playSound("item_pick_up.mp3");
    toolOUT(kEndCarrier);
    dragMode_ = kXrayDrag;
}

void WristSurgery::dragXrayPanel() {
    Sprite* panel = pic(Pic::XrayPanel);
    panel->setPosition(touchPoint_);
    if (!meets(Pic::XrayPanel, Pic::XrayTarget)) return;
    dragMode_ = kNoDrag;
    xrayScanned_ = true;
    parkHint();
    panel->setPosition(P(382, 409));
    panel->runAction(sequence(delay(0.5f), hide(), callFunc([this] { scan(); }), delay(2.4f), callFunc([this] {
                                  stopAllSounds();  // this ends the scan loop
                                  after(2, [this] {
                                      toolIN(kOfferCotton);
                                      handoneway(kHintCottonOntoDust);
                                      stage_ = kCottonWaiting;
                                  });
                              })));
}

void WristSurgery::scan() {
    playSound("x_ray_scan.mp3", true);
    pic(Pic::PatientHand)->setVisible(false);
    pic(Pic::XrayPicture)->setVisible(true);
    for (Pic p : kScanned) pic(p)->runAction(blink());
}

void WristSurgery::pickCotton() {
    if (!touched(Pic::CottonPanel)) return;
    parkHint();
    toolOUT(kEndCarrier);
    for (int k = 1; k <= 3; ++k) nthPic(Pic::DustRing1, k)->setVisible(true);
    playSound("item_pick_up.mp3");
    pic(Pic::CottonPanel)->setVisible(false);
    Sprite* cotton = pic(Pic::CottonInHand);
    cotton->setVisible(true);
    cotton->setPosition(touchPoint_);
    stage_ = kCottonHeld;
}

void WristSurgery::rubCotton() {
    Sprite* cotton = pic(Pic::CottonInHand);
    cotton->setPosition(touchPoint_);
    cotton->setLocalZOrder(cotton->getLocalZOrder() + 10);
    bool allClear = true;
    for (int k = 1; k <= 3; ++k) {
        Sprite* spot = nthPic(Pic::DustSpot1, k);
        if (spot->getOpacity() >= 11 && cotton->getBoundingBox().intersectsRect(spot->getBoundingBox())) {
            parkHint();
            spot->setOpacity(static_cast<uint8_t>(spot->getOpacity() - 1));
            Sprite* ring = nthPic(Pic::DustRing1, k);
            ring->setVisible(false);
            ring->setPosition(parkingPoint());
            pic(Pic::ProgressBack)->setVisible(true);
            meter_->setPercentage(static_cast<float>(static_cast<double>(meter_->getPercentage()) + kMeterStep));
            surgery::playThrottled(cotton, "Wob_cotton_rub.mp3", kRubSoundHold);
            if (spot->getOpacity() <= 10) {
                spot->setOpacity(0);
                burstAt(spot->getPosition());
                playSound("ParticleSound1.mp3");
            }
        }
        allClear = allClear && spot->getOpacity() == 0;
    }
    if (allClear) finishRub();
}

void WristSurgery::finishRub() {
    pic(Pic::ProgressBack)->setVisible(false);  // the meter keeps its value
    stopAllSounds();
    playSound("great_job-01.mp3");
    runAction(sequence(delay(2), callFunc([this] { toolOUT(kEndCotton); }), delay(2),
                       callFunc([this] { startBrokenBones(); })));
    stage_ = kBrokenBoneWaiting;
}

void WristSurgery::startBrokenBones() {
    toolIN(kOfferDustbin);
    for (int k = 1; k <= 5; ++k) startBrokenBoneWiggle(nthPic(Pic::BrokenBone1, k));
    handoneway(kHintBrokenBoneIntoBin);
}

void WristSurgery::returnCotton() {
    // A ring whose spot has been touched stands parked and stays unseen.
    for (int k = 1; k <= 3; ++k) nthPic(Pic::DustRing1, k)->setVisible(true);
    playSound("item_gone.mp3");
    Sprite* cotton = pic(Pic::CottonInHand);
    cotton->setPosition(P(146, 132));
    cotton->setVisible(false);
    pic(Pic::CottonPanel)->setVisible(true);
    stage_ = kCottonWaiting;
}
