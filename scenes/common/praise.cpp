/*
 * Combines particle bursts with sounds; both rewards go through addBurst, and a null sound is
 * skipped while the burst still appears.
 */
#include "scenes/common/praise.h"

#include "engine/director.h"
#include "engine/random.h"

namespace surgery {
namespace {

void play(const char* sound) {
    if (sound) eng::Director::getInstance()->audio().playEffect(sound);
}

}  // namespace

const std::array<const char*, 11> kPraiseClips = {
    "you_have_got_skills.mp3", "excellent.mp3", "beautiful.mp3", "wonderful.mp3",
    "great.mp3",               "fantastic.mp3", "welldone.mp3",  "amazing.mp3",
    "you_are_very_telented.mp3", "awesome.mp3", "perfect.mp3",
};

eng::ParticleSystem* addBurst(eng::Node* view, const Burst& burst) {
    auto system = eng::ParticleSystem::create(burst.particles);
    system->setPosition(burst.at.laidOut());
    system->setScale(layout::scale(burst.scale));
    view->addChild(system, burst.z);
    // The raw pointer stays usable because view now holds the system as its child.
    return system.get();
}

// The 11 must match the array's size; a draw of 25 gives 25 % 11 = 3, the clip wonderful.mp3.
void playRandomPraise() { play(kPraiseClips[static_cast<size_t>(eng::crand() % 11)]); }

void successBurstWithPraise(eng::Node* view, const Burst& burst) {
    play(burst.sound);
    addBurst(view, burst);
    playRandomPraise();
}

void celebrate(eng::Node* view, const Burst& burst) {
    addBurst(view, burst);
    play(burst.sound);
}

}  // namespace surgery
