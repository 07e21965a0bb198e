// Rewards of the shoulder surgery: a praise clip drawn with arc4random, the
// success burst with its sparkle sound, and the celebration that brings the
// next button.
#include <array>

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "scenes/shoulder/shoulder_surgery.h"

using namespace shoulder;
using namespace eng;

namespace {

constexpr std::array<const char*, 5> kPraise = {"great.mp3", "awesome.mp3", "excellent.mp3", "perfect.mp3",
                                                "welldone.mp3"};

void play(const char* file) { Director::getInstance()->audio().playEffect(file); }

}  // namespace

void Shoulder_Surgery::appreciationSound(float) { play(kPraise[eng::arc4random() % kPraise.size()]); }

void Shoulder_Surgery::genralParticle(Vec2 at, float) {
    auto burst = ParticleSystem::create("small_stars.plist");
    burstParticle_ = burst.get();
    burst->setPosition(at);
    burst->setScale(0.5f * layout::factorX(), 0.5f * layout::factorY());
    addChild(burst);
    play("Qev_Full_Screen.mp3");
}

void Shoulder_Surgery::viewCompleteParticle(float) {
    auto snow = ParticleSystem::create("full_screen_1_snow.plist");
    celebrationParticle_ = snow.get();
    snow->setPosition(layout::point(384, 512));
    snow->setScale(layout::scale(1));
    addChild(snow);
    play("cheer.mp3");
    node(Pic::NextButton)->runAction(moveTo(1, layout::point(86, 946)));
}
