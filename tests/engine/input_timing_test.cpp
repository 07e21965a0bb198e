// What a touch handler starts keeps the frame rules of the clock: an action
// takes its first step in the frame after the touch, a timer first fires one
// whole interval after it, just as for work started between frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/action.h"
#include "engine/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using testsupport::EngineFixture;

class InputTiming : public EngineFixture {
protected:
    // Runs `start` from a touch-began delivered in the next frame; returns
    // the frame the touch arrived in.
    uint64_t startFromTouch(std::function<void(eng::Layer*)> start) {
        eng::Layer* layer = runSceneWithLayer();
        auto listener = eng::TouchListener::create();
        listener->onTouchBegan = [layer, start](const eng::Touch&) {
            start(layer);
            return true;
        };
        layer->addTouchListener(listener);
        director()->queueTouchBegan({100, 100});
        advance(1);
        return director()->frame();
    }
    // Frames at which fn ran, recorded by the returned call-back.
    std::vector<uint64_t> ranAt;
    std::function<void()> record() {
        return [this] { ranAt.push_back(director()->frame()); };
    }
};

TEST_F(InputTiming, CallBackAtTheHeadOfAnActionRunsInTheNextFrame) {
    const uint64_t touched = startFromTouch([this](eng::Layer* l) { l->runAction(eng::callFunc(record())); });
    advance(2);
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_EQ(ranAt[0], touched + 1);
}

TEST_F(InputTiming, OneSecondActionEndsSixtyFramesAfterTheTouch) {
    const uint64_t touched = startFromTouch(
        [this](eng::Layer* l) { l->runAction(eng::sequence(eng::delay(1), eng::callFunc(record()))); });
    advance(70);
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_EQ(ranAt[0], touched + 60);
}

TEST_F(InputTiming, TimerFromATouchFiresOneIntervalLater) {
    const uint64_t touched = startFromTouch([this](eng::Layer* l) { l->schedule(record(), 0.1f, "tick"); });
    advance(19);
    ASSERT_EQ(ranAt.size(), 3u);
    EXPECT_EQ(ranAt[0], touched + 6);
    EXPECT_EQ(ranAt[1], touched + 12);
    EXPECT_EQ(ranAt[2], touched + 18);
}

TEST_F(InputTiming, WorkStartedBetweenFramesKeepsTheSameRule) {
    eng::Layer* layer = runSceneWithLayer();
    const uint64_t now = director()->frame();
    layer->runAction(eng::sequence(eng::delay(1), eng::callFunc(record())));
    layer->scheduleOnce(record(), 1, "once");
    advance(70);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[0], now + 60);
    EXPECT_EQ(ranAt[1], now + 60);
}

}  // namespace
