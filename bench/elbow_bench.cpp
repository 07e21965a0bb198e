// Elbow surgery costs: building the scene (about 130 pictures, two particle
// systems, the meter, the popup layer and its labels, nineteen endless drips;
// goal: under 1 ms) and one frame of its busiest moment, the napkin moved over
// the dripping drops: every drop's box tested, the touched ones lowered and
// the towel sound's gate asked, with all nineteen drips and the hint running
// (goal: under 5 us a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/scene_build.h"
#include "engine/director.h"
#include "scenes/elbow/elbow_surgery.h"
#include "tests/scenes/elbow/elbow_play.h"

namespace {

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildElbowScene(benchmark::State& state) {
    elbowtest::ElbowPlay game;  // a launched engine with the catalog read
    benchsupport::measureSceneBuilds(state, &VelmoArm::createScene);
}
BENCHMARK(BM_BuildElbowScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_NapkinOverDropsFrame(benchmark::State& state) {
    elbowtest::ElbowPlay game;
    game.reachArrived("napkin");
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);  // the scene's own cost, not the driver's
    VelmoArm* scene = game.surgery();
    game.down(game.at("nepkin_paneltirsa.png"));
    // The drops drip in step: the napkin lies on a cluster of them except in
    // the short stretch of each drip where a touch would wipe them, so the
    // step never ends and every frame tests all nineteen.
    const eng::Node* drop = scene->picture(elbow::Pic::Drop1);
    const eng::Vec2 cluster = director->getOpenGLView()->designToView({360, 600});
    const eng::Vec2 away = director->getOpenGLView()->designToView({650, 150});
    int i = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(i++) * 0.2f;
        const eng::Vec2 wobble(6 * std::cos(a), 6 * std::sin(a));
        director->queueTouchMoved((drop->getOpacity() > 24 ? cluster : away) + wobble);
        director->mainLoop();
    }
    if (scene->stage() != elbow::kNapkinHeld) state.SkipWithError("the napkin step ended");
    state.counters["drops_wiped"] = scene->stepCount();
}
BENCHMARK(BM_NapkinOverDropsFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
