// The elbow surgery's own mechanics: the set-up, the timer popup's count, the
// stitch taps, the glove patch without a return, the sewing path and the
// buttons, played in-process and checked on the scene's state.
#include <gtest/gtest.h>

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "scenes/common/layout.h"
#include "tests/scenes/elbow/elbow_fixture.h"

namespace {

using elbow::Pic;
using elbowtest::ElbowTest;
using namespace elbow;

TEST_F(ElbowTest, SetUpMakesEveryPictureAndStartsTheFirstOffer) {
    for (int r = 0; r < kPicCount; ++r) ASSERT_NE(scene().picture(static_cast<Pic>(r)), nullptr) << r;
    EXPECT_EQ(scene().getTag(), 200);
    EXPECT_EQ(stage(), kGadgetWaiting);
    EXPECT_EQ(scene().bandageIndex(), 1);
    game.wait(0.6);
    EXPECT_EQ(node(Pic::Dustbin)->getPosition(), layout::point(188, 178));
    EXPECT_FALSE(node(Pic::NextButton)->isVisible());
    // From its place the first gadget's sensor stays clear of the bin mouth.
    EXPECT_FALSE(node(Pic::BrokenGadgetSensor1)->getBoundingBox().intersectsRect(
        node(Pic::BinMouthSensor)->getBoundingBox()));
}

TEST_F(ElbowTest, PickingUpTheFirstGadgetDoesNotBinIt) {
    const eng::Vec2 gadget = centreOf(Pic::BrokenGadget1);
    game.down(gadget);
    ASSERT_EQ(stage(), kGadgetHeld);
    const size_t since = mark();
    game.move(gadget + eng::Vec2(1, 1));
    EXPECT_EQ(stage(), kGadgetHeld);
    EXPECT_EQ(plays("item_dust 11.mp3", since), 0);
    game.up(gadget + eng::Vec2(1, 1));
    EXPECT_EQ(node(Pic::BrokenGadget1)->getPosition(), layout::point(453, 384));
    EXPECT_EQ(stage(), kGadgetWaiting);
}

TEST_F(ElbowTest, HiddenNextButtonDoesNotAnswer) {
    const size_t since = mark();
    game.tap(layout::point(663, 81));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    ASSERT_NE(game.surgery(), nullptr);
}

TEST_F(ElbowTest, TimerPopupCountsToSixtyThenShowsDoubleZeroAndShrinks) {
    game.reachArrived("skin cotton");
    game.finish("skin cotton");
    ASSERT_EQ(stage(), kBoneMarkerWaiting);
    for (int f = 0; f < 600 && scene().timerCount() == 0; ++f) game.frames(1);
    ASSERT_EQ(scene().timerCount(), 1);
    EXPECT_EQ(scene().label(1)->getString(), "1");
    game.frames(9 * 10);  // ten ticks of 0.15 s
    EXPECT_EQ(scene().timerCount(), 11);
    EXPECT_EQ(node(Pic::TimerPopup)->getScaleX(), 1);
    EXPECT_TRUE(scene().label(1)->isVisible());
    game.frames(9 * 49);
    EXPECT_EQ(scene().label(1)->getString(), "60");
    game.frames(9);
    EXPECT_EQ(scene().label(1)->getString(), "00");
    EXPECT_FALSE(scene().label(0)->isVisible());
    game.wait(1.05);
    EXPECT_EQ(node(Pic::TimerPopup)->getScaleX(), 0);
}

TEST_F(ElbowTest, StitchTapsWalkTheToolDownTheCutOnePerHalfSecond) {
    game.reachArrived("hand stitches");
    game.play("drag @handstitchestool_paneltirsa.png @stitches1tirsa.png#1 by @CloseNormaltirsa.png#8\n");
    ASSERT_EQ(stage(), kStitchTapWaiting);
    eng::Node* tool = node(Pic::HandStitchTool);
    ASSERT_EQ(tool->getPosition(), layout::point(489, 661));

    game.tap(centreOf(Pic::HandStitchTool));
    EXPECT_EQ(tool->getPosition(), layout::point(489, 604));
    game.tap(centreOf(Pic::HandStitchTool));  // within the half second: ignored
    EXPECT_EQ(tool->getPosition(), layout::point(489, 604));
    EXPECT_TRUE(node(Pic::Stitches1, 2)->isVisible());
    EXPECT_FALSE(node(Pic::Stitches1, 3)->isVisible());
    for (int tap = 2; tap <= 8; ++tap) {
        game.wait(0.6);
        game.tap(centreOf(Pic::HandStitchTool));
    }
    EXPECT_EQ(tool->getPosition().y, layout::point(489, 205).y);
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(node(Pic::Stitches1, k)->isVisible()) << k;
    EXPECT_EQ(stage(), kStitchCottonWaiting);
    const size_t since = mark();
    game.wait(0.6);
    game.tap(centreOf(Pic::HandStitchTool));
    EXPECT_EQ(plays("Nail_cut.mp3", since), 0);
    EXPECT_EQ(stage(), kStitchCottonWaiting);
}

TEST_F(ElbowTest, OnlyTheOfferedBandageAnswers) {
    game.reachArrived("bandages");
    game.down(centreOf(Pic::BandagePanel1) + eng::Vec2(48, 0));  // inside the second thumbnail only
    EXPECT_EQ(stage(), kBandageWaiting);
    game.up(centreOf(Pic::BandagePanel1) + eng::Vec2(48, 0));
    game.down(centreOf(Pic::BandagePanel1));
    EXPECT_EQ(stage(), kBandageHeld);
}

TEST_F(ElbowTest, GlovePatchLetGoStaysAndFollowsTheNextTouch) {
    game.reachArrived("glove patch");
    game.down(centreOf(Pic::GlovePatchPanel));
    ASSERT_EQ(stage(), kPatchHeld);
    const eng::Vec2 away = layout::point(650, 150);
    game.move(away);
    game.up(away);
    EXPECT_EQ(node(Pic::GlovePatch)->getPosition(), away);
    EXPECT_EQ(scene().glovePatchHeld(), 1);

    game.down(layout::point(660, 880));
    game.move(centreOf(Pic::CentreSensor));
    EXPECT_EQ(node(Pic::GlovePatch)->getPosition(), layout::point(378, 512));
    EXPECT_EQ(scene().glovePatchHeld(), 0);
    game.up(centreOf(Pic::CentreSensor));
    game.wait(2.1);
    EXPECT_EQ(stage(), kSewingToolWaiting);
}

TEST_F(ElbowTest, SewingToolRunsTheWholeSeamThenTheFirstPartComes) {
    game.reachArrived("glove sewing");
    game.finish("glove sewing");
    ASSERT_EQ(stage(), kSewing);
    game.wait(15.5);
    EXPECT_EQ(node(Pic::SewingTool)->getPosition(), layout::point(188, 758));
    for (int k = 1; k <= 20; ++k) EXPECT_TRUE(node(Pic::GloveStitches1, k)->isVisible()) << k;
    EXPECT_EQ(node(Pic::SewingTool)->getNumberOfRunningActions(), 0);  // the wobble ended
    game.wait(12.6);
    EXPECT_EQ(stage(), kFirstPartWaiting);
    EXPECT_FALSE(node(Pic::GlovePatch)->isVisible());
    EXPECT_FALSE(node(Pic::GloveStitches1)->isVisible());
}

TEST_F(ElbowTest, AfterTheLastPartOnlyTheNextButtonLeadsOn) {
    game.reachArrived("next");
    ASSERT_EQ(stage(), kFinished);
    EXPECT_TRUE(node(Pic::NextButton)->isVisible());
    const size_t since = mark();
    game.play("drag @new_gadget_panel_1tirsa.png @CloseNormaltirsa.png#10\n");
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);
    EXPECT_EQ(stage(), kFinished);
    game.play("tap @next_btn.png\nwait 0.1\n");
    EXPECT_EQ(game.surgery(), nullptr);
}

}  // namespace
