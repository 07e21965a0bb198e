// Steady frames allocate nothing: a scene with sprites, actions, timers, a
// particle system and a touch listener runs hundreds of frames without one
// operator new, also while a finger moves, sparks restart or a z changes.
// Counting replaces the global operator new of this test program; sanitizer
// builds keep their own allocator and skip the count.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "tests/support/engine_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define CLINIC_COUNTS_ALLOCATIONS 0
#else
#define CLINIC_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<long long> gNewCalls{0};
}  // namespace

#if CLINIC_COUNTS_ALLOCATIONS
namespace {
// Out of line so that the compiler cannot pair an inlined free() with new.
[[gnu::noinline]] void* countedAllocate(std::size_t size) {
    gNewCalls.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void countedRelease(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) { return countedAllocate(size); }
void* operator new[](std::size_t size) { return countedAllocate(size); }
void operator delete(void* p) noexcept { countedRelease(p); }
void operator delete[](void* p) noexcept { countedRelease(p); }
void operator delete(void* p, std::size_t) noexcept { countedRelease(p); }
void operator delete[](void* p, std::size_t) noexcept { countedRelease(p); }
#endif

namespace {

constexpr int kWarmUpFrames = 120;  // every repeat has gone round, buffers are grown
constexpr int kCountedFrames = 600;

const char* const kSparks =
    "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
    "<key>maxParticles</key><real>40</real>\n"
    "<key>particleLifespan</key><real>0.5</real>\n"
    "<key>gravityy</key><real>-100</real>\n"
    "</dict></plist>\n";

// What the busy scene holds that the rows poke at.
struct Busy {
    eng::Layer* layer = nullptr;
    eng::ParticleSystem* sparks = nullptr;
    eng::Node* carried = nullptr;
    eng::Node* restless = nullptr;
    int frame = 0, moves = 0, ticks = 0;
};

struct SteadyCase {
    const char* name;
    bool withSink;
    std::function<void(Busy&)> beforeFrame;  // what the row adds to every frame
    bool fingerMoves;
};

// Failures name the row rather than its bytes.
void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

void moveFinger(Busy& b) {
    const float a = static_cast<float>(b.frame) * 0.2f;
    eng::Director::getInstance()->queueTouchMoved({400 + 12 * std::cos(a), 500 + 12 * std::sin(a)});
}

const SteadyCase kSteadyCases[] = {
    {"SceneRunningWithATraceSink", true, nullptr, false},
    {"SceneRunningWithoutASink", false, nullptr, false},
    {"FingerMovingEveryFrame", false, moveFinger, true},
    {"SparksRestartedEveryFrame", false, [](Busy& b) { b.sparks->resetSystem(); }, false},
    {"ZOrderChangingEveryFrame", true, [](Busy& b) { b.restless->setLocalZOrder(b.frame % 3 - 1); }, false},
};

class FrameAllocTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<SteadyCase> {
protected:
    void build() {
        busy.layer = runSceneWithLayer();
        for (int i = 0; i < 40; ++i) {
            auto sprite = eng::Sprite::create(i % 2 ? "box100.png" : "small40.png");
            sprite->setPosition(static_cast<float>(i % 8) * 90 + 40, static_cast<float>(i / 8) * 150 + 60);
            busy.layer->addChild(sprite, i % 3 - 1);
        }
        const auto& sprites = busy.layer->getChildren();
        busy.carried = sprites[0].get();
        busy.restless = sprites[5].get();
        for (size_t i = 1; i < sprites.size(); i += 4) {
            eng::Node* n = sprites[i].get();
            n->runAction(eng::repeatForever(eng::sequence(eng::moveBy(0.3f, {15, 0}), eng::fadeTo(0.2f, 90),
                                                          eng::moveBy(0.3f, {-15, 0}), eng::fadeTo(0.2f, 255),
                                                          eng::callFunc([n] { n->setTag(n->getTag() + 1); }))));
            sprites[i + 1]->runAction(eng::repeatForever(eng::easeBackOut(eng::rotateBy(0.4f, 45))));
        }
        busy.layer->schedule([this] { ++busy.ticks; }, 0.1f, "tick");
        busy.layer->schedule([this] { ++busy.ticks; }, 0, "every frame");

        testsupport::writeFile(director()->assets().fullPath("frame-alloc.plist"), kSparks);
        auto sparks = eng::ParticleSystem::create("frame-alloc.plist");
        sparks->setPosition(384, 512);
        busy.sparks = sparks.get();
        busy.layer->addChild(sparks, 2);

        auto listener = eng::TouchListener::create();
        listener->swallowTouches = true;
        listener->onTouchBegan = [](const eng::Touch&) { return true; };
        listener->onTouchMoved = [this](const eng::Touch& t) {
            busy.carried->setPosition(t.getLocation());
            ++busy.moves;
        };
        busy.layer->addTouchListener(listener);
    }

    // operator new calls over the counted frames, after the warm-up.
    long long allocationsOver(const SteadyCase& c) {
        director()->setTraceSink(c.withSink ? &sink : nullptr);
        director()->queueTouchBegan({400, 500});
        auto frame = [&] {
            ++busy.frame;
            if (c.beforeFrame) c.beforeFrame(busy);
            director()->mainLoop();
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        const long long before = gNewCalls.load();
        for (int i = 0; i < kCountedFrames; ++i) frame();
        return gNewCalls.load() - before;
    }

    Busy busy;
};

TEST_P(FrameAllocTest, SteadyFramesAllocateNothing) {
    if (!CLINIC_COUNTS_ALLOCATIONS) {
        GTEST_SKIP() << "the sanitizer's allocator is not counted";
    }
    const SteadyCase& c = GetParam();
    build();
    EXPECT_EQ(allocationsOver(c), 0);
    // The frames did their work: timers ticked, the listener saw the moves.
    EXPECT_GT(busy.ticks, kCountedFrames);
    if (c.fingerMoves) {
        EXPECT_EQ(busy.moves, kWarmUpFrames + kCountedFrames);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameAllocTest, ::testing::ValuesIn(kSteadyCases),
                         [](const ::testing::TestParamInfo<SteadyCase>& row) { return std::string(row.param.name); });

}  // namespace
