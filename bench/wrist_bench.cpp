// Wrist surgery costs: building the scene (goal: under 1 ms) and one frame of
// its busiest moment, a cotton rub move inside the x-ray view: three spot
// tests, the meter, the throttled rub sound and the cotton's z raised, in a
// scene holding every burst made so far (goal: under 5 us a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/scene_build.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "scenes/wrist/wrist_surgery.h"
#include "tests/scenes/wrist/wrist_play.h"

namespace {

using wrist::Pic;

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildWristScene(benchmark::State& state) {
    wristtest::WristPlay play;  // a launched engine with the catalog read
    benchsupport::measureSceneBuilds(state, &WristSurgery::createScene);
}
BENCHMARK(BM_BuildWristScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_CottonRubFrame(benchmark::State& state) {
    wristtest::WristPlay play;
    play.reachArrived("cotton");
    play.down(play.at("cotton-panel_Tirsa.png"));
    play.play("glide @bonedust-1_Tirsa.png in 0.2\n");
    WristSurgery* scene = play.surgery();
    eng::Sprite* spot = scene->picture(Pic::DustSpot1);
    eng::ProgressBar* meter = scene->progressMeter();
    // Frames go straight to the director, with no trace kept: the scene's own
    // cost, not the driver's.
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);
    const eng::Vec2 centre = spot->getPosition();
    int i = 0;
    for (auto _ : state) {
        if (spot->getOpacity() < 20) spot->setOpacity(255);  // never let the rub end
        if (meter->getPercentage() > 90) meter->setPercentage(10);
        const float a = static_cast<float>(i++) * 0.5f;
        const eng::Vec2 at = centre + eng::Vec2(12 * std::cos(a), 12 * std::sin(a));
        director->queueTouchMoved(director->getOpenGLView()->designToView(at));
        director->mainLoop();
    }
}
BENCHMARK(BM_CottonRubFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
