// Touch and key dispatch: topmost first, claiming, swallowing, buttons, one
// touch at a time, and changes to the tree during dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Button;
using eng::Layer;
using eng::Node;
using eng::TouchListener;
using eng::TouchPhase;
using eng::Vec2;

// Feeds touches and keys straight into the director's dispatcher and checks who heard them, in
// which order. listen() and addButton() hang callbacks on nodes that append "name:phase" to log;
// tap() or single began, moved and ended calls drive the dispatch, and joined() turns the log into
// one string to compare. Two answers steer a touch: returning true from began claims its later
// phases, and swallowing keeps it from listeners further down. Later tests change the tree, the
// scene or the touch itself from inside a callback.
class TouchTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // gtest calls only the most derived SetUp, so the base's has to be called here, before a
        // scene is run.
        EngineFixture::SetUp();
        layer = runSceneWithLayer();
    }

    // A listener on node that writes "name:phase" into the log.
    std::shared_ptr<TouchListener> listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto l = TouchListener::create();
        l->swallowTouches = swallow;
        // Name and claim are copied because the callback runs long after listen() has returned.
        l->onTouchBegan = [this, name, claim](const eng::Touch&) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](const eng::Touch&) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](const eng::Touch&) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](const eng::Touch&) { log.push_back(name + ":cancelled"); };
        node->addTouchListener(l);
        return l;
    }

    Button* addButton(Node* parent, Vec2 at, const std::string& name, int z = 0) {
        auto b = Button::create("button80x40.png", "button_down90x44.png");
        b->setPosition(at);
        b->addTouchEventListener([this, name](Button*, TouchPhase phase) {
            // Indexed by the value of the phase, so the order of these names has to match the
            // order of TouchPhase.
            static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + ":" + kNames[static_cast<int>(phase)]);
        });
        parent->addChild(b, z);
        // The parent holds the button from here on; the raw pointer is good only while the button
        // stays in the tree.
        return b.get();
    }

    eng::TouchDispatcher& touches() { return director()->touches(); }
    Node* scene() { return director()->getRunningScene(); }
    void tap(Vec2 p) {
        touches().touchBegan(scene(), p, p);
        touches().touchEnded(scene(), p, p);
    }
    std::string joined() const {
        std::string out;
        for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
        return out;
    }

    // Points into the scene that SetUp() ran, so a test that runs another scene has to set it
    // again before using it.
    Layer* layer = nullptr;
    std::vector<std::string> log;
};

// The layer's listener claims without swallowing, so it shows whether a touch got past the button.
// The second tap is 200 units off on both axes, far outside the 80 by 40 picture.
TEST_F(TouchTest, ButtonSwallowsATouchInsideItsBoxOnly) {
    listen(layer, "layer", true, false);
    addButton(layer, {200, 200}, "button");
    tap({210, 205});
    EXPECT_EQ(joined(), "button:began button:ended") << "the layer below sees nothing";
    log.clear();
    tap({400, 400});
    EXPECT_EQ(joined(), "layer:began layer:ended");
}

TEST_F(TouchTest, ButtonsThatCannotBeSeenOrUsedLetTouchesThrough) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*disable)(Button&, Node& holder);
    };
    const Case cases[] = {
        {"hidden button", [](Button& b, Node&) { b.setVisible(false); }},
        {"hidden parent", [](Button&, Node& holder) { holder.setVisible(false); }},
        {"disabled button", [](Button& b, Node&) { b.setEnabled(false); }},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so that no button from the case before can take the tap.
        layer = runSceneWithLayer();
        log.clear();
        auto holder = Node::create();
        layer->addChild(holder);
        listen(layer, "layer", true, false);
        Button* b = addButton(holder.get(), {200, 200}, "button");
        c.disable(*b, *holder);
        tap({200, 200});
        EXPECT_EQ(joined(), "layer:began layer:ended") << c.name;
    }
}

// Going by the order of adding alone would give the touch to "between". The winner swallows it, so
// just one name is logged.
TEST_F(TouchTest, TopmostButtonTakesAnOverlappingTouch) {
    addButton(layer, {200, 200}, "under", 0);
    addButton(layer, {220, 200}, "over", 1);
    addButton(layer, {240, 200}, "between", 0);  // later, but lower z than "over"
    tap({220, 200});
    EXPECT_EQ(joined(), "over:began over:ended");
}

// The popup's listener does no hit test of its own, so it claims a touch anywhere, also right on
// top of the button.
TEST_F(TouchTest, PopupLayerAboveSwallowsEverything) {
    addButton(layer, {200, 200}, "button");
    auto popup = Layer::create();
    listen(popup.get(), "popup", true, true);
    scene()->addChild(popup, 100);
    tap({200, 200});
    EXPECT_EQ(joined(), "popup:began popup:ended");
}

// Two listeners on one node hear the touch in the order they were added. The one that returns
// false hears nothing after began, and its refusal does not stop the touch from going on to the
// layer below.
TEST_F(TouchTest, NonSwallowingClaimersAllGetTheTouchTopFirst) {
    auto top = Layer::create();
    scene()->addChild(top, 10);
    listen(layer, "bottom", true, false);
    listen(top.get(), "top", true, false);
    listen(top.get(), "declines", false, false);
    touches().touchBegan(scene(), {1, 1}, {1, 1});
    touches().touchMoved(scene(), {2, 2}, {2, 2});
    touches().touchEnded(scene(), {3, 3}, {3, 3});
    EXPECT_EQ(joined(), "top:began declines:began bottom:began top:moved bottom:moved top:ended bottom:ended");
}

// Both listeners swallow, so the log names just the one asked first: the layer with local z 10,
// although the other has global z 50.
TEST_F(TouchTest, GlobalZDoesNotChangeTouchOrder) {
    auto top = Layer::create();
    scene()->addChild(top, 10);
    listen(top.get(), "top", true, true);
    layer->setGlobalZOrder(50);
    listen(layer, "drawn above", true, true);
    tap({1, 1});
    EXPECT_EQ(joined(), "top:began top:ended");
}

TEST_F(TouchTest, OnlyOneTouchAtATime) {
    listen(layer, "layer", true, false);
    touches().touchMoved(scene(), {1, 1}, {1, 1});
    touches().touchEnded(scene(), {1, 1}, {1, 1});
    EXPECT_EQ(joined(), "") << "moves and ends without a touch down are ignored";
    touches().touchBegan(scene(), {1, 1}, {1, 1});
    // This began comes while a touch is down and is dropped whole: it is not logged, and it does
    // not replace the first touch, whose end still arrives.
    touches().touchBegan(scene(), {5, 5}, {5, 5});
    EXPECT_TRUE(touches().touchDown());
    touches().touchEnded(scene(), {1, 1}, {1, 1});
    EXPECT_EQ(joined(), "layer:began layer:ended") << "the second finger is ignored";
    EXPECT_FALSE(touches().touchDown());
}

// The touches are copied into seen, so each entry keeps the state of its own call. On the second
// move the previous point is (15, 25), that of the first move, while the start stays (10, 20). The
// view points have y turned over: 40 and 984 add up to 1024, as do the other two pairs.
TEST_F(TouchTest, TouchCarriesItsPreviousAndStartLocations) {
    std::vector<eng::Touch> seen;
    auto l = TouchListener::create();
    l->onTouchBegan = [&](const eng::Touch& t) {
        seen.push_back(t);
        return true;
    };
    l->onTouchMoved = [&](const eng::Touch& t) { seen.push_back(t); };
    layer->addTouchListener(l);
    touches().touchBegan(scene(), {10, 20}, {10, 1004});
    touches().touchMoved(scene(), {15, 25}, {15, 999});
    touches().touchMoved(scene(), {30, 40}, {30, 984});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].getLocation(), Vec2(30, 40));
    EXPECT_EQ(seen[2].getPreviousLocation(), Vec2(15, 25));
    EXPECT_EQ(seen[2].getStartLocation(), Vec2(10, 20));
    EXPECT_EQ(seen[2].getLocationInView(), Vec2(30, 984));
}

TEST_F(TouchTest, DisabledListenersAreSkipped) {
    auto l = listen(layer, "layer", true, false);
    // Switched off after it was added to the node, so the flag has to be read at dispatch time and
    // not when the listener is registered.
    l->enabled = false;
    tap({1, 1});
    EXPECT_EQ(joined(), "");
}

// The new layer has z 5 and so lies above the layer that is adding it. The adder declines the
// touch, so dispatch goes on, and only the rule that newcomers wait keeps "late" out of the log.
TEST_F(TouchTest, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    auto top = Layer::create();
    scene()->addChild(top, 1);
    auto l = TouchListener::create();
    l->onTouchBegan = [&](const eng::Touch&) {
        auto late = Layer::create();
        listen(late.get(), "late", true, false);
        scene()->addChild(late, 5);
        log.push_back("adder:began");
        return false;
    };
    top->addTouchListener(l);
    tap({1, 1});
    EXPECT_EQ(joined(), "adder:began");
}

// The inner block gives up its own pointer, so the scene alone keeps the lower layer. The top
// layer hears began first and destroys the lower one before its turn; a dispatcher walking raw
// pointers gathered earlier would then call into freed memory.
TEST_F(TouchTest, NodeReleasedDuringDispatchIsSkipped) {
    auto top = Layer::create();
    scene()->addChild(top, 1);
    std::weak_ptr<Node> lowerWeak;
    {
        auto lower = Layer::create();
        lowerWeak = lower;
        listen(lower.get(), "released", true, false);
        scene()->addChild(lower, 0);
    }
    auto l = TouchListener::create();
    l->onTouchBegan = [&](const eng::Touch&) {
        lowerWeak.lock()->removeFromParent();
        return false;
    };
    top->addTouchListener(l);
    tap({1, 1});
    EXPECT_TRUE(lowerWeak.expired());
    EXPECT_EQ(joined(), "");
}

// A lone claimer is told its moves without a copy of the claimers: it may
// release its own node, or run a new scene, from its move and hear no more.
TEST_F(TouchTest, ALoneClaimerMayEndItsTouchFromItsOwnMove) {
    const char* const cases[] = {"releases its node", "runs a new scene"};
    for (const std::string what : cases) {
        SCOPED_TRACE(what);
        log.clear();
        std::weak_ptr<Node> nodeWeak;
        {
            auto holder = Layer::create();
            nodeWeak = holder;
            // Replaces the logging move callback from listen(), while began, ended and cancelled
            // still log. An end or a cancel that reached the node would therefore show up in the
            // log.
            listen(holder.get(), "lone", true, true)->onTouchMoved = [&, what](const eng::Touch&) {
                log.push_back("lone:moved");
                if (what == "releases its node") nodeWeak.lock()->removeFromParent();
                else director()->runWithScene(eng::Scene::create());
            };
            scene()->addChild(holder);
        }
        Node* first = scene();
        touches().touchBegan(first, {1, 1}, {});
        touches().touchMoved(first, {2, 2}, {});
        EXPECT_TRUE(nodeWeak.expired());
        touches().touchMoved(first, {3, 3}, {});
        touches().touchEnded(first, {3, 3}, {});
        EXPECT_EQ(joined(), "lone:began lone:moved");
        // A began is ignored while another touch is down, so a touch left over from this case
        // would make the next one hear nothing.
        if (touches().touchDown()) touches().touchEnded(scene(), {3, 3}, {});
    }
}

// The callback claims the touch, yet the change of scene outweighs the claim: no touch counts as
// down afterwards, and the old layer, next in line, is not asked.
TEST_F(TouchTest, SceneRunFromATouchEndsThatTouchsDispatch) {
    listen(layer, "old scene", true, false);
    auto top = Layer::create();
    scene()->addChild(top, 1);
    auto l = TouchListener::create();
    l->onTouchBegan = [&](const eng::Touch&) {
        director()->runWithScene(eng::Scene::create());
        return true;
    };
    top->addTouchListener(l);
    touches().touchBegan(scene(), {1, 1}, {});
    EXPECT_FALSE(touches().touchDown());
    EXPECT_EQ(joined(), "") << "nothing of the old scene hears the rest of that touch";
}

// The pressed picture is 90 by 44, so the release has to bring back the size along with the
// picture. madeFrom() names the normal picture even while the other is showing.
TEST_F(TouchTest, ButtonShowsItsPressedPictureWhileHeld) {
    Button* b = addButton(layer, {200, 200}, "b");
    touches().touchBegan(scene(), {200, 200}, {});
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(b->pictureFile(), "button_down90x44.png");
    EXPECT_EQ(b->madeFrom(), "button80x40.png");
    touches().touchEnded(scene(), {200, 200}, {});
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(b->pictureFile(), "button80x40.png");
    EXPECT_EQ(b->getContentSize(), eng::Size(80, 40));
}

// Having claimed the touch, the button hears the move even far outside its box. Where the finger
// lifts decides the last phase: outside gives cancelled instead of ended.
TEST_F(TouchTest, ButtonReleasedOutsideIsCancelled) {
    addButton(layer, {200, 200}, "b");
    touches().touchBegan(scene(), {200, 200}, {});
    touches().touchMoved(scene(), {500, 500}, {});
    touches().touchEnded(scene(), {500, 500}, {});
    EXPECT_EQ(joined(), "b:began b:moved b:cancelled");
}

TEST_F(TouchTest, ButtonHitTestsInItsParentsSpace) {
    // A squeezed sub-layer: the button's box is compared in the sub-layer's space.
    auto sub = Layer::create();
    // With the anchor on the bottom edge the squeeze pulls everything down towards y 0, so the
    // button at 800 shows at 400. A tap at 800 on the screen is 1600 in the sub-layer's space,
    // which misses the box.
    sub->setAnchorPoint({0.5f, 0});
    sub->setScaleY(0.5f);
    layer->addChild(sub);
    Button* b = addButton(sub.get(), {384, 800}, "b");
    const Vec2 onScreen = b->getParent()->convertToWorldSpace(b->getPosition());
    EXPECT_FLOAT_EQ(onScreen.y, 400);
    tap({384, 800});
    EXPECT_EQ(joined(), "") << "where the button would be unsqueezed";
    tap(onScreen);
    EXPECT_EQ(joined(), "b:began b:ended");
}

TEST_F(TouchTest, ButtonMayRemoveItselfFromItsOwnCallback) {
    auto b = Button::create("button80x40.png");
    b->setPosition(100, 100);
    std::weak_ptr<Node> weak = b;
    b->addTouchEventListener([&](Button* self, TouchPhase phase) {
        if (phase == TouchPhase::Ended) self->removeFromParent();
    });
    layer->addChild(b);
    // Drops the test's own reference, so that removal from the parent really ends the button while
    // its callback is being dispatched.
    b.reset();
    tap({100, 100});
    EXPECT_TRUE(weak.expired());
}

// Keys have no claiming or swallowing here: the callback returns nothing, and the key goes on to
// the bottom layer after the top one has heard it.
TEST_F(TouchTest, KeyReachesEveryEnabledKeyListenerTopFirst) {
    auto top = Layer::create();
    scene()->addChild(top, 3);
    const auto addKey = [&](Node* n, const std::string& name, bool enabled) {
        auto k = eng::KeyListener::create();
        k->enabled = enabled;
        k->onKeyReleased = [this, name](eng::KeyCode) { log.push_back(name); };
        n->addKeyListener(k);
    };
    addKey(layer, "bottom", true);
    addKey(top.get(), "top", true);
    addKey(top.get(), "off", false);
    touches().keyReleased(scene(), eng::KeyCode::Back);
    EXPECT_EQ(joined(), "top bottom");
}

// The touch is forgotten silently: the old listener gets neither an end nor a cancel, and the end
// sent afterwards finds no touch to finish.
TEST_F(TouchTest, ReplacedSceneForgetsTheTouchThatWasDown) {
    listen(layer, "old", true, false);
    touches().touchBegan(scene(), {1, 1}, {});
    director()->replaceScene(eng::Scene::create());
    advance(1);
    EXPECT_FALSE(touches().touchDown());
    touches().touchEnded(scene(), {1, 1}, {});
    EXPECT_EQ(joined(), "old:began");
}

// A modal layer opening while a finger is down: the claimers hear nothing of
// that finger until the cancel, once, at the last point they heard.
TEST_F(TouchTest, HeldTouchIsSilentUntilItsCancel) {
    struct Case {
        const char* name;
        bool liftBeforeCancel;
    };
    for (const Case c : {Case{"lifted while held", true}, Case{"still down at the cancel", false}}) {
        layer = runSceneWithLayer();
        log.clear();
        std::vector<Vec2> cancelledAt;
        auto l = listen(layer, "scene", true, false);
        // Replaces the plain logging callback in order to keep the point as well, which tells the
        // last point heard, (20, 20), from the one the finger went on to, (300, 300).
        l->onTouchCancelled = [&](const eng::Touch& t) {
            log.push_back("scene:cancelled");
            cancelledAt.push_back(t.getLocation());
        };
        touches().touchBegan(scene(), {10, 10}, {10, 10});
        touches().touchMoved(scene(), {20, 20}, {20, 20});
        touches().holdTouchInProgress();
        touches().touchMoved(scene(), {300, 300}, {300, 300});
        // Lifting a held finger does not settle the matter: the claimers heard nothing of it, so
        // the cancel is still owed to them.
        if (c.liftBeforeCancel) touches().touchEnded(scene(), {300, 300}, {300, 300});
        EXPECT_EQ(joined(), "scene:began scene:moved") << c.name;
        touches().cancelHeldTouch();
        // The second call has to do nothing, or "scene:cancelled" would be logged twice.
        touches().cancelHeldTouch();
        // The cancel finishes the touch for its claimers even if the finger is still down, so this
        // move and the end after it go unheard.
        touches().touchMoved(scene(), {40, 40}, {40, 40});
        touches().touchEnded(scene(), {40, 40}, {40, 40});
        EXPECT_EQ(joined(), "scene:began scene:moved scene:cancelled") << c.name;
        ASSERT_EQ(cancelledAt.size(), 1u) << c.name;
        EXPECT_EQ(cancelledAt[0], Vec2(20, 20)) << c.name;
        log.clear();
        tap({50, 50});
        EXPECT_EQ(joined(), "scene:began scene:ended") << c.name << ": the next touch is the scene's again";
    }
}

// Opened by the began itself (a level button): the listeners below that claim
// the same touch later in that began are held too.
TEST_F(TouchTest, ClaimsLaterInTheHoldingBeganAreHeld) {
    listen(layer, "below", true, false);
    auto top = Layer::create();
    scene()->addChild(top, 10);
    auto opener = TouchListener::create();
    // The hold is set before the layer below has been asked. Its claim comes later in the same
    // began and has to join the held touch, or it would hear the move and the end. The opener has
    // no cancel callback, so only "below" logs the cancel.
    opener->onTouchBegan = [this](const eng::Touch&) {
        log.push_back("opener:began");
        touches().holdTouchInProgress();
        return true;
    };
    top->addTouchListener(opener);
    touches().touchBegan(scene(), {1, 1}, {1, 1});
    touches().touchMoved(scene(), {2, 2}, {2, 2});
    touches().touchEnded(scene(), {2, 2}, {2, 2});
    EXPECT_EQ(joined(), "opener:began below:began");
    touches().cancelHeldTouch();
    EXPECT_EQ(joined(), "opener:began below:began below:cancelled");
}

TEST_F(TouchTest, HoldWithoutAFingerDownAndAReplacedSceneLeaveNothingToCancel) {
    listen(layer, "scene", true, false);
    // With no finger down the hold must leave nothing behind; otherwise the tap that follows would
    // be silenced.
    touches().holdTouchInProgress();
    touches().cancelHeldTouch();
    tap({5, 5});
    touches().touchBegan(scene(), {5, 5}, {5, 5});
    touches().holdTouchInProgress();
    // The reset drops the held touch along with its claimers, so the cancel after it reaches
    // nobody and the log ends with began.
    touches().reset();
    touches().cancelHeldTouch();
    EXPECT_EQ(joined(), "scene:began scene:ended scene:began");
}

}  // namespace
