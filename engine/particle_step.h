// A frame's move of particle lanes: every particle ages by dt, gains the
// pull of gravity and moves by its velocity, in whole blocks so that there is
// no tail loop. Two builds of the one loop give the same bits (adds and
// multiplies in the same order, never fused): the plain one runs on any
// x86-64, the wide one eight particles at a time where the processor allows.
#pragma once

#include <cstddef>

#include "engine/geometry.h"

namespace eng {

// Particles moved per pass; the lanes' room is a multiple of it.
constexpr size_t kParticleBlock = 8;

// The lanes a step moves: six arrays of floats, x, y, vx, vy, life and age in
// that order, each stride floats after the one before.
enum ParticleLane { kLaneX, kLaneY, kLaneVx, kLaneVy, kLaneLife, kLaneAge, kParticleLanes };

// Moves count particles (a multiple of kParticleBlock) from first (the x of
// the first of them) and returns how many of them died in this step: were
// younger than their life and now are not.
using ParticleStep = size_t (*)(float* first, size_t stride, size_t count, float dt, Vec2 pull);

size_t stepParticlesPlain(float* first, size_t stride, size_t count, float dt, Vec2 pull);
// Needs wideParticleStepsSupported(); elsewhere it is the plain step.
size_t stepParticlesWide(float* first, size_t stride, size_t count, float dt, Vec2 pull);
bool wideParticleStepsSupported();

// The step this processor runs, chosen once.
ParticleStep particleStep();

}  // namespace eng
