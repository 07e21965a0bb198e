// Rewards: the success burst after a finished piece (sparkle sound, a new
// particle system, a spoken praise clip drawn with rand()), and the celebration
// at the end of a surgery. Every burst is a new child of the view that stays
// until the scene goes.
#pragma once

#include <array>

#include "engine/node.h"
#include "engine/particles.h"
#include "scenes/common/place.h"

namespace surgery {

struct Burst {
    const char* particles;
    Place at{384, 512};
    float scale = 1;              // times the layout scale
    const char* sound = nullptr;  // nullptr: silent
    int z = 0;
};

// The eleven praise clips, by rand() % 11.
extern const std::array<const char*, 11> kPraiseClips;

// Adds a new particle system from burst.particles to view; returns it.
eng::ParticleSystem* addBurst(eng::Node* view, const Burst& burst);
// Plays kPraiseClips[rand() % 11].
void playRandomPraise();
// Sound, then the burst, then a random praise clip.
void successBurstWithPraise(eng::Node* view, const Burst& burst);
// The burst, then its sound (the cheer).
void celebrate(eng::Node* view, const Burst& burst);

}  // namespace surgery
