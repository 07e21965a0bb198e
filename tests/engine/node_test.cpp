// Node geometry (anchor, position, scale, rotation, layers), tree edits and
// drawing order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Layer;
using eng::Node;
using eng::Rect;
using eng::Size;
using eng::Vec2;

using NodeTest = testsupport::EngineFixture;

// Compares the lower-left corner and the size with a small tolerance, because scaled and rotated
// boxes come out of float arithmetic. The case name is printed on failure, since the table loops
// share these lines.
void expectRect(const Rect& got, const Rect& want, const char* name) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3) << name;
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3) << name;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << name;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << name;
}

void expectPoint(Vec2 got, Vec2 want, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << name;
    EXPECT_NEAR(got.y, want.y, 1e-3) << name;
}

// `make` builds the node only when the loop reaches the case. `box` is expected in the parent's
// space, and `empty` is what Rect::empty() must answer; an empty case still has a meaningful
// origin, which the loop uses as a probe point.
struct BoxCase {
    const char* name;
    std::function<std::shared_ptr<Node>()> make;
    Rect box;
    bool empty;
};

// The tweak runs after the position is set, so a case can change anything about a sprite that
// already stands at `pos`. An omitted tweak is an empty std::function, and calling that would
// throw, hence the test before the call.
std::shared_ptr<Node> picture(Vec2 pos, std::function<void(Node&)> tweak = {}) {
    auto s = eng::Sprite::create("wide200x50.png");  // 200 x 50, anchor at its centre
    s->setPosition(pos);
    if (tweak) tweak(*s);
    return s;
}

TEST_F(NodeTest, BoundingBoxInParentSpace) {
    // Both sides of the box around a 200 x 50 picture turned by 45 degrees have this length, about
    // 176.8. Half of it, 88.4, is taken from the centre 300,400 to get the corner at about
    // 211.6,311.6.
    const float diag = 250 / std::sqrt(2.0f);  // (200 + 50) / sqrt 2
    const BoxCase cases[] = {
        {"picture centred on its position", [] { return picture({300, 400}); }, Rect(200, 375, 200, 50), false},
        {"uniform scale grows around the anchor", [] { return picture({300, 400}, [](Node& n) { n.setScale(2); }); },
         Rect(100, 350, 400, 100), false},
        {"per axis scale", [] { return picture({300, 400}, [](Node& n) { n.setScale(0.5f, 2); }); },
         Rect(250, 350, 100, 100), false},
        {"mirror scale keeps the box", [] { return picture({300, 400}, [](Node& n) { n.setScaleX(-1); }); },
         Rect(200, 375, 200, 50), false},
        {"quarter turn swaps the sides", [] { return picture({300, 400}, [](Node& n) { n.setRotation(90); }); },
         Rect(275, 300, 50, 200), false},
        {"eighth turn", [] { return picture({300, 400}, [](Node& n) { n.setRotation(45); }); },
         Rect(300 - diag / 2, 400 - diag / 2, diag, diag), false},
        {"anchor moved to a corner",
         [] { return picture({300, 400}, [](Node& n) { n.setAnchorPoint({0, 1}); }); }, Rect(300, 350, 200, 50), false},
        {"turn about a lower-left anchor goes below",
         [] {
             // Rotation is clockwise and pivots on the anchor, here the lower-left corner at 0,0.
             // The 200 long side then points down and the 50 short side points right, so the box
             // runs from y -200 to 0 and from x 0 to 50.
             return picture({0, 0}, [](Node& n) {
                 n.setAnchorPoint({0, 0});
                 n.setRotation(90);
             });
         },
         Rect(0, -200, 50, 200), false},
        {"plain node anchors at its corner",
         [] {
             // A plain node's anchor is 0,0, so its position is the lower-left corner of its box,
             // while a sprite's position is its centre.
             auto n = Node::create();
             n->setContentSize(Size(30, 40));
             n->setPosition(10, 20);
             return n;
         },
         Rect(10, 20, 30, 40), false},
        {"scale 0 is empty", [] { return picture({300, 400}, [](Node& n) { n.setScale(0); }); }, Rect(300, 400, 0, 0),
         true},
        {"one axis at 0 is empty", [] { return picture({300, 400}, [](Node& n) { n.setScaleY(0); }); },
         Rect(200, 400, 200, 0), true},
        {"flips change nothing",
         [] {
             return picture({300, 400}, [](Node& n) {
                 // The tweak receives a Node, but picture() makes only sprites, so the downcast
                 // holds. Flipping mirrors the image inside the same rectangle and must leave the
                 // geometry alone.
                 static_cast<eng::Sprite&>(n).setFlippedX(true);
                 static_cast<eng::Sprite&>(n).setFlippedY(true);
             });
         },
         Rect(200, 375, 200, 50), false},
        {"hidden and transparent still have a box",
         [] {
             return picture({300, 400}, [](Node& n) {
                 n.setVisible(false);
                 n.setOpacity(0);
             });
         },
         Rect(200, 375, 200, 50), false},
    };
    for (const auto& c : cases) {
        auto node = c.make();
        // A parent's own transform must not leak into the box.
        auto parent = Node::create();
        // With this parent a box taken in world space would be three times as large and shifted by
        // 50, so a wrong choice of space fails in every case that has an area.
        parent->setScale(3);
        parent->setPosition(50, 50);
        parent->addChild(node);
        const Rect box = node->getBoundingBox();
        expectRect(box, c.box, c.name);
        EXPECT_EQ(box.empty(), c.empty) << c.name;
        // A box without area must contain no point, not even its own origin, and must meet no
        // rectangle, even one that covers the place where it lies. A picture scaled to 0 can
        // therefore not be hit.
        if (c.empty) {
            EXPECT_FALSE(box.containsPoint(c.box.origin)) << c.name;
            EXPECT_FALSE(box.intersectsRect(Rect(0, 0, 1000, 1000))) << c.name;
        }
    }
}

// The transform and box are kept between reads: every setter of the geometry
// must drop them, or a moved tool is hit-tested where it was.
TEST_F(NodeTest, KeptBoxAndTransformFollowEveryGeometryChange) {
    // One entry for a geometry setter. A new setter that affects the transform or the box needs an
    // entry here, because the loop covers only what this table lists.
    const std::pair<const char*, std::function<void(Node&)>> changes[] = {
        {"position", [](Node& n) { n.setPosition(10, 20); }},
        {"position x", [](Node& n) { n.setPositionX(-5); }},
        {"position y", [](Node& n) { n.setPositionY(7); }},
        {"anchor", [](Node& n) { n.setAnchorPoint({0, 1}); }},
        {"content size", [](Node& n) { n.setContentSize(Size(30, 60)); }},
        {"scale", [](Node& n) { n.setScale(2); }},
        {"scale per axis", [](Node& n) { n.setScale(0.5f, 3); }},
        {"scale x", [](Node& n) { n.setScaleX(-1); }},
        {"scale y", [](Node& n) { n.setScaleY(0); }},
        {"rotation", [](Node& n) { n.setRotation(30); }},
        {"anchor ignored for position", [](Node& n) { n.setIgnoreAnchorForPosition(true); }},
    };
    // Compares exactly, without a tolerance: both nodes go through the same arithmetic from the
    // same inputs, so a difference in any bit means that a stale value was used.
    auto sameAffine = [](const eng::Affine& l, const eng::Affine& r) {
        return l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d && l.tx == r.tx && l.ty == r.ty;
    };
    for (const auto& [name, change] : changes) {
        // `read` has its box and transforms computed before the change, so there are kept values
        // to go stale. `fresh` is first read after the change and supplies the right answer.
        auto read = picture({300, 400});
        auto fresh = picture({300, 400});
        auto parent = Node::create();
        parent->addChild(read);
        (void)read->getBoundingBox();
        (void)read->nodeToWorldTransform();
        // The same change goes to both nodes, so the only difference left between them is that one
        // was read earlier.
        change(*read);
        change(*fresh);
        const Rect got = read->getBoundingBox(), want = fresh->getBoundingBox();
        EXPECT_TRUE(got.origin.x == want.origin.x && got.origin.y == want.origin.y &&
                    got.size.width == want.size.width && got.size.height == want.size.height)
            << name;
        EXPECT_TRUE(sameAffine(read->nodeToParentTransform(), fresh->nodeToParentTransform())) << name;
        // A parent's change reaches the child's world transform.
        parent->setPosition(100, 0);
        // `fresh` has no parent, so its world position equals its position in parent space. `read`
        // hangs under a parent that has just moved from 0 to 100 in x, and must come out exactly
        // that much further right although its own geometry did not change.
        EXPECT_NEAR(read->convertToWorldSpace({0, 0}).x, fresh->convertToWorldSpace({0, 0}).x + 100, 1e-3) << name;
    }
}

// `position` places the lower-left corner of the unscaled layer, while `anchor` is a fraction of
// its size and only chooses the point that stays still under scaling.
struct LayerCase {
    const char* name;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY;
    Rect box;
};

TEST_F(NodeTest, LayerIsPlacedByItsCornerAndPivotsOnItsAnchor) {
    // The expected corners come from the height or width lost to scaling, shared out by the
    // anchor. At 0.9 the height is 1024 * 0.9 = 921.6: an anchor at the bottom leaves the corner
    // at 0, one at the centre lifts it by half of the missing 102.4, which is 51.2. At half scale
    // the corner moves in by 768 / 4 = 192 and 1024 / 4 = 256.
    const LayerCase cases[] = {
        {"unscaled layer covers the window", {0.5f, 0.5f}, {0, 0}, 1, 1, Rect(0, 0, 768, 1024)},
        {"position is the lower-left corner", {0.5f, 0.5f}, {100, 50}, 1, 1, Rect(100, 50, 768, 1024)},
        {"squeeze on the bottom anchor keeps the bottom edge", {0.5f, 0}, {0, 0}, 1, 0.9f,
         Rect(0, 0, 768, 921.6f)},
        {"squeeze on the centre keeps the centre", {0.5f, 0.5f}, {0, 0}, 1, 0.9f, Rect(0, 51.2f, 768, 921.6f)},
        {"half scale shrinks towards the centre", {0.5f, 0.5f}, {0, 0}, 0.5f, 0.5f, Rect(192, 256, 384, 512)},
        {"anchor change alone moves nothing", {0, 1}, {0, 0}, 1, 1, Rect(0, 0, 768, 1024)},
    };
    for (const auto& c : cases) {
        auto layer = Layer::create();
        layer->setAnchorPoint(c.anchor);
        layer->setPosition(c.position);
        layer->setScale(c.scaleX, c.scaleY);
        expectRect(layer->getBoundingBox(), c.box, c.name);
    }
}

TEST_F(NodeTest, ClosedCloseUpLayerGrowsFromTheScreenCentre) {
    auto root = eng::Scene::create();
    auto layer = Layer::create();
    root->addChild(layer);
    auto child = eng::Sprite::create("small40.png");
    child->setPosition(100, 100);
    layer->addChild(child);

    layer->setScale(0);
    // The point 20,20 is the centre of the 40 x 40 child, so it lies at 100,100 in the layer. At
    // scale 0 all points of the layer fall onto its pivot, the middle of the 768 x 1024 window.
    expectPoint(child->convertToWorldSpace({20, 20}), {384, 512}, "scale 0: everything at the centre");
    // The child's own box stays in the layer's space: the game hit-tests it there.
    expectRect(child->getBoundingBox(), Rect(80, 80, 40, 40), "child box of a closed layer");
    EXPECT_TRUE(child->getBoundingBox().containsPoint({100, 100}));
    EXPECT_TRUE(layer->getBoundingBox().empty());

    layer->setScale(0.5f);
    // At half scale the point has gone half of the way from the centre to 100,100, which is
    // 242,306.
    expectPoint(child->convertToWorldSpace({20, 20}), {384 + (100 - 384) * 0.5f, 512 + (100 - 512) * 0.5f},
                "half open");
}

// Checks both directions with the same pairs, so convertToNodeSpace must undo the squeeze and the
// turn in the opposite order to convertToWorldSpace. The squeeze works from the bottom edge, so
// world y is 0.9 times layer y and x stays as it is.
TEST_F(NodeTest, ConversionsThroughASqueezedLayerRoundTrip) {
    auto root = eng::Scene::create();
    auto layer = Layer::create();
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(0.9f);
    root->addChild(layer);
    auto holder = Node::create();
    holder->setPosition(100, 200);
    holder->setRotation(90);
    layer->addChild(holder);

    struct Case {
        const char* name;
        Node* node;
        Vec2 local, world;
    };
    // For the turned child, local 10,0 becomes 100,190 in the layer and then 100,171 in the world;
    // local 0,10 becomes 110,200 and then 110,180.
    const Case cases[] = {
        {"layer origin stays on the screen bottom", layer.get(), {0, 0}, {0, 0}},
        {"layer top comes down by the squeeze", layer.get(), {384, 1024}, {384, 921.6f}},
        {"a point of the layer", layer.get(), {384, 1000}, {384, 900}},
        // Clockwise quarter turn: local +x points down the screen.
        {"turned child, along its x", holder.get(), {10, 0}, {100, (200 - 10) * 0.9f}},
        {"turned child, along its y", holder.get(), {0, 10}, {110, 200 * 0.9f}},
    };
    for (const auto& c : cases) {
        expectPoint(c.node->convertToWorldSpace(c.local), c.world, c.name);
        expectPoint(c.node->convertToNodeSpace(c.world), c.local, c.name);
    }
}

TEST_F(NodeTest, LayerAndSceneTakeTheWindowSize) {
    // Replaces the fixture's view with one that has no design resolution yet, so layers made now
    // fall back to the frame size. The size is taken at creation, which is why a new layer is made
    // for each reading.
    director()->setOpenGLView(std::make_shared<eng::View>("t", Size(1536, 2048)));
    EXPECT_EQ(Layer::create()->getContentSize(), Size(1536, 2048)) << "frame size before a design resolution";
    director()->getOpenGLView()->setDesignResolution(Size(768, 1024), eng::ResolutionPolicy::ExactFit);
    EXPECT_EQ(Layer::create()->getContentSize(), Size(768, 1024));
    EXPECT_EQ(eng::Scene::create()->getContentSize(), Size(768, 1024));
    EXPECT_EQ(Layer::create()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(Layer::create()->isIgnoreAnchorForPosition());
    EXPECT_EQ(eng::Scene::create()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
}

// A layer type with its own name, which is what makes it count as a game layer when a scene looks
// for its name.
class NamedView : public Layer {
public:
    std::string typeName() const override { return "palmSurgery"; }
};

TEST_F(NodeTest, SceneIsNamedByItsFirstGameLayer) {
    auto bare = eng::Scene::create();
    EXPECT_EQ(bare->viewName(), "Scene");
    bare->addChild(Layer::create());
    bare->addChild(eng::Sprite::create("box100.png"));
    EXPECT_EQ(bare->viewName(), "Scene") << "plain layers and sprites do not name a scene";
    EXPECT_EQ(eng::makeSceneWith<NamedView>()->viewName(), "palmSurgery");
}

TEST_F(NodeTest, OpacityIsAnExactByteThatDoesNotCascade) {
    auto parent = eng::Sprite::create("box100.png");
    auto child = eng::Sprite::create("small40.png");
    parent->addChild(child);
    parent->setOpacity(0);
    EXPECT_EQ(child->getOpacity(), 255);
    child->setOpacity(254);
    EXPECT_EQ(child->getOpacity(), 254);
}

TEST_F(NodeTest, VisibleInTreeAsksEveryAncestor) {
    // Hiding the grandparent leaves the own flag of `c` untouched; only the walk up through the
    // parents sees it.
    auto a = Node::create(), b = Node::create(), c = Node::create();
    a->addChild(b);
    b->addChild(c);
    EXPECT_TRUE(c->isVisibleInTree());
    a->setVisible(false);
    EXPECT_FALSE(c->isVisibleInTree());
    EXPECT_TRUE(c->isVisible());
}

// --- tree edits -----------------------------------------------------------------

TEST_F(NodeTest, RemovingAChildReleasesItUnlessHeldElsewhere) {
    auto parent = Node::create();
    std::weak_ptr<Node> weak;
    {
        auto child = Node::create();
        weak = child;
        parent->addChild(child, 0, 7);
    }
    // The inner scope has dropped its pointer, so the parent is now the only owner.
    // removeFromParent() destroys the node, and this raw pointer must not be used after that call.
    Node* child = parent->getChildByTag(7);
    ASSERT_NE(child, nullptr);
    child->removeFromParent();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(parent->getChildren().empty());

    auto kept = Node::create();
    parent->addChild(kept);
    parent->removeChild(kept.get());
    EXPECT_EQ(kept->getParent(), nullptr);
    parent->removeChild(kept.get());  // not a child any more: nothing happens
}

TEST_F(NodeTest, ReleasedParentLeavesNoDanglingParentPointer) {
    // Declared outside the scope so that it outlives its parent. The child holds no ownership of
    // the parent, so the parent has to clear the link when it goes.
    auto kept = Node::create();
    {
        auto parent = Node::create();
        parent->addChild(kept);
    }
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(NodeTest, AddingANodeElsewhereMovesIt) {
    auto first = Node::create(), second = Node::create();
    auto child = Node::create();
    first->addChild(child);
    second->addChild(child);
    EXPECT_TRUE(first->getChildren().empty());
    EXPECT_EQ(child->getParent(), second.get());
}

// Three of these calls are refused: a parent under its own child, a node under itself, and a null
// child. Each one reports an error and leaves the tree as it was, so `a` still has just `b`.
// Cycles would make owners keep each other alive and a walk over the tree run without end.
TEST_F(NodeTest, CyclesAndNullChildrenAreRefusedWithAnError) {
    auto a = Node::create(), b = Node::create();
    a->addChild(b);
    b->addChild(a);
    a->addChild(a);
    a->addChild(nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->getChildren().size(), 1u);
    EXPECT_EQ(director()->errorCount(), 3);
}

// --- drawing order -----------------------------------------------------------------

struct Tree {
    std::shared_ptr<Node> root = Node::create();
    std::map<std::string, Node*> byName;
    // A null parent stands for the root. The returned pointer and the one in `byName` are not
    // owners; they stay valid as long as the tree holds the node. A repeated name would replace
    // the earlier entry in the map.
    Node* add(Node* parent, const std::string& name, int z) {
        auto n = Node::create();
        n->setName(name);
        (parent ? parent : root.get())->addChild(n, z);
        byName[name] = n.get();
        return n.get();
    }
    static std::string names(const std::vector<Node*>& nodes) {
        std::string out;
        for (Node* n : nodes) out += (out.empty() ? "" : " ") + n->getName();
        return out;
    }
};

// `tree` is the expected order of treeOrder() and `drawing` that of drawingOrder(). The two differ
// only in cases that set a global z. The root is not listed in either.
struct OrderCase {
    const char* name;
    std::function<void(Tree&)> build;
    std::string tree, drawing;
};

TEST_F(NodeTest, DrawingOrder) {
    const OrderCase cases[] = {
        {"ties keep insertion order",
         [](Tree& t) {
             t.add(nullptr, "a", 0);
             t.add(nullptr, "b", 0);
             t.add(nullptr, "c", 0);
         },
         "a b c", "a b c"},
        {"local z sorts siblings",
         [](Tree& t) {
             t.add(nullptr, "top", 5);
             t.add(nullptr, "low", -1);
             t.add(nullptr, "mid", 0);
         },
         "low mid top", "low mid top"},
        {"a node whose z changes goes after the others at that z",
         [](Tree& t) {
             t.add(nullptr, "a", 0);
             t.add(nullptr, "b", 0);
             t.add(nullptr, "c", 0);
             // The detour over 1 is needed: setting the z a node already has keeps its place,
             // while a real change sends it behind the nodes already at the new z.
             t.byName["a"]->setLocalZOrder(1);
             t.byName["a"]->setLocalZOrder(0);
         },
         "b c a", "b c a"},
        {"setting the same z keeps the place",
         [](Tree& t) {
             t.add(nullptr, "a", 0);
             t.add(nullptr, "b", 0);
             t.byName["a"]->setLocalZOrder(0);
         },
         "a b", "a b"},
        {"negative z children draw before their parent",
         [](Tree& t) {
             Node* p = t.add(nullptr, "p", 0);
             t.add(p, "under", -1);
             t.add(p, "over", 0);
             t.add(nullptr, "next", 0);
         },
         "under p over next", "under p over next"},
        {"global z lifts a deep node above everything",
         [](Tree& t) {
             Node* p = t.add(nullptr, "p", 0);
             // Local z only ranks siblings, so q with 10 still draws before this node, whose
             // global z of 1 ranks above the default 0 across the whole tree.
             t.add(p, "deep", 0)->setGlobalZOrder(1);
             t.add(nullptr, "q", 10);
         },
         "p deep q", "p q deep"},
        {"equal global z keeps tree order",
         [](Tree& t) {
             // Drawing sorts by global z and keeps tree order among equals: d at -1, b at 0, then
             // a and c, both at 2.
             t.add(nullptr, "a", 0)->setGlobalZOrder(2);
             t.add(nullptr, "b", 0);
             t.add(nullptr, "c", 0)->setGlobalZOrder(2);
             t.add(nullptr, "d", 0)->setGlobalZOrder(-1);
         },
         "a b c d", "d b a c"},
        {"hidden subtrees are kept",
         [](Tree& t) {
             Node* p = t.add(nullptr, "p", 0);
             p->setVisible(false);
             t.add(p, "c", 0);
         },
         "p c", "p c"},
    };
    for (const auto& c : cases) {
        // A new tree for each case, since the builders assume an empty root and reuse the same
        // names.
        Tree t;
        c.build(t);
        EXPECT_EQ(Tree::names(eng::treeOrder(t.root.get())), c.tree) << c.name;
        EXPECT_EQ(Tree::names(eng::drawingOrder(t.root.get())), c.drawing) << c.name;
    }
}

}  // namespace
