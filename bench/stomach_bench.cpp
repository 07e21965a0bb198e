// Stomach surgery costs: building the scene (goal: under 1 ms) and one frame
// of the catch game with the most items in the air, every catch test running
// (goal: under 5 us a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "scenes/stomach/stomach_surgery.h"
#include "bench/scene_build.h"
#include "tests/scenes/stomach/stomach_play.h"

namespace {

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildStomachScene(benchmark::State& state) {
    stomachtest::StomachPlay play;  // a launched engine with the catalog read
    benchsupport::measureSceneBuilds(state, &StomachSurgery::createScene);
}
BENCHMARK(BM_BuildStomachScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_CatchGameFrame(benchmark::State& state) {
    stomachtest::StomachPlay play;
    play.playWalkthroughUntil("# the robot brings the magnet");
    play.play("drag @robot_1_tirsa.png @cutStomach_tirsa.png\nwait 2.5\ntap @magnet_use_tirsa.png\n"
              "down 384 300\nwait 4");
    // The magnet steered out of reach: every item is tested, none is caught,
    // and the game goes on with three or four items falling.
    // Frames go straight to the director, with no trace kept: the scene's own
    // cost, not the driver's.
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);
    const eng::Vec2 away = director->getOpenGLView()->designToView({-2000, 300});
    for (auto _ : state) {
        director->queueTouchMoved(away);
        director->mainLoop();
    }
    state.counters["items_falling"] = static_cast<double>(play.surgery()->fallingItems().size());
}
BENCHMARK(BM_CatchGameFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
