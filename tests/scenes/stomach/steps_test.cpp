// The stomach surgery's set-up, offers and hints, tool returns, the timer
// popup's count and the buttons at the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "app/layout.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "tests/scenes/stomach/stomach_fixture.h"

namespace {

using stomach::Pic;
using namespace stomach;
using stomachtest::StomachTest;

// --- set-up and the first offer -----------------------------------------------------

TEST_F(StomachTest, StartsWithItsTagScoreAndCounters) {
    EXPECT_EQ(scene().getTag(), 300);
    EXPECT_EQ(stage(), kLaserWaiting);
    // Each gear caught takes one off this score, so three catches leave 7; the catch game's tenth
    // gear leaves it at 50.
    EXPECT_EQ(scene().magnetScore(), 10);
    EXPECT_EQ(scene().gearTagCounter(), 100);
    EXPECT_EQ(scene().itemTagCounter(), 1000);
    EXPECT_EQ(scene().timerCount(), 0);
    EXPECT_EQ(pic(Pic::ScannerView)->getScale(), 0);
    EXPECT_EQ(scene().timerPopup()->getScale(), 0);
    EXPECT_EQ(pic(Pic::TipSensor)->getPosition(), eng::Vec2(0, 0));
    // The one whoosh belongs to the first tool's offer, which has begun before the test waits at
    // all.
    EXPECT_EQ(plays("whoosh.mp3"), 1);
}

TEST_F(StomachTest, FirstOfferBringsAStillCarrierThumbnailAndPlate) {
    eng::Sprite* carrier = pic(Pic::Carrier);
    // Nineteen waits of 0.1 s reach 1.9 s, just before the plate shows. Looking after each wait
    // catches a frame change that a single look at the end could miss.
    for (int i = 0; i < 19; ++i) {
        game.wait(0.1);
        ASSERT_EQ(carrier->pictureFile(), "tool_1_Tirsa.png");  // its frames were stopped
        ASSERT_TRUE(carrier->isVisible());
    }
    EXPECT_FALSE(pic(Pic::Plate)->isVisible());
    // This makes 2.05 s in all, so the two plate checks pin its appearance between 1.9 and 2.05 s.
    game.wait(0.15);
    EXPECT_TRUE(pic(Pic::Plate)->isVisible());
    EXPECT_EQ(carrier->getPosition(), layout::point(148, 271));
    EXPECT_EQ(pic(Pic::LaserThumb)->getPosition(), layout::point(146, 132));
}

TEST_F(StomachTest, FirstHintGlidesFromOneSecondOn) {
    eng::Sprite* hand = pic(Pic::HintHand);
    EXPECT_EQ(hand->getPosition(), layout::point(343, 134));
    game.wait(0.95);
    EXPECT_FALSE(hand->isVisible());
    game.wait(0.1);
    EXPECT_TRUE(hand->isVisible());
    // At 2.05 s the glide is over and the hand rests at its end point.
    game.wait(1);
    EXPECT_EQ(hand->getPosition(), layout::point(512, 166));
}

TEST_F(StomachTest, InjectionPlateFollowsItsThumbnail) {
    // Calling the offer directly skips the steps before the injection, while the first offer has
    // only just begun.
    scene().toolIN(6);
    game.wait(4);
    // The first offer alone shows the plate by 2.05 s, so a plate hidden at 4 s also means that
    // nothing of that offer is left standing.
    EXPECT_FALSE(pic(Pic::Plate)->isVisible());
    EXPECT_EQ(pic(Pic::InjectionThumb)->getPosition(), layout::point(146, 132));
    game.wait(0.2);
    EXPECT_TRUE(pic(Pic::Plate)->isVisible());
}

// --- tool returns ------------------------------------------------------------------------

struct ReturnCase {
    const char* name;
    const char* section;
    const char* pickUp;     // picture touched to pick up
    int held, waiting;
    Pic moved;              // what is put or flown back
    eng::Vec2 home;
    bool hint;              // a drag hint restarts from its start point
    eng::Vec2 hintStart;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class ToolReturn : public StomachTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ToolReturn, ReleaseBeforeTheHitPutsTheStepBack) {
    const ReturnCase& c = GetParam();
    game.playWalkthroughUntil(c.section);
    game.down(game.at(c.pickUp));
    ASSERT_EQ(stage(), c.held);
    const eng::Vec2 nowhere{100, 900};  // no target meets the tool here
    game.move(nowhere);
    // Marked after the pick-up and the move, so only the sounds of the release are counted.
    const size_t since = mark();
    game.up(nowhere);
    EXPECT_EQ(stage(), c.waiting);  // at once, while a flight still runs
    EXPECT_EQ(plays("item_gone.mp3", since), 1);
    // Long enough for a return flight to land, so the position below is the final one.
    game.wait(1.05);
    EXPECT_EQ(pic(c.moved)->getPosition(), c.home);
    eng::Sprite* hand = pic(Pic::HintHand);
    if (c.hint) {
        // Running actions are checked instead of visibility because a hint can be under way with
        // its hand still hidden, as the first one is for about a second.
        EXPECT_TRUE(hand->getNumberOfRunningActions() > 0);
    } else {
        EXPECT_FALSE(hand->isVisible());
        EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
    }
}

// The row names become part of the test names, so they must be unique and free of spaces. Letting
// the robot go leads back to kPartTossed, the stage its step starts from.
INSTANTIATE_TEST_SUITE_P(
    Stomach, ToolReturn,
    ::testing::Values(
        ReturnCase{"laser", "# laser onto", "laser_panel_tirsa.png", kLaserHeld, kLaserWaiting, Pic::LaserInHand,
                   {146, 132}, true, {343, 134}},
        ReturnCase{"part", "# the three parts", "gajet_part_2_tirsa.png", kPartHeld, kPartsWaiting, Pic::Part2,
                   {373, 140}, true, {512, 166}},
        ReturnCase{"robot", "# scanner robot", "robot_1_tirsa.png", kScanRobotHeld, kPartTossed, Pic::Robot,
                   {387, 841}, true, {520, 705}},
        ReturnCase{"pump", "# pump", "pump_thmb_tirsa.png", kPumpHeld, kPumpWaiting, Pic::PumpInHand, {146, 132},
                   false, {}},
        ReturnCase{"stapler", "# stapler closes", "stepler_thmb_tirsa.png", kStaplerHeld, kStaplerWaiting,
                   Pic::StaplerInHand, {146, 132}, true, {343, 134}}),
    [](const ::testing::TestParamInfo<ReturnCase>& row) { return std::string(row.param.name); });

TEST_F(StomachTest, PumpReturnHidesTheDirtRings) {
    game.playWalkthroughUntil("# pump");
    game.down(game.at("pump_thmb_tirsa.png"));
    EXPECT_TRUE(pic(Pic::RingDirt1)->isVisible());
    game.up({700, 600});
    // There is no wait after the release, so the rings must vanish with it and not when the pump
    // lands.
    for (Pic ring : {Pic::RingDirt1, Pic::RingDirt2, Pic::RingDirt3}) EXPECT_FALSE(pic(ring)->isVisible());
}

// --- the timer popup -------------------------------------------------------------------

TEST_F(StomachTest, CountRunsOneToFiftyNineThenDoubleZeroAndStopsTheSounds) {
    game.playWalkthroughUntil("# cream on the wound");
    game.play("drag @cream_thmb_tirsa.png @wound_tirsa.png by @CloseNormal_Tirsa.png#1");
    ASSERT_EQ(stage(), kDropperWaiting);
    std::vector<std::string> shown;
    const size_t since = mark();
    // Looks at the label once per frame for 13 s, 780 looks in all, enough for the whole count and
    // the popup's closing.
    for (int frame = 0; frame < 60 * 13; ++frame) {
        game.wait(1.0 / 60);
        const std::string& text = scene().countLabel()->getString();
        // Only changes are kept, so a text that stays for many frames gives one entry and a
        // skipped number shows up as a gap.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    std::vector<std::string> expected = {"0"};
    for (int i = 1; i <= 59; ++i) expected.push_back(std::to_string(i));
    expected.push_back("00");
    EXPECT_EQ(shown, expected);
    // The sixtieth count is the one shown as "00", so the counter ends at 60 though the label
    // never reads that.
    EXPECT_EQ(scene().timerCount(), 60);
    EXPECT_EQ(scene().timerPopup()->getScale(), 0);
    // The counting call-back must be gone, or the number would run on behind the closed popup.
    EXPECT_FALSE(scene().isScheduled("countNumber"));
    int stops = 0;
    // Events without an "op" yield the empty default and add nothing.
    for (size_t i = since; i < game.trace().events().size(); ++i)
        stops += game.trace().events()[i].value("op", "") == "stop_all";
    EXPECT_EQ(stops, 1);
}

// --- top buttons -----------------------------------------------------------------------

TEST_F(StomachTest, HiddenNextButtonDoesNotAnswer) {
    const size_t since = mark();
    game.tap(game.at("next_btn.png"));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    EXPECT_EQ(whichHero, 1);
    // Gives a change of scene time to happen before checking that the surgery is still there.
    game.wait(0.1);
    EXPECT_NE(game.surgery(), nullptr);
}

TEST_F(StomachTest, MoreGamesButtonOpensTheMoreAppsPage) {
    const size_t since = mark();
    game.tap(game.at("more_games_btn.png"));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    int calls = 0;
    for (size_t i = since; i < game.trace().events().size(); ++i)
        calls += game.trace().events()[i].value("method", "") == "moreApps";
    EXPECT_EQ(calls, 1);
}

TEST_F(StomachTest, LevelButtonOpensOnePopupAtATime) {
    // Counts the popups among the scene's direct children by type name, afresh at each call.
    auto popups = [this] {
        int n = 0;
        for (const auto& child : scene().getChildren()) n += child->typeName() == "Exit_PopUp_Ad_View";
        return n;
    };
    const size_t since = mark();
    game.tap(game.at("level_btn.png"));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(popups(), 1);
    // With the popup already up, the back key must neither stack a second one nor take the first
    // away.
    game.session().keyBack();
    game.wait(0.1);
    EXPECT_EQ(popups(), 1);
}

}  // namespace
