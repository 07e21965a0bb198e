// The first steps: both loose shield parts into the dustbin, the tap that
// turns the hand over, the three straps opened one by one, the tap that slides
// them away with the broken shield, and the tap that uncovers the skin pieces
// and injuries and offers the plucker.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

void WristSurgery::pickShieldPart() {
    for (int k = 1; k <= 2; ++k) {
        Sprite* part = nthPic(Pic::ShieldPart1, k);
        if (!part->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        selectedShieldPart_ = k;
        shieldPartStart_ = part->getPosition();
        playSound("item_pick_up.mp3");
        stage_ = kShieldPartHeld;
    }
}

void WristSurgery::dragShieldPart() {
    if (selectedShieldPart_ == 0) return;
    Sprite* part = nthPic(Pic::ShieldPart1, selectedShieldPart_);
    part->setPosition(touchPoint_);
    part->setLocalZOrder(pic(Pic::Dustbin)->getLocalZOrder() + 1);
    if (part->getOpacity() == 255 && inBin(part->getPosition())) binShieldPart(part);
}

void WristSurgery::binShieldPart(Sprite* part) {
    ++firstCounter_;
    part->setOpacity(254);
    parkHint();
    tossIntoBin(part, P(124, 247), P(124, 295), 0.5f, 0, [this, part] { burstAt(part->getPosition()); });
    playSound("item_dust 11.mp3");
    stage_ = kHandFlipTap;
    restartShieldHint();
    if (firstCounter_ == 2) {
        parkHint();
        firstCounter_ = 0;
        stage_ = kHandFlipTap;
        runAction(sequence(delay(1), callFunc([this] {
                               playSound("great_job-01.mp3");
                               toolOUT(kEndDustbin);
                           }),
                           delay(1), callFunc([this] { arrowjump(kTapHandToTurn); })));
        return;
    }
    // Busy for a second: a tap on the hand now would turn it over before the
    // second part is in, and the stage would then drop back to the parts.
    stage_ = kShieldPartTossed;
    after(1, [this] {
        if (stage_ == kShieldPartTossed) stage_ = kShieldPartWaiting;
    });
}

void WristSurgery::returnShieldPart() {
    if (selectedShieldPart_ == 0) return;
    nthPic(Pic::ShieldPart1, selectedShieldPart_)->setPosition(shieldPartStart_);
    restartShieldHint();
    playSound("item_gone.mp3");
    stage_ = kShieldPartWaiting;
}

void WristSurgery::restartShieldHint() {
    if (pic(Pic::ShieldPart1)->getOpacity() == 255)
        handoneway(kHintShieldPart1IntoBin);
    else if (pic(Pic::ShieldPart2)->getOpacity() == 255)
        handoneway(kHintShieldPart2IntoBin);
}

// The hand taps answer on the hand the player sees: the hand tap sensor
// reaches past the hand's edge and misses its middle.
void WristSurgery::flipHand() {
    if (!touched(Pic::PatientHand)) return;
    parkHint();
    arrowjump(kTapStrap1);
    playSound("item_pick_up.mp3");
    Sprite* hand = pic(Pic::PatientHand);
    hand->setFlippedX(true);
    hand->setPosition(P(388, 399));
    Sprite* glove = pic(Pic::OldGlove);
    glove->setFlippedX(true);
    glove->setPosition(P(388, 345));
    pic(Pic::OldShield)->setVisible(false);
    pic(Pic::FlippedShield)->setVisible(true);
    for (int strap = 0; strap < 3; ++strap)
        for (int half = 1; half <= 2; ++half) nthPic(Pic::Strap1Closed1, strap * 4 + half)->setVisible(true);
    stage_ = kStrap1Tap;
}

// Strap k's closed halves are Strap1Closed1 + 4 (k - 1) + 0 and 1, its open
// halves 2 and 3 further.
void WristSurgery::openStrap(int strap) {
    const int first = (strap - 1) * 4 + 1;
    for (int half = 0; half < 2; ++half) {
        Sprite* closed = nthPic(Pic::Strap1Closed1, first + half);
        if (!closed->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        playSound("velcro.mp3");
        closed->setVisible(false);
        nthPic(Pic::Strap1Closed1, first + 2 + half)->setVisible(true);
        arrowjump(kTapStrap1 + strap);  // the next strap; after the third, the straps
        stage_ = kStrap1Tap + strap;
    }
}

void WristSurgery::removeStraps() {
    if (!touched(Pic::Strap2Open1)) return;
    parkHint();
    playSound("velcro.mp3");
    for (Pic open : {Pic::Strap1Open1, Pic::Strap1Open2, Pic::Strap2Open1, Pic::Strap2Open2, Pic::Strap3Open1,
                     Pic::Strap3Open2, Pic::FlippedShield})
        slideLeft(pic(open), false);
    arrowjump(kTapHandToUncover);
    stage_ = kSkinUncoverTap;
    playSound("awesome.mp3");
    // Above the right-hand side, where the plucker offer brings it down.
    pic(Pic::Carrier)->setPosition(raised(632, 271));
}

void WristSurgery::uncoverSkin() {
    if (!touched(Pic::PatientHand)) return;
    parkHint();
    playSound("item_pick_up.mp3");
    after(1, [this] { handoneway(kHintPluckerOntoSkin); });
    Sprite* hand = pic(Pic::PatientHand);
    hand->setFlippedX(false);
    hand->setPosition(P(356, 399));
    Sprite* glove = pic(Pic::OldGlove);
    glove->setFlippedX(false);
    glove->setPosition(P(356, 345));
    for (Pic shown : {Pic::SkinPiece1, Pic::SkinPiece2, Pic::Injury1, Pic::Injury2, Pic::SkinPiece3})
        pic(shown)->setVisible(true);
    toolIN(kOfferPlucker);
    stage_ = kPluckerWaiting;
}
