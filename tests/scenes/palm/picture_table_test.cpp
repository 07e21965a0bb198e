// The common picture-table builder on a small table of its own: creation
// order and parents (by role and by a layer's own rows), each row's first
// state, and the scene's two hooks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/picture_table.h"
#include "tests/support/engine_fixture.h"

namespace {

// Builds real nodes from a small table whose rows each use different modifiers, then reads them
// back through an array indexed by Role. Tests that look at nodes call the fixture's build()
// first, while the place and parent-order tests read rows alone. Role values double as array
// indexes, so Count has to stay last.
enum class Role : int { Box, Holder, Inner1, Inner2, Child, Meter, Clock, Wobbly, Count };
enum class Motion : uint8_t { None, Mark };
using Row = surgery::PictureRowOf<Role, Motion>;
using surgery::Make;

Row picture(Role role, const char* file, Make make = Make::Picture) {
    return surgery::pictureRow<Row>(role, file, make);
}

// These rows reach the builder only through Holder's holding(), yet each still fills its own slot
// in nodes: six rows in kRows and these two make the eight roles.
const Row kLayerRows[] = {
    picture(Role::Inner1, "small40.png").at(10, 20),
    picture(Role::Inner2, "small40.png").hidden(),
};

// Order matters here: Child names Box as its parent, so Box has to come earlier, and the place
// test picks rows 0 and 3 by index.
const std::array<Row, 6> kRows = {{
    picture(Role::Box, "box100.png").at(100, 200).scaled(2).z(3).opacity(254),
    picture(Role::Holder, "", Make::Layer).plainScale(0).holding(kLayerRows),
    picture(Role::Child, "wide200x50.png").in(Role::Box).at(5, 6).perAxis(1, 0.5f).anchor(1, 0).turned(15),
    picture(Role::Meter, "bar300x20.png", Make::Bar).midpoint(1, 0).changeRate(0, 1).madeScale(),
    picture(Role::Clock, "", Make::Own).tagged(42),
    picture(Role::Wobbly, "small40.png").at(300, 400).moving(Motion::Mark).flippedX(),
}};

class PictureTableTest : public testsupport::EngineFixture {
protected:
    // Call once per test: owned and moved are appended to, so a second call would double their
    // entries.
    void build() {
        layer = runSceneWithLayer();
        surgery::PictureHooks<Row> hooks;
        hooks.makeOwn = [this](const Row& row) {
            owned.push_back(row.role);
            return eng::Sprite::create("button80x40.png");
        };
        // Parent and position are copied at the moment of the call, so a row placed only
        // afterwards would show up as a wrong record.
        hooks.startMotion = [this](eng::Node* node, const Row& row) {
            // Motions start on a node already placed in its parent.
            moved.push_back({row.role, node->getParent(), node->getPosition()});
        };
        surgery::buildPictureTable(layer, kRows, nodes, hooks);
    }
    eng::Node* node(Role role) const { return nodes[static_cast<size_t>(role)]; }

    struct Moved {
        Role role;
        eng::Node* parent;
        eng::Vec2 at;
    };
    eng::Layer* layer = nullptr;
    // Starts as all null, so a role that no row built reads as nullptr.
    std::array<eng::Node*, static_cast<size_t>(Role::Count)> nodes{};
    std::vector<Role> owned;
    std::vector<Moved> moved;
};

TEST_F(PictureTableTest, RowsGoIntoTheirParentsInTableOrder) {
    build();
    std::vector<eng::Node*> top;
    for (const eng::NodePtr& child : layer->getChildren()) top.push_back(child.get());
    // Box has z 3 but is expected first, so the list is compared in creation order, not drawing
    // order. Child and the two Inner rows are absent because they hang under other nodes.
    EXPECT_EQ(top, (std::vector<eng::Node*>{node(Role::Box), node(Role::Holder), node(Role::Meter),
                                            node(Role::Clock), node(Role::Wobbly)}));
    EXPECT_EQ(node(Role::Child)->getParent(), node(Role::Box));
    EXPECT_EQ(node(Role::Inner1)->getParent(), node(Role::Holder));
    EXPECT_EQ(node(Role::Inner2)->getParent(), node(Role::Holder));
    EXPECT_EQ(node(Role::Holder)->getChildren().front().get(), node(Role::Inner1));
    EXPECT_EQ(node(Role::Box)->getLocalZOrder(), 3);
    EXPECT_EQ(node(Role::Holder)->getLocalZOrder(), 0);
}

TEST_F(PictureTableTest, EachRowGetsTheStateItsModifiersSay) {
    build();
    struct Case {
        Role role;
        float x, y, scaleX, scaleY;
        bool visible;
        int opacity;
    };
    // Scale and visibility are separate: Holder at scale 0 still counts as visible, while the
    // hidden Inner2 keeps scale 1. Rows without at() are expected at the origin.
    const Case cases[] = {
        {Role::Box, 100, 200, 2, 2, true, 254},
        {Role::Holder, 0, 0, 0, 0, true, 255},
        {Role::Inner1, 10, 20, 1, 1, true, 255},
        {Role::Inner2, 0, 0, 1, 1, false, 255},
        {Role::Child, 5, 6, 1, 0.5f, true, 255},
        {Role::Meter, 0, 0, 1, 1, true, 255},
    };
    for (const Case& c : cases) {
        // Adds the role's number to a failure message, for example 4 for Child.
        SCOPED_TRACE(static_cast<int>(c.role));
        const eng::Node* n = node(c.role);
        EXPECT_FLOAT_EQ(n->getPosition().x, c.x);
        EXPECT_FLOAT_EQ(n->getPosition().y, c.y);
        EXPECT_FLOAT_EQ(n->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(n->getScaleY(), c.scaleY);
        EXPECT_EQ(n->isVisible(), c.visible);
        EXPECT_EQ(n->getOpacity(), c.opacity);
    }
    EXPECT_FLOAT_EQ(node(Role::Child)->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(node(Role::Child)->getAnchorPoint().y, 0);
    EXPECT_FLOAT_EQ(node(Role::Child)->getRotation(), 15);
    EXPECT_EQ(node(Role::Clock)->getTag(), 42);
    EXPECT_NE(dynamic_cast<eng::ProgressBar*>(node(Role::Meter)), nullptr);
    auto* wobbly = dynamic_cast<eng::Sprite*>(node(Role::Wobbly));
    // Stops the test here on a null cast, before wobbly is dereferenced.
    ASSERT_NE(wobbly, nullptr);
    EXPECT_TRUE(wobbly->isFlippedX());
}

TEST_F(PictureTableTest, HooksMakeOwnRowsAndStartOnlyRowsThatMove) {
    build();
    EXPECT_EQ(owned, std::vector<Role>{Role::Clock});
    // Has to be fatal, since moved[0] is read next.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].role, Role::Wobbly);
    EXPECT_EQ(moved[0].parent, layer);
    EXPECT_FLOAT_EQ(moved[0].at.x, 300);
    EXPECT_FLOAT_EQ(moved[0].at.y, 400);
}

TEST_F(PictureTableTest, PlaceOfGivesTheSetUpPlaceAndTheOriginWhenUnplaced) {
    const eng::Vec2 placed = surgery::placeOf(kRows[0].look);
    EXPECT_FLOAT_EQ(placed.x, 100);
    EXPECT_FLOAT_EQ(placed.y, 200);
    // Row 3 is Meter, which has no at().
    const eng::Vec2 unplaced = surgery::placeOf(kRows[3].look);
    EXPECT_FLOAT_EQ(unplaced.x, 0);
    EXPECT_FLOAT_EQ(unplaced.y, 0);
}

TEST(PictureTableCheck, AParentMustComeBeforeItsChildren) {
    static_assert(surgery::parentsComeFirst(std::array<Row, 0>{}), "an empty table has no parents");
    const std::array<Row, 2> childFirst = {{picture(Role::Child, "small40.png").in(Role::Box),
                                            picture(Role::Box, "box100.png")}};
    // Swaps the same two rows, so order is the only difference between the tables.
    const std::array<Row, 2> parentFirst = {{childFirst[1], childFirst[0]}};
    EXPECT_FALSE(surgery::parentsComeFirst(childFirst));
    EXPECT_TRUE(surgery::parentsComeFirst(parentFirst));
}

}  // namespace
