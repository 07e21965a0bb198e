// Drawing cost of the desktop backend, offscreen with the software renderer:
// one frame of the busiest scene against a plain SDL loop drawing the same
// number of textures of the same sizes; and resident memory over ten
// simulated minutes of monkey play with every frame drawn.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_window.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/sim.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

constexpr int kWidth = 768, kHeight = 1024;

// Owns a software surface and the renderer that draws into it. The members initialise in
// declaration order, so surface must stay declared before renderer, whose initialiser uses it.
struct Offscreen {
    explicit Offscreen(int w = kWidth, int h = kHeight)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    ~Offscreen() {
        // The renderer goes first because it draws into the surface's pixels.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The static local runs initVideo once per process. Later calls get the same answer, so a failed
// start makes each benchmark that asks skip itself.
bool videoReady() {
    static const bool ready = [] {
        std::string error;
        return sdlfront::initVideo(true, error);
    }();
    return ready;
}

// The palm surgery two seconds in: the most pictures of any scene.
struct BusyScene {
    sim::Options options;
    sim::TraceWriter trace;
    // Declared last so that it is destroyed first, while the options and trace it was built from
    // are still alive.
    std::unique_ptr<sim::Session> session;
    BusyScene() {
        options.startClass = "palmSurgery";
        trace.keepEvents(false);
        session = std::make_unique<sim::Session>(options, trace);
        session->launch();
        session->startScene(options.startClass);
        // advance counts frames: 120 of them at 60 a second make two seconds.
        session->advance(120);
    }
};

void BM_DrawBusiestScene(benchmark::State& state) {
    if (!videoReady()) return state.SkipWithError("no video");
    BusyScene busy;
    Offscreen target;
    // Declared after target, so it is destroyed before the SDL renderer it draws with.
    sdlfront::SdlRenderer drawer(target.renderer);
    eng::Node* scene = eng::Director::getInstance()->getRunningScene();
    // The session is not advanced here, so each iteration draws the same frozen moment and the
    // count from the last draw stands for them all.
    for (auto _ : state) {
        drawer.draw(scene);
        benchmark::DoNotOptimize(target.surface->pixels);
    }
    state.counters["draws"] = drawer.lastDrawCalls();
}
BENCHMARK(BM_DrawBusiestScene)->Unit(benchmark::kMicrosecond);

// The same pictures as plain textures copied to the same boxes.
void BM_PlainSdlLoopSameTextures(benchmark::State& state) {
    if (!videoReady()) return state.SkipWithError("no video");
    BusyScene busy;
    Offscreen target;
    struct Item {
        SDL_Texture* texture;
        SDL_Rect box;
    };
    std::vector<Item> items;
    for (eng::Node* node : eng::drawingOrder(eng::Director::getInstance()->getRunningScene())) {
        const eng::Size s = node->getContentSize();
        // Keeps only nodes that put a picture on screen. A side below 1 would be cut to 0 by the
        // integer casts below, leaving no pixels to copy.
        if (!node->isVisibleInTree() || node->pictureFile().empty() || s.width < 1 || s.height < 1) continue;
        // Opaque pixels, as the placeholders have, blended alike.
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(s.width),
                                                             static_cast<int>(s.height), 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 120, 160, 200, 255));
        SDL_Texture* t = SDL_CreateTextureFromSurface(target.renderer, pixels);
        // The texture has its own copy of the pixels, so the surface can go at once.
        SDL_FreeSurface(pixels);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const eng::Rect b = node->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, s.width, s.height));
        // Engine y grows upwards and SDL y downwards, so the box's top edge is the height less
        // maxY: a box from y 100 to 150 starts at 1024 - 150 = 874.
        items.push_back({t, SDL_Rect{static_cast<int>(b.minX()), static_cast<int>(kHeight - b.maxY()),
                                     static_cast<int>(b.size.width), static_cast<int>(b.size.height)}});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (const Item& item : items) SDL_RenderCopy(target.renderer, item.texture, nullptr, &item.box);
        benchmark::DoNotOptimize(target.surface->pixels);
    }
    state.counters["draws"] = static_cast<double>(items.size());
    // Must happen before target leaves scope, since destroying a renderer also frees its textures.
    for (const Item& item : items) SDL_DestroyTexture(item.texture);
}
BENCHMARK(BM_PlainSdlLoopSameTextures)->Unit(benchmark::kMicrosecond);

// The second field of statm is the resident size in pages, counted here as 4 KiB each: 5000 pages
// give 20000. The result is 0 if the file can't be opened or parsed.
long residentKiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

// A quarter-size window: every frame is drawn, at a cost a long run can bear.
constexpr int kSmallWidth = kWidth / 4, kSmallHeight = kHeight / 4;

// Draws every frame and samples memory once a simulated minute.
class SamplingRenderer : public eng::Renderer {
public:
    SamplingRenderer() : target_(kSmallWidth, kSmallHeight), drawer_(target_.renderer) {}
    void draw(eng::Node* scene) override {
        drawer_.draw(scene);
        // 3600 frames are one minute at 60 a second. The first sample comes at the end of minute
        // one, and a last part-minute leaves none.
        if (++frames_ % 3600 == 0) samples.push_back(residentKiB());
    }
    std::vector<long> samples;

private:
    Offscreen target_;
    sdlfront::SdlRenderer drawer_;
    long frames_ = 0;
};

void BM_MonkeyTenMinutesMemory(benchmark::State& state) {
    if (!videoReady()) return state.SkipWithError("no video");
    for (auto _ : state) {
        SamplingRenderer renderer;
        // The director is given the address of a local, so it must be cleared before the iteration
        // ends; that is done ahead of the exit status check, so a failed run clears it too.
        eng::Director::getInstance()->setRenderer(&renderer);
        sim::Options options;
        options.seed = 5;
        options.monkey = 1600;  // about ten simulated minutes
        options.keepTrace = false;
        options.screenWidth = kSmallWidth;
        options.screenHeight = kSmallHeight;
        const sim::Result result = sim::run(options, "");
        eng::Director::getInstance()->setRenderer(nullptr);
        if (result.exitStatus != 0) state.SkipWithError(result.message.c_str());
        if (renderer.samples.size() >= 2) {
            state.counters["minutes"] = static_cast<double>(renderer.samples.size());
            state.counters["rss_first_min_KiB"] = static_cast<double>(renderer.samples.front());
            state.counters["rss_last_min_KiB"] = static_cast<double>(renderer.samples.back());
            // Growth counts from the second sample, leaving out what the first two minutes load:
            // samples of 40000, 42000 and 42500 give 500, not 2500. With just two samples it is 0.
            state.counters["growth_KiB"] = static_cast<double>(renderer.samples.back() - renderer.samples[1]);
        }
    }
}
BENCHMARK(BM_MonkeyTenMinutesMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
