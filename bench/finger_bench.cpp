// Costs of the finger surgery: building the whole scene (three picture
// layers, some 150 nodes, the timer popup, a particle system, listeners) and
// one frame of its busiest moment: the water bottle poured over the drops,
// every drop box-tested on each move while the thirteen drops pulse, the
// jet's particles fly and the carrier and bottle run their frame animations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/scene_build.h"
#include "engine/director.h"
#include "scenes/finger/finger_surgery.h"
#include "tests/scenes/finger/finger_play.h"

namespace {

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildFingerScene(benchmark::State& state) {
    fingertest::FingerPlay game;  // a launched engine with the project's catalog
    benchsupport::measureSceneBuilds(state, &Finger_Surgery::createScene);
}
BENCHMARK(BM_BuildFingerScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_PouringFrame(benchmark::State& state) {
    fingertest::FingerPlay game;
    const std::string water = game.walkthroughStep("water");
    game.reach("water");
    // Five groups poured; the bottle then circles over drops that are full,
    // so every move tests all thirteen and the step never ends.
    game.play(water.substr(0, water.find("rub @jorv_water_1_pardo.png @jorv_drop_pardo.png#10")));
    game.play("down @jorv_water_1_pardo.png\nglide @jorv_drop_pardo.png#7 by @jorv_Red_injury_pardo.png#3 in 0.3\n");
    if (game.surgery()->stage() != finger::kWaterHeld) {
        state.SkipWithError("the bottle is not held");
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);  // the scene's own cost, not the trace's
    const eng::Vec2 centre = game.session().finger();
    int i = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(i++) * 0.2f;
        game.move(centre + eng::Vec2(12 * std::cos(a), 12 * std::sin(a)));
    }
    state.counters["stage"] = game.surgery()->stage();
}
BENCHMARK(BM_PouringFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
