// The faults the shoulder surgery mends, each shown by the case that broke:
// the second rub before the spray, a clamp that stays shut at the end of the
// knob's track, a rub waiting for a float to land on 100, a held tool hidden
// by the end of its own return glide, a tap on the stack taking every hand
// part at once, tap pointers that come back after they were parked, and a
// cancelled touch that never let go of its tool.
#include <ostream>

#include "tests/scenes/shoulder/shoulder_fixture.h"

namespace shouldertest {
namespace {

using namespace shoulder;

// --- the second rub follows the spray ------------------------------------------------------

TEST_F(ShoulderTest, ScissorsBackOnThePlateDoNotStartTheSecondRubBeforeTheSpray) {
    game.reachArrived("SCISSORS");
    rubUntilDone(kHeld);
    game.up(game.session().finger());
    ASSERT_EQ(state().scissorsState, kScissorsSecondReady);
    ASSERT_EQ(state().stage, kSprayStage);
    game.wait(0.6);  // the thumbnail shows again on the plate before it slides out
    ASSERT_TRUE(node(Pic::ScissorsThumb)->isVisible());

    const size_t since = mark();
    game.down(centreOf(Pic::ScissorsThumb));
    game.move(fingerForTip(Pic::Liquid, -122, 12));
    game.up(fingerForTip(Pic::Liquid, -122, 12));
    EXPECT_EQ(state().scissorsState, kScissorsSecondReady);
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    EXPECT_FALSE(node(Pic::Scissors)->isVisible());
}

TEST_F(ShoulderTest, AfterTheSprayTheScissorsStartTheSecondRubFromAnEmptyMeter) {
    game.reachArrived("SECOND RUB");
    ASSERT_EQ(state().sprayState, kDone);
    EXPECT_EQ(percentage(), 0);
    game.down(centreOf(Pic::ScissorsThumb));
    EXPECT_EQ(state().scissorsState, kScissorsSecondHeld);
}

// --- the clamp opens at the end of the knob's track --------------------------------------

class KnobTest : public ShoulderTest {
protected:
    void SetUp() override {
        game.reachArrived("CLAMP");
        game.play("drag @jorv_remot_thmb_pardo.png " + sensorRef(13) + "\nwait 1.2\n");
        ASSERT_EQ(state().remoteState, kKnobDraggable);
        // An end sensor far too small to reach from the end of the track.
        node(Pic::KnobSensor)->setScale(0.05f);
    }
    void dragKnobTo(eng::Vec2 to) {
        game.down(centreOf(Pic::Knob));
        game.move(to);
        game.up(to);
    }
};

TEST_F(KnobTest, KnobAtTheEndOfItsTrackOpensTheClampWhateverTheSensorsSize) {
    const size_t since = mark();
    dragKnobTo(P(760, 700));
    EXPECT_EQ(node(Pic::Knob)->getPosition(), P(640, 615));  // held on its track
    EXPECT_EQ(state().remoteState, kClampOpen);
    EXPECT_EQ(state().stage, kTweezerStage);
    EXPECT_EQ(plays("12_popup_open.mp3", since), 1);
    EXPECT_EQ(node(Pic::Clamp)->pictureFile(), "plix_clamp_open_pardo.png");
}

TEST_F(KnobTest, KnobShortOfTheEndLeavesTheClampShut) {
    dragKnobTo(P(600, 615));
    EXPECT_EQ(state().remoteState, kKnobDraggable);
    dragKnobTo(P(100, 300));
    EXPECT_EQ(node(Pic::Knob)->getPosition(), P(521, 615));
    EXPECT_EQ(state().remoteState, kKnobDraggable);
}

// --- a rub ends on the move that brings it to 100 % ----------------------------------------

TEST_F(ShoulderTest, FirstRubEndsOnTheTwoHundredAndFortySixthContactMove) {
    game.reachArrived("SCISSORS");
    const int moves = rubUntilDone(kHeld);
    EXPECT_EQ(moves, 246);
    EXPECT_EQ(state().scissorsState, kScissorsSecondReady);
    EXPECT_EQ(percentage(), 100);
    EXPECT_EQ(node(Pic::WoundSensor)->getOpacity(), 255 - 246);
}

TEST_F(ShoulderTest, RubNearlyFullEndsAtTheNextContactMove) {
    game.reachArrived("SCISSORS");
    game.down(centreOf(Pic::ScissorsThumb));
    scene().meter(Pic::ProgressFront)->setPercentage(99.9f);
    const size_t since = mark();
    game.move(fingerForTip(Pic::WoundSensor, -122, 12));
    EXPECT_EQ(state().scissorsState, kScissorsSecondReady);
    EXPECT_EQ(state().stage, kSprayStage);
    EXPECT_EQ(plays("Qev_Full_Screen.mp3", since), 1);
}

// --- a pick-up during the return glide keeps the tool in hand -------------------------------

struct GlideCase {
    const char* name;
    const char* step;
    Pic thumbnail, inHand;
    int State::*state;
    int held;
};

void PrintTo(const GlideCase& c, std::ostream* os) { *os << c.name; }

class PickUpDuringReturnGlide : public ShoulderTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(PickUpDuringReturnGlide, GlideAndItsHidingAreCancelled) {
    const GlideCase& c = GetParam();
    game.reachArrived(c.step);
    const eng::Vec2 thumb = centreOf(c.thumbnail);
    game.down(thumb);
    game.move(thumb + eng::Vec2(30, 30));
    game.up(thumb + eng::Vec2(30, 30));
    ASSERT_NE(state().*c.state, c.held);
    game.wait(0.2);

    game.down(thumb);  // the thumbnail is hidden, but its box still answers
    ASSERT_EQ(state().*c.state, c.held);
    game.wait(1);  // past the glide's end and the thumbnail's return
    eng::Node* tool = node(c.inHand);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(node(c.thumbnail)->isVisible());
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0);
    const eng::Vec2 held = thumb + eng::Vec2(10, 10);
    game.move(held);
    EXPECT_EQ(tool->getPosition(), held);

    game.up(held);  // an ordinary return still works
    game.wait(1);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_TRUE(node(c.thumbnail)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Shoulder, PickUpDuringReturnGlide,
    ::testing::Values(GlideCase{"scissors", "SCISSORS", Pic::ScissorsThumb, Pic::Scissors, &State::scissorsState, kHeld},
                      GlideCase{"marker", "MARKER", Pic::MarkerThumb, Pic::Marker, &State::markerState, kHeld},
                      GlideCase{"stapler", "STAPLER", Pic::StaplerThumb, Pic::Stapler, &State::staplerState, kHeld},
                      GlideCase{"hand_part", "HAND PARTS", Pic::HandThumb3, Pic::HandPart3, &State::handPartState,
                                kHeld}),
    [](const ::testing::TestParamInfo<GlideCase>& row) { return std::string(row.param.name); });

TEST_F(ShoulderTest, SprayRobotCaughtOnItsWayHomeFollowsTheFingerExactly) {
    game.reachArrived("SPRAY");
    const eng::Vec2 start = centreOf(Pic::SprayRobot);
    game.down(start);
    game.move(start + eng::Vec2(0, 120));
    game.up(start + eng::Vec2(0, 120));
    game.wait(0.2);
    const eng::Vec2 caught = centreOf(Pic::SprayRobot);
    game.down(caught);
    ASSERT_EQ(state().sprayState, kHeld);
    game.wait(1);
    const eng::Vec2 held = caught + eng::Vec2(40, 0);
    game.move(held);
    game.wait(0.5);
    EXPECT_EQ(node(Pic::SprayRobot)->getPosition(), held);
    EXPECT_GT(node(Pic::SprayRobot)->getNumberOfRunningActions(), 0);  // its frames go on
}

// --- one tap on the stack takes one hand part -------------------------------------------

TEST_F(ShoulderTest, TapOnTheStackTakesOnlyTheTopmostPart) {
    game.reachArrived("HAND PARTS");
    const size_t since = mark();
    game.down(centreOf(Pic::HandThumb1));  // the three lie on one another
    EXPECT_EQ(state().partIndex, 3);
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    EXPECT_TRUE(node(Pic::HandPart3)->isVisible());
    // The other two still wait above the screen.
    EXPECT_EQ(node(Pic::HandPart1)->getPosition(), P(200, 1500));
    EXPECT_EQ(node(Pic::HandPart2)->getPosition(), P(200, 1500));
    EXPECT_TRUE(node(Pic::HandThumb1)->isVisible());
    EXPECT_TRUE(node(Pic::HandThumb2)->isVisible());
}

TEST_F(ShoulderTest, PartsComeInTheOrderThreeTwoOneAndLieEachAboveTheLast) {
    game.reachArrived("HAND PARTS");
    for (int k = 3; k >= 1; --k) {
        game.down(centreOf(Pic::HandThumb1));
        ASSERT_EQ(state().partIndex, k);
        const eng::Vec2 place = centreOf(nth(Pic::HandPartSensor1, k));
        game.move(place);
        game.up(place);
        ASSERT_EQ(state().partsPlaced, 4 - k);
    }
    EXPECT_EQ(state().handPartState, kAllPartsPlaced);
    const int z1 = node(Pic::HandPart1)->getLocalZOrder(), z2 = node(Pic::HandPart2)->getLocalZOrder(),
              z3 = node(Pic::HandPart3)->getLocalZOrder();
    EXPECT_GT(z1, z2);
    EXPECT_GT(z2, z3);
}

// --- delayed tap pointers are cancelled by parking ------------------------------------------

TEST_F(ShoulderTest, ClampTappedBeforeItsPointerShowsLeavesThePointerParked) {
    game.reachArrived("GADGET");
    game.down(centreOf(Pic::GadgetThumb));
    game.move(centreOf(Pic::GadgetSensor));
    game.up(centreOf(Pic::GadgetSensor));
    ASSERT_EQ(state().gadgetState, kDone);
    const size_t since = mark();
    game.tap(centreOf(Pic::ClampTapSensor));  // within the pointer's 0.2 s
    ASSERT_EQ(state().stage, kStaplerStage);
    game.wait(1);
    EXPECT_FALSE(node(Pic::TapPointer1)->isVisible());
    EXPECT_EQ(node(Pic::TapPointer1)->getPosition(), eng::Vec2(2000, 2000));
    // Both steps ask for praise within the same half second: it plays once.
    EXPECT_EQ(praisePlays(since), 1);
}

TEST_F(ShoulderTest, BoneTossedBeforeTheDustbinPointerShowsLeavesThePointerParked) {
    game.reachArrived("TWEEZER");
    game.down(centreOf(Pic::TweezerThumb));
    game.move(fingerForTip(Pic::BoneSensor, -36, 104));
    ASSERT_EQ(state().tweezerState, kTweezerHoldsBone);
    game.wait(0.5);  // the dustbin is half way in
    game.move(centreOf(Pic::DustbinBack));
    ASSERT_EQ(state().tweezerState, kTweezerDone);
    game.up(centreOf(Pic::DustbinBack));
    game.wait(1);
    EXPECT_FALSE(node(Pic::TapPointer1)->isVisible());
    EXPECT_EQ(node(Pic::TapPointer1)->getPosition(), eng::Vec2(2000, 2000));
}

// --- a cancelled touch lets go as a lifted finger does ------------------------------------

TEST_F(ShoulderTest, CancelledTouchReturnsTheToolAndFreesTheScene) {
    game.reachArrived("MARKER");
    const eng::Vec2 thumb = centreOf(Pic::MarkerThumb);
    ASSERT_TRUE(listener().onTouchBegan(touchAt(7, thumb)));
    ASSERT_EQ(state().markerState, kHeld);
    const size_t since = mark();
    listener().onTouchCancelled(touchAt(7, thumb));
    EXPECT_EQ(state().markerState, kReady);
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 1);
    game.wait(1);
    EXPECT_FALSE(node(Pic::Marker)->isVisible());
    EXPECT_TRUE(node(Pic::MarkerThumb)->isVisible());
    // The next finger may pick it up again.
    EXPECT_TRUE(listener().onTouchBegan(touchAt(8, thumb)));
    EXPECT_EQ(state().markerState, kHeld);
}

}  // namespace
}  // namespace shouldertest
