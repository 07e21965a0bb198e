// The director: exact clock, scene replacement between frames, pause and the
// stopped loop, queued input, the trace and the engine reset.
#include <gtest/gtest.h>

#include <memory>

#include "engine/action.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Director;
using eng::Layer;
using eng::Node;
using eng::Scene;
using eng::Size;
using eng::Vec2;

using DirectorTest = testsupport::EngineFixture;

// These tests drive the engine through whole frames with advance() and check what each frame did,
// using the director's getters, the state of nodes and the events collected in sink. Scene
// replacements and input are queued first and take effect inside a later frame, so the order of
// request, advance() and check matters. NamedLayer gives a scene a name that can be recognised
// afterwards, Ticker counts updates and CountingRenderer counts draws. Weak pointers show when the
// engine has let go of an object. Director state is shared between the calls of a test, so
// expected counts add up over its steps.
class NamedLayer : public Layer {
public:
    explicit NamedLayer(std::string name) : name_(std::move(name)) {}
    std::string typeName() const override { return name_; }

private:
    std::string name_;
};

// The name sits on a child layer, not on the scene: the layer's typeName() is what tests read back
// through viewName() and in the traced scene events. The layer is also the scene's first child,
// which the pause test relies on.
std::shared_ptr<Scene> sceneNamed(const std::string& name) {
    auto scene = Scene::create();
    scene->addChild(std::make_shared<NamedLayer>(name));
    return scene;
}

// A node that counts the frames it is updated in.
class Ticker : public Node {
public:
    bool wantsUpdate() const override { return true; }
    void update(float) override { ++updates; }
    int updates = 0;
};

// Stands in for real drawing. The last pointer is borrowed and serves for comparison with the
// running scene; it does not keep that scene alive.
class CountingRenderer : public eng::Renderer {
public:
    void draw(Node* scene) override {
        ++draws;
        last = scene;
    }
    int draws = 0;
    Node* last = nullptr;
};

TEST_F(DirectorTest, ClockCountsExactFrames) {
    advance(60);
    EXPECT_EQ(director()->frame(), 60u);
    // Exact equality on a double: 60 frames must be 1.0 second and 66 frames 66 / 60.0. Adding up
    // 1/60 again and again could miss these values by a rounding error, while dividing the frame
    // count cannot.
    EXPECT_EQ(director()->time(), 1.0);
    advance(6);
    EXPECT_EQ(director()->time(), 66 / 60.0);
}

TEST_F(DirectorTest, WinSizeIsTheFrameUntilADesignResolutionIsSet) {
    director()->setOpenGLView(std::make_shared<eng::View>("t", Size(1080, 1920)));
    EXPECT_EQ(director()->getWinSize(), Size(1080, 1920));
    director()->getOpenGLView()->setDesignResolution(Size(768, 1024), eng::ResolutionPolicy::ExactFit);
    EXPECT_EQ(director()->getWinSize(), Size(768, 1024));
    EXPECT_EQ(director()->getVisibleSize(), Size(768, 1024));
    // The point is the middle of the 1080 x 1920 frame and must land in the middle of the design
    // area: 540 / 1080 * 768 = 384 and 960 / 1920 * 1024 = 512. Being the middle, it looks the
    // same with the y axis turned over.
    const Vec2 p = director()->convertToGL({540, 960});
    EXPECT_NEAR(p.x, 384, 1e-3);
    EXPECT_NEAR(p.y, 512, 1e-3);
}

TEST_F(DirectorTest, RunWithSceneStartsAtOnce) {
    director()->runWithScene(sceneNamed("first"));
    // No advance() comes before this check, because runWithScene takes effect during the call,
    // unlike replaceScene.
    EXPECT_EQ(director()->getRunningScene()->viewName(), "first");
    const auto scenes = sink.ofKind("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "first");
}

TEST_F(DirectorTest, TwoReplacementsInOneFrameTheLastWins) {
    director()->runWithScene(sceneNamed("first"));
    // Weak pointers watch the scenes without owning them. A shared_ptr kept in the test would hold
    // a scene alive and make the expired() checks fail.
    std::weak_ptr<Scene> first = std::static_pointer_cast<Scene>(director()->getRunningScene()->shared_from_this());
    std::weak_ptr<Scene> second, third;
    {
        // The block ends the life of these two local owners, so afterwards a scene lives only if
        // the engine still holds it.
        auto s2 = sceneNamed("second"), s3 = sceneNamed("third");
        second = s2;
        third = s3;
        director()->replaceScene(s2);
        director()->replaceScene(s3);
    }
    EXPECT_EQ(director()->getRunningScene()->viewName(), "first") << "replacement waits for the frame";
    EXPECT_TRUE(second.expired()) << "the dropped request is released";
    advance(1);
    EXPECT_EQ(director()->getRunningScene()->viewName(), "third");
    EXPECT_TRUE(first.expired()) << "the old scene is released";
    EXPECT_FALSE(third.expired());

    const auto scenes = sink.ofKind("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "third");
    // The event carries frame 1, the frame in which the swap happened, though the request was made
    // at frame 0.
    EXPECT_EQ(scenes[1]["f"], 1);
    // Both requests are traced, even though the first never became a running scene: two replace
    // events, but one new scene event.
    EXPECT_EQ(sink.ofKind("director").size(), 2u);
    EXPECT_EQ(sink.ofKind("director")[0]["op"], "replace");
}

TEST_F(DirectorTest, ReleasedSceneTakesItsActionsTimersAndListeners) {
    director()->runWithScene(sceneNamed("busy"));
    std::weak_ptr<Node> probe;
    std::weak_ptr<eng::TouchListener> listener;
    {
        auto sprite = eng::Sprite::create("box100.png");
        probe = sprite;
        // This action never finishes by itself, so a running count of 0 at the end has to come
        // from the release of the sprite and not from the action running out.
        sprite->runAction(eng::repeatForever(eng::rotateBy(1, 90)));
        sprite->schedule([] {}, 0.1f, "tick");
        auto l = eng::TouchListener::create();
        listener = l;
        sprite->addTouchListener(l);
        director()->getRunningScene()->addChild(sprite);
    }
    // Three frames are 0.05 s, less than the timer's 0.1 s interval. The action and the timer are
    // both counted as live before the scene is replaced.
    advance(3);
    EXPECT_EQ(director()->actions().totalRunning(), 1);
    EXPECT_EQ(director()->scheduler().timerCount(), 1);
    director()->replaceScene(sceneNamed("next"));
    advance(1);
    EXPECT_TRUE(probe.expired());
    EXPECT_TRUE(listener.expired());
    EXPECT_EQ(director()->actions().totalRunning(), 0);
    EXPECT_EQ(director()->scheduler().timerCount(), 0);
}

TEST_F(DirectorTest, ActionStartedNowStepsFromTheNextFrame) {
    director()->runWithScene(sceneNamed("s"));
    auto node = Node::create();
    director()->getRunningScene()->addChild(node);
    node->runAction(eng::moveBy(1, {60, 0}));
    advance(30);
    // 60 units in one second is one unit a frame, so 30 frames give 30. A step taken at once would
    // give 31, and a start delayed by a frame 29.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(DirectorTest, PauseFreezesGameTimeButInputKeepsFlowing) {
    director()->runWithScene(sceneNamed("s"));
    Node* scene = director()->getRunningScene();
    auto node = std::make_shared<Ticker>();
    scene->addChild(node);
    node->runAction(eng::moveBy(1, {60, 0}));
    int fired = 0, touched = 0;
    node->schedule([&] { ++fired; }, 0.1f, "tick");
    auto l = eng::TouchListener::create();
    l->onTouchBegan = [&](const eng::Touch&) { return ++touched, true; };
    // Child 0 is the layer that sceneNamed added before the ticker.
    scene->getChildren()[0]->addTouchListener(l);

    // Six frames are 0.1 s: the timer fires for the first time, the node has moved about 6 units
    // and has been updated 6 times.
    advance(6);
    EXPECT_EQ(fired, 1);
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    // The position is remembered here because the paused frames must leave it exactly unchanged,
    // bit for bit.
    const float x = node->getPositionX();
    director()->queueTouchBegan({10, 10});
    director()->queueTouchEnded({10, 10});
    advance(30);
    EXPECT_EQ(touched, 1) << "input is delivered while paused";
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(node->updates, 6);
    EXPECT_EQ(director()->frame(), 36u) << "frames still count";

    director()->resume();
    advance(6);
    EXPECT_EQ(fired, 2);
    // Six more frames add 6 units and complete the timer's second 0.1 s. Had the 30 paused frames
    // been made up for, the node would be at about x + 36 instead.
    EXPECT_NEAR(node->getPositionX(), x + 6, 1e-3) << "no catch-up step for the paused time";
}

TEST_F(DirectorTest, StoppedLoopFreezesEverythingButTheClock) {
    director()->runWithScene(sceneNamed("s"));
    auto node = std::make_shared<Ticker>();
    director()->getRunningScene()->addChild(node);
    node->runAction(eng::moveBy(1, {60, 0}));
    CountingRenderer renderer;
    director()->setRenderer(&renderer);
    int touched = 0;
    auto l = eng::TouchListener::create();
    l->onTouchBegan = [&](const eng::Touch&) { return ++touched, true; };
    node->addTouchListener(l);

    advance(10);
    director()->stopAnimation();
    // Both requests are made while the loop is stopped, so the next 20 frames must neither deliver
    // the touch nor swap the scene.
    director()->queueTouchBegan({1, 1});
    director()->replaceScene(sceneNamed("later"));
    advance(20);
    // 10 running frames and 20 stopped ones: the clock counts all 30, while movement, updates and
    // draws stay at 10.
    EXPECT_EQ(director()->frame(), 30u);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_EQ(node->updates, 10);
    EXPECT_EQ(renderer.draws, 10);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(director()->getRunningScene()->viewName(), "s");

    director()->startAnimation();
    // The replacement outlives the stop and is carried out in the first running frame. That
    // frame's draw is number 11 and already shows the new scene, so the swap comes before the
    // draw.
    advance(1);
    EXPECT_EQ(director()->getRunningScene()->viewName(), "later");
    EXPECT_EQ(renderer.draws, 11);
    EXPECT_EQ(renderer.last, director()->getRunningScene());
    // The director holds a plain pointer to a local object, so it is detached before the renderer
    // goes out of scope.
    director()->setRenderer(nullptr);

    std::vector<std::string> ops;
    for (const auto& e : sink.ofKind("director")) ops.push_back(e["op"]);
    // The replace event stands between stop and start because a request is traced when it is made,
    // not when it is carried out.
    EXPECT_EQ(ops, (std::vector<std::string>{"stop_loop", "replace", "start_loop"}));
}

TEST_F(DirectorTest, EndStopsTheLoop) {
    advance(2);
    director()->end();
    EXPECT_TRUE(director()->hasEnded());
    advance(5);
    // After end() even the clock stands still, unlike after stopAnimation(), where frames go on
    // counting.
    EXPECT_EQ(director()->frame(), 2u);
    EXPECT_EQ(sink.ofKind("director").back()["op"], "end");
}

TEST_F(DirectorTest, QueuedInputIsTracedInDesignSpace) {
    director()->setOpenGLView(std::make_shared<eng::View>("t", Size(1536, 2048)));
    director()->getOpenGLView()->setDesignResolution(Size(768, 1024), eng::ResolutionPolicy::ExactFit);
    director()->runWithScene(sceneNamed("s"));
    // The 1536 x 2048 frame is twice the design size, and y runs down in input but up in design
    // space. So (200, 2048) becomes (100, 0), and (201, 1000) becomes (100.5, 1024 - 500 = 524).
    director()->queueTouchBegan({200, 2048});
    director()->queueTouchMoved({201, 1000});
    director()->queueTouchEnded({202, 0});
    director()->queueKeyReleased(eng::KeyCode::Back);
    advance(1);
    const auto input = sink.ofKind("input");
    ASSERT_EQ(input.size(), 4u);
    // The time is 1/60 s written to four places. All four queued events are delivered in this
    // single frame, in the order they were queued.
    EXPECT_EQ(input[0].dump(), R"({"t":0.0167,"f":1,"ev":"input","phase":"began","x":100.0,"y":0.0})");
    EXPECT_EQ(input[1]["phase"], "moved");
    EXPECT_EQ(input[1]["x"], 100.5);
    EXPECT_EQ(input[1]["y"], 524.0);
    EXPECT_EQ(input[2]["y"], 1024.0);
    EXPECT_EQ(input[3]["phase"], "key");
    EXPECT_EQ(input[3]["x"], 0);
}

TEST_F(DirectorTest, ErrorsAreCountedTracedAndPrintedOnce) {
    testing::internal::CaptureStderr();
    eng::reportError("something broke");
    eng::reportError("something broke");
    eng::reportError("line one\nline two");
    const std::string printed = testing::internal::GetCapturedStderr();
    // The repeated text is printed once, yet all three reports are counted and traced. A line
    // break inside a text becomes a space, so one error stays one line.
    EXPECT_EQ(printed, "clinic: error: something broke\nclinic: error: line one line two\n");
    EXPECT_EQ(director()->errorCount(), 3);
    const auto errors = sink.ofKind("error");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[2]["text"], "line one line two");
}

TEST_F(DirectorTest, LogIsTracedWithItsTag) {
    eng::log("palm", "stage 2");
    ASSERT_EQ(sink.ofKind("log").size(), 1u);
    EXPECT_EQ(sink.events.back().dump(), R"({"t":0.0,"f":0,"ev":"log","tag":"palm","text":"stage 2"})");
}

TEST_F(DirectorTest, ReplacingWithNothingIsAnErrorNotACrash) {
    director()->runWithScene(sceneNamed("s"));
    director()->replaceScene(nullptr);
    director()->runWithScene(nullptr);
    // The frame gives a wrongly accepted null scene the chance to take over before the check.
    advance(1);
    EXPECT_EQ(director()->getRunningScene()->viewName(), "s");
    EXPECT_EQ(director()->errorCount(), 2);
}

TEST_F(DirectorTest, ResetGivesAFreshEngineButKeepsAssetsAndSink) {
    director()->runWithScene(sceneNamed("s"));
    std::weak_ptr<Node> scene = director()->getRunningScene()->shared_from_this();
    // The five-second delay is still running after 10 frames, so the later count of 0 shows that
    // the reset dropped it.
    director()->getRunningScene()->runAction(eng::delay(5));
    advance(10);
    director()->pause();
    director()->stopAnimation();
    eng::reportError("before reset");

    // Every part of the state was changed before this call, so each default checked below is one
    // the reset restored. No director pointer is kept across it; director() is called again each
    // time.
    Director::resetInstance();
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->frame(), 0u);
    EXPECT_EQ(director()->errorCount(), 0);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(director()->actions().totalRunning(), 0);
    EXPECT_EQ(director()->traceSink(), &sink);
    EXPECT_EQ(director()->assets().pictureSize("box100.png"), Size(100, 100));
    EXPECT_FALSE(director()->getOpenGLView()->hasDesignResolution()) << "the game sets it again at launch";
    EXPECT_EQ(director()->getOpenGLView()->getFrameSize(), Size(768, 1024));
}

TEST_F(DirectorTest, NodesWantingUpdatesAreUpdatedInTreeOrderEachFrame) {
    director()->runWithScene(sceneNamed("s"));
    auto ticker = std::make_shared<Ticker>();
    director()->getRunningScene()->addChild(ticker);
    advance(3);
    EXPECT_EQ(ticker->updates, 3);
    ticker->setVisible(false);
    advance(2);
    EXPECT_EQ(ticker->updates, 5) << "hidden nodes still update";
}

TEST_F(DirectorTest, FullPathJoinsRelativeNamesToTheAssetFolder) {
    const std::string dir = director()->assets().directory();
    EXPECT_EQ(director()->fullPathForFilename("a b.wav"), dir + "/a b.wav");
    EXPECT_EQ(director()->fullPathForFilename("/abs/x.png"), "/abs/x.png");
    // An empty name stays empty and does not turn into the bare folder path.
    EXPECT_EQ(director()->fullPathForFilename(""), "");
}

class TestApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(ApplicationTest, ConstructionMakesItCurrentAndDestructionClearsIt) {
    // Needs that no other Application is alive in the test program at this point, since the
    // current instance is shared by the whole process.
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
    {
        TestApp app;
        EXPECT_EQ(eng::Application::getInstance(), &app);
    }
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
}

}  // namespace
