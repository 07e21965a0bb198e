// Engine frame costs: a frame of a small busy scene, the cost of one running
// action beside a plain loop of virtual interpolations, building a scene from
// the picture catalog, and a count of allocations in steady-state frames.
#include "clinic_paths.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "bench/plain_loops.h"

// --- allocation counter -----------------------------------------------------------------
// Every plain operator new in this program passes through here.

namespace {
std::atomic<long long> gAllocations{0};

// Out of line so that the compiler does not pair an inlined free() with new.
[[gnu::noinline]] void* allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

using namespace eng;

constexpr float kDt = static_cast<float>(Director::kFrameSeconds);

// On a shared machine the fastest repetition is the best estimate of the cost.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Picture names from the project's catalog files (pictures.tsv, pictures-*.tsv).
std::vector<std::string> cataloguedPictures() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CLINIC_ASSETS_DIR, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pictures", 0) == 0 && entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const auto& f : files) {
        std::ifstream in(f);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            names.push_back(line.substr(0, line.find('\t')));
        }
    }
    return names;
}

// A fresh director on the design resolution with the project's catalog; when
// the catalog is empty, made-up entries stand in.
const std::vector<std::string>& freshEngine() {
    static const std::vector<std::string> pictures = [] {
        auto names = cataloguedPictures();
        if (names.empty())
            for (int i = 0; i < 100; ++i) names.push_back("bench" + std::to_string(i) + ".png");
        return names;
    }();
    Director::resetInstance();
    Director* d = Director::getInstance();
    d->setOpenGLView(std::make_shared<View>("bench", Size(768, 1024)));
    d->getOpenGLView()->setDesignResolution(Size(768, 1024), ResolutionPolicy::ExactFit);
    d->assets().load(CLINIC_ASSETS_DIR);
    for (const auto& p : pictures)
        if (!d->assets().lookup(p)) d->assets().addEntry(p, Size(64, 64));
    return pictures;
}

// A scene of 100 sprites on a layer; returns the layer.
Layer* buildScene(const std::vector<std::string>& pictures, std::shared_ptr<Scene>& scene) {
    scene = Scene::create();
    auto layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 100; ++i) {
        auto sprite = Sprite::create(pictures[static_cast<size_t>(i) % pictures.size()]);
        sprite->setPosition(static_cast<float>(i % 10) * 70 + 40, static_cast<float>(i / 10) * 90 + 60);
        layer->addChild(sprite, i % 3);
    }
    return layer.get();
}

// 30 of the sprites run the kinds of actions the game runs, and the layer
// keeps two timers.
void startBusyWork(Layer* layer) {
    const auto& children = layer->getChildren();
    for (int i = 0; i < 30; ++i) {
        Node* n = children[static_cast<size_t>(i) * 3].get();
        switch (i % 5) {
            case 0: n->runAction(repeatForever(sequence(moveBy(0.5f, {20, 0}), moveBy(0.5f, {-20, 0})))); break;
            case 1: n->runAction(repeatForever(rotateBy(1, 90))); break;
            case 2: n->runAction(repeatForever(sequence(fadeTo(0.3f, 60), fadeTo(0.3f, 255)))); break;
            case 3: n->runAction(repeatForever(jumpBy(0.8f, {0, 0}, 20, 2))); break;
            default:
                n->runAction(repeatForever(sequence(easeBackOut(scaleTo(0.4f, 1.2f)), scaleTo(0.4f, 1),
                                                    callFunc([n] { n->setTag(n->getTag() + 1); }))));
        }
    }
    layer->schedule([layer] { layer->setTag(layer->getTag() + 1); }, 0.1f, "tick");
    layer->schedule([layer] { layer->setLocalZOrder(0); }, 0, "every frame");
}

void BM_FrameOf100SpritesWith30Actions(benchmark::State& state) {
    const auto& pictures = freshEngine();
    std::shared_ptr<Scene> scene;
    startBusyWork(buildScene(pictures, scene));
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    for (int i = 0; i < 10; ++i) d->mainLoop();
    for (auto _ : state) d->mainLoop();
    Director::resetInstance();
}
BENCHMARK(BM_FrameOf100SpritesWith30Actions)->ComputeStatistics("min", fastest);

// A frame of N sprites, each moving to and fro; per_node is a frame's cost
// over N. With the nodes made in order or in a shuffled order of their
// actions (state.range(1) = 1), which tells the cost of the work from the cost
// of reaching memory spread over the heap.
void BM_FrameOfManyMovingSprites(benchmark::State& state) {
    const auto& pictures = freshEngine();
    const auto count = static_cast<size_t>(state.range(0));
    auto scene = Scene::create();
    auto layer = Layer::create();
    scene->addChild(layer);
    std::vector<Node*> sprites;
    for (size_t i = 0; i < count; ++i) {
        auto sprite = Sprite::create(pictures[i % pictures.size()]);
        sprite->setPosition(static_cast<float>(i % 700), static_cast<float>(i % 1000));
        layer->addChild(sprite);
        sprites.push_back(sprite.get());
    }
    if (state.range(1)) {
        uint32_t seed = 12345;
        for (size_t i = sprites.size(); i > 1; --i) {
            seed = seed * 1664525u + 1013904223u;
            std::swap(sprites[i - 1], sprites[seed % i]);
        }
    }
    for (Node* n : sprites) n->runAction(repeatForever(sequence(moveBy(0.5f, {20, 0}), moveBy(0.5f, {-20, 0}))));
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    for (int i = 0; i < 3; ++i) d->mainLoop();
    for (auto _ : state) d->mainLoop();
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    sprites.clear();
    layer = nullptr;
    scene = nullptr;
    Director::resetInstance();
}
BENCHMARK(BM_FrameOfManyMovingSprites)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

// --- one action a frame ---------------------------------------------------------------------

constexpr int kActions = 10000;

// The three kinds, long enough never to end while measured.
ActionPtr mixedAction(int i) {
    switch (i % 3) {
        case 0: return moveTo(1000, {500, 700});
        case 1: return fadeTo(1000, 10);
        default: return sequence(moveBy(500, {100, 0}), fadeTo(500, 0));
    }
}

// Times one step of the action manager a repetition, its cost given per
// action or chain (perWhat), then lets the nodes and the engine go.
void timeActionFrames(benchmark::State& state, std::vector<NodePtr>& nodes, const char* perWhat) {
    ActionManager& actions = Director::getInstance()->actions();
    for (auto _ : state) actions.update(kDt);
    state.counters[perWhat] = benchmark::Counter(
        kActions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    nodes.clear();
    Director::resetInstance();
}

void BM_RunningActionPerFrame(benchmark::State& state) {
    freshEngine();
    std::vector<NodePtr> nodes;
    for (int i = 0; i < kActions; ++i) {
        nodes.push_back(Node::create());
        nodes.back()->runAction(mixedAction(i));
    }
    Director::getInstance()->actions().update(kDt);
    timeActionFrames(state, nodes, "per_action");
}
BENCHMARK(BM_RunningActionPerFrame)->ComputeStatistics("min", fastest);

// The elbow's drip: a repeat of a sequence of a spawn, a wait and a call-back,
// three levels above its leaves. Staggered so that rounds end on many frames.
void BM_RepeatingDripPerFrame(benchmark::State& state) {
    freshEngine();
    std::vector<NodePtr> nodes;
    for (int i = 0; i < kActions; ++i) {
        nodes.push_back(Node::create());
        Node* drop = nodes.back().get();
        drop->setPosition(static_cast<float>(i % 100), 300);
        drop->runAction(sequence(delay(static_cast<float>(i % 78) / 60),
                                 repeatForever(sequence(spawn(moveTo(1, {drop->getPositionX(), 200}), fadeTo(1, 0)),
                                                        delay(0.3f), callFunc([drop] {
                                                            drop->setPosition(drop->getPosition() + Vec2(0, 100));
                                                            drop->setOpacity(255);
                                                        })))));
    }
    ActionManager& actions = Director::getInstance()->actions();
    for (int f = 0; f < 80; ++f) actions.update(kDt);  // every drip has started
    timeActionFrames(state, nodes, "per_chain");
}
BENCHMARK(BM_RepeatingDripPerFrame)->ComputeStatistics("min", fastest);

// The game's pulse: a repeat of two short scales. A leaf ends every 30
// frames, so one chain in 30 re-plans each frame (started on 30 frames).
void BM_PulsingChainPerFrame(benchmark::State& state) {
    freshEngine();
    std::vector<NodePtr> nodes;
    ActionManager& actions = Director::getInstance()->actions();
    for (int i = 0; i < kActions; ++i) {
        if (i % (kActions / 30) == 0) actions.update(kDt);
        nodes.push_back(Node::create());
        nodes.back()->runAction(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
    }
    actions.update(kDt);
    timeActionFrames(state, nodes, "per_chain");
}
BENCHMARK(BM_PulsingChainPerFrame)->ComputeStatistics("min", fastest);

void BM_PlainVirtualInterpolationLoop(benchmark::State& state) {
    freshEngine();
    std::vector<NodePtr> nodes;
    std::vector<std::unique_ptr<plain::Interp>> items = plain::interpolations(kActions, nodes);
    for (auto _ : state)
        for (auto& item : items) item->step(Director::kFrameSeconds);
    state.counters["per_action"] = benchmark::Counter(
        kActions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    items.clear();
    nodes.clear();
    Director::resetInstance();
}
BENCHMARK(BM_PlainVirtualInterpolationLoop)->ComputeStatistics("min", fastest);

// --- building a scene ----------------------------------------------------------------------

void BM_BuildSceneOf100CataloguedSprites(benchmark::State& state) {
    const auto& pictures = freshEngine();
    for (auto _ : state) {
        std::shared_ptr<Scene> scene;
        benchmark::DoNotOptimize(buildScene(pictures, scene));
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    Director::resetInstance();
}
BENCHMARK(BM_BuildSceneOf100CataloguedSprites)->ComputeStatistics("min", fastest);

// --- allocations in steady state --------------------------------------------------------------

// Counts operator new calls over 1000 frames of the busy scene: the whole main
// loop, and the action manager and scheduler alone.
void BM_SteadyStateAllocations(benchmark::State& state) {
    const auto& pictures = freshEngine();
    std::shared_ptr<Scene> scene;
    startBusyWork(buildScene(pictures, scene));
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    for (int i = 0; i < 60; ++i) d->mainLoop();  // every repeat has started its rounds
    long long mainLoop = 0, services = 0;
    for (auto _ : state) {
        long long before = gAllocations.load();
        for (int i = 0; i < 1000; ++i) d->mainLoop();
        mainLoop = gAllocations.load() - before;
        before = gAllocations.load();
        for (int i = 0; i < 1000; ++i) {
            d->scheduler().update(kDt);
            d->actions().update(kDt);
        }
        services = gAllocations.load() - before;
    }
    state.counters["main_loop_allocs_per_1000_frames"] = static_cast<double>(mainLoop);
    state.counters["actions_timers_allocs_per_1000_frames"] = static_cast<double>(services);
    Director::resetInstance();
}
BENCHMARK(BM_SteadyStateAllocations)->Iterations(1);

}  // namespace
