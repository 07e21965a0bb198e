// The arm surgery's success bursts, its spoken praise and the celebration.
// Each burst method makes a new particle system and keeps it in the member of
// its kind, so that the caller can move or rescale the burst just made;
// earlier bursts play on to their end.
#include <array>

#include "app/layout.h"
#include "engine/director.h"
#include "engine/random.h"
#include "scenes/arm/arm_surgery.h"

using namespace eng;

namespace {

constexpr float kNoScale = -1;
constexpr int kNoZ = -1;
constexpr const char* kSparkle = "Qev_Full_Screen.mp3";

// By arc4random() & 7: "perfect.mp3" twice as often as each other clip.
const std::array<const char*, 8> kPraise = {
    "awesome.mp3", "welldone.mp3",  "amazing.mp3",   "great.mp3",
    "perfect.mp3", "wonderful.mp3", "beautiful.mp3", "perfect.mp3",
};

}  // namespace

ParticleSystem* Armsurgery::burst(const char* file, ParticleSystem*& member, float scale, float duration, Vec2 at,
                                  int z, const char* sound) {
    auto system = ParticleSystem::create(file);
    member = system.get();
    if (scale != kNoScale) system->setScale(layout::scale(scale));
    system->setDuration(duration);
    system->setPosition(at);
    addChild(system, z == kNoZ ? 0 : z);
    if (sound) Director::getInstance()->audio().playEffect(sound);
    return member;
}

void Armsurgery::InjPartical() {
    burst("flower_right 3 copy 2.plist", injParticle_, 1.2f, 1, layout::point(391, 284), kNoZ, kSparkle);
}

void Armsurgery::penPartical() {
    burst("cleanParticles 7 copy 2.plist", penParticle_, kNoScale, 1, layout::point(389, 418), kNoZ, kSparkle);
}

// Kept where the injection's burst was: the cut replaces it.
void Armsurgery::cutterPartical() {
    burst("end_particle_eating 2.plist", injParticle_, kNoScale, 1, layout::point(396, 418), kNoZ, kSparkle);
}

void Armsurgery::clamPartical() {
    burst("end_tool_art 2.plist", clamParticle_, 1, 1, layout::point(396, 418), 10, kSparkle);
}

void Armsurgery::closePartical() {
    burst("end_tool_art 2.plist", closeParticle_, 1.2f, 1, layout::point(404, 444), kNoZ, nullptr);
}

void Armsurgery::newGpartical() {
    burst("end_particle_eating 2.plist", newGParticle_, 1.5f, 1, layout::point(386, 462), kNoZ, kSparkle);
}

void Armsurgery::greenPartical() {
    burst("newParticles_2_ 3.plist", greenParticle_, 1.2f, 1, layout::point(390, 440), kNoZ, kSparkle);
}

void Armsurgery::randomSound() {
    Director::getInstance()->audio().playEffect(kPraise[eng::arc4random() & 7]);
}

void Armsurgery::fullscrnpartical(float /*dt*/) {
    burst("Zumbel_Fullscreen.plist", celebrationParticle_, 1.5f, 1.5f, layout::point(407, 265), kNoZ, nullptr);
    celebrationParticle_->setGlobalZOrder(1);  // above everything of the scene
    Director::getInstance()->audio().playEffect("cheerNew.mp3");
}
