// The dump event: the fields tests read, in drawing order.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/globals.h"
#include "engine/action.h"
#include "engine/label.h"
#include "tests/sim/stage.h"
#include "tools/clinic-sim/dump.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

using simtest::Stage;

// Builds small scenes, dumps them without advancing a frame and checks the JSON; another test
// holds the directly written text against that JSON after rounding and serialising. Nodes form a
// flat list with a parent ahead of its children, and each names its parent by index in that list,
// -1 at the top. Boxes are read as left, bottom, right, top.
void expectBox(const eng::Json& box, double l, double b, double r, double t) {
    // A failed ASSERT returns from this helper, so the indexing below stays within the array.
    ASSERT_EQ(box.size(), 4u);
    EXPECT_NEAR(box[0].get<double>(), l, 1e-3);
    EXPECT_NEAR(box[1].get<double>(), b, 1e-3);
    EXPECT_NEAR(box[2].get<double>(), r, 1e-3);
    EXPECT_NEAR(box[3].get<double>(), t, 1e-3);
}

TEST(Dump, NodesInDrawingOrderWithParents) {
    Stage s;
    auto closeUp = eng::Layer::create();
    closeUp->setScale(0.5f);
    s.layer->addChild(closeUp, 2);
    eng::Sprite* germ = s.picture("germ.png", {30, 30}, {100, 200}, closeUp.get());
    germ->setTag(7);
    germ->setOpacity(254);
    germ->setRotation(90);
    // No frame is run afterwards, so the sprite is still at (100, 200) while its action is already
    // counted.
    germ->runAction(eng::moveBy(5, {10, 0}));
    s.picture("bed.png", {200, 100}, {384, 300}, nullptr, 1);
    auto label = eng::Label::createWithTTF("hello", "arial.ttf", 20);
    s.layer->addChild(label, 3);
    // Hiding the parent leaves the germ's own flag alone, yet the dump must report the germ as not
    // visible and still list it.
    closeUp->setVisible(false);

    eng::Json d = sim::dumpFields(s.scene);
    EXPECT_EQ(d["scene"], s.scene->viewName());
    const eng::Json& nodes = d["nodes"];
    ASSERT_EQ(nodes.size(), 5u);
    // Siblings are sorted by z, not by when they were added: bed (1), close-up (2) with its germ,
    // label (3). The germ's parent is therefore index 2. The scene itself is not in the list.
    const char* files[] = {"Layer", "bed.png", "Layer", "germ.png", "hello"};
    const int parents[] = {-1, 0, 0, 2, 0};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nodes[i]["file"], files[i]);
        EXPECT_EQ(nodes[i]["parent"], parents[i]);
    }
    const eng::Json& g = nodes[3];
    EXPECT_EQ(g["made"], "germ.png");
    EXPECT_EQ(g["visible"], false);
    EXPECT_EQ(g["opacity"], 254);
    EXPECT_EQ(g["tag"], 7);
    EXPECT_EQ(g["rotation"], 90.0);
    EXPECT_EQ(g["actions"], 1);
    EXPECT_EQ(g["z"], 0);
    EXPECT_EQ(nodes[2]["z"], 2);
    // Rotated a quarter turn, the 30 x 30 box stays in the close-up's space...
    expectBox(g["box"], 85, 185, 115, 215);
    // ...and on screen the close-up at half scale about the centre moves it.
    expectBox(g["wbox"], 384 + (85 - 384) * 0.5, 512 + (185 - 512) * 0.5, 384 + (115 - 384) * 0.5,
              512 + (215 - 512) * 0.5);
    // Unlike box, x and y are on screen: (100, 200) becomes (242, 356).
    EXPECT_NEAR(g["x"].get<double>(), 384 + (100 - 384) * 0.5, 1e-3);
    EXPECT_NEAR(g["y"].get<double>(), 512 + (200 - 512) * 0.5, 1e-3);
    EXPECT_EQ(nodes[0]["scale"], eng::Json({1.0, 1.0}));
}

TEST(Dump, Globals) {
    Stage s;
    // These globals outlive the stage, so they are put back for later tests. The check between is
    // an EXPECT, which does not return early and skip that.
    const int hero = whichHero, open = open_check;
    whichHero = 6;
    open_check = 1;
    eng::Json d = sim::dumpFields(s.scene);
    EXPECT_EQ(d["globals"], eng::Json({{"whichHero", 6}, {"open_check", 1}}));
    whichHero = hero;
    open_check = open;
}

// The trace writes dumps directly; the bytes must be those of the JSON path.
TEST(Dump, WrittenNodesMatchTheJsonPath) {
    struct Case {
        const char* text;
        eng::Vec2 position;
        float rotation, scale;
        int z, tag;
        uint8_t opacity;
    };
    // The rows aim at places where two writers could differ: escapes and control characters, a
    // byte that is not valid UTF-8, negative zero, very large and very small floats, and the
    // limits of int.
    const Case cases[] = {
        {"plain", {100, 200}, 0, 1, 0, -1, 255},
        {"quote \" and \\ back", {-0.00004f, 0.00006f}, -0.0f, 0.5f, -3, INT_MIN, 0},
        {"line\nbreak\tand \x01", {1e13f, -1e13f}, 1.0f / 3, 2.5f, INT_MAX, INT_MAX, 1},
        {"caf\xc3\xa9 \xff broken", {12.34565f, 0.99995f}, 359.99999f, 0.0001f, 7, 0, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Stage s;
        auto label = eng::Label::createWithTTF(c.text, "arial.ttf", 20);
        label->setPosition(c.position);
        label->setRotation(c.rotation);
        label->setScale(c.scale);
        label->setTag(c.tag);
        label->setOpacity(c.opacity);
        s.layer->addChild(label, c.z);
        // The same text also serves as a picture name under the label, so it passes through a
        // nested node with an action as well.
        s.picture(c.text, {30, 30}, c.position, label.get())->runAction(eng::moveBy(5, {10, 0}));
        sim::TraceText written;
        sim::appendDumpNodes(written, s.scene);
        // Nothing moves between the two dumps, so any difference comes from the writing.
        EXPECT_EQ(written.str(), sim::traceLine(sim::roundedNumbers(sim::dumpFields(s.scene)["nodes"])));
    }
    sim::TraceText none;
    // No scene gives an empty array, so readers need no special case.
    sim::appendDumpNodes(none, nullptr);
    EXPECT_EQ(none.str(), "[]");
}

TEST(Dump, NoScene) {
    eng::Json d = sim::dumpFields(nullptr);
    EXPECT_TRUE(d["nodes"].empty());
}

}  // namespace
