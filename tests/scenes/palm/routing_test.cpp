// Touches the palm surgery refuses, a plucker left with a part hanging on it,
// and the offer and hint methods' own rules.
#include <ostream>

#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

using palm::Pic;

struct RefusedCase {
    const char* name;
    const char* setUp;   // script played after the walkthrough's step
    const char* step;    // walkthrough step reached first ("" for the scene's start)
    const char* tapped;  // picture tapped
    bool onceTheLockOpens;
};

const RefusedCase kRefused[] = {
    // The lock stays 1 until the first carrier lands, 2 s after the scene opens.
    {"PluckerWhileItFalls", "wait 1.5\n", "", "plucker-panel_dovel.png", false},
    // The dustbin is still out and the lock open, but the tool step has moved on.
    {"OldGadgetAfterTheLastWentIn", "", "glove peel", "oldgadgets-1_dovel.png", true},
    // Until the first pad has turned, only panel 1 may be picked.
    {"SecondBandageTooEarly", "wait 4.8\ndrag @bandage-1panel_dovel.png @ointment-cream-2use_dovel.png in 0.5\n",
     "bandages", "bandage-2panel_dovel.png", false},
    // Tapping the new glove before the gloves have been fitted.
    {"NewGloveBeforeTheFitting", "wait 13.6\n", "new gloves", "newgloves-2_dovel.png", false},
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedTouch : public PalmTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTouch, DoesNothing) {
    const RefusedCase& c = GetParam();
    if (*c.step) game.reach(c.step);
    game.play(c.setUp);
    if (c.onceTheLockOpens) {
        for (int i = 0; i < 120 && state().inputLock != 0; ++i) game.frames(1);
        ASSERT_EQ(state().inputLock, 0);
    }
    const palm::State was = state();
    const size_t before = mark();
    game.tap(game.at(c.tapped));
    EXPECT_EQ(state().stage, was.stage);
    EXPECT_EQ(state().inputLock, was.inputLock);
    EXPECT_EQ(state().tool, was.tool);
    EXPECT_EQ(plays("pick_up_tool.mp3", before) + plays("Xbutton.mp3", before), 0);
}

INSTANTIATE_TEST_SUITE_P(Routing, RefusedTouch, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& row) { return row.param.name; });

TEST_F(PalmTest, PluckerLetGoWithAPartHangingStaysAndFollowsTheNextDrag) {
    game.reachArrived("plucker");
    game.down(game.at("plucker-panel_dovel.png"));
    game.play("glide 486 325.4 by @Indicator_use_dovel.png#1 in 0.6\n");
    ASSERT_EQ(state().partInHand, 1);
    const eng::Vec2 left = pic(Pic::PluckerFront)->getPosition();
    const size_t before = mark();
    game.up(left);
    game.wait(1);
    EXPECT_EQ(plays("tool_back_to_place.mp3", before), 0);
    EXPECT_EQ(pic(Pic::PluckerFront)->getPosition(), left);
    EXPECT_EQ(tool(palm::Plucker), palm::kHeld);
    // A new touch anywhere leads it on; the part still hangs at its tip.
    game.down({600, 600});
    game.play("glide 80 270 by @Indicator_use_dovel.png#1 in 0.6\n");
    EXPECT_EQ(pic(Pic::BrokenPart2)->getOpacity(), 253) << "the part did not go into the bin";
    EXPECT_EQ(state().partInHand, 0);
}

TEST_F(PalmTest, CarrierSoundPlaysOncePerOffer) {
    const size_t before = mark();
    scene().toolBack();
    scene().toolBack();
    EXPECT_EQ(plays("star_flying.mp3", before), 1);
    scene().toolCome();
    scene().toolBack();
    EXPECT_EQ(plays("star_flying.mp3", before), 3);  // the offer's own and one carrier's
}

TEST_F(PalmTest, DragHintsKeepTheAngleUnlessTheirRowSetsOne) {
    eng::Node* hand = pic(Pic::HintHand);
    scene().HandOneWay(1);
    EXPECT_FLOAT_EQ(hand->getRotation(), 270);
    scene().HandOneWay(0);
    EXPECT_FLOAT_EQ(hand->getRotation(), 270);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(250, 60));
    scene().HandOneWay(5);
    EXPECT_FLOAT_EQ(hand->getRotation(), 270);
    scene().HandOneWay(4);
    EXPECT_FLOAT_EQ(hand->getRotation(), 0);
    scene().HandOneWay(6);  // no such hint: the running one goes on
    EXPECT_EQ(hand->getPosition(), eng::Vec2(250, 60));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
}

}  // namespace
}  // namespace palmtest
