// Shoulder surgery costs: building the scene (goal: under 1 ms) and one frame
// of its busiest moments (goal: under 5 us a frame): a scissors rub move (tip
// sensor placed, box test, sound gate, meter and opacity), and a frame of the
// celebration with its snow flying over the fourteen bursts of the surgery.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "bench/scene_build.h"
#include "tests/scenes/shoulder/shoulder_play.h"

namespace {

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildShoulderScene(benchmark::State& state) {
    shouldertest::ShoulderPlay play;  // a launched engine with the catalog read
    benchsupport::measureSceneBuilds(state, &Shoulder_Surgery::createScene);
}
BENCHMARK(BM_BuildShoulderScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_ScissorsRubFrame(benchmark::State& state) {
    shouldertest::ShoulderPlay play;
    play.reachArrived("SCISSORS");
    Shoulder_Surgery* scene = play.surgery();
    play.down(play.at("jorv_sciccer_pardo.png"));
    const eng::Vec2 wound = play.at("jorv_round-indicator_pardo.png", 6);
    eng::Director::getInstance()->setTraceSink(nullptr);  // keep the run's memory flat
    eng::ProgressBar* bar = scene->meter(shoulder::Pic::ProgressFront);
    eng::Node* woundSensor = scene->picture(shoulder::Pic::WoundSensor);
    int i = 0;
    for (auto _ : state) {
        if (bar->getPercentage() > 90) {  // never let the step end
            bar->setPercentage(10);
            woundSensor->setOpacity(255);
        }
        const float a = static_cast<float>(i++) * 0.2f;
        play.move(wound + eng::Vec2(12 * std::cos(a), 12 * std::sin(a)));
    }
}
BENCHMARK(BM_ScissorsRubFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_CelebrationFrame(benchmark::State& state) {
    shouldertest::ShoulderPlay play;
    play.reach("NEXT");
    play.wait(1.2);  // the snow has started
    eng::Director::getInstance()->setTraceSink(nullptr);
    eng::ParticleSystem* snow = play.surgery()->celebration();
    if (!snow) {
        state.SkipWithError("no celebration");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) snow->resetSystem();  // keep the snow falling
        play.frames(1);
    }
}
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
