// The nodes that want a per-frame update are kept between frames and found
// again only after the tree changes: each edit made during a frame shows in
// exactly the updates of that frame and of the next.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/particles.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Node;

// Writes its name to the frame's log at each update, then runs its hook.
class Ticker : public Node {
public:
    Ticker(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}
    bool wantsUpdate() const override { return true; }
    void update(float) override {
        log_ += log_.empty() ? name_ : " " + name_;
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    std::string name_;
    std::string& log_;
};

// Tickers a and b on the scene, in that order, and a plain node "box"; the
// tree owns them (kept holds what a case keeps alive out of it).
struct World {
    std::string log;
    std::map<std::string, std::weak_ptr<Node>> nodes;
    std::shared_ptr<Node> kept;
    Node* scene = nullptr;

    std::shared_ptr<Node> node(const std::string& name) { return nodes.at(name).lock(); }
    Ticker* ticker(const std::string& name) { return static_cast<Ticker*>(node(name).get()); }
    std::shared_ptr<Ticker> make(const std::string& name) {
        auto t = std::make_shared<Ticker>(name, log);
        nodes[name] = t;
        return t;
    }
    void add(Node* parent, const std::string& name) { parent->addChild(make(name)); }
};

struct EditCase {
    const char* name;
    std::function<void(World&)> duringFrame;  // run from a's first update
    const char* thatFrame;
    const char* nextFrame;
};

class UpdateOrderTest : public testsupport::EngineFixture {
protected:
    // The updates of one frame, as "a b ...".
    std::string frame(World& w) {
        w.log.clear();
        advance(1);
        return w.log;
    }
};

TEST_F(UpdateOrderTest, EditsDuringAFrameShowFromTheNextFrame) {
    const EditCase cases[] = {
        {"a child that wants updates is added", [](World& w) { w.add(w.scene, "c"); }, "a b", "a b c"},
        {"a child is added under the node between", [](World& w) { w.add(w.node("box").get(), "c"); }, "a b", "a c b"},
        {"a later node is released before its turn", [](World& w) { w.node("b")->removeFromParent(); }, "a", "a"},
        {"a later node is taken out but kept alive",
         [](World& w) {
             w.kept = w.node("b");
             w.kept->removeFromParent();
         },
         "a b", "a"},
        {"a later node is released and a new one added in its place",
         [](World& w) {
             w.node("b")->removeFromParent();
             w.add(w.scene, "c");
         },
         "a", "a c"},
        {"a node is released in its own update", [](World& w) { w.node("a")->removeFromParent(); }, "a b", "b"},
        {"a node is moved under a later node", [](World& w) { w.node("b")->addChild(w.node("a")); }, "a b", "b a"},
        {"a node's local z rises above its sibling", [](World& w) { w.node("a")->setLocalZOrder(1); }, "a b",
         "b a"},
        {"a plain node's z rises above both", [](World& w) { w.node("box")->setLocalZOrder(5); }, "a b", "a b"},
        {"a plain node's z falls below its parent",
         [](World& w) {
             w.node("box")->setLocalZOrder(-1);
             w.add(w.node("box").get(), "c");
             w.node("c")->setLocalZOrder(2);
         },
         "a b", "c a b"},
        {"the node holding a ticker rises above b",
         [](World& w) {
             w.add(w.node("box").get(), "c");
             w.node("box")->setLocalZOrder(1);
         },
         "a b", "a b c"},
        {"the director is paused", [](World&) { eng::Director::getInstance()->pause(); }, "a b", ""},
        {"global z changes drawing only", [](World& w) { w.node("a")->setGlobalZOrder(5); }, "a b", "a b"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Director::resetInstance();
        runSceneWithLayer();
        World w;
        w.scene = director()->getRunningScene();
        w.add(w.scene, "a");
        auto box = Node::create();
        w.nodes["box"] = box;
        w.scene->addChild(box);
        w.add(w.scene, "b");
        EXPECT_EQ(frame(w), "a b");
        bool done = false;
        w.ticker("a")->onUpdate = [&done, &w, &c] {
            if (done) return;
            done = true;
            c.duringFrame(w);
        };
        EXPECT_EQ(frame(w), c.thatFrame);
        EXPECT_EQ(frame(w), c.nextFrame);
        director()->resume();
    }
}

TEST_F(UpdateOrderTest, ANewSceneIsWalkedAfresh) {
    runSceneWithLayer();
    World w;
    w.scene = director()->getRunningScene();
    w.add(w.scene, "a");
    EXPECT_EQ(frame(w), "a");
    auto next = eng::Scene::create();
    next->addChild(w.make("z"));
    director()->replaceScene(next);
    frame(w);  // the replacement takes effect between frames
    EXPECT_EQ(frame(w), "z");
}

TEST_F(UpdateOrderTest, AParticleSystemThatRemovesItselfLeavesTheOthersTheirTurn) {
    eng::Layer* layer = runSceneWithLayer();
    World w;
    w.add(layer, "a");
    testsupport::writeFile(director()->assets().fullPath("quiet.plist"),
                           "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>maxParticles</key><real>0</real></dict></plist>\n");
    auto sparks = eng::ParticleSystem::create("quiet.plist");  // emits nothing
    sparks->setAutoRemoveOnFinish(true);
    std::weak_ptr<eng::ParticleSystem> watch = sparks;
    layer->addChild(sparks);
    sparks.reset();
    w.add(layer, "b");
    EXPECT_EQ(frame(w), "a b");
    w.ticker("a")->onUpdate = [&] {
        if (auto s = watch.lock()) s->stopSystem();
    };
    EXPECT_EQ(frame(w), "a b");
    EXPECT_TRUE(watch.expired()) << "stopped and empty, it went in its own update";
    EXPECT_EQ(frame(w), "a b");
}

// The list holds plain pointers; a node's release empties its own slot only.
TEST_F(UpdateOrderTest, AReleasedSubtreeIsSkippedAndAnUnlistedNodeLeavesTheListAlone) {
    runSceneWithLayer();
    World w;
    w.scene = director()->getRunningScene();
    w.add(w.scene, "a");
    auto box = Node::create();
    w.scene->addChild(box);
    w.add(box.get(), "c");
    w.add(box.get(), "d");
    w.add(w.scene, "b");
    EXPECT_EQ(frame(w), "a c d b");
    std::weak_ptr<Node> boxWatch = box;
    box.reset();
    w.ticker("a")->onUpdate = [&] {
        if (auto b = boxWatch.lock()) b->removeFromParent();
    };
    EXPECT_EQ(frame(w), "a b") << "c and d went with their box before their turn";
    EXPECT_TRUE(boxWatch.expired());

    // b leaves the list while kept alive; released once the list is walked
    // again, it must not empty the slot it held before.
    w.ticker("a")->onUpdate = nullptr;
    w.kept = w.node("b");
    w.kept->removeFromParent();
    EXPECT_EQ(frame(w), "a");
    w.add(w.scene, "e");
    EXPECT_EQ(frame(w), "a e");
    w.kept.reset();
    EXPECT_EQ(frame(w), "a e");
}

}  // namespace
