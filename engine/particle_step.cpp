#include "engine/particle_step.h"

namespace eng {

namespace {

#if defined(__GNUC__) && defined(__x86_64__)
#define CLINIC_WIDE_PARTICLES 1
#define CLINIC_INLINE __attribute__((always_inline)) inline
#else
#define CLINIC_INLINE inline
#endif

// The one loop both builds compile; count is whole blocks, so the compiler
// needs no tail.
CLINIC_INLINE size_t stepBlocks(size_t count, float dt, Vec2 pull, float* __restrict x, float* __restrict y,
                                float* __restrict vx, float* __restrict vy, float* __restrict ages,
                                const float* __restrict lives) {
    if (count % kParticleBlock != 0) __builtin_unreachable();
    unsigned died = 0;
    for (size_t i = 0; i < count; ++i) {
        const bool wasLiving = ages[i] < lives[i];
        ages[i] += dt;
        died += wasLiving & (ages[i] >= lives[i]);
        vx[i] += pull.x;
        vy[i] += pull.y;
        x[i] += vx[i] * dt;
        y[i] += vy[i] * dt;
    }
    return died;
}

CLINIC_INLINE size_t stepLanes(float* first, size_t stride, size_t count, float dt, Vec2 pull) {
    auto at = [&](ParticleLane l) { return first + static_cast<size_t>(l) * stride; };
    return stepBlocks(count, dt, pull, at(kLaneX), at(kLaneY), at(kLaneVx), at(kLaneVy), at(kLaneAge),
                      at(kLaneLife));
}

}  // namespace

size_t stepParticlesPlain(float* first, size_t stride, size_t count, float dt, Vec2 pull) {
    return stepLanes(first, stride, count, dt, pull);
}

#ifdef CLINIC_WIDE_PARTICLES
// AVX2 without FMA: a fused multiply-add would round once where the plain
// step rounds twice.
__attribute__((target("avx2"))) size_t stepParticlesWide(float* first, size_t stride, size_t count, float dt,
                                                         Vec2 pull) {
    return stepLanes(first, stride, count, dt, pull);
}

// The processor's features are read here, so that a call from a static
// initialiser is answered too; the check includes the system saving the wide
// registers.
bool wideParticleStepsSupported() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
size_t stepParticlesWide(float* first, size_t stride, size_t count, float dt, Vec2 pull) {
    return stepLanes(first, stride, count, dt, pull);
}

bool wideParticleStepsSupported() { return false; }
#endif

ParticleStep particleStep() {
    static const ParticleStep chosen = wideParticleStepsSupported() ? stepParticlesWide : stepParticlesPlain;
    return chosen;
}

}  // namespace eng
