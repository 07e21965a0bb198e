// Replacing the running scene releases everything the old one held: nodes,
// actions, timers and listeners. Run in the sanitizer build, the leak checker
// also sees memory that nothing counts here.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace {

struct BusyScene {
    std::shared_ptr<eng::Scene> scene;
    // Watches the layer without keeping it alive. It expires only once the layer itself is
    // destroyed, which shows that the tree below the scene went too.
    std::weak_ptr<eng::Node> probe;
};

// A scene of sprites with running actions, timers and a listener, some of
// whose call-backs capture the scene's own nodes (as the game's do).
BusyScene makeBusyScene() {
    auto scene = eng::Scene::create();
    auto layer = eng::Layer::create();
    scene->addChild(layer);
    eng::Layer* view = layer.get();
    for (int i = 0; i < 20; ++i) {
        auto sprite = eng::Sprite::create();
        sprite->setContentSize(eng::Size(10, 10));
        // The call-back holds a plain pointer because the sprite's own action owns it. A shared
        // pointer there would form a cycle and the sprite would never be freed.
        eng::Sprite* raw = sprite.get();
        layer->addChild(sprite);
        raw->runAction(eng::repeatForever(eng::sequence(eng::moveBy(0.5f, {5, 0}), eng::callFunc([raw] {
            raw->setOpacity(static_cast<uint8_t>(raw->getOpacity() - 1));
        }))));
    }
    view->schedule([view] { view->setTag(view->getTag() + 1); }, 0.1f, "tick");
    // With a delay of 100 seconds this timer is still waiting when the scene is replaced, so
    // timers that have not fired are covered too.
    view->scheduleOnce([view] { view->setVisible(false); }, 100.0f, "late");
    auto listener = eng::TouchListener::create();
    listener->onTouchBegan = [view](const eng::Touch&) { return view->isVisible(); };
    view->addTouchListener(listener);
    return {scene, layer};
}

// The director is one shared instance, so it is reset on both sides of each test; otherwise
// actions and timers from an earlier test would enter the counts.
class ReplaceRelease : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::resetInstance();
        eng::Director::getInstance()->setOpenGLView(std::make_shared<eng::View>("test", eng::Size(768, 1024)));
    }
    void TearDown() override { eng::Director::resetInstance(); }
};

TEST_F(ReplaceRelease, ThousandReplacementsLeaveNoActionsTimersOrNodesBehind) {
    auto* director = eng::Director::getInstance();
    BusyScene first = makeBusyScene();
    director->runWithScene(first.scene);
    for (int f = 0; f < 3; ++f) director->mainLoop();
    const int actionsOfOneScene = director->actions().totalRunning();
    const int timersOfOneScene = director->scheduler().timerCount();
    // Were either count zero, the comparison at the end could pass without showing any release.
    ASSERT_GT(actionsOfOneScene, 0);
    ASSERT_GT(timersOfOneScene, 0);

    std::vector<std::weak_ptr<eng::Node>> released;
    released.push_back(first.probe);
    // The test's own reference has to go, or the first scene would outlive its replacement and its
    // probe would never expire.
    first.scene.reset();
    for (int i = 0; i < 1000; ++i) {
        BusyScene next = makeBusyScene();
        director->replaceScene(next.scene);
        if (i % 100 == 0) released.push_back(next.probe);
        next.scene.reset();
        // The replacement takes effect inside the main loop; the further pass gives the new scene
        // another frame.
        director->mainLoop();
        director->mainLoop();
    }
    // Only the last scene's work remains.
    EXPECT_EQ(director->actions().totalRunning(), actionsOfOneScene);
    EXPECT_EQ(director->scheduler().timerCount(), timersOfOneScene);
    // The index counts probes, not scenes: 1 is the first replacement and 2 the one a hundred
    // later. The bound leaves out the last probe.
    for (size_t i = 0; i + 1 < released.size(); ++i) EXPECT_TRUE(released[i].expired()) << "scene " << i;
}

TEST_F(ReplaceRelease, TwoReplacementsInOneFrameReleaseTheLoserToo) {
    auto* director = eng::Director::getInstance();
    // The temporary is gone after this statement, leaving the director to keep the scene alive.
    director->runWithScene(makeBusyScene().scene);
    BusyScene loser = makeBusyScene();
    BusyScene winner = makeBusyScene();
    std::weak_ptr<eng::Node> loserProbe = loser.probe;
    // The second request overrides the first before any frame has run, so the loser never becomes
    // the running scene. With the test's reference dropped as well, nothing may still hold it
    // after one pass.
    director->replaceScene(loser.scene);
    director->replaceScene(winner.scene);
    loser.scene.reset();
    director->mainLoop();
    EXPECT_EQ(director->getRunningScene(), winner.scene.get());
    EXPECT_TRUE(loserProbe.expired());
}

}  // namespace
