// A frame of particle lanes with the plain and the wide step (the wide one
// where the processor has it), beside the plain loop over structs, at the
// sizes scenes use (a few dozen) and at the most a system may hold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/plain_loops.h"
#include "engine/particles.h"

namespace {

constexpr float kDt = 1.0f / 60;

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// A cost, so that the "min" row is one repetition's: seconds a particle.
void reportPerParticle(benchmark::State& state, int count) {
    state.counters["per_particle"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Particles that never die, so every frame moves them all.
eng::Particle longLived(int i) {
    eng::Particle p;
    p.life = 1e9f;
    p.pos = {static_cast<float>(i % 17), static_cast<float>(i % 5)};
    p.velocity = {static_cast<float>(i % 7) - 3, 40.0f};
    return p;
}

void runLanes(benchmark::State& state, eng::ParticleStep step) {
    const int count = static_cast<int>(state.range(0));
    eng::ParticleLanes lanes(step);
    lanes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) lanes.push(longLived(i));
    for (auto _ : state) {
        lanes.advance(kDt, eng::Vec2(0, -100) * kDt);
        benchmark::ClobberMemory();
    }
    reportPerParticle(state, count);
}

void BM_ParticleLanesPlainStep(benchmark::State& state) { runLanes(state, eng::stepParticlesPlain); }

void BM_ParticleLanesWideStep(benchmark::State& state) {
    if (!eng::wideParticleStepsSupported()) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    runLanes(state, eng::stepParticlesWide);
}

void BM_ParticleStructsPlainLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<eng::Particle> particles;
    for (int i = 0; i < count; ++i) particles.push_back(longLived(i));
    for (auto _ : state) {
        plain::advanceParticles(particles, kDt, eng::Vec2(0, -100) * kDt);
        benchmark::ClobberMemory();
    }
    reportPerParticle(state, count);
}

}  // namespace

BENCHMARK(BM_ParticleLanesPlainStep)->Arg(16)->Arg(60)->Arg(2000)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ParticleLanesWideStep)->Arg(16)->Arg(60)->Arg(2000)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ParticleStructsPlainLoop)->Arg(16)->Arg(60)->Arg(2000)->ComputeStatistics("min", fastest);
