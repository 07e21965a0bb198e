// The plucker, offered on the right, takes skin pieces 1 and 2 one at a time
// into the dustbin; then the magnet pulls skin piece 3 in and leaves with the
// dustbin. A loaded tool has no return: it waits where it was let go.
#include "engine/sprite.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {
// Where the tool's working tip lies relative to the finger. The same pair goes to placeTip() and
// to the carried piece's position, so sensor and piece stay together; changing one use alone would
// pull them apart.
const Vec2 kPluckerTip{-69, -73};
const Vec2 kMagnetTip{15, -150};
}  // namespace

void WristSurgery::pickPlucker() {
    if (!touched(Pic::PluckerThumb)) return;
    parkHint();
    toolOUT(kEndCarrier);
    pic(Pic::HintHand)->setFlippedX(false);  // drag hint 3 flipped it
    playSound("item_pick_up.mp3");
    pic(Pic::PluckerThumb)->setVisible(false);
    Sprite* plucker = pic(Pic::PluckerInHand);
    plucker->setVisible(true);
    plucker->setPosition(touchPoint_);
    stage_ = kPluckerHeld;
}

// Tests the tip sensor, moved first on every call, against each skin piece. A hit only switches
// the stage to kPluckerLoaded; the following moves then go to carrySkinPiece().
void WristSurgery::dragPlucker() {
    pic(Pic::PluckerInHand)->setPosition(touchPoint_);
    placeTip(kPluckerTip.x, kPluckerTip.y);
    for (int k = 1; k <= 2; ++k) {
        Sprite* piece = nthPic(Pic::SkinPiece1, k);
        // Opacity doubles as a taken flag: 255 means the piece is still on the hand, and
        // carrySkinPiece() sets 250 on binning, so a tossed piece cannot be caught again.
        if (piece->getOpacity() != 255 || !meets(Pic::TipSensor, wrist::nth(Pic::SkinPiece1, k))) continue;
        parkHint();
        ++firstCounter_;
        toolIN(kOfferDustbin);
        arrowjump(kTapBin);
        selectedSkinPiece_ = k;
        if (k == 1) {
            parkHint();
            piece->setPosition(pic(Pic::TipSensor)->getPosition());
        }
        playSound("awesome.mp3");
        stage_ = kPluckerLoaded;
    }
}

void WristSurgery::carrySkinPiece() {
    pic(Pic::PluckerInHand)->setPosition(touchPoint_);
    Sprite* piece = nthPic(Pic::SkinPiece1, selectedSkinPiece_);
    piece->setPosition(touchPoint_ + offset(kPluckerTip.x, kPluckerTip.y));
    placeTip(kPluckerTip.x, kPluckerTip.y);
    // The piece, which hangs at the tip, has to reach the bin; the finger's own position does not
    // count.
    if (!inBin(piece->getPosition())) return;
    ++thirdCounter_;
    parkHint();
    piece->setOpacity(250);
    tossIntoBin(piece, P(124, 246), P(124, 290), 0.5f, 0, [this] { burstAt(pic(Pic::BinMouth)->getPosition()); });
    playSound("item_dust 11.mp3");
    // The finger is still down, so going back to the held stage lets the same drag fetch the other
    // piece, while a lift now runs returnPlucker().
    stage_ = kPluckerHeld;
    arrowjump(kTapBin);
    // The first drop leaves the count at 1 and the plucker in use. The second makes it 2, which
    // resets the count and swaps the tools. Setting kMagnetWaiting last replaces kPluckerHeld, so
    // the coming lift does not bring the plucker's thumb back.
    if (thirdCounter_ == 2) {
        thirdCounter_ = 0;
        toolOUT(kEndPlucker);
        toolIN(kOfferMagnet);
        handoneway(kHintMagnetOntoPiece3);
        playSound("great_job-01.mp3");
        stage_ = kMagnetWaiting;
    }
}

void WristSurgery::returnPlucker() {
    // firstCounter_ was reset after the shield parts, so 0 here means that no skin piece has been
    // caught yet; after the first catch the player gets no repeat of this hint.
    if (firstCounter_ == 0) handoneway(kHintPluckerOntoSkin);
    Sprite* plucker = pic(Pic::PluckerInHand);
    plucker->setPosition(P(632, 271));
    plucker->setVisible(false);
    pic(Pic::PluckerThumb)->setVisible(true);
    playSound("item_gone.mp3");
    stage_ = kPluckerWaiting;
}

void WristSurgery::pickMagnet() {
    if (!touched(Pic::Magnet)) return;
    parkHint();
    playSound("item_pick_up.mp3");
    stage_ = kMagnetHeld;
}

void WristSurgery::dragMagnet() {
    pic(Pic::Magnet)->setPosition(touchPoint_);
    placeTip(kMagnetTip.x, kMagnetTip.y);
    if (!meets(Pic::TipSensor, Pic::SkinPiece3)) return;
    parkHint();
    arrowjump(kTapBin);
    pic(Pic::SkinPiece3)->setPosition(pic(Pic::TipSensor)->getPosition());
    stage_ = kMagnetLoaded;
    // Runs the carry step at once, so a piece caught with the tip already over the bin is tossed
    // in this move instead of waiting for another one.
    carrySkinPiece3();
}

void WristSurgery::carrySkinPiece3() {
    pic(Pic::Magnet)->setPosition(touchPoint_);
    placeTip(kMagnetTip.x, kMagnetTip.y);
    Sprite* piece = pic(Pic::SkinPiece3);
    piece->setPosition(touchPoint_ + offset(kMagnetTip.x, kMagnetTip.y));
    if (!inBin(piece->getPosition())) return;
    parkHint();
    tossIntoBin(piece, P(124, 246), P(124, 290), 0.5f, 0, [this] {
        burstAt(pic(Pic::BinMouth)->getPosition());
        toolOUT(kEndMagnet);
        toolOUT(kEndDustbin);
        arrowjump(kTapOldGlove);
    });
    playSound("item_dust 11.mp3");
    // Set while the toss is still running, so further moves no longer drag the piece back to the
    // finger. Magnet and dustbin leave later, in the landing call-back about 1 s on, but taps
    // already go to the old glove.
    stage_ = kGloveTap1;
}

void WristSurgery::returnMagnet() {
    handoneway(kHintMagnetOntoPiece3);
    playSound("item_gone.mp3");
    pic(Pic::Magnet)->setPosition(P(406, 861));
    stage_ = kMagnetWaiting;
}
