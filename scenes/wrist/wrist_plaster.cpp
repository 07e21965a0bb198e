// The plaster roll dragged onto the arm rolls down it by itself in four legs,
// leaving a plaster piece after each; the timer popup counts while it sets;
// then the four pieces go into the dustbin and a tap on the arm lowers the
// hand back into place.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {
constexpr float kDustbinWait = 19;
}  // namespace

void WristSurgery::pickPlasterRoll() {
    if (!touched(Pic::PlasterRoll)) return;
    // Taken again on its way back: that glide would pull it from the finger.
    pic(Pic::PlasterRoll)->stopAllActions();
    parkHint();
    toolOUT(kEndCarrier);
    dragMode_ = kPlasterRollDrag;
}

void WristSurgery::dragPlasterRoll() {
    Sprite* roll = pic(Pic::PlasterRoll);
    roll->setPosition(touchPoint_);
    if (!meets(Pic::PlasterRoll, Pic::PlasterTarget)) return;
    timerCount_ = 0;
    playSound("velcro.mp3", true);
    dragMode_ = kNoDrag;
    roll->stopAllActions();  // a glide back still under way must not pull it off its path
    roll->setPosition(P(290, 811));
    stage_ = kPlasterPieceWaiting;
    rollPlaster();
    after(kDustbinWait, [this] { plasterDustbinArrives(); });
}

void WristSurgery::rollPlaster() {
    auto showPiece = [this](int k) { return callFunc([this, k] { nthPic(Pic::PlasterPiece1, k)->setVisible(true); }); };
    Sprite* roll = pic(Pic::PlasterRoll);
    roll->runAction(sequence(delay(1), moveTo(1, P(494, 744)), showPiece(1), moveTo(1, P(297, 631)), showPiece(2),
                             moveTo(1, P(560, 521)), showPiece(3), moveTo(1, P(247, 333)), callFunc([this, roll] {
                                 nthPic(Pic::PlasterPiece1, 4)->setVisible(true);
                                 roll->setVisible(false);
                                 stopAllSounds();  // this ends the rolling sound
                                 slideLeft(pic(Pic::Plate), true);
                             }),
                             delay(1.5f), callFunc([this] { startTimerPopup(false); })));
}

void WristSurgery::returnPlasterRoll() {
    // The drag mode stays: the next move anywhere brings the roll back under the finger.
    pic(Pic::PlasterRoll)->runAction(moveTo(2, P(146, 132)));
    stage_ = kPlasterRollWaiting;
}

void WristSurgery::plasterDustbinArrives() {
    bool piecesLeft = false;
    for (int k = 1; k <= 4; ++k) piecesLeft = piecesLeft || nthPic(Pic::PlasterPiece1, k)->getOpacity() == 255;
    // All binned already: the dustbin has come and gone, and the arm tap may be done.
    if (piecesLeft) {
        handoneway(kHintPlasterPieceIntoBin);
        toolIN(kOfferDustbin);
    }
    if (stage_ == kPlasterPieceWaiting || stage_ == kPlasterPieceHeld) stage_ = kPlasterPieceWaiting;
}

void WristSurgery::pickPlasterPiece() {
    for (int k = 1; k <= 4; ++k) {
        Sprite* piece = nthPic(Pic::PlasterPiece1, k);
        // A binned piece still tossing into the bin is not taken: held, it
        // could be neither dropped nor let go.
        if (piece->getOpacity() != 255 || !piece->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        selectedPlasterPiece_ = k;
        stage_ = kPlasterPieceHeld;
    }
}

void WristSurgery::dragPlasterPiece() {
    Sprite* piece = nthPic(Pic::PlasterPiece1, selectedPlasterPiece_);
    piece->setPosition(touchPoint_);
    if (piece->getOpacity() != 255 || !inBin(piece->getPosition())) return;
    parkHint();
    ++secondCounter_;
    piece->setOpacity(254);
    // Shrinks faster (0.3 s) than it turns and falls.
    tossIntoBin(piece, P(124, 246), P(124, 290), 0.3f, 0.5f, [this] { burstAt(pic(Pic::BinMouth)->getPosition()); });
    playSound("item_dust 11.mp3");
    if (secondCounter_ == 4) {
        secondCounter_ = 0;
        playSound("wonderful-01.mp3");
        after(1.5f, [this] {
            toolOUT(kEndDustbin);
            arrowjump(kTapArmAfterPlaster);
        });
        stage_ = kArmTap;
        return;
    }
    stage_ = kPlasterPieceWaiting;
}

void WristSurgery::releasePlasterPiece() {
    if (nthPic(Pic::PlasterPiece1, selectedPlasterPiece_)->getOpacity() != 255) return;
    playSound("item_gone.mp3");
    stage_ = kPlasterPieceWaiting;  // the piece stays where it was let go
}

void WristSurgery::tapArmAfterPlaster() {
    if (!touched(Pic::PatientHand)) return;  // as the hand taps: on the arm the player sees
    playSound("item_pick_up.mp3");
    parkHint();
    pic(Pic::PatientHand)->setPosition(P(356, 399));
    playSound("item_pick_up.mp3");
    after(1, [this] {
        toolIN(kOfferNewGlove);
        arrowjump(kTapPlate);
    });
    stage_ = kNewGloveTap;
}
