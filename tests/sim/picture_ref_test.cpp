// Picture references: which node they name and where a touch meets it.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/label.h"
#include "engine/renderer.h"
#include "tests/sim/stage.h"
#include "tools/clinic-sim/picture_ref.h"

namespace {

using simtest::Stage;

sim::PointSpec ref(const std::string& file, int k = 1, eng::Vec2 shift = {}) {
    sim::PointSpec p;
    p.isPicture = true;
    p.file = file;
    p.index = k;
    p.shift = shift;
    return p;
}

void expectAt(const std::optional<eng::Vec2>& p, float x, float y) {
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, x, 1e-3);
    EXPECT_NEAR(p->y, y, 1e-3);
}

TEST(PictureRef, KthInDrawingOrderNotInsertionOrder) {
    Stage s;
    s.picture("pill.png", {20, 20}, {100, 100}, nullptr, 5);  // drawn last
    s.picture("pill.png", {20, 20}, {200, 200}, nullptr, 0);
    s.picture("other.png", {20, 20}, {300, 300}, nullptr, 1);
    s.picture("pill.png", {20, 20}, {400, 400}, nullptr, 1);
    expectAt(sim::resolvePoint(s.scene, ref("pill.png", 1)), 200, 200);
    expectAt(sim::resolvePoint(s.scene, ref("pill.png", 2)), 400, 400);
    expectAt(sim::resolvePoint(s.scene, ref("pill.png", 3)), 100, 100);
    EXPECT_FALSE(sim::resolvePoint(s.scene, ref("pill.png", 4)));
    EXPECT_FALSE(sim::resolvePoint(s.scene, ref("missing.png")));
}

// A player keeps the drawing order between commands: each edit of the tree
// between two looks must show in the next one, as a fresh look finds it.
TEST(PictureRef, KeptDrawingOrderFollowsEveryTreeEdit) {
    struct Case {
        const char* name;
        std::function<void(Stage&, eng::Sprite* first, eng::Sprite* second)> change;
        float firstX;  // of ("pill.png", 1) after the change
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](Stage&, eng::Sprite*, eng::Sprite*) {}, 100},
        {"the first rises above the second", [](Stage&, eng::Sprite* first, eng::Sprite*) { first->setLocalZOrder(3); },
         200},
        {"the first is drawn later by global z",
         [](Stage&, eng::Sprite* first, eng::Sprite*) { first->setGlobalZOrder(1); }, 200},
        {"one is added below both",
         [](Stage& s, eng::Sprite*, eng::Sprite*) { s.picture("pill.png", {20, 20}, {300, 300}, nullptr, -1); }, 300},
        {"the first is removed", [](Stage&, eng::Sprite* first, eng::Sprite*) { first->removeFromParent(); }, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        eng::Sprite* first = s.picture("pill.png", {20, 20}, {100, 100});
        eng::Sprite* second = s.picture("pill.png", {20, 20}, {200, 200});
        sim::DrawingOrderCache order;
        expectAt(sim::resolvePoint(s.scene, ref("pill.png", 1), order), 100, 100);
        c.change(s, first, second);
        expectAt(sim::resolvePoint(s.scene, ref("pill.png", 1), order), c.firstX, c.firstX);
        expectAt(sim::resolvePoint(s.scene, ref("pill.png", 1)), c.firstX, c.firstX);  // as a fresh look finds
    }
}

TEST(PictureRef, ShiftIsInScreenUnitsAfterTheLayer) {
    Stage s;
    s.layer->setAnchorPoint({0.5f, 0});
    s.layer->setScaleY(0.5f);
    s.picture("pill.png", {20, 20}, {100, 400});
    expectAt(sim::resolvePoint(s.scene, ref("pill.png", 1, {10, -5})), 110, 195);
}

TEST(PictureRef, HiddenNodesAndHiddenParentsAreFound) {
    Stage s;
    eng::Sprite* hidden = s.picture("sensor.png", {10, 10}, {50, 60});
    hidden->setVisible(false);
    eng::Sprite* parent = s.picture("panel.png", {100, 100}, {600, 600});
    parent->setVisible(false);
    s.picture("sensor.png", {10, 10}, {30, 40}, parent);
    expectAt(sim::resolvePoint(s.scene, ref("sensor.png", 1)), 50, 60);
    ASSERT_TRUE(sim::findPicture(s.scene, "sensor.png", 2));
}

TEST(PictureRef, ChildOfAClosedCloseUpIsWhereTheHitTestLooks) {
    // The game tests a close-up's children with boxes in the close-up's space
    // against points in its own layer's space: the reference follows suit.
    Stage s;
    auto closeUp = eng::Layer::create();
    closeUp->setScale(0);
    s.layer->addChild(closeUp);
    s.picture("germ.png", {30, 30}, {100, 200}, closeUp.get());
    expectAt(sim::resolvePoint(s.scene, ref("germ.png")), 100, 200);
    // A squeezed scene layer carries that point to the screen.
    s.layer->setAnchorPoint({0.5f, 0});
    s.layer->setScaleY(0.75f);
    expectAt(sim::resolvePoint(s.scene, ref("germ.png")), 100, 150);
}

TEST(PictureRef, AnimatedSpriteMatchesByMadeFromAndShownPicture) {
    Stage s;
    eng::Director::getInstance()->assets().addEntry("robot_2.png", {50, 50});
    eng::Sprite* robot = s.picture("robot_1.png", {40, 40}, {300, 700});
    robot->setTexture("robot_2.png");
    EXPECT_EQ(sim::findPicture(s.scene, "robot_1.png", 1), robot);
    EXPECT_EQ(sim::findPicture(s.scene, "robot_2.png", 1), robot);
}

TEST(PictureRef, BoxCentreNotAnchor) {
    Stage s;
    eng::Sprite* p = s.picture("plate.png", {100, 40}, {200, 100});
    p->setAnchorPoint({0, 0});
    p->setScale(2);
    expectAt(sim::resolvePoint(s.scene, ref("plate.png")), 300, 140);
}

TEST(PictureRef, LabelsMatchByText) {
    Stage s;
    auto label = eng::Label::createWithTTF("0 0 : 5 9", "arial.ttf", 20);
    label->setPosition(384, 512);
    s.layer->addChild(label);
    EXPECT_EQ(sim::findPicture(s.scene, "0 0 : 5 9", 1), label.get());
}

TEST(PictureRef, LowestShownWithTiesInDrawingOrder) {
    Stage s;
    eng::Sprite* hiddenLowest = s.picture("star.png", {10, 10}, {100, 50});
    hiddenLowest->setVisible(false);
    s.picture("star.png", {10, 10}, {200, 300});
    eng::Sprite* firstTie = s.picture("star.png", {10, 10}, {300, 100});
    s.picture("star.png", {10, 10}, {400, 100});
    EXPECT_EQ(sim::lowestShownPicture(s.scene, "star.png"), firstTie);
    firstTie->setVisible(false);
    hiddenLowest->setVisible(true);
    EXPECT_EQ(sim::lowestShownPicture(s.scene, "star.png"), hiddenLowest);
    EXPECT_EQ(sim::lowestShownPicture(s.scene, "comet.png"), nullptr);
}

// follow touches the point the match was chosen by: the one touchPointOf
// gives, through a moved and scaled layer, with `within` judging that point.
TEST(PictureRef, LowestShownMatchCarriesItsTouchPoint) {
    Stage s;
    s.layer->setAnchorPoint({0.5f, 0});
    s.layer->setScale(0.5f);
    s.layer->setPosition(100, 40);
    s.picture("star.png", {10, 10}, {200, 300});
    eng::Sprite* lowest = s.picture("star.png", {10, 10}, {300, 100}, nullptr, 2);
    const std::vector<eng::Node*> order = eng::drawingOrder(s.scene);
    const sim::ShownMatch match = sim::lowestShownMatch(s.scene, "star.png", order);
    ASSERT_EQ(match.node, lowest);
    const eng::Vec2 expected = sim::touchPointOf(s.scene, *lowest);
    EXPECT_EQ(match.point.x, expected.x);
    EXPECT_EQ(match.point.y, expected.y);
    const auto above = [&](eng::Vec2 p) { return p.y > expected.y; };
    const sim::ShownMatch higher = sim::lowestShownMatch(s.scene, "star.png", order, above);
    ASSERT_NE(higher.node, nullptr);
    EXPECT_NE(higher.node, lowest);
    EXPECT_EQ(sim::lowestShownMatch(s.scene, "comet.png", order).node, nullptr);
}

TEST(PictureRef, LiteralPointsStayAsWritten) {
    Stage s;
    s.layer->setScale(0.5f);
    sim::PointSpec p;
    p.point = {12, 34};
    expectAt(sim::resolvePoint(s.scene, p), 12, 34);
}

}  // namespace

namespace {

// The cache of who shows a picture must follow every change that can make a
// node show it or stop showing it, each case made after a first look.
TEST(PictureRef, ShowingCacheFollowsEveryChange) {
    struct Stars {
        eng::Sprite* star;   // star.png at y 300
        eng::Sprite* moon;   // moon.png, lower (y 50)
        eng::Label* label;   // "hello", lowest (y 20)
    };
    struct Case {
        const char* name;
        std::function<eng::Node*(Stage&, const Stars&)> change;  // returns the node now found
    };
    const Case cases[] = {
        {"nothing changed", [](Stage&, const Stars& n) { return n.star; }},
        {"a lower sprite comes to show the picture",
         [](Stage&, const Stars& n) {
             n.moon->setTexture("star.png");
             return n.moon;
         }},
        {"the sprite shows another picture, made from it still",
         [](Stage&, const Stars& n) {
             n.star->setTexture("moon.png");
             return n.star;
         }},
        {"a label's text becomes the picture",
         [](Stage&, const Stars& n) {
             n.label->setString("star.png");
             return static_cast<eng::Node*>(n.label);
         }},
        {"a new one is added lower",
         [](Stage& s, const Stars&) { return static_cast<eng::Node*>(s.picture("star.png", {10, 10}, {100, 10})); }},
        {"the one found is removed",
         [](Stage&, const Stars& n) {
             n.star->removeFromParent();
             return static_cast<eng::Node*>(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        Stars n;
        n.star = s.picture("star.png", {10, 10}, {200, 300});
        n.moon = s.picture("moon.png", {10, 10}, {500, 50});
        auto label = eng::Label::createWithTTF("hello", "arial.ttf", 20);
        label->setPosition(384, 20);
        s.layer->addChild(label);
        n.label = label.get();
        sim::DrawingOrderCache cache;
        ASSERT_EQ(sim::lowestShownPicture(s.scene, "star.png", cache.showing(s.scene, "star.png")), n.star);
        eng::Node* expected = c.change(s, n);
        EXPECT_EQ(sim::lowestShownPicture(s.scene, "star.png", cache.showing(s.scene, "star.png")), expected);
        EXPECT_EQ(sim::lowestShownAmong(s.scene, cache.showing(s.scene, "star.png")).node, expected);  // as follow looks
        EXPECT_EQ(sim::lowestShownPicture(s.scene, "star.png"), expected);  // as a fresh look finds
    }
}

// Between tree edits only the nodes whose picture changed are asked again:
// after any run of changes the kept list is what a fresh look finds.
TEST(PictureRef, ShowingCacheAsksAgainOnlyWhatChangedAndStaysExact) {
    Stage s;
    const char* const texts[] = {"a.png", "b.png", "a.png", "c.png", "a.png", "b.png"};
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < 6; ++i) sprites.push_back(s.picture(texts[i], {10, 10}, {100.0f + 50 * i, 100}));
    std::vector<eng::Label*> labels;
    for (int i = 0; i < 3; ++i) {
        auto label = eng::Label::createWithTTF(texts[i + 1], "arial.ttf", 20);
        s.layer->addChild(label);
        labels.push_back(label.get());
    }
    const auto freshly = [&] {
        std::vector<eng::Node*> out;
        for (eng::Node* node : eng::drawingOrder(s.scene))
            if (sim::showsPicture(*node, "a.png")) out.push_back(node);
        return out;
    };
    sim::DrawingOrderCache cache;
    std::mt19937 random(7);
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(cache.showing(s.scene, "a.png"), freshly());
        // One to three changes between looks; sprites stay made from their first picture.
        for (int k = 0, n = 1 + static_cast<int>(random() % 3); k < n; ++k) {
            const char* text = texts[random() % 6];
            if (random() % 2) labels[random() % labels.size()]->setString(text);
            else sprites[random() % sprites.size()]->setTexture(text);
        }
    }
}

}  // namespace
