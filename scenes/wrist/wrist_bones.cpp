// Inside the x-ray view: the five broken bones into the dustbin one by one,
// then five new bones from the tray onto their outlines. The fifth new bone
// closes the x-ray view and brings the plaster roll.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

void WristSurgery::startBrokenBoneWiggle(Sprite* bone) const {
    bone->runAction(repeatForever(sequence(rotateTo(0.3f, 16), rotateTo(0.3f, 0))));
}

void WristSurgery::pickBrokenBone() {
    for (int k = 1; k <= 5; ++k) {
        Sprite* bone = nthPic(Pic::BrokenBone1, k);
        // A binned bone still tossing into the bin is not taken: held, it
        // could be neither dropped nor put back, and its toss would stop.
        if (bone->getOpacity() != 255 || !bone->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        playSound("item_pick_up.mp3");
        selectedBrokenBone_ = k;
        bone->stopAllActions();  // the wiggle stops at whatever angle it has reached
        stage_ = kBrokenBoneHeld;
    }
}

void WristSurgery::dragBrokenBone() {
    Sprite* bone = nthPic(Pic::BrokenBone1, selectedBrokenBone_);
    bone->setPosition(touchPoint_);
    if (bone->getOpacity() != 255 || !inBin(bone->getPosition())) return;
    parkHint();
    ++secondCounter_;
    bone->setOpacity(254);
    // The burst marks this bone's toss, whichever bone is held when it lands.
    tossIntoBin(bone, P(124, 246), P(124, 290), 0.5f, 0.5f, [this, bone] { burstAt(bone->getPosition()); });
    playSound("item_dust 11.mp3");
    if (secondCounter_ == 5) {
        secondCounter_ = 0;
        playSound("perfect-03.mp3");
        after(1, [this] { bringBoneTray(); });
        stage_ = kBoneTrayComing;
        return;
    }
    stage_ = kBrokenBoneWaiting;
}

void WristSurgery::bringBoneTray() {
    toolOUT(kEndDustbin);
    toolIN(kOfferBoneTray);
    for (int k = 1; k <= 5; ++k)
        nthPic(Pic::BoneOutline1, k)->runAction(repeatForever(sequence(rotateTo(0.4f, 14), rotateTo(0.4f, 0))));
    handoneway(kHintNewBoneIntoOutline);
    stage_ = kNewBoneWaiting;
}

void WristSurgery::returnBrokenBone() {
    Sprite* held = nthPic(Pic::BrokenBone1, selectedBrokenBone_);
    if (held->getOpacity() != 255) return;
    playSound("item_gone.mp3");
    // Only the bone in hand goes home; binned bones stay in the bin.
    held->setPosition(surgery::placeOf(rowOf(wrist::nth(Pic::BrokenBone1, selectedBrokenBone_)).look));
    if (secondCounter_ == 0) handoneway(kHintBrokenBoneIntoBin);
    for (int k = 1; k <= 5; ++k) {
        Sprite* bone = nthPic(Pic::BrokenBone1, k);
        if (bone->getOpacity() != 255) continue;  // its toss must run on
        bone->stopAllActions();                     // one wiggle per bone, never stacked
        startBrokenBoneWiggle(bone);
    }
    stage_ = kBrokenBoneWaiting;
}

void WristSurgery::pickNewBone() {
    // Where two thumbnails meet, the higher number is taken, and only it.
    int hit = 0;
    for (int k = 1; k <= 5; ++k) {
        Sprite* thumb = nthPic(Pic::BoneThumb1, k);
        if (thumb->getOpacity() == 255 && thumb->getBoundingBox().containsPoint(touchPoint_)) hit = k;
    }
    if (hit == 0) return;
    parkHint();
    playSound("item_pick_up.mp3");
    nthPic(Pic::BoneThumb1, hit)->setVisible(false);
    Sprite* bone = nthPic(Pic::NewBone1, hit);
    bone->setVisible(true);
    bone->setPosition(touchPoint_);
    selectedNewBone_ = hit;
    stage_ = kNewBoneHeld;
}

void WristSurgery::dragNewBone() {
    const int k = selectedNewBone_;
    Sprite* bone = nthPic(Pic::NewBone1, k);
    bone->setPosition(touchPoint_);
    Sprite* outline = nthPic(Pic::BoneOutline1, k);
    Sprite* thumb = nthPic(Pic::BoneThumb1, k);
    if (thumb->getOpacity() != 255 || !bone->getBoundingBox().intersectsRect(outline->getBoundingBox())) return;
    parkHint();
    ++secondCounter_;
    outline->stopAllActions();
    outline->setVisible(false);
    bone->setPosition(outline->getPosition());
    bone->setOpacity(253);
    burstAt(bone->getPosition());
    playSound("perfect-03.mp3");
    thumb->setOpacity(253);
    if (secondCounter_ == 5) {
        toolOUT(kEndBoneTray);
        secondCounter_ = 0;
        runAction(sequence(delay(2), callFunc([this] { closeXray(); })));
        runAction(sequence(delay(1), callFunc([] { playSound("wonderful-01.mp3"); })));
        stage_ = kPlasterRollWaiting;
        return;
    }
    stage_ = kNewBoneWaiting;
}

void WristSurgery::closeXray() {
    toolIN(kOfferPlasterRoll);
    handoneway(kHintPlasterRollOntoArm);
    pic(Pic::XrayPicture)->setVisible(false);
    pic(Pic::BoneSkeleton)->setVisible(false);
    pic(Pic::PatientHand)->setVisible(true);
    for (Pic first : {Pic::XrayDust1, Pic::DustSpot1})
        for (int k = 1; k <= 3; ++k) nthPic(first, k)->setVisible(false);
    for (Pic first : {Pic::BoneOutline1, Pic::BrokenBone1, Pic::NewBone1})
        for (int k = 1; k <= 5; ++k) nthPic(first, k)->setVisible(false);
}

void WristSurgery::returnNewBone() {
    const int k = selectedNewBone_;
    Sprite* bone = nthPic(Pic::NewBone1, k);
    if (bone->getOpacity() != 255) return;
    playSound("item_gone.mp3");
    Sprite* thumb = nthPic(Pic::BoneThumb1, k);
    bone->setPosition(thumb->getPosition());
    thumb->setVisible(true);
    bone->setVisible(false);
    if (secondCounter_ == 0) handoneway(kHintNewBoneIntoOutline);
    stage_ = kNewBoneWaiting;
}
