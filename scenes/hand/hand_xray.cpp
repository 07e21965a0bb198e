// The first steps of the hand surgery: the x-ray scan that reveals the two old
// gadget parts, both parts into the dustbin, the three-tap glove peel and the
// old glove into the dustbin (stages 0 to 9).
#include "scenes/hand/hand_surgery.h"

#include "app/layout.h"
#include "scenes/common/rub.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

namespace {

constexpr int kRevealOpacity = 234;  // the x-ray shows from the 235th contact move on
constexpr float kScanSoundSeconds = 1.78f;

}  // namespace

void handSurgery::pickScanner() {
    platePickUp("pick_up_tool.mp3", hand::kScannerHeld, Pic::ScannerThumb, Pic::ScannerInHand);
}

// Progress is the opacity of the x-ray picture, raised by 1 for each move in contact. A release
// does not reset it, so the next pick-up goes on from there.
void handSurgery::scanMove() {
    follow(Pic::ScannerInHand);
    tipAt(s_.touchPoint + surgery::scaledOffset(-259, 46), 0.25f);
    node(Pic::Beam)->setPosition(s_.touchPoint + surgery::scaledOffset(-127, 22));
    eng::Node* xray = node(Pic::GadgetXray);
    if (meets(Pic::TipSensor, Pic::Gadget)) {
        // A zero id means no new sound was started; the old id is then kept so that stopEffect()
        // can still end the running one.
        if (unsigned id = surgery::playThrottled(node(Pic::Beam), "x_ray_scan.mp3", kScanSoundSeconds))
            s_.effectId = id;
        node(Pic::Beam)->setVisible(true);
        // The cast cannot wrap: the step from 234 to 235 passes the threshold below, which sets
        // the opacity back to 0 in the same call.
        xray->setOpacity(static_cast<uint8_t>(xray->getOpacity() + 1));
    }
    const float revealed = layout::scale(1);
    if (xray->getOpacity() > kRevealOpacity) {
        node(Pic::Beam)->setVisible(true);
        node(Pic::Gadget)->setOpacity(0);
        xray->setOpacity(0);
        node(Pic::OldPart1)->setScale(revealed);
        node(Pic::OldPart2)->setScale(revealed);
    }
    if (node(Pic::OldPart1)->getScale() == revealed && node(Pic::OldPart2)->getScale() == revealed) endScan();
}

void handSurgery::endScan() {
    stopEffect();
    // The stage changes while the finger is still down, so the release finds no return row. The
    // lock stays at 1 until the plate exit calls unlock(), so no part can be picked before that.
    s_.stage = hand::kPartWait;
    node(Pic::Beam)->setVisible(false);
    toolExit(Pic::ScannerInHand, Pic::ScannerThumb, [this] { unlock(); });
    later(&handSurgery::toolComplete, 0.5f, "toolComplete");
    later(&handSurgery::dustBinCome, 2, "dustBinCome");
    hintAfter(2, hand::kDragPartIntoBin);
}

void handSurgery::pickOldPart() {
    for (int k = 1; k <= 2; ++k) {
        const Pic part = nth(Pic::OldPart1, k);
        // Taking part 1 sets the lock, so part 2 fails this test in the next round. Where the
        // boxes overlap, a touch picks part 1 alone.
        if (!hit(part) || s_.inputLock != 0) continue;
        playEffect("Xbutton.mp3");
        s_.inputLock = 1;
        s_.selectedPart = k;
        s_.returnPosition = node(part)->getPosition();
        parkHintHand();
        s_.stage = hand::kPartHeld;
        follow(part);
    }
}

void handSurgery::partMove() {
    const Pic part = nth(Pic::OldPart1, s_.selectedPart);
    follow(part);
    if (!meets(part, Pic::BinMouth) || node(part)->getOpacity() != 255) return;
    // The lock is still 1 during the flight, so the glove tap that belongs to this stage cannot
    // run.
    s_.stage = hand::kPeelTap1;  // busy while the part flies
    ++s_.partsBinned;
    toss(part, [this] {
        s_.stage = hand::kPartWait;
        // After the first part the lock opens and the hint asks for the other one. After the
        // second the lock is left at 1 and GadgetMove() takes over.
        if (s_.partsBinned <= 1) {
            unlock();
            HandOneWay(hand::kDragPartIntoBin);
        } else if (s_.partsBinned == 2) {
            GadgetMove();
        }
    });
}

void handSurgery::peelTap1() {
    s_.lockAndStage(1, hand::kPeelTap2);
    playEffect("Xbutton.mp3");
    parkTapPointer();
    node(Pic::OldGlovePiece1)->setScale(0);
    HandIndication(hand::kTapPeel2);
    onHost(0.5f, [this] { unlock(); });
}

void handSurgery::peelTap2() {
    playEffect("Xbutton.mp3");
    parkTapPointer();
    node(Pic::OldGlovePiece2)->setScale(0);
    s_.stage = hand::kPeelTap3;
    HandIndication(hand::kTapPeel3);
    onHost(0.5f, [this] { unlock(); });
}

void handSurgery::peelTap3() {
    playEffect("Xbutton.mp3");
    parkTapPointer();
    node(Pic::OldGlovePiece3)->setScale(0);
    // The three peeled pieces are scaled to 0 and the loose glove is scaled up in their place,
    // ready to be dragged.
    node(Pic::OldGlove)->setScale(layout::scale(1));
    s_.stage = hand::kOldGloveWait;
    later(&handSurgery::dustBinCome, 0.5f, "dustBinCome");
    onHost(0.5f, [this] { unlock(); });
    hintAfter(1, hand::kDragOldGloveIntoBin);
}

void handSurgery::pickOldGlove() { itemPickUp("Xbutton.mp3", hand::kOldGloveHeld, Pic::OldGlove); }

void handSurgery::oldGloveMove() {
    follow(Pic::OldGlove);
    if (meets(Pic::OldGlove, Pic::BinMouth) && node(Pic::OldGlove)->getOpacity() == 255) {
        ++s_.stepCounter;
        toss(Pic::OldGlove);
    }
    if (s_.stepCounter != 1) return;
    later(&handSurgery::dustBinOut, 1.5f, "dustBinOut");
    // Leaving the held stage stops the drag and the return, and the counter goes back to 0 so this
    // block cannot run twice. The bin leaves after 1.5 seconds and the next tool comes at 2.5.
    s_.stageAndCounter(hand::kIceBagWait, 0);
    later(&handSurgery::toolComplete, 1.5f, "toolComplete");
    later(&handSurgery::toolCome, 2.5f, "toolCome");
}
