// Hand surgery costs: building the scene (goal: under 1 ms) and one frame of
// the germ close-up with all five germs on their paths and the finger down
// (goal: under 5 us a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "scenes/hand/hand_surgery.h"
#include "bench/scene_build.h"
#include "tests/scenes/hand/hand_play.h"

namespace {

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BuildHandScene(benchmark::State& state) {
    handtest::HandPlay play;  // a launched engine with the catalog read
    benchsupport::measureSceneBuilds(state, &handSurgery::createScene);
}
BENCHMARK(BM_BuildHandScene)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_GermCloseUpFrame(benchmark::State& state) {
    handtest::HandPlay play;
    play.reachArrived("germs");  // the close-up is open, five germs wander
    // Frames go straight to the director, with no trace kept: the scene's own
    // cost, not the driver's. The finger stays down beside the germs, so
    // every frame also routes a move.
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);
    const eng::Vec2 beside = director->getOpenGLView()->designToView({384, 40});
    director->queueTouchBegan(beside);
    director->mainLoop();
    for (auto _ : state) {
        director->queueTouchMoved(beside);
        director->mainLoop();
    }
    int moving = 0;
    for (int k = 1; k <= 5; ++k)
        moving += play.surgery()->picture(hand::nth(hand::Pic::Germ1, k))->getNumberOfRunningActions() > 0;
    state.counters["germs_moving"] = moving;
}
BENCHMARK(BM_GermCloseUpFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
