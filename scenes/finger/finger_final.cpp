// The last stretch of the finger surgery: cream over the staples (then the
// timer popup), the scanner and its on-button's two taps, three finger parts
// placed one after the other, the tap on the first part, the new glove and
// its two taps; the finish burst and the celebration end the scene.
#include "engine/sprite.h"
#include "scenes/finger/finger_common.h"
#include "scenes/finger/finger_surgery.h"

using namespace finger;
using namespace eng;

void Finger_Surgery::creamMove() {
    if (!meets(Pic::CreamTipSensor, Pic::Stiching4)) return;
    pic(Pic::Cream)->runAction(sequence(delay(0.9f), show()));
    Node* tube = pic(Pic::CreamUse);
    tube->setPosition(P(553, 624));
    later(0.9f, [this] { genralParticle(P(430, 546)); });
    playSound("cream_squeez.mp3");
    const float fy = layout::factorY();
    tube->runAction(sequence(scaleTo(0.5f, 0.9f * fy), scaleTo(0.5f, fy), delay(0.5f), moveTo(1, returnPoint_), hide()));
    pic(Pic::CreamThmb)->runAction(sequence(delay(2.5f), show()));
    toolBackAfter(kClock, 2.5f);
    praiseAfter(1);
}

// --- scanner ------------------------------------------------------------------------------------

void Finger_Surgery::scannerMove() {
    if (!meets(Pic::Scanner, Pic::ScanSensor)) return;
    bounceAt(pic(Pic::TapPointer1), tapPoints_[9]);
    pic(Pic::Scanner)->setPosition(P(424, 546));
    playSound("intersect.mp3");
    stage_ = kScan;
}

// The on-button rides on the scanner: the touch is tested in the scanner's space.
void Finger_Surgery::onButtonTap() {
    Node* scanner = pic(Pic::Scanner);
    const Vec2 local = scanner->convertToNodeSpace(convertToWorldSpace(touchPoint_));
    if (!pic(Pic::OnBtn)->getBoundingBox().containsPoint(local)) return;
    if (scanState_ == kScanIdle) firstScanTap();
    else if (scanState_ == kScanSecondTap) secondScanTap();
}

void Finger_Surgery::firstScanTap() {
    scanState_ = kScanning;
    later(2, [this] { scanState_ = kScanSecondTap; });
    arrowHide(kFirstTapPointer);
    later(2, [this] {
        bounceAt(pic(Pic::TapPointer1), tapPoints_[9]);
        Director::getInstance()->audio().stopEffect(xraySoundId_);
    });
    playSound("beep.mp3");
    xraySoundId_ = playSound("x_ray_scan.mp3");
    Sprite* light = sprite(Pic::Light);
    light->setTexture("jorv_yellow_light_pardo.png");
    light->runAction(repeatForever(
        animate(Animation{{"jorv_light_pardo.png", "jorv_yellow_light_pardo.png", "jorv_light_pardo.png"}, 0.3f, 1})));
}

void Finger_Surgery::secondScanTap() {
    scanState_ = kScanDone;
    arrowHide(kFirstTapPointer);
    pic(Pic::Light)->stopAllActions();
    pic(Pic::Light)->setVisible(true);
    later(0.5f, [this] { genralParticle(P(413, 605)); });
    pic(Pic::Scanner)->runAction(sequence(moveTo(0.5f, returnPoint_), hide()));
    pic(Pic::ScannerThmb)->runAction(sequence(delay(0.5f), show(), delay(0.2f), moveTo(1, P(-215, 86))));
    pic(Pic::ToolPlate)->runAction(sequence(delay(0.7f), moveTo(1, P(-204, 75))));
    stage_ = kScan;
    nextFrame([this] { stage_ = kPartsWaiting; });
    praiseAfter(1);
    offerAfter(kPartsWaiting, 2.5f);
}

// --- finger parts -------------------------------------------------------------------------------------

void Finger_Surgery::pickUpPart() {
    // The thumbnails lie on one spot: the topmost part not yet placed is taken.
    for (int i = 3; i >= 1; --i) {
        const Pic thumb = nth(Pic::FingerThmb1, i);
        if (partPlaced_[static_cast<size_t>(i)] || !contains(thumb)) continue;
        partIndex_ = i;
        stage_ = kPartHeld;
        playSound("button_tap_new.mp3");
        stopTagged(pic(thumb), kReturnTag);
        pic(thumb)->setVisible(false);
        Node* part = pic(nth(Pic::FingerPart1, i));
        stopTagged(part, kReturnTag);
        part->setPosition(P(215, 86));
        returnPoint_ = part->getPosition();
        part->setVisible(true);
        plateBackSoon();
        return;
    }
}

void Finger_Surgery::partMove() {
    const int i = partIndex_;
    Node* counter = pic(Pic::FingerThmb1);  // its opacity counts the placed parts
    if (meets(nth(Pic::FingerPart1, i), nth(Pic::PartSensor1, i))) {
        stage_ = kPartsWaiting;
        ++partsPlaced_;
        partPlaced_[static_cast<size_t>(i)] = true;
        pic(nth(Pic::FingerThmb1, i))->setPosition({20000, 20000});
        counter->setOpacity(static_cast<uint8_t>(counter->getOpacity() - 1));
        playSound("finger_place.mp3");
        HandOneWay(kHintFingerPart2);
        static const Vec2 kPlaces[4] = {{}, {443, 507}, {409, 610}, {370, 748}};
        const Vec2 place = P(kPlaces[i].x, kPlaces[i].y);
        genralParticle(place);
        pic(nth(Pic::FingerPart1, i))->setPosition(place);
        if (i == 2) HandOneWay(kHintFingerPart3);
    }
    if (counter->getOpacity() != 252) return;
    stage_ = kPartTap;
    parkHintHand();
    pic(Pic::ToolPlate)->runAction(moveTo(1, P(-204, 75)));
    counter->setOpacity(255);
    later(0.5f, [this] { bounceAt(pic(Pic::TapPointer1), tapPoints_[10]); });
    praiseAfter(0.5f);
}

void Finger_Surgery::releasePart() {
    const int i = partIndex_;
    stage_ = kPartsWaiting;
    pic(nth(Pic::FingerPart1, i))->runAction(tagged(sequence(moveTo(0.5f, returnPoint_), hide()), kReturnTag));
    pic(nth(Pic::FingerThmb1, i))->runAction(tagged(sequence(delay(0.5f), show()), kReturnTag));
    playSound("tool_back_to_place.mp3");
    const int hint = kHintFingerPart1 + partsPlaced_;
    later(0.5f, [this, hint] { HandOneWay(hint); });
}

void Finger_Surgery::tapPart() {
    stage_ = kPartTapped;
    genralParticle(P(460, 472));
    playSound("great_job.mp3");
    nextFrame([this] { stage_ = kGloveWaiting; });
    pic(Pic::RedLight)->setVisible(false);
    arrowHide(kFirstTapPointer);
    offerAfter(kGloveWaiting, 2);
}

// --- new glove -----------------------------------------------------------------------------------------

// The glove is as big as the hand it covers (its taps need that), so its box
// would meet its place from far off: its centre has to be brought there.
void Finger_Surgery::gloveMove() {
    const eng::Vec2 centre = pic(Pic::GloveNewAni1)->getBoundingBox().center();
    if (!pic(Pic::GloveSensor)->getBoundingBox().containsPoint(centre)) return;
    stage_ = kGloveTap1;
    pic(Pic::GloveNewAni1)->setPosition(P(400, 476));
    arrowCome(kTapNewGlove);
}

void Finger_Surgery::firstGloveTap() {
    stage_ = kGloveTap2;
    arrowCome(kTapNewGlove);
    sprite(Pic::GloveNewAni1)->setTexture("jorv_glove_new_ani_2_pardo.png");
    playSound("button_tap_new.mp3");
}

void Finger_Surgery::secondGloveTap() {
    stage_ = kFinished;
    sprite(Pic::GloveNewAni1)->setTexture("jorv_glove_new_ani_3_pardo.png");
    arrowHide(kFirstTapPointer);
    finishBurst();
    praiseAfter(1);
    scheduleOnce([this] { viewCompletePar(); }, 1.2f, "viewCompletePar");
}
