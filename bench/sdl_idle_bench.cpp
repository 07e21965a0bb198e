// What a window frame costs when nothing on screen changes (the level screen
// once settled: the frame is neither drawn nor presented) against drawing
// that screen every frame, as the window did, and against a scene that
// changes every frame (the palm surgery's first seconds); SDL's dummy video
// driver, unthrottled (no waiting for the wall clock).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/sdl/sdl_renderer.h"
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

// What each still frame cost while every frame was drawn: the settled level
// screen drawn into a 768 x 1024 software surface.
void BM_DrawStillScreenEveryFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    if (!sdlfront::initVideo(true, error)) return state.SkipWithError(error.c_str());
    {
        sim::Options options;
        options.startClass = "levelScreen";
        sim::TraceWriter trace;
        trace.keepEvents(false);
        sim::Session session(options, trace);
        session.launch();
        session.startScene(options.startClass);
        session.advance(300);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            sdlfront::SdlRenderer drawer(renderer);
            drawer.setAdService(session.ads());
            for (auto _ : state) {
                drawer.draw(session.scene());
                benchmark::DoNotOptimize(surface->pixels);
            }
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    sdlfront::quitVideo();
}
void BM_WindowFrameBusyScene(benchmark::State& state) { windowFrames(state, "palmSurgery", 60); }

BENCHMARK(BM_WindowFrameStillScreen)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_DrawStillScreenEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrameBusyScene)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
