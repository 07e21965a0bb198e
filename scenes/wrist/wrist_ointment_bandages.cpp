// Ointment onto both injuries (a blob grows on each), then a bandage over
// each; the second bandage opens the timer popup, and a tap on the arm moves
// the hand up and offers the x-ray panel.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {
constexpr float kXrayTapWait = 12;
}  // namespace

void WristSurgery::pickOintment() {
    if (!touched(Pic::OintmentThumb)) return;
    parkHint();
    toolOUT(kEndCarrier);
    playSound("item_pick_up.mp3");
    pic(Pic::OintmentThumb)->setVisible(false);
    Sprite* tube = pic(Pic::OintmentTube);
    tube->setVisible(true);
    tube->setPosition(touchPoint_);
    stage_ = kOintmentHeld;
}

void WristSurgery::dragOintment() {
    pic(Pic::OintmentTube)->setPosition(touchPoint_);
    placeTip(-5, -97);
    // The tip itself on the injury: the tip sensor, widened at the glove step,
    // would meet an injury from far beside it.
    const Vec2 tip = pic(Pic::TipSensor)->getPosition();
    for (int j = 1; j <= 2; ++j) {
        const Pic injury = wrist::nth(Pic::Injury1, j);
        if (pic(injury)->getOpacity() == 255 && onPicture(injury, tip)) treatInjury(j);
    }
}

void WristSurgery::treatInjury(int j) {
    parkHint();
    ++fourthCounter_;
    playSound("drop.mp3");
    Sprite* injury = nthPic(Pic::Injury1, j);
    Sprite* tube = pic(Pic::OintmentTube);
    tube->setPosition(injury->getPosition() + Vec2(15, 80));
    tube->runAction(scaleTo(0.5f, 0.9f * layout::factorX(), layout::factorY()));
    injury->setOpacity(254);
    Sprite* blob = nthPic(Pic::OintmentBlob1, j);
    blob->runAction(sequence(scaleTo(1, 1), callFunc([this, blob] { burstAt(blob->getPosition()); })));
    stage_ = kBandageWaiting;
    if (pic(Pic::Injury1)->getOpacity() == 254 && pic(Pic::Injury2)->getOpacity() == 254) {
        runAction(sequence(delay(2), callFunc([this] { toolOUT(kEndOintment); }), delay(2), callFunc([this] {
                               toolIN(kOfferBandages);
                               handoneway(kHintOntoInjury);
                           })));
        fourthCounter_ = 0;
        playSound("great_job-01.mp3");
        return;  // the tube stays squeezed until it is taken away
    }
    // Started later, this prevails: the tube keeps its normal size.
    tube->runAction(scaleTo(0.5f, layout::factorX(), layout::factorY()));
    after(1.5f, [this, tube] {
        tube->runAction(moveTo(1, P(146, 132)));
        tube->setVisible(false);
        pic(Pic::OintmentThumb)->setVisible(true);
        stage_ = kOintmentWaiting;
    });
}

void WristSurgery::returnOintment() {
    playSound("item_gone.mp3");
    if (fourthCounter_ == 0) handoneway(kHintOntoInjury);
    Sprite* tube = pic(Pic::OintmentTube);
    tube->setPosition(P(146, 132));
    tube->setVisible(false);
    pic(Pic::OintmentThumb)->setVisible(true);
    stage_ = kOintmentWaiting;
}

void WristSurgery::pickBandage() {
    for (int k = 1; k <= 2; ++k) {
        Sprite* thumb = nthPic(Pic::BandageThumb1, k);
        // A taken thumbnail is hidden: its bandage is on an injury or in hand.
        if (!thumb->isVisible() || !thumb->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        playSound("item_pick_up.mp3");
        thumb->setVisible(false);
        Sprite* bandage = nthPic(Pic::Bandage1, k);
        bandage->setVisible(true);
        bandage->setPosition(touchPoint_);
        pic(Pic::Plate)->setVisible(false);
        selectedBandage_ = k;
        stage_ = kBandageHeld;
    }
}

void WristSurgery::dragBandage() {
    Sprite* bandage = nthPic(Pic::Bandage1, selectedBandage_);
    bandage->setPosition(touchPoint_);
    for (int j = 1; j <= 2; ++j) {
        Sprite* injury = nthPic(Pic::Injury1, j);
        if (injury->getRotation() == 0 && bandage->getBoundingBox().intersectsRect(injury->getBoundingBox()))
            coverInjury(j);
    }
}

void WristSurgery::coverInjury(int j) {
    parkHint();
    ++secondCounter_;
    Sprite* injury = nthPic(Pic::Injury1, j);
    injury->setRotation(1);  // the mark of a covered injury
    Sprite* bandage = nthPic(Pic::Bandage1, selectedBandage_);
    bandage->setPosition(injury->getPosition());
    burstAt(bandage->getPosition());
    stage_ = kXrayTap;
    if (secondCounter_ <= 1) {
        stage_ = kBandageWaiting;
        return;
    }
    secondCounter_ = 0;
    toolOUT(kEndCarrier);
    playSound("wonderful-01.mp3");
    startTimerPopup(true);
    slideLeft(pic(Pic::Plate), true);
    after(kXrayTapWait, [this] {
        // The tap may have come already: then the step has moved on.
        if (stage_ != kXrayTap) return;
        arrowjump(kTapArmForXray);
        stage_ = kXrayTap;
    });
}

void WristSurgery::returnBandage() {
    if (secondCounter_ == 0) handoneway(kHintOntoInjury);
    playSound("item_gone.mp3");
    Sprite* bandage = nthPic(Pic::Bandage1, selectedBandage_);
    bandage->setPosition(P(152, 152));
    bandage->setVisible(false);
    nthPic(Pic::BandageThumb1, selectedBandage_)->setVisible(true);
    stage_ = kBandageWaiting;
}

void WristSurgery::tapArmForXray() {
    if (!touched(Pic::PatientHand)) return;  // as the hand taps: on the arm the player sees
    playSound("item_pick_up.mp3");
    parkHint();
    pic(Pic::PatientHand)->setPosition(P(360, 652));
    toolIN(kOfferXrayPanel);
    handoneway(kHintXrayPanelOntoArm);
    stage_ = kXrayWaiting;
}
