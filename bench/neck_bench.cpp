// Costs of the neck surgery: building the whole scene (143 pictures, bar
// meters and labels, eleven endless particle systems, 37 preloads, listeners
// and the first timer), and one frame of its busiest moment: the cotton bud
// rubbed over a wound, every move testing both wounds and fading one, with
// the eleven systems and the first finished wound's burst all emitting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/scene_build.h"
#include "engine/director.h"
#include "engine/view.h"
#include "tests/scenes/neck/neck_play.h"

namespace {

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildNeckScene(benchmark::State& state) {
    necktest::NeckPlay game;  // a launched engine with the project's catalog
    benchsupport::measureSceneBuilds(state, &Neck_Surgery::createScene);
}
BENCHMARK(BM_BuildNeckScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_CottonRubFrame(benchmark::State& state) {
    necktest::NeckPlay game;
    game.reachArrived("cotton bud");
    // The first wound is finished (its burst emits from now on), then the bud
    // is held over the second one.
    game.play("rub @Neck_cotton_bud_thumb.png @Neck_cotton_injery.png#1 by @CloseSelected.png#5 for 4.5\nwait 2.8\n"
              "down @Neck_cotton_bud_thumb.png\nglide @Neck_cotton_injery.png#2 by @CloseSelected.png#5 in 0.2\n");
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);  // keep the run's memory flat
    eng::Node* liquid = game.surgery()->picture(neck::Pic::CottonLiquid2);
    eng::Node* wound = game.surgery()->picture(neck::Pic::CottonWound2);
    // Frames go straight to the director, with no trace kept: the scene's own
    // cost, not the driver's.
    const eng::Vec2 centre = game.session().finger();
    int i = 0;
    for (auto _ : state) {
        if (liquid->getOpacity() > 200) {  // never let the wound be finished
            liquid->setOpacity(2);
            wound->setOpacity(254);
        }
        const float a = static_cast<float>(i++) * 0.2f;
        const eng::Vec2 p = centre + eng::Vec2(12 * std::cos(a), 12 * std::sin(a));
        director->queueTouchMoved(director->getOpenGLView()->designToView(p));
        director->mainLoop();
    }
    state.counters["cotton_count"] = game.surgery()->state().cottonCount;
}
BENCHMARK(BM_CottonRubFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
