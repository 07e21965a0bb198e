// Focused tests of the neck surgery's own mechanics: the clock waits, the
// once-only pick-up, the praise draw, the stage cycle, the lens, the
// on-button, the scan lock, the rub and the plucker's release.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/layout.h"
#include "engine/label.h"
#include "engine/random.h"
#include "tests/scenes/neck/neck_fixture.h"

namespace necktest {
namespace {

using neck::kDone;
using neck::kFresh;
using neck::kHeld;
using neck::kReady;

std::string labelText(eng::Node* label) { return static_cast<eng::Label*>(label)->getString(); }

// The first clock: tenths 1 to 8, then a second more and tenths from 0; the
// digit 9 never shows; the 55th tick, 5.5 s in, rings and ends the wait.
TEST_F(NeckTest, FirstClockCountsToSixSecondsWithoutANine) {
    arriveAt("ointment");
    game.finish("ointment");
    game.wait(3.1 + 0.2);
    ASSERT_EQ(stage(), neck::kFirstClockWait);
    const size_t since = mark();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 6 * 60 && stage() == neck::kFirstClockWait; ++frame) {
        game.frames(1);
        const std::string text = labelText(node(Pic::ClockLabel1));
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    std::vector<std::string> expected = {"0 0 : 00"};  // as set up, until the first tick
    char text[16];
    for (int seconds = 0; seconds <= 5; ++seconds)
        for (int tenths = seconds == 0 ? 1 : 0; tenths <= 8; ++tenths) {
            std::snprintf(text, sizeof text, "0 0 : %d %d", seconds, tenths);
            expected.push_back(text);
        }
    expected.push_back("0 0 : 6 0");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(stage(), neck::kLaserPenOffer);
    EXPECT_FALSE(node(Pic::ClockLabel1)->isVisible());
    EXPECT_NEAR(lastPlayTime("Clock Treeing.mp3", since) - lastPlayTime("clock_timer.mp3", since), 5.4, 0.02);
    game.wait(1.05);
    EXPECT_EQ(plays("tool_comes in-1.mp3", since), 1);  // the laser pen, 1 s after the wait
}

// On a window taller than the design, a popping panel grows evenly on both
// axes to its factor times the vertical layout factor.
TEST_F(NeckTest, ClockPanelPopsInByTheVerticalFactorOnBothAxes) {
    arriveAt("ointment");
    game.finish("ointment");
    eng::Director::getInstance()->getOpenGLView()->setDesignResolution(eng::Size(768, 1152),
                                                                       eng::ResolutionPolicy::ExactFit);
    ASSERT_FLOAT_EQ(layout::factorX(), 1);
    ASSERT_FLOAT_EQ(layout::factorY(), 1.125f);
    game.wait(3.1 + 0.2 + 0.08 + 1.2);
    ASSERT_EQ(stage(), neck::kFirstClockWait);
    EXPECT_FLOAT_EQ(node(Pic::ClockPanel1)->getScaleX(), 1.1f * 1.125f);
    EXPECT_FLOAT_EQ(node(Pic::ClockPanel1)->getScaleY(), 1.1f * 1.125f);
}

TEST_F(NeckTest, SecondClockStartsFromZeroAgain) {
    arriveAt("cotton bud");
    game.finish("cotton bud");
    while (stage() != neck::kSecondClockWait) game.frames(1);
    game.wait(0.2 + 0.1);
    EXPECT_EQ(labelText(node(Pic::ClockLabel2)), "0 0 : 0 1");
    EXPECT_EQ(labelText(node(Pic::ClockLabel1)), "0 0 : 6 0");
}

// A second pick-up after a tool return moves neither the carrier nor the plate.
TEST_F(NeckTest, SecondPickUpOfAnOfferMovesNeitherCarrierNorPlate) {
    arriveAt("syringe");
    const eng::Vec2 thumb = game.at("panel-injection.png", 2);
    dragTo(thumb, {300, 600});
    game.wait(1.1);
    EXPECT_EQ(where(Pic::Carrier1), eng::Vec2(148, 1300));
    EXPECT_EQ(where(Pic::Plate), eng::Vec2(152, 147));
    EXPECT_EQ(tool(Tool::Syringe), kReady);

    const size_t since = mark();
    dragTo(thumb, {300, 600});
    game.wait(1.1);
    EXPECT_EQ(where(Pic::Carrier1), eng::Vec2(148, 1300));
    EXPECT_EQ(where(Pic::Plate), eng::Vec2(152, 147));
    EXPECT_EQ(plays("touch_.mp3", since), 1);
    EXPECT_EQ(plays("tool_fly_back copy.mp3", since), 1);
}

// The praise clip is the low three bits of a 32-bit draw.
TEST_F(NeckTest, PraiseClipIsTheLowThreeBitsOfTheDraw) {
    const std::array<const char*, 8> clips = {"awesome.mp3", "welldone.mp3", "amazing.mp3",   "great.mp3",
                                              "perfect.mp3", "wonderful.mp3", "beautiful.mp3", "excellent_app 3.mp3"};
    std::set<unsigned> seen;
    for (uint32_t seed = 1; seed < 200 && seen.size() < clips.size(); ++seed) {
        eng::seedRandom(seed);
        const unsigned low = eng::arc4random() & 7u;
        eng::seedRandom(seed);
        const size_t since = mark();
        scene().randomSound();
        const std::vector<eng::Json> played = testsupport::playsSince(game.trace(), since);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].value("file", ""), clips[low]) << "seed " << seed;
        seen.insert(low);
    }
    EXPECT_EQ(seen.size(), clips.size());
}

// A stage without a case offers nothing; the lab stages keep their value
// through ToolOut, so the next ToolCome runs their offer.
TEST_F(NeckTest, StageCycleRunsOnlyTheCasesOfItsStage) {
    game.reach("scanner");
    ASSERT_EQ(stage(), neck::kLensDone);
    const size_t since = mark();
    scene().ToolCome(0);
    game.frames(2);
    EXPECT_EQ(allPlays(since), 0);
    EXPECT_EQ(stage(), neck::kLensDone);
}

TEST_F(NeckTest, LabStagesSurviveToolOut) {
    game.reach("lab");
    ASSERT_EQ(stage(), neck::kSyringeDone);
    game.wait(5.2 + 0.05);  // ToolOut clears the syringe
    EXPECT_EQ(stage(), neck::kSyringeDone);
    const size_t since = mark();
    game.wait(3.6);  // ToolCome at the same value: the lab
    EXPECT_EQ(stage(), neck::kSyringeDone);
    EXPECT_EQ(plays("popup_on.mp3", since), 1);
}

// A white cell is found only by a touch that begins on it under the lens.
TEST_F(NeckTest, LensFindsOnlyTheCellItCovers) {
    arriveAt("cells");
    game.play("tap @Neck_white_blood.png#1\n");
    EXPECT_EQ(state().cellsFound, 0);
    EXPECT_EQ(tool(Tool::Lens), kReady);

    game.play("drag @Neck_blood_black_image.png @Neck_white_blood.png#1\ntap @Neck_white_blood.png#2\n");
    EXPECT_EQ(state().cellsFound, 0);
    game.play("tap @Neck_white_blood.png#1\n");
    EXPECT_EQ(state().cellsFound, 1);
    EXPECT_EQ(state().progress, 25);
    game.play("tap @Neck_white_blood.png#1\n");  // found already (and moved away)
    EXPECT_EQ(state().cellsFound, 1);
    // Held for good: a drag that begins anywhere moves the lens.
    dragTo({600, 300}, {500, 200});
    EXPECT_EQ(where(Pic::Lens), eng::Vec2(500, 200));
}

TEST_F(NeckTest, OnButtonAnswersThreePressesOnly) {
    game.reach("scanner");
    game.playStep("scanner");
    EXPECT_EQ(stage(), neck::kScannerDone);
    EXPECT_EQ(state().onButtonTaps, 4);
    const size_t since = mark();
    game.play("tap @Neck_on_btn.png#2\n");
    EXPECT_EQ(plays("tap_item-02.mp3", since), 0);
}

// One scan per move: a scanner laser over two marks scans the first in order.
TEST_F(NeckTest, ScanLockScansOneMarkPerMove) {
    arriveAt("scanner laser");
    node(Pic::Red3)->setPosition(where(Pic::Red5));
    game.play("drag @Neck_scaner_laser_thumb.png @Neck_redd_Use.png#5\n");
    EXPECT_EQ(state().markCount, 1);
    EXPECT_EQ(node(Pic::Red3)->getOpacity(), neck::kUsed);  // the first of the two in order
    EXPECT_EQ(node(Pic::Red5)->getOpacity(), kFresh);
    EXPECT_EQ(tool(Tool::ScanLaser), kDone);
    game.wait(2.7);
    EXPECT_EQ(tool(Tool::ScanLaser), kReady);
    EXPECT_EQ(state().scanLock, 0);
}

// The rub counts contact moves; a release keeps what was reached.
TEST_F(NeckTest, CottonRubKeepsItsProgressThroughARelease) {
    arriveAt("cotton bud");
    game.play("rub @Neck_cotton_bud_thumb.png @Neck_cotton_injery.png#1 by @CloseSelected.png#5 for 1\n");
    const int liquid = node(Pic::CottonLiquid1)->getOpacity();
    EXPECT_GT(liquid, 40);
    EXPECT_LT(liquid, 251);
    EXPECT_EQ(node(Pic::CottonWound1)->getOpacity(), 256 - liquid);
    EXPECT_EQ(tool(Tool::Cotton), kReady);

    game.wait(0.6);
    game.play("rub @Neck_cotton_bud_thumb.png @Neck_cotton_injery.png#1 by @CloseSelected.png#5 for 4\n");
    EXPECT_EQ(state().cottonCount, 1);
    EXPECT_EQ(node(Pic::CottonLiquid1)->getOpacity(), 255);
    EXPECT_EQ(node(Pic::CottonWound1)->getOpacity(), neck::kUsed);
    EXPECT_FALSE(node(Pic::CottonWound1)->isVisible());
}

// Released while carrying, the piece goes home and its ring pulses again.
TEST_F(NeckTest, PluckerReleasePutsTheCarriedPieceBack) {
    arriveAt("plucker");
    game.play("down @Neck_plucker_tool_panel.png\nglide @Neck_plucker_tool_injery.png#4 by @CloseSelected.png#5\n"
              "glide 500 300\n");
    ASSERT_EQ(state().carrying, 1);
    ASSERT_EQ(state().heldPiece, 4);
    game.play("up 500 300\n");
    EXPECT_EQ(state().carrying, 0);
    EXPECT_EQ(where(Pic::Piece4), layout::point(399, 456));
    EXPECT_EQ(node(Pic::Piece4)->getOpacity(), kFresh);
    EXPECT_TRUE(node(Pic::FirstRing4)->isVisible());
    EXPECT_EQ(node(Pic::FirstRing4)->getNumberOfRunningActions(), 1);
    EXPECT_EQ(tool(Tool::Plucker), kReady);
}

// Until the first offer every thumbnail waits outside the screen: a touch
// anywhere on it picks nothing up.
TEST_F(NeckTest, NothingAnswersBeforeTheFirstOffer) {
    const size_t since = mark();
    for (float x = 20; x < 768; x += 150)
        for (float y = 20; y < 880; y += 150) game.tap({x, y});  // below the top buttons
    EXPECT_LT(now(), 2.0);
    EXPECT_EQ(allPlays(since), 0);
    for (int t = 0; t < neck::kToolCount; ++t) EXPECT_EQ(tool(static_cast<Tool>(t)), kReady);
}

// A later tool released before its hit flies back to its thumbnail. The laser
// pen starts its hint again; the pump leaves the pointer pulsing as its offer
// left it; the final tool's hint stays stopped and faint from the pick-up on.
struct ReleaseCase {
    const char* step;
    const char* thumbnail;
    Tool tool;
    Pic inHand, hint;
    bool hintRuns;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.step; }

class ReleaseBeforeTheHit : public NeckTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseBeforeTheHit, ToolFliesBackToItsThumbnail) {
    const ReleaseCase& c = GetParam();
    arriveAt(c.step);
    const eng::Vec2 thumb = game.at(c.thumbnail);
    dragTo(thumb, {700, 560}, false);
    ASSERT_EQ(tool(c.tool), kHeld);
    const size_t since = mark();
    game.up({700, 560});
    EXPECT_EQ(tool(c.tool), kReady);
    EXPECT_EQ(plays("tool_fly_back copy.mp3", since), 1);
    game.wait(0.6);
    EXPECT_FALSE(node(c.inHand)->isVisible());
    EXPECT_EQ(where(c.inHand), thumb);
    EXPECT_EQ(node(c.hint)->getNumberOfRunningActions() > 0, c.hintRuns);
    if (c.tool == Tool::Final) {
        EXPECT_EQ(node(c.hint)->getOpacity(), neck::kFaint);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Neck, ReleaseBeforeTheHit,
    ::testing::Values(ReleaseCase{"laser pen", "Neck_laser_pen_thumb.png", Tool::LaserPen, Pic::LaserPen,
                                  Pic::NeckPointer, true},
                      ReleaseCase{"pump", "Neck_pump_Panel.png", Tool::Pump, Pic::Pump, Pic::NeckPointer, true},
                      ReleaseCase{"final tool", "Neck_thumb_g.png", Tool::Final, Pic::FinalTool, Pic::FinalHint,
                                  false}),
    [](const ::testing::TestParamInfo<ReleaseCase>& row) {
        std::string name = row.param.step;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
}  // namespace necktest
