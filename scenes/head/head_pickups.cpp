// The pick-ups of the head surgery, one per tool, run by the touch routing
// once a touch begins on the tool (or its thumbnail) while it may be taken.
// Each parks the hint, plays the tap sound and marks its tool held; those that
// come with the carrier show the plate and send the carrier up once per offer.
#include "app/layout.h"
#include "engine/director.h"
#include "scenes/head/head_surgery.h"

using head::Pic;
using namespace eng;

// The thumbnail gives way to the in-hand picture, which jumps to the finger at once. This is the
// one pick-up that sends the carrier up at the slow pace.
void Head_Surgery::pickUpLaser() {
    s_.laser = head::kHeld;
    pic(Pic::TargetRing)->setVisible(true);
    showPlate();
    playSound("button_tap_new.mp3");
    pic(Pic::LaserThumb)->setVisible(false);
    pic(Pic::LaserInHand)->stopAllActions();
    pic(Pic::LaserInHand)->setVisible(true);
    pic(Pic::LaserInHand)->setPosition(touchPoint_);
    park();
    sendCarrier(head::kClearCarrierSlowly);
    s_.loopId = playSound("x_ray_scan.mp3", true);
    // The loop is started only to have its id ready; it stays silent until it is resumed through
    // loopId.
    Director::getInstance()->audio().pauseEffect(s_.loopId);
}

// nextPiece chooses the side: 0 takes the left piece and lights its ring, anything else the right
// piece and puts that ring out.
void Head_Surgery::pickUpTweezers() {
    park();
    playSound("button_tap_new.mp3");
    for (Pic half : {Pic::TweezersBack, Pic::TweezersFront}) pic(half)->stopAllActions();
    if (s_.nextPiece == 0) {
        s_.tweezers = head::kTweezersLeft;
        pic(Pic::LeftRing)->setVisible(true);
    } else {
        s_.tweezers = head::kTweezersRight;
        pic(Pic::LeftRing)->setVisible(false);
    }
}

// The tube hovers as itself, with no thumbnail or carrier, so there is no picture to swap and no
// plate to show.
void Head_Surgery::pickUpOintment() {
    s_.ointment = head::kHeld;
    pic(Pic::OintmentTube)->stopAllActions();
    park();
    playSound("button_tap_new.mp3");
}

// The in-hand picture isn't moved here: its row places it where the thumbnail landed, so it takes
// over there until the first drag.
void Head_Surgery::pickUpWipe() {
    showPlate();
    s_.wipe = head::kHeld;
    park();
    playSound("button_tap_new.mp3");
    pic(Pic::WipeThumb)->setVisible(false);
    pic(Pic::WipeInHand)->stopAllActions();
    pic(Pic::WipeInHand)->setVisible(true);
    sendCarrier(head::kClearCarrier);
    // Only the bar's back appears now; dragWipe shows the fill at the first contact with the blob.
    pic(Pic::BarBack)->setVisible(true);
}

void Head_Surgery::pickUpMarker() {
    showPlate();
    s_.marker = head::kHeld;
    park();
    playSound("button_tap_new.mp3");
    pic(Pic::MarkerThumb)->setVisible(false);
    pic(Pic::MarkerInHand)->stopAllActions();
    pic(Pic::MarkerInHand)->setVisible(true);
    // Shown from the pick-up on, since this line is what dragMarker tests the marker against.
    pic(Pic::MarkerLine)->setVisible(true);
    sendCarrier(head::kClearCarrier);
}

// One pen serves three cuts. The number set when its thumbnail landed decides which slot becomes
// held.
void Head_Surgery::pickUpPen() {
    showPlate();
    park();
    playSound("button_tap_new.mp3");
    pic(Pic::PenThumb)->setVisible(false);
    Node* pen = pic(Pic::PenInHand);
    pen->stopAllActions();
    pen->setVisible(true);
    sendCarrier(head::kClearCarrier);
    const int cut = s_.cutNumber;
    // Keeps the index below within 0 to 2. With another number the pen is shown but no cut is
    // held.
    if (cut < 1 || cut > 3) return;
    s_.cut[static_cast<size_t>(cut - 1)] = head::kHeld;
    // The first cut's pen waits on the plate until the first move.
    if (cut != 1) pen->setPosition(touchPoint_);
}

// Moves the slot that plateGo set to kSkinTapAwaited on to kSkinTapped, then leaves the step
// itself to skinTap.
void Head_Surgery::tapBackSkin() {
    s_.cut[0] = head::kSkinTapped;
    park();
    playSound("button_tap_new.mp3");
    skinTap();
}

void Head_Surgery::pickUpFlapTweezers() {
    showPlate();
    park();
    playSound("button_tap_new.mp3");
    pic(Pic::FlapThumb)->setVisible(false);
    for (Pic half : {Pic::FlapFront, Pic::FlapBack}) {
        pic(half)->stopAllActions();
        pic(half)->setVisible(true);
    }
    sendCarrier(head::kClearCarrier);
    // The second pass puts both halves under the finger at once; in the first they stay on the
    // plate for now.
    if (s_.flapPass == 2) {
        s_.flap[1] = head::kHeld;
        pic(Pic::FlapFront)->setPosition(touchPoint_);
        pic(Pic::FlapBack)->setPosition(touchPoint_);
    } else if (s_.flapPass == 1) {
        s_.flap[0] = head::kHeld;
    }
}

void Head_Surgery::pickUpSpray() {
    park();
    s_.spray = head::kHeld;
    playSound("button_tap_new.mp3");
    pic(Pic::SprayCan)->stopAllActions();
    ParticleSystem* mist = sprayParticles();
    // Shown and restarted together, so the mist begins afresh, at the sensor's present place.
    mist->setVisible(true);
    mist->resetSystem();
    mist->setPosition(pic(Pic::Sensor)->getPosition());
    s_.loopId = playSound("spray.mp3", true);
    // wipeDone slid the bar's back out to x = -54; this returns it for the spray.
    pic(Pic::BarBack)->setPosition(layout::point(54, 506));
}

void Head_Surgery::pickUpGadget() {
    showPlate();
    park();
    s_.gadget = head::kHeld;
    playSound("button_tap_new.mp3");
    pic(Pic::GadgetThumb)->setVisible(false);
    Node* gadget = pic(Pic::GadgetInHand);
    gadget->stopAllActions();
    gadget->setVisible(true);
    gadget->setGlobalZOrder(1);
    sendCarrier(head::kClearCarrierLate);
}

// k runs from 1 to 4 and the state slot is k - 1. The in-hand picture has its own lookup because
// those pictures stand in the order 3, 1, 2, 4 in Pic, so counting on from the first wouldn't find
// them.
void Head_Surgery::pickUpPiece(int k) {
    showPlate();
    park();
    s_.piece[static_cast<size_t>(k - 1)] = head::kHeld;
    playSound("button_tap_new.mp3");
    pic(head::nth(Pic::PieceThumb1, k))->setVisible(false);
    Node* piece = pic(head::pieceInHand(k));
    piece->stopAllActions();
    piece->setVisible(true);
    piece->setGlobalZOrder(1);
    Node* ghost = pic(head::nth(Pic::Ghost1, k));
    // Just below the 1 given to the held piece, so the ghost stays under it; the fourth ghost goes
    // lower still.
    if (k == 2) ghost->setGlobalZOrder(0.9f);
    if (k == 4) ghost->setGlobalZOrder(0.1f);
    // Ghosts start at opacity 0, so this makes the target faintly visible, about a fifth of 255.
    ghost->setOpacity(50);
    sendCarrier(head::kClearCarrierLate);
}
