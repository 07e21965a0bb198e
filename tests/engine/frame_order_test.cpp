// The orders and lists a frame keeps between frames stay right: a drawing
// order read once follows every later edit of the tree, the update list is
// taken at the start of the frame, and a frame or a move dispatched from inside
// another one does not disturb the outer one.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Node;

using FrameOrderTest = testsupport::EngineFixture;

// A root with named nodes.
struct Tree {
    // The root has no entry in `nodes`; add() selects it through an empty parent name. Its own
    // name does not show up in order() either, which lists only what hangs below it.
    std::shared_ptr<Node> root = Node::create();
    std::map<std::string, std::shared_ptr<Node>> nodes;  // kept even after removal

    // The parent must have been added earlier under its name, since at() throws for an unknown
    // one. The returned pointer is only borrowed; `nodes` and the parent keep the node alive.
    Node* add(const std::string& parent, const std::string& name, int z) {
        auto n = Node::create();
        n->setName(name);
        (parent.empty() ? root : nodes.at(parent))->addChild(n, z);
        // This second owner keeps a removed node alive, so an edit can still change it and add it
        // back by name. Adding the same name twice would drop the first node from the map.
        nodes[name] = n;
        return n.get();
    }
    Node* operator[](const std::string& name) const { return nodes.at(name).get(); }
    // Names are joined by single spaces with none at the ends, so two children read as "a b" and a
    // root without children gives an empty string.
    std::string order() const {
        std::string out;
        for (Node* n : eng::treeOrder(root.get())) out += (out.empty() ? "" : " ") + n->getName();
        return out;
    }
};

// One row: `build` makes the tree, `before` is the order read from it, `edit` changes the same
// tree and `after` is the order read next. The first read matters as much as the second, because
// it leaves a kept order for the edit to invalidate or patch.
struct EditCase {
    const char* name;
    std::function<void(Tree&)> build;
    std::string before;
    std::function<void(Tree&)> edit;
    std::string after;
};

TEST_F(FrameOrderTest, DrawingOrderReadOnceFollowsLaterEdits) {
    const EditCase cases[] = {
        {"child added after a read",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
         },
         "a b",
         [](Tree& t) {
             t.add("", "c", 0);
             // A lower z goes ahead of nodes that were there first: d at -1 leads, while c at 0
             // queues behind a and b.
             t.add("", "d", -1);
         },
         "d a b c"},
        {"z changed after a read",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
             t.add("", "c", 0);
         },
         "a b c", [](Tree& t) { t["c"]->setLocalZOrder(-1); }, "c a b"},
        {"z changed away and back goes after the others at that z",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
         },
         "a b",
         [](Tree& t) {
             t["a"]->setLocalZOrder(1);
             // Coming back to z 0 counts as a new arrival there. While a was at 1, b became the
             // first at 0, so a now lands behind it.
             t["a"]->setLocalZOrder(0);
         },
         "b a"},
        {"same z set again keeps the place",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
         },
         "a b", [](Tree& t) { t["a"]->setLocalZOrder(0); }, "a b"},
        {"child removed after a read",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
             t.add("", "c", 0);
         },
         "a b c", [](Tree& t) { t["b"]->removeFromParent(); }, "a c"},
        {"all children removed",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
         },
         "a b", [](Tree& t) { t.root->removeAllChildren(); }, ""},
        {"all children removed, one added",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
         },
         "a b",
         [](Tree& t) {
             t.root->removeAllChildren();
             t.add("", "x", 0);
         },
         "x"},
        {"child moved to another parent",
         [](Tree& t) {
             t.add("", "p", 0);
             t.add("", "q", 0);
             t.add("p", "a", 0);
             t.add("p", "b", 0);
             // Nodes are listed depth first, each parent's subtree whole before the next sibling:
             // p a b, then q c. The edit calls addChild on a node that still has a parent, which
             // must take it out of p and put it last under q.
             t.add("q", "c", 0);
         },
         "p a b q c", [](Tree& t) { t["q"]->addChild(t.nodes.at("a")); }, "p b q c a"},
        {"grandchild sent below its parent",
         [](Tree& t) {
             t.add("", "p", 0);
             t.add("p", "a", 0);
             // Children with a negative z come before their own parent and the rest after it. With
             // b at -1 the walk gives b, then p, then a.
             t.add("p", "b", 0);
         },
         "p a b", [](Tree& t) { t["b"]->setLocalZOrder(-1); }, "b p a"},
        // Adds and removals edit a kept order in place; these check each path.
        {"adds at, above and below the top z after a read",
         [](Tree& t) {
             t.add("", "a", 1);
             t.add("", "b", 0);
         },
         "b a",
         [](Tree& t) {
             // Starting from b(0) a(1): c at 1 goes behind a, d at 2 goes to the end, e at 1 goes
             // behind c but before d, and f at 2 goes behind d.
             t.add("", "c", 1);
             t.add("", "d", 2);
             t.add("", "e", 1);
             t.add("", "f", 2);
         },
         "b a c e d f"},
        {"removal from a mixed z order, then adds before the next read",
         [](Tree& t) {
             t.add("", "a", 2);
             t.add("", "b", -1);
             t.add("", "c", 0);
         },
         "b c a",
         [](Tree& t) {
             // Starting from b(-1) c(0) a(2): without c the order is b a, d at 3 goes to the end,
             // e at 0 fits between b and a, and f at 3 follows d. No read happens in between, so
             // each edit works on the result of the one before.
             t["c"]->removeFromParent();
             t.add("", "d", 3);
             t.add("", "e", 0);
             t.add("", "f", 3);
         },
         "b e a d f"},
        {"z changed while out of the tree, then added back",
         [](Tree& t) {
             t.add("", "a", 0);
             t.add("", "b", 0);
         },
         "a b",
         [](Tree& t) {
             t["a"]->removeFromParent();
             t["a"]->setLocalZOrder(5);
             // The z passed here replaces the 5 set while a was detached, and a is now the latest
             // arrival at z 0.
             t.root->addChild(t.nodes.at("a"), 0);
         },
         "b a"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        c.build(t);
        // Besides checking the start, this read makes the tree order exist before the edit.
        // Without it the second read could build everything afresh and a stale order would go
        // unnoticed.
        EXPECT_EQ(t.order(), c.before);
        c.edit(t);
        EXPECT_EQ(t.order(), c.after);
        EXPECT_EQ(t.root->sortedChildren(), t.root->childrenInDrawingOrder());
    }
}

// The kept tree order is one walk shared by its readers: it must follow a
// change of root as well as an edit.
TEST_F(FrameOrderTest, KeptTreeOrderFollowsAChangeOfRoot) {
    Tree a, b;
    a.add("", "a1", 0);
    a.add("", "a2", 0);
    b.add("", "b1", 0);
    EXPECT_EQ(a.order(), "a1 a2");
    EXPECT_EQ(b.order(), "b1");
    // Reading a again after b catches a walk that was kept for b and handed back for the wrong
    // root.
    EXPECT_EQ(a.order(), "a1 a2");

    // A root released after a read and a new one made without an edit since.
    // Owned apart from their counts, the new root usually takes the old one's
    // freed memory: the same address.
    std::shared_ptr<Node> gone(new Node);
    gone->addChild(Node::create());
    EXPECT_EQ(eng::treeOrder(gone.get()).size(), 1u);
    gone.reset();
    const std::shared_ptr<Node> fresh(new Node);
    // If the walk were recognised by the root's address alone, this would return the one child of
    // the destroyed root, through a dangling pointer.
    EXPECT_TRUE(eng::treeOrder(fresh.get()).empty());
}

// Counts its updates and runs what a test gives it inside update().
class Ticker : public Node {
public:
    bool wantsUpdate() const override { return true; }
    void update(float) override {
        ++updates;
        // Calling an empty std::function throws, so a ticker without a hook only counts.
        if (onUpdate) onUpdate();
    }
    int updates = 0;
    std::function<void()> onUpdate;
};

struct Frame {
    eng::Scene* scene;
    // A null parent means the scene itself. The caller may drop the returned pointer and leave the
    // tree as the only owner.
    std::shared_ptr<Ticker> add(Node* parent = nullptr) {
        auto t = std::make_shared<Ticker>();
        (parent ? parent : static_cast<Node*>(scene))->addChild(t);
        return t;
    }
};

TEST_F(FrameOrderTest, UpdateListIsTakenAtTheStartOfTheFrame) {
    runSceneWithLayer();
    Frame f{director()->getRunningScene()};
    auto first = f.add();
    // Held weakly on purpose: the scene is the only owner, so removing the node from inside
    // another node's update destroys it in the middle of the frame.
    std::weak_ptr<Ticker> second = f.add();
    std::shared_ptr<Ticker> born;
    first->onUpdate = [&] {
        if (!born) born = f.add();           // waits for the next frame
        if (auto s = second.lock()) s->removeFromParent();  // released before its turn
    };
    advance(1);
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(born->updates, 0);
    // Three frames have run by now. `first` took part in all of them, `born` joined during the
    // first and so counts only the two after it.
    advance(2);
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(born->updates, 2);
}

TEST_F(FrameOrderTest, AFrameRunFromAnUpdateLeavesTheOuterFrameWhole) {
    runSceneWithLayer();
    Frame f{director()->getRunningScene()};
    auto first = f.add();
    auto last = f.add();
    bool nested = false;
    first->onUpdate = [&] {
        if (nested) return;
        // Set before the inner frame starts, because that frame updates `first` again and would
        // otherwise recurse without end.
        nested = true;
        director()->mainLoop();
    };
    advance(1);
    // One outer frame gives two updates each: `first` runs, its hook runs a whole inner frame for
    // both nodes, and then the outer frame goes on to `last`.
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(last->updates, 2) << "the outer frame still reaches the last node";
    advance(1);
    EXPECT_EQ(last->updates, 3);
}

TEST_F(FrameOrderTest, AMoveThatEndsTheTouchStillReachesTheOtherClaimers) {
    eng::Layer* layer = runSceneWithLayer();
    eng::TouchDispatcher& touches = director()->touches();
    Node* scene = director()->getRunningScene();
    int lowMoves = 0, lowEnds = 0;
    auto low = eng::TouchListener::create();
    low->onTouchBegan = [](const eng::Touch&) { return true; };
    low->onTouchMoved = [&](const eng::Touch&) { ++lowMoves; };
    low->onTouchEnded = [&](const eng::Touch&) { ++lowEnds; };
    auto top = eng::TouchListener::create();
    top->onTouchBegan = [](const eng::Touch&) { return true; };
    // Ends the touch while the move is still being handed round, so the dispatcher changes its
    // state underneath its own loop.
    top->onTouchMoved = [&](const eng::Touch&) { touches.touchEnded(scene, {5, 0}, {5, 0}); };
    layer->addTouchListener(low);
    auto topNode = Node::create();
    layer->addChild(topNode);
    topNode->addTouchListener(top);
    touches.touchBegan(scene, {0, 0}, {0, 0});
    touches.touchMoved(scene, {10, 0}, {10, 0});
    // The move already under way still reaches `low`, and the end reaches it exactly once.
    EXPECT_EQ(lowMoves, 1);
    EXPECT_EQ(lowEnds, 1);
    EXPECT_FALSE(touches.touchDown());
    touches.touchMoved(scene, {20, 0}, {20, 0});
    EXPECT_EQ(lowMoves, 1) << "no touch is down any more";
}

TEST_F(FrameOrderTest, AMoveDispatchedFromAMoveLeavesTheOuterDispatchWhole) {
    eng::Layer* layer = runSceneWithLayer();
    eng::TouchDispatcher& touches = director()->touches();
    Node* scene = director()->getRunningScene();
    std::vector<std::string> log;
    bool nested = false;
    auto listen = [&](const std::string& name) {
        auto l = eng::TouchListener::create();
        l->onTouchBegan = [](const eng::Touch&) { return true; };
        // `name` is copied because the parameter refers to a temporary string that is gone once
        // listen() has returned. What is captured by reference lives as long as the test.
        l->onTouchMoved = [&, name](const eng::Touch& t) {
            log.push_back(name + "@" + std::to_string(static_cast<int>(t.getLocation().x)));
            if (name == "top" && !nested) {
                nested = true;
                touches.touchMoved(scene, {20, 0}, {20, 0});
            }
        };
        return l;
    };
    auto low = Node::create();
    layer->addChild(low);
    low->addTouchListener(listen("low"));
    auto top = Node::create();
    layer->addChild(top);
    top->addTouchListener(listen("top"));
    touches.touchBegan(scene, {0, 0}, {0, 0});
    touches.touchMoved(scene, {10, 0}, {10, 0});
    touches.touchMoved(scene, {30, 0}, {30, 0});
    // The move to 10 reaches top, which sends the move to 20 to both listeners. The outer dispatch
    // then goes on to low, which reads the touch's current location, hence the second low@20
    // instead of low@10. The move to 30 runs without nesting.
    const std::vector<std::string> expected = {"top@10", "top@20", "low@20", "low@20", "top@30", "low@30"};
    EXPECT_EQ(log, expected);
}

}  // namespace
