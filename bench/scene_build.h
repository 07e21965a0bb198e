// Building a scene again and again, as a scene-build benchmark measures it:
// each build is timed alone, and the released scene's timers and actions are
// swept by a frame outside the timing (with no frames between builds they
// would pile up, and every release would walk them all).
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/director.h"
#include "engine/node.h"

namespace benchsupport {

template <class Factory>
void measureSceneBuilds(benchmark::State& state, Factory create) {
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);
    for (auto _ : state) {
        std::shared_ptr<eng::Scene> scene = create();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        director->mainLoop();
        state.ResumeTiming();
    }
}

}  // namespace benchsupport
