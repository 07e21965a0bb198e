// Costs of the arm surgery: building the whole scene (105 pictures and three
// meters, listeners and the banner poll), and one frame of its busiest
// moments: the glove stitches sewing themselves (the 31-leg path, eight
// stitch sequences, the carrier's frames and the blinking hints) and a frame
// of the celebration with its confetti flying.
#include <benchmark/benchmark.h>

#include "bench/scene_build.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "tests/scenes/arm/arm_play.h"

namespace {

void BM_BuildArmScene(benchmark::State& state) {
    armtest::ArmPlay game;  // a launched engine with the project's catalog
    benchsupport::measureSceneBuilds(state, &Armsurgery::createScene);
}
BENCHMARK(BM_BuildArmScene)->Unit(benchmark::kMicrosecond);

// The sewing lasts 9.5 s (570 frames): the iterations stay inside it.
void BM_GloveSewingFrame(benchmark::State& state) {
    armtest::ArmPlay game;
    game.reachArrived("glove stitches");
    game.finish("glove stitches");  // the tool has touched the seam and sews on its own
    eng::Director::getInstance()->setTraceSink(nullptr);
    for (auto _ : state) game.frames(1);
}
BENCHMARK(BM_GloveSewingFrame)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_CelebrationFrame(benchmark::State& state) {
    armtest::ArmPlay game;
    game.reach("next");  // the last tap is made, the celebration has begun
    eng::Director::getInstance()->setTraceSink(nullptr);
    eng::ParticleSystem* confetti = game.surgery()->celebrationParticle();
    if (!confetti) {
        state.SkipWithError("no celebration");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 90 == 0) confetti->resetSystem();  // keep the confetti flying
        game.frames(1);
    }
}
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
