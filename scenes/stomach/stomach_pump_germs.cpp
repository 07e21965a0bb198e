// The two counted steps inside the scanner view: the pump sucks away three
// dirt blobs and the germ laser shoots four germs, one target per pick-up.
// A move handles at most one target: the next needs the tool picked again.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

namespace {

// Finds the first blob or germ that the tip sensor touches at full opacity, works on it, then
// gives the tool back or brings the next one. The two steps share stepCounter_, so the last hit of
// each clears it. A hit moves stage_ off its held value at once, so further moves and the release
// no longer act on the tool; a delayed call-back then sets the stage that takes the next pick-up.
constexpr Pic kBlobs[3] = {Pic::Dirt1, Pic::Dirt2, Pic::Dirt3};
constexpr Pic kBlobRings[3] = {Pic::RingDirt1, Pic::RingDirt2, Pic::RingDirt3};
constexpr Pic kGerms[4] = {Pic::Germ1, Pic::Germ2, Pic::Germ3, Pic::Germ4};
constexpr Pic kGermRings[4] = {Pic::RingGerm1, Pic::RingGerm2, Pic::RingGerm3, Pic::RingGerm4};

constexpr int kBlobCount = 3;
constexpr int kGermCount = 4;

// Hiding alone would not last: the next pick-up shows the whole run of rings again, and a parked
// ring then no longer marks the finished target.
void retireRing(Sprite* ring) {
    ring->setVisible(false);
    ring->setPosition(parkingPoint());
}

}  // namespace

void StomachSurgery::pumpHitTest() {
    for (int i = 0; i < kBlobCount; ++i) {
        if (pic(kBlobs[i])->getOpacity() == 255 && tipMeets(kBlobs[i])) {
            pumpBlob(i);
            return;  // one blob per move: the stage has moved on
        }
    }
}

void StomachSurgery::pumpBlob(int index) {
    Sprite* blob = pic(kBlobs[index]);
    Sprite* pump = pic(Pic::PumpInHand);
    parkHint();
    ++stepCounter_;
    // Opacity 254 looks the same as 255 but marks the blob as done, since pumpHitTest accepts
    // exactly 255.
    blob->setOpacity(254);
    blob->runAction(scaleTo(1, 0));
    burstAt(blob->getPosition());
    playSound("injection_levels.mp3");
    retireRing(pic(kBlobRings[index]));
    pump->setPosition(blob->getPosition() + Vec2(150, -127));
    pump->runAction(sequence(
        show(), animate(Animation{{"pump_use_1_tirsa.png", "pump_use_2_tirsa.png", "pump_use_3_tirsa.png",
                                   "pump_use_4_tirsa.png", "pump_use_1_tirsa.png"},
                                  0.2f, 1})));
    // Leaves kPumpHeld at once, so the pump stays by the blob although the finger may still drag.
    stage_ = kGermLaserWaiting;
    if (stepCounter_ == kBlobCount) {
        playSound("wonderful-01.mp3");
        // After the third blob the pump leaves at 2.5 s and the germ laser is offered at 5 s,
        // because the delays add up.
        runAction(sequence(delay(2.5f), callFunc([this] { toolOUT(kOutPump); }), delay(2.5f), callFunc([this] {
                               toolIN(kOfferGermLaser);
                               handoneway(kHintGermLaserOntoGerms);
                               stage_ = kGermLaserWaiting;
                           })));
        stepCounter_ = 0;
        return;
    }
    after(2.5f, [this, pump] {
        pump->setPosition(returnPoint());
        pump->setVisible(false);
        pic(Pic::PumpThumb)->setVisible(true);
        playSound("item_gone.mp3");
        stage_ = kPumpWaiting;
    });
}

void StomachSurgery::germLaserHitTest() {
    for (int i = 0; i < kGermCount; ++i) {
        if (pic(kGerms[i])->getOpacity() == 255 && tipMeets(kGerms[i])) {
            shootGerm(i);
            return;  // one germ per move
        }
    }
}

void StomachSurgery::shootGerm(int index) {
    Sprite* germ = pic(kGerms[index]);
    Sprite* laser = pic(Pic::GermLaserInHand);
    ++stepCounter_;
    parkHint();
    germ->setOpacity(254);
    // Read before the actions start, so the laser, the burst and the jump all use the spot where
    // the germ was hit.
    const Vec2 at = germ->getPosition();
    laser->setPosition(at + Vec2(64, -94));
    burstAt(at);
    retireRing(pic(kGermRings[index]));
    // The germ spins and hops on the spot for 0.5 s, then drops 2000 units and is hidden.
    germ->runAction(sequence(
        spawn(rotateTo(0.5f, 720), jumpTo(0.5f, at, 100, 1), callFunc([] { playSound("Geams_Kill.mp3"); })),
        moveTo(0.5f, at - Vec2(0, 2000)), hide()));
    stage_ = kInjectionWaiting;
    if (stepCounter_ == kGermCount) {
        stepCounter_ = 0;
        playSound("awesome.mp3");
        runAction(sequence(delay(1), callFunc([this] { toolOUT(kOutGermLaser); }), delay(2.5f), callFunc([this] {
                               toolIN(kOfferInjection);
                               handoneway(kHintOntoBladder);
                               stage_ = kInjectionWaiting;
                           })));
        return;
    }
    // Reached after germs 1 to 3; the fourth returned above.
    after(1.5f, [this, laser] {
        laser->setPosition(returnPoint());
        laser->setVisible(false);
        pic(Pic::GermLaserThumb)->setVisible(true);
        pic(Pic::Plate)->setVisible(true);
        playSound("item_gone.mp3");
        stage_ = kGermLaserWaiting;
    });
}
