// Head surgery costs: building the scene (61 objects, listeners, timers and
// the first offer; goal: under 1 ms), and one frame of its busiest moments
// (goal: under 5 us a frame): a spray contact move (sensor test, the mist
// following, the bar and the two skins updated, the mist emitting) and a frame
// of the celebration with its confetti and the last sparkle flying.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/layout.h"
#include "bench/scene_build.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "scenes/head/head_surgery.h"
#include "tests/scenes/head/head_play.h"

namespace {

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildHeadScene(benchmark::State& state) {
    headtest::HeadPlay play;  // a launched engine with the catalog read
    benchsupport::measureSceneBuilds(state, &Head_Surgery::createScene);
}
BENCHMARK(BM_BuildHeadScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_SprayContactFrame(benchmark::State& state) {
    headtest::HeadPlay play;
    play.reachArrived("spray");
    Head_Surgery* scene = play.surgery();
    play.down(play.at("spray_use_quenor.png"));
    // Frames go straight to the director, with no trace kept: the scene's own
    // cost, not the driver's.
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);
    const eng::Vec2 onSkin = layout::point(313.5f, 667.5f) + eng::Vec2(45, 132);
    eng::Node* skin = scene->picture(head::Pic::BackSkin);
    int i = 0;
    for (auto _ : state) {
        if (skin->getOpacity() < 20) skin->setOpacity(255);  // never let the step end
        const float a = static_cast<float>(i++) * 0.2f;
        director->queueTouchMoved(director->getOpenGLView()->designToView(onSkin + eng::Vec2(std::cos(a), std::sin(a))));
        director->mainLoop();
    }
    if (scene->state().spray != head::kHeld) state.SkipWithError("the spray ended");
}
BENCHMARK(BM_SprayContactFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_CelebrationFrame(benchmark::State& state) {
    headtest::HeadPlay play;
    play.reach("next");
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);
    eng::ParticleSystem* confetti = play.surgery()->celebration();
    if (!confetti) {
        state.SkipWithError("no celebration");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) confetti->resetSystem();  // keep the confetti flying
        director->mainLoop();
    }
}
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
