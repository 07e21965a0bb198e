// What a window frame costs when nothing on screen changes (the level screen
// once settled: the frame is neither drawn nor presented) against one that
// changes every frame (the palm surgery's first seconds), on SDL's dummy video
// driver, unthrottled (no waiting for the wall clock).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/sdl/sdl_window.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/sim.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

void windowFrames(benchmark::State& state, const char* startClass, int settleFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdlfront::GameWindow window;
    sdlfront::WindowOptions w;
    w.unthrottled = true;
    w.screen = eng::Size(768, 1024);
    std::string error;
    if (!window.start(w, error)) return state.SkipWithError(error.c_str());
    sim::Options options;
    options.startClass = startClass;
    options.afterFrame = [&window](sim::Session& s) { return window.frame(s.ads(), {}); };
    sim::TraceWriter trace;
    trace.keepEvents(false);
    {
        sim::Session session(options, trace);
        session.launch();
        session.startScene(startClass);
        session.advance(settleFrames);
        const int drawnBefore = window.framesDrawn();
        int frames = 0;
        for (auto _ : state) {
            session.advance(1);
            ++frames;
        }
        state.counters["drawn_share"] = frames ? double(window.framesDrawn() - drawnBefore) / frames : 0;
    }
}

void BM_WindowFrameStillScreen(benchmark::State& state) { windowFrames(state, "levelScreen", 300); }
void BM_WindowFrameBusyScene(benchmark::State& state) { windowFrames(state, "palmSurgery", 60); }

BENCHMARK(BM_WindowFrameStillScreen)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_WindowFrameBusyScene)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
