// Cotton and bandage (stages 25 to 33, with the busy value 100): the cotton and
// then the bandage are dragged onto the stapled wound, where they settle; the
// timer popup runs while it heals; then the bandage and the cotton are picked
// off the wound one after the other and dropped into the dustbin.
//
// The wound target is the ice-bag close-up's bag sensor, moved onto the wound
// by the stapler step: it is hit by its box while that close-up is closed.
#include "scenes/hand/hand_surgery.h"

#include "engine/action.h"
#include "scenes/common/tool_offer.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

void handSurgery::pickCotton() {
    s_.stepCounter = 0;
    platePickUp("pick_up_tool.mp3", hand::kCottonHeld, Pic::CottonThumb, Pic::CottonInHand);
}

void handSurgery::cottonOnMove() {
    follow(Pic::CottonInHand);
    tipAt(s_.touchPoint, 1);
    if (!meets(Pic::TipSensor, Pic::BagSensor) || s_.stepCounter != 0) return;
    playEffect("bandage.mp3");
    s_.stageAndCounter(hand::kSettling, 1);
    node(Pic::CottonInHand)->runAction(
        eng::sequence(eng::moveTo(1, hand::kCutPlace.laidOut()), eng::rotateBy(1, 360)));
    onHost(2.5f, [this] {
        if (s_.stepCounter == 1) cottonMove();
    });
    surgery::slidePlate(node(Pic::ToolPlate), 0.5f, 1, hand::kPlateOut.laidOut());
}

void handSurgery::pickBandage() {
    platePickUp("pick_up_tool.mp3", hand::kBandageHeld, Pic::BandageThumb, Pic::BandageInHand);
}

void handSurgery::bandageOnMove() {
    follow(Pic::BandageInHand);
    tipAt(s_.touchPoint, 1);
    if (meets(Pic::BandageInHand, Pic::BagSensor) && s_.stepCounter == 0) {
        playEffect("bandage.mp3");
        s_.stageAndCounter(hand::kSettling, 1);
        node(Pic::BandageInHand)
            ->runAction(eng::sequence(eng::moveTo(1, hand::kCutPlace.laidOut()), eng::rotateBy(1, 360)));
        surgery::slidePlate(node(Pic::ToolPlate), 0.5f, 1, hand::kPlateOut.laidOut());
    }
    if (s_.stepCounter == 1) woundClosed();
}

void handSurgery::woundClosed() {
    s_.stageAndCounter(hand::kBandageOffWait, 0);
    later(&handSurgery::clockMove, 2, "clockMove");
    node(Pic::Cut)->runAction(eng::sequence(eng::delay(5.5f), eng::hide()));
    for (int k = 1; k <= hand::kStapleCount; ++k)
        node(nth(Pic::Staple1, k))->runAction(eng::sequence(eng::delay(5.5f), eng::hide()));
    clock_.closeAfter(9.5f);
    onHost(10.5f, [this] { unlock(); });
    later(&handSurgery::dustBinCome, 10.5f, "dustBinCome");
    hintAfter(11, hand::kDragDressingIntoBin);
}

void handSurgery::pickBandageOff() { itemPickUp("pick_up_tool.mp3", hand::kBandageOffHeld, Pic::BandageInHand); }

void handSurgery::bandageOffMove() {
    follow(Pic::BandageInHand);
    node(Pic::TipSensor)->setPosition(s_.touchPoint);
    if (meets(Pic::BandageInHand, Pic::BinMouth) && node(Pic::BandageInHand)->getOpacity() == 255) {
        ++s_.stepCounter;
        toss(Pic::BandageInHand);
    }
    if (s_.stepCounter != 1) return;
    later(&handSurgery::dustBinOut, 1.5f, "dustBinOut");
    s_.stageAndCounter(hand::kCottonOffWait, 0);
    onHost(2.5f, [this] { unlock(); });
    later(&handSurgery::dustBinCome, 2.5f, "dustBinCome");
    hintAfter(3, hand::kDragDressingIntoBin);
}

void handSurgery::pickCottonOff() { itemPickUp("pick_up_tool.mp3", hand::kCottonOffHeld, Pic::CottonInHand); }

void handSurgery::cottonOffMove() {
    follow(Pic::CottonInHand);
    node(Pic::TipSensor)->setPosition(s_.touchPoint);
    if (meets(Pic::TipSensor, Pic::BinMouth) && node(Pic::CottonInHand)->getOpacity() == 255) {
        ++s_.stepCounter;
        toss(Pic::CottonInHand);
    }
    if (s_.stepCounter != 1) return;
    later(&handSurgery::dustBinOut, 1.5f, "dustBinOut");
    s_.stageAndCounter(hand::kNewGloveWait, 0);
    later(&handSurgery::toolComplete, 1.5f, "toolComplete");
    later(&handSurgery::toolCome, 2.5f, "toolCome");
    hintAfter(3.5f, hand::kDragGloveOntoHand);
}
