// Releasing the finger before the hit, for every kind of drag step: the tool
// goes back with the return sound, the stage and the lock come back only when
// it has arrived, the step's hint starts again from its start point, and the
// step can then be played to its end as usual.
#include <cmath>
#include <ostream>

#include "scenes/palm/palm_offers.h"
#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

using palm::Pic;
using palm::Tool;

constexpr int kNoHint = -1;

struct ReleaseCase {
    const char* name;
    const char* step;         // walkthrough step
    const char* picked;       // what the finger picks up
    Tool tool;
    int heldStage, waitingStage;
    int hint;                 // drag hint started again
    const char* comesBack;    // picture shown again where the tool was picked
    eng::Vec2 place;
};

// Every pick-up is led to (600, 150), where no step's target lies.
const ReleaseCase kCases[] = {
    {"Plucker", "plucker", "plucker-panel_dovel.png", palm::Plucker, 1, 0, 5, "plucker-panel_dovel.png", {630, 80}},
    {"OldGadget", "old gadgets", "oldgadgets-3_dovel.png", palm::OldGadget, 3, 2, 1, "oldgadgets-3_dovel.png",
     {364.799194f, 478.647919f}},
    {"PeeledGlove", "glove", "glove_dovel.png", palm::Glove, 10, 9, 1, "glove_dovel.png", {348, 704}},
    {"Sprayer", "spray", "spray_tool_robbot_dovel.png", palm::Spray, 12, 11, 2, "spray_tool_robbot_dovel.png",
     {151.19928f, 193.802963f}},
    {"Towel", "towel", "cottonpanel_dovel.png", palm::Towel, 14, 13, 2, "cottonpanel_dovel.png", {154, 76}},
    {"CreamBottle", "cream", "cream-bottlepanel_dovel.png", palm::Cream, 16, 15, 2, "cream-bottlepanel_dovel.png",
     {156, 91}},
    {"CottonBud", "cotton bud", "cotton-bud1panel_dovel.png", palm::Bud, 18, 17, 2, "cotton-bud1panel_dovel.png",
     {148, 60}},
    {"Ointment", "ointment", "ointmentpanel_dovel.png", palm::Ointment, 20, 19, 0, "ointmentpanel_dovel.png",
     {148, 70}},
    {"Bandage", "bandages", "bandage-1panel_dovel.png", palm::Bandage, 22, 21, kNoHint, "bandage-1panel_dovel.png",
     {148, 70}},
    {"NewGloves", "new gloves", "newglovespanel_dovel.png", palm::NewGloves, 24, 23, 3, "newglovespanel_dovel.png",
     {150, 80}},
    {"NewGadget", "new gadgets", "newgadget1panel_dovel.png", palm::Gadget1, 30, 29, 4, "newgadget1panel_dovel.png",
     {154, 61}},
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleaseBeforeTheHit : public PalmTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Whether p lies on the segment a-b (within half a point).
bool onSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a, ap = p - a;
    const float length = std::hypot(ab.x, ab.y);
    const float off = std::fabs(ab.x * ap.y - ab.y * ap.x) / length;
    const float along = (ab.x * ap.x + ab.y * ap.y) / (length * length);
    return off < 0.5f && along >= 0 && along <= 1;
}

TEST_P(ReleaseBeforeTheHit, ToolReturnsStageBackHintRestarted) {
    const ReleaseCase& c = GetParam();
    game.reachArrived(c.step);
    const int toolStep = state().toolStep;
    const size_t before = mark();

    game.down(game.at(c.picked));
    ASSERT_EQ(state().stage, c.heldStage);
    ASSERT_EQ(tool(c.tool), palm::kHeld);
    game.play("glide 600 150 in 0.3\nup 600 150\n");
    EXPECT_EQ(plays("tool_back_to_place.mp3", before), 1);
    EXPECT_EQ(tool(c.tool), palm::kReady);
    // Still on its way back: nothing can be picked yet.
    EXPECT_EQ(state().stage, c.heldStage);
    EXPECT_EQ(state().inputLock, 1);

    game.wait(1.3);
    EXPECT_EQ(state().stage, c.waitingStage);
    EXPECT_EQ(state().inputLock, 0);
    const eng::Vec2 at = game.at(c.comesBack);
    EXPECT_NEAR(at.x, c.place.x, 0.01f);
    EXPECT_NEAR(at.y, c.place.y, 0.01f);

    eng::Node* hand = pic(Pic::HintHand);
    if (c.hint == kNoHint) {
        EXPECT_FALSE(hand->isVisible());
        EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
    } else {
        const surgery::DragHint& hint = palm::kDragHints[static_cast<size_t>(c.hint)];
        EXPECT_TRUE(hand->isVisible());
        EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
        EXPECT_TRUE(onSegment(hand->getPosition(), hint.from.laidOut(), hint.to.laidOut()))
            << "hint hand at " << hand->getPositionX() << ", " << hand->getPositionY();
    }

    // The step plays on from where it was.
    game.finish(c.step);
    game.wait(2);  // the last piece's call-backs
    EXPECT_GT(state().toolStep, toolStep);
    EXPECT_EQ(errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDragStep, ReleaseBeforeTheHit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReleaseCase>& row) { return row.param.name; });

}  // namespace
}  // namespace palmtest
