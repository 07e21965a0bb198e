// The faults the neck surgery mends, each shown by the case that broke.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/scenes/neck/neck_fixture.h"

namespace necktest {
namespace {

using neck::kDone;
using neck::kHeld;
using neck::kReady;

class NeckMends : public NeckTest {
protected:
    // N commands of STEP after its arrival wait, from the FROM-th on
    // (0-based; comments skipped).
    void playCommands(const char* step, int n, int from = 0) {
        std::istringstream in(testsupport::splitAfterArrival(game.walkthroughStep(step)).second);
        std::string line, text;
        int index = 0;
        while (index < from + n && std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            if (index++ >= from) text += line + "\n";
        }
        game.play(text);
    }
};

// A spot is told treated by its opacity flag: one whose scale is not exactly
// its set-up scale (a window of other proportions) is still treated, and a
// treated one is never treated again, whatever its scale.
TEST_F(NeckMends, GreenSpotIsToldByItsOpacityFlagNotItsScale) {
    arriveAt("green liquid");
    node(Pic::Green1)->setScale(0.999f, 1.001f);
    playCommands("green liquid", 1);
    EXPECT_EQ(state().spotCount, 1);
    EXPECT_EQ(node(Pic::Green1)->getOpacity(), neck::kUsed);

    game.wait(5.2);
    node(Pic::Green1)->setScale(1);
    ASSERT_EQ(tool(Tool::GreenLiquid), kHeld);  // the bottle is back in hand
    game.play("drag @Neck_green_liquied_tool.png @Neck_green_liquied_1.png by @CloseSelected.png#5\n");
    EXPECT_EQ(state().spotCount, 1);
}

// After a dirt spot the pump flies back hidden; it is never "held" on the way
// (a move then would drag an invisible pump), and it is ready once its
// thumbnail is back.
TEST_F(NeckMends, PumpIsNeverHeldWhileItFliesBackHidden) {
    arriveAt("pump");
    playCommands("pump", 1);
    ASSERT_EQ(state().dirtCount, 1);
    for (int frame = 0; frame < 150 && tool(Tool::Pump) != kReady; ++frame) {
        ASSERT_NE(tool(Tool::Pump), kHeld) << "frame " << frame;
        game.frames(1);
    }
    EXPECT_EQ(tool(Tool::Pump), kReady);
    EXPECT_TRUE(node(Pic::PumpThumb)->isVisible());
}

// Two pieces met in one move bring the count to its total; the call-back of
// the earlier piece must not make the finished tool ready again.
struct RearmCase {
    const char* name;
    const char* step;
    int commandsBefore;  // the pieces treated one by one first
    Pic moved, beside;   // moved onto `beside`, so one move meets both
    Tool tool;
    int stageAfter;
};

void PrintTo(const RearmCase& c, std::ostream* os) { *os << c.name; }

class RearmAfterTheLastPiece : public NeckMends, public ::testing::WithParamInterface<RearmCase> {};

TEST_P(RearmAfterTheLastPiece, FinishedToolStaysDone) {
    const RearmCase& c = GetParam();
    arriveAt(c.step);
    playCommands(c.step, c.commandsBefore);
    node(c.moved)->setPosition(where(c.beside));
    playCommands(c.step, 1, c.commandsBefore);  // the next piece's drag, now over both
    ASSERT_EQ(stage(), c.stageAfter);
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_EQ(tool(c.tool), kDone) << "frame " << frame;
        game.frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Neck, RearmAfterTheLastPiece,
    ::testing::Values(RearmCase{"bladder", "bladder", 6, Pic::Bladder5, Pic::Bladder4, Tool::Bladder,
                                neck::kBladderDone},
                      RearmCase{"second_laser", "second laser", 6, Pic::Burn1, Pic::Burn2, Tool::Laser2,
                                neck::kLaser2Done},
                      RearmCase{"current_tool", "current tool", 2, Pic::Current3, Pic::Current2, Tool::Current,
                                neck::kCurrentDone}),
    [](const ::testing::TestParamInfo<RearmCase>& row) { return std::string(row.param.name); });

// The slide waits for the lab to be cleared and the microscope to be offered:
// taken at once, it would end the lab step while its clean-up is pending.
TEST_F(NeckMends, SlideIsAcceptedOnlyOnceTheMicroscopeIsOffered) {
    game.reach("lab");
    game.playStep("lab");
    ASSERT_EQ(stage(), neck::kLabSyringeDone);
    game.wait(1);
    game.play("drag @Neck_microscope_plate.png 224 337\n");
    EXPECT_EQ(tool(Tool::Slide), kReady);
    EXPECT_EQ(stage(), neck::kLabSyringeDone);

    game.play(game.walkthroughStep("slide"));
    EXPECT_EQ(stage(), neck::kSlideDone);
    EXPECT_EQ(tool(Tool::Slide), kDone);
}

// After a drop the plucker is done until it is back on the plate: no second
// piece rides along on the same drag, and a release sends nothing back.
TEST_F(NeckMends, PluckerIsDoneFromTheDropUntilItIsBack) {
    arriveAt("plucker");
    playCommands("plucker", 3);  // down, to piece 4, to the bin
    ASSERT_EQ(state().binCount, 1);
    EXPECT_EQ(tool(Tool::Plucker), kDone);

    game.play("glide @Neck_plucker_tool_injery.png#3 by @CloseSelected.png#5\n");
    EXPECT_EQ(state().carrying, 0);
    EXPECT_EQ(node(Pic::Piece3)->getOpacity(), neck::kFresh);
    const size_t since = mark();
    game.play("up 600 330\n");
    EXPECT_EQ(plays("tool_fly_back copy.mp3", since), 0);

    game.wait(1.7);
    EXPECT_EQ(tool(Tool::Plucker), kReady);
}

// An offer that comes again finds its rings pulsing: each keeps one pulse.
TEST_F(NeckMends, RingPulseIsStoppedBeforeItStartsAgain) {
    arriveAt("bladder");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(node(neck::nth(Pic::SpotRing1, i))->getNumberOfRunningActions(), 1);
    scene().ToolCome(0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(node(neck::nth(Pic::SpotRing1, i))->getNumberOfRunningActions(), 1);
}

// The dustbin and the next button stop on their own design points, and a
// panel pops in over its own factor in seconds.
TEST_F(NeckMends, DustbinComesToItsDesignPoint) {
    arriveAt("plucker");
    game.play("down @Neck_plucker_tool_panel.png\nwait 1.1\n");
    EXPECT_EQ(where(Pic::Dustbin), layout::point(704, 169));
}

TEST_F(NeckMends, ClockPanelPopsInOverItsFactorInSeconds) {
    arriveAt("ointment");
    game.finish("ointment");
    game.wait(3.1 + 0.2);  // the clock is offered
    game.wait(0.08 + 1.05);
    EXPECT_NE(node(Pic::ClockPanel1)->getScaleX(), 1.1f);  // still easing
    game.wait(0.1);
    EXPECT_FLOAT_EQ(node(Pic::ClockPanel1)->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(node(Pic::ClockPanel1)->getScaleY(), 1.1f);
}

TEST_F(NeckMends, NextButtonStopsOnItsDesignPoint) {
    game.reach("next");
    game.wait(5.5);
    EXPECT_EQ(where(Pic::NextButton), layout::point(694, 948));
    EXPECT_TRUE(node(Pic::NextButton)->isVisible());
}

// The same three on a window whose layout factors are both 1.125: a move by
// a scaled distance or a duration of the horizontal factor would miss.
class NeckMendsOnALargerWindow : public NeckMends {
protected:
    void widen() {
        eng::Director::getInstance()->getOpenGLView()->setDesignResolution(eng::Size(864, 1152),
                                                                           eng::ResolutionPolicy::ExactFit);
        ASSERT_FLOAT_EQ(layout::factorX(), 1.125f);
        ASSERT_FLOAT_EQ(layout::factorY(), 1.125f);
    }
};

TEST_F(NeckMendsOnALargerWindow, DustbinComesToItsDesignPoint) {
    arriveAt("plucker");
    widen();
    game.play("down @Neck_plucker_tool_panel.png\nwait 1.1\n");
    ASSERT_EQ(tool(Tool::Plucker), kHeld);
    EXPECT_EQ(where(Pic::Dustbin), layout::point(704, 169));
}

TEST_F(NeckMendsOnALargerWindow, NextButtonStopsOnItsDesignPoint) {
    game.reach("final tool");
    widen();
    game.playStep("final tool");
    ASSERT_EQ(tool(Tool::Final), kDone);
    game.wait(5.5);
    EXPECT_EQ(where(Pic::NextButton), layout::point(694, 948));
}

TEST_F(NeckMendsOnALargerWindow, ClockPanelPopsInOverItsFactorInSeconds) {
    arriveAt("ointment");
    game.finish("ointment");
    widen();
    game.wait(3.1 + 0.2 + 0.08 + 1.05);
    ASSERT_EQ(stage(), neck::kFirstClockWait);
    EXPECT_NE(node(Pic::ClockPanel1)->getScaleX(), 1.1f * 1.125f);  // still easing
    game.wait(0.1);
    EXPECT_FLOAT_EQ(node(Pic::ClockPanel1)->getScaleX(), 1.1f * 1.125f);
}

// The clean-up before the closing names a third hint hand the set-up never
// made: there are five hint hands, and the clean-up runs clean.
TEST_F(NeckMends, NoHintHandIsMadeOnlyToBeHidden) {
    int hands = 0;
    for (const eng::NodePtr& child : scene().getChildren()) hands += child->madeFrom() == "hand copy.png";
    EXPECT_EQ(hands, 5);
    game.reach("final tool");
    game.wait(10);
    EXPECT_EQ(stage(), neck::kFinalOffer);
    EXPECT_EQ(errors(), 0);
}

// A lost touch lets go of the held tool as a release would, and frees the
// finger for the next touch.
TEST_F(NeckMends, CancelledTouchReturnsTheHeldTool) {
    arriveAt("syringe");
    const eng::Vec2 thumb = game.at("panel-injection.png", 2);
    game.down(thumb);
    game.move(thumb + eng::Vec2(100, 200));
    ASSERT_EQ(tool(Tool::Syringe), kHeld);
    const size_t since = mark();
    cancelAt(thumb + eng::Vec2(100, 200));
    EXPECT_EQ(tool(Tool::Syringe), kReady);
    EXPECT_EQ(plays("tool_fly_back copy.mp3", since), 1);

    game.wait(0.6);
    game.playStep("syringe");
    EXPECT_EQ(stage(), neck::kSyringeDone);
}

}  // namespace
}  // namespace necktest
