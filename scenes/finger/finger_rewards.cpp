// The timer popup of the cream step (a 0.1-s tick: the right digit runs 0 to
// 8 and carries into the left one, which ends the count at 6), the praise
// clips, the success burst and the celebration with the next button.
#include <array>
#include <cstdio>

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/common/praise.h"
#include "scenes/finger/finger_common.h"
#include "scenes/finger/finger_surgery.h"

using namespace finger;
using namespace eng;

namespace {

constexpr std::array<const char*, 5> kPraise = {"great.mp3", "awesome.mp3", "excellent.mp3", "perfect.mp3",
                                                 "welldone.mp3"};

Audio& audio() { return Director::getInstance()->audio(); }

}  // namespace

void Finger_Surgery::clockMove() {
    pic(Pic::ClockLayer)->runAction(scaleTo(0.5f, 1));
    // Already ticking: the pending timer is kept as it is.
    schedule([this] { digitCountMat(); }, 0.1f, "digitCountMat");
}

void Finger_Surgery::digitCountMat() {
    Node* clock = pic(Pic::Clock);
    if (clock->getOpacity() == 255) {
        clock->setOpacity(254);
        clockSoundId_ = playSound("choosing_item_2.mp3", true);
    }
    if (clockTens_ > 5) {
        if (clockEndState_ != 2) return;
        clock->setOpacity(255);
        clockUnits_ = clockTens_ = 0;
        audio().stopEffect(clockSoundId_);
        pic(Pic::ClockLabel)->setVisible(false);
        pic(Pic::ClockLayer)->setVisible(false);
        for (int k = 1; k <= 8; ++k) pic(nth(Pic::Stiching1, k))->setVisible(false);
        pic(Pic::Cream)->setVisible(false);
        pic(Pic::Cut2)->setVisible(false);
        unschedule("digitCountMat");
        unschedule("clockMove");
        stage_ = kScannerWaiting;
        offerAfter(kScannerWaiting, 1);
        audio().stopAllEffects();
        return;
    }
    const bool carry = clockUnits_ == 8;
    clockUnits_ = carry ? 0 : clockUnits_ + 1;
    if (carry) ++clockTens_;
    if (clockTens_ == 6 && clockEndState_ == 0) {
        clockEndState_ = 1;
        later(0.5f, [this] { clockEndState_ = 2; });
        pic(Pic::ClockLabel2)->setVisible(true);
        pic(Pic::ClockLabel)->setVisible(false);
        playSound("Clock Treeing.mp3");
        label(Pic::ClockLabel2)->setString("0 1 : 0 0");
    }
    char text[32];
    std::snprintf(text, sizeof text, "0 0 : %d %d", clockTens_, clockUnits_);
    label(Pic::ClockLabel)->setString(text);
    audio().resumeEffect(clockSoundId_);
}

void Finger_Surgery::appreciationSound() { playSound(kPraise[eng::arc4random() % kPraise.size()]); }

void Finger_Surgery::genralParticle(Vec2 p) {
    // p is laid out already: it is the plain part of the place.
    burstParticle_ = surgery::addBurst(this, {"small_stars.plist", surgery::Place{0, 0, p.x, p.y}});
    burstParticle_->setScale(layout::factorX() * 0.5f, layout::factorY() * 0.5f);
    playSound("Qev_Full_Screen.mp3");
}

void Finger_Surgery::viewCompletePar() {
    // The celebration's centre is not laid out.
    celebrationParticle_ = surgery::addBurst(this, {"full_screen_1_snow.plist", surgery::Place{0, 0, 384, 512}});
    playSound("cheer.mp3");
    pic(Pic::NextBtn)->runAction(moveTo(1, P(86, 946)));
}
