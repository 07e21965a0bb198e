// The old glove peeled in four taps, its last piece dragged into the dustbin,
// then the injection dragged onto the blinking target ring, where it plays
// its animation by itself.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {

// Glove tap at stage 14 + i: the picture tapped, the tap pointer started
// (0: the dustbin and kHintGloveIntoBin) and the picture shown next.
struct GloveTapRow {
    Pic tapped;
    int pointer;  // a TapHintId
    Pic next;
};

const GloveTapRow kGloveTaps[] = {
    {Pic::OldGlove, kTapGlove1, Pic::GlovePiece1},
    {Pic::GlovePiece1, kTapGlove2, Pic::GlovePiece2},
    {Pic::GlovePiece2, kTapGlove3, Pic::GlovePiece3},
    {Pic::GlovePiece3, 0, Pic::Count},
};

}  // namespace

void WristSurgery::tapOldGlove() {
    const GloveTapRow& row = kGloveTaps[stage_ - kGloveTap1];
    if (!touched(row.tapped)) return;
    parkHint();
    if (row.pointer != 0) {
        arrowjump(row.pointer);
        playSound("item_pick_up.mp3");
        pic(row.tapped)->setVisible(false);
        pic(row.next)->setVisible(true);
    } else {
        toolIN(kOfferDustbin);
        playSound("item_pick_up.mp3");
        handoneway(kHintGloveIntoBin);
    }
    ++stage_;
    if (stage_ == kGloveDrag) holdGlove();
}

// A glove taken with its tip already over the bin must be carried off it
// and back: the first moves after the tap bin nothing.
void WristSurgery::holdGlove() { gloveTipOverBin_ = inBin(touchPoint_ + offset(50, -100)); }

void WristSurgery::dragGlove() {
    Sprite* glove = pic(Pic::GlovePiece3);
    glove->setAnchorPoint({0.5f, 0.2f});
    glove->setPosition(touchPoint_);
    placeTip(50, -100);
    // Absolute, not laid out; the tip keeps this scale in every later step.
    pic(Pic::TipSensor)->setScale(5, 3);
    // The tip itself on the dustbin: the widened tip sensor would meet the
    // bin's mouth from far beside the bin.
    const bool wasOverBin = gloveTipOverBin_;
    gloveTipOverBin_ = inBin(pic(Pic::TipSensor)->getPosition());
    if (wasOverBin || !gloveTipOverBin_) return;
    parkHint();
    tossIntoBin(glove, P(124, 246), P(124, 290), 0.5f, 0.3f, [this, glove] {
        burstAt(pic(Pic::BinMouth)->getPosition());
        glove->runAction(sequence(delay(2), callFunc([this] {
                                      toolOUT(kEndDustbin);
                                      playSound("awesome.mp3");
                                      arrowjump(kTapPlate);
                                      toolIN(kOfferInjection);
                                  })));
    });
    playSound("item_dust 11.mp3");
    stage_ = kInjectionWaiting;
}

void WristSurgery::pickInjection() {
    if (!touched(Pic::InjectionThumb)) return;
    parkHint();
    toolOUT(kEndCarrier);
    playSound("item_pick_up.mp3");
    pic(Pic::InjectionThumb)->setVisible(false);
    Sprite* injection = pic(Pic::InjectionInHand);
    injection->setVisible(true);
    Sprite* ring = pic(Pic::TargetRing);
    ring->setVisible(true);
    ring->runAction(repeatForever(sequence(delay(0.3f), hide(), delay(0.3f), show())));
    injection->setPosition(touchPoint_);
    arrowjump(kTapInjectionRing);
    stage_ = kInjectionHeld;
}

void WristSurgery::dragInjection() {
    Sprite* injection = pic(Pic::InjectionInHand);
    injection->setPosition(touchPoint_);
    const Rect box = injection->getBoundingBox();
    if (box.containsPoint(P(394, 585)) || box.containsPoint(P(477, 667))) inject();
}

void WristSurgery::inject() {
    parkHint();
    Sprite* injection = pic(Pic::InjectionInHand);
    injection->setPosition(P(508, 721));
    stage_ = kOintmentWaiting;
    Sprite* ring = pic(Pic::TargetRing);
    ring->stopAllActions();  // it keeps the visibility it has now
    playSound("injection_levels.mp3");
    const Animation frames{{"use_injection-1_Tirsa.png", "use_injection-2_Tirsa.png", "use_injection-3_Tirsa.png"},
                           0.4f, 1};
    injection->runAction(sequence(show(), animate(frames), callFunc([this, ring] { burstAt(ring->getPosition()); }),
                                  delay(2), callFunc([this, ring] {
                                      ring->setVisible(false);
                                      playSound("wonderful-01.mp3");
                                      toolOUT(kEndInjection);
                                  }),
                                  delay(2), callFunc([this] {
                                      handoneway(kHintOntoInjury);
                                      toolIN(kOfferOintment);
                                      stage_ = kOintmentWaiting;
                                  })));
}

void WristSurgery::returnInjection() {
    parkHint();
    arrowjump(kTapPlate);
    playSound("item_gone.mp3");
    Sprite* injection = pic(Pic::InjectionInHand);
    injection->setPosition(P(146, 132));
    injection->setVisible(false);
    pic(Pic::InjectionThumb)->setVisible(true);
    Sprite* ring = pic(Pic::TargetRing);
    // Its blinking ends here, so the next pick-up starts a single loop.
    ring->stopAllActions();
    ring->setVisible(false);
    stage_ = kInjectionWaiting;
}
