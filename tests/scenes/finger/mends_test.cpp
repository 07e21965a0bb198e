// The faults the finger surgery mends, each shown by the case that broke it.
#include <gtest/gtest.h>

#include <string>

#include "app/globals.h"
#include "engine/sprite.h"
#include "tests/scenes/finger/finger_fixture.h"

namespace {

using namespace finger;
using fingertest::FingerTest;

// The walkthrough from STEP's line to its end.
std::string scriptFrom(const std::string& script, const std::string& step) {
    return script.substr(testsupport::stepStart(script, step));
}

// --- a quick touch cannot skip a step's clean-up and next offer --------------------------

struct EarlyTapCase {
    const char* name;
    const char* nextStep;  // reached right after the step before it has ended
    const char* file;      // what is tapped at once, before the next offer
    int index;
    const char* answer;    // the sound it would have made
};

void PrintTo(const EarlyTapCase& c, std::ostream* os) { *os << c.name; }

class EarlyTap : public FingerTest, public ::testing::WithParamInterface<EarlyTapCase> {};

TEST_P(EarlyTap, WaitsForTheOfferAndTheSceneEndsOnTheHealedHand) {
    const EarlyTapCase& c = GetParam();
    game.reach(c.nextStep);
    ASSERT_EQ(stage(), kSettling);
    const size_t since = mark();
    game.tap(game.at(c.file, c.index));
    EXPECT_EQ(plays(c.answer, since), 0);
    EXPECT_EQ(stage(), kSettling);

    // Played on as a player would, the scene still ends in the overview alone.
    const std::string rest = scriptFrom(game.walkthrough(), c.nextStep);
    game.play(rest.substr(0, rest.find("# -- next button")));
    ASSERT_EQ(stage(), kFinished);
    EXPECT_TRUE(node(Pic::Overview)->isVisible());
    EXPECT_FALSE(node(Pic::CloseUp)->isVisible());
    EXPECT_FALSE(node(Pic::Joint)->isVisible());
    game.playStep("next button");
    EXPECT_EQ(whichHero, 8);
    EXPECT_EQ(errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Finger, EarlyTap,
    ::testing::Values(
        EarlyTapCase{"cotton_taken_while_it_leaves", "cotton on the blood", "jorv_cotton_pardo.png", 1,
                     "button_tap_new.mp3"},
        EarlyTapCase{"hand_tapped_before_its_pointer", "close-up tap", "jorv_big_hand_pardo.png", 1,
                     "baby bath_bubble pop 2.mp3"},
        EarlyTapCase{"joint_tapped_before_the_joint_view", "joints", "plix_progress_front_pardo.png", 1,
                     "particaleEnd.mp3"},
        EarlyTapCase{"clamp_tapped_before_the_close_up", "clamp tap", "jorv_round-indicator_pardo.png", 3,
                     "12_popup_open.mp3"}),
    [](const ::testing::TestParamInfo<EarlyTapCase>& row) { return std::string(row.param.name); });

// --- the scanner's on-button answers only in its own step ----------------------------------

TEST_F(FingerTest, OnButtonOfAReturningScannerDoesNotStartTheScan) {
    game.reach("scanner");
    ASSERT_EQ(stage(), kScannerWaiting);
    // Picked up and let go beside its place: it flies back over the screen.
    game.down(game.at("jorv_scanner_thmb_pardo.png"));
    game.move({600, 300});
    game.up({600, 300});
    ASSERT_EQ(stage(), kScannerWaiting);
    const size_t since = mark();
    const eng::Vec2 onButton =
        scene().convertToNodeSpace(node(Pic::Scanner)->convertToWorldSpace(where(Pic::OnBtn)));
    ASSERT_GT(onButton.y, 0);
    game.tap(onButton);
    EXPECT_EQ(scene().scanState(), kScanIdle);
    EXPECT_EQ(plays("beep.mp3", since), 0);

    game.wait(0.6);
    game.playStep("scanner");
    EXPECT_EQ(scene().scanState(), kScanDone);
    EXPECT_EQ(plays("x_ray_scan.mp3", since), 1);
    game.wait(0.1);
    EXPECT_EQ(stage(), kPartsWaiting);
}

// --- one tap takes one finger part: the topmost not yet placed ---------------------------

TEST_F(FingerTest, OneTapTakesOnlyTheTopmostUnplacedPart) {
    game.reachArrived("finger parts");
    const eng::Vec2 spot = game.at("jorv_finger_thmb_3_pardo.png");
    game.down(spot);
    EXPECT_EQ(scene().partIndex(), 3);
    // The other parts still wait above the screen.
    EXPECT_GT(where(Pic::FingerPart1).y, 1024);
    EXPECT_GT(where(Pic::FingerPart2).y, 1024);
    EXPECT_TRUE(node(Pic::FingerThmb1)->isVisible());
    EXPECT_TRUE(node(Pic::FingerThmb2)->isVisible());
    game.move({600, 200});
    game.up({600, 200});
    game.wait(0.6);

    game.down(spot);
    EXPECT_EQ(scene().partIndex(), 3);
    game.play("glide @jorv_round-indicator_pardo.png#11\nup @jorv_round-indicator_pardo.png#11\nwait 0.3");
    ASSERT_EQ(scene().partsPlaced(), 1);
    game.down(spot);
    EXPECT_EQ(scene().partIndex(), 2);
    EXPECT_GT(where(Pic::FingerPart1).y, 1024);
}

// --- the clamp knob at the end of its track counts -------------------------------------------

struct KnobCase {
    const char* name;
    float fingerX;
    bool opens;
};

void PrintTo(const KnobCase& c, std::ostream* os) { *os << c.name; }

class KnobTrackEnd : public FingerTest, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(KnobTrackEnd, EndOfTheTrackOpensTheClampWhateverTheSensorsSize) {
    game.reachArrived("clamp knob");
    ASSERT_EQ(stage(), kKnob);
    // As if the pictures were too small to meet: the sensor is out of reach.
    node(Pic::KnobSensor)->setPosition({2000, 2000});
    const size_t since = mark();
    game.down({140, 581});
    game.move({GetParam().fingerX, 581});
    game.up({GetParam().fingerX, 581});
    EXPECT_EQ(plays("12_popup_open.mp3", since), GetParam().opens ? 1 : 0);
    game.wait(2.6);
    EXPECT_EQ(stage(), GetParam().opens ? kDirtWaiting : kKnob);
}

INSTANTIATE_TEST_SUITE_P(Finger, KnobTrackEnd,
                         ::testing::Values(KnobCase{"half_way", 180, false}, KnobCase{"at_the_end", 233, true},
                                           KnobCase{"beyond_the_end", 400, true}),
                         [](const ::testing::TestParamInfo<KnobCase>& row) { return std::string(row.param.name); });

// --- after a release the loose glove in sight can be taken again ----------------------------

TEST_F(FingerTest, ReleasedLooseGloveIsTakenWhereItLies) {
    game.playWalkthroughUntil("drag @jorv_glove_ani_1_pardo.png");
    ASSERT_EQ(scene().gloveState(), kGloveLoose);
    game.down(game.at("jorv_glove_ani_1_pardo.png"));
    game.move({600, 800});
    game.up({600, 800});
    game.wait(0.6);
    ASSERT_EQ(scene().gloveState(), kGloveLoose);
    ASSERT_TRUE(node(Pic::DustbinGlove)->isVisible());
    // Inside the loose glove, outside the shrunk glove it came from.
    const eng::Vec2 onLooseGlove{520, 620};
    ASSERT_TRUE(node(Pic::DustbinGlove)->getBoundingBox().containsPoint(onLooseGlove));
    ASSERT_FALSE(node(Pic::GloveAni1)->getBoundingBox().containsPoint(onLooseGlove));
    game.down(onLooseGlove);
    EXPECT_EQ(scene().gloveState(), kGloveDragged);
    game.play("glide @jorv_dustbin_back_pardo.png\nup @jorv_dustbin_back_pardo.png");
    EXPECT_EQ(scene().gloveState(), kGloveBinned);
}

// --- a release restarts the hint in every rub step ----------------------------------------------

struct RubReleaseCase {
    const char* name;
    const char* step;
    const char* play;  // picks the tool up, rubs, lets go
    int piecesDone;    // stepCount after the release
};

void PrintTo(const RubReleaseCase& c, std::ostream* os) { *os << c.name; }

class RubRelease : public FingerTest, public ::testing::WithParamInterface<RubReleaseCase> {};

TEST_P(RubRelease, RestartsTheHint) {
    const RubReleaseCase& c = GetParam();
    game.reachArrived(c.step);
    game.play(c.play);
    EXPECT_EQ(scene().stepCount(), c.piecesDone);
    EXPECT_FALSE(hintRuns());
    game.wait(0.7);
    EXPECT_TRUE(hintRuns());
}

INSTANTIATE_TEST_SUITE_P(
    Finger, RubRelease,
    ::testing::Values(
        RubReleaseCase{"water", "water",
                       "rub @jorv_water_1_pardo.png @jorv_drop_pardo.png#7 by @jorv_Red_injury_pardo.png#3 for 0.3", 0},
        RubReleaseCase{"towel", "towel", "rub @jorv_towel_thumb_pardo.png @jorv_drop_pardo.png#7 for 0.3", 0},
        RubReleaseCase{"cotton_on_the_liquid", "cotton on the liquid",
                       "rub @jorv_cotton_pardo.png @jorv_liquied_pardo.png for 0.3", 0},
        RubReleaseCase{"dirt_after_one_spot", "dirt spots",
                       "rub @jorv_cotton_pardo.png @jorv_Green_Dirt_pardo.png#3 for 1.6", 1},
        RubReleaseCase{"scissors_after_one_cut", "scissors",
                       "rub @jorv_sciccer_pardo.png @jorv_pulse_cut_1_pardo.png by @jorv_round-indicator_pardo.png#2 "
                       "for 0.6",
                       1}),
    [](const ::testing::TestParamInfo<RubReleaseCase>& row) { return std::string(row.param.name); });

// The step's loop stops at the thirteenth drop: a drop after it in the loop
// that is still under the jet does not switch the jet on again.
TEST_F(FingerTest, WaterStepEndsWithTheJetOff) {
    const std::string water = game.walkthroughStep("water");
    game.reach("water");
    // The first five groups, then drop 12 alone, then drops 10 and 12 together:
    // drop 10 is the last to count, drop 12 still under the jet.
    game.play(water.substr(0, water.find("rub @jorv_water_1_pardo.png @jorv_drop_pardo.png#10")));
    game.play("rub @jorv_water_1_pardo.png @jorv_drop_pardo.png#12+30,-20 by @jorv_Red_injury_pardo.png#3 for 1.2\n"
              "wait 0.6\n"
              "down @jorv_water_1_pardo.png\n"
              "glide @jorv_drop_pardo.png#10+54,-28 by @jorv_Red_injury_pardo.png#3 in 0.3");
    const eng::Vec2 finger = where(Pic::Water1);  // the bottle is at the finger
    for (int i = 0; i < 120 && stage() == kWaterHeld; ++i) game.move(finger + eng::Vec2(static_cast<float>(i % 2), 0));
    ASSERT_EQ(stage(), kSettling);
    EXPECT_TRUE(node(Pic::WaterTipSensor)->getBoundingBox().intersectsRect(node(Pic::Drop12)->getBoundingBox()));
    EXPECT_FALSE(node(Pic::ShowerParticle)->isVisible());
    EXPECT_EQ(scene().stepCount(), 0);
}

// --- a cancelled touch lets go as a lifted one does ------------------------------------------------

TEST_F(FingerTest, CancelledTouchReturnsTheTool) {
    game.reachArrived("towel");
    game.down(game.at("jorv_towel_thumb_pardo.png"));
    ASSERT_EQ(stage(), kTowelHeld);
    const eng::Vec2 onDrop = game.at("jorv_drop_pardo.png", 7);
    game.move(onDrop);
    const size_t since = mark();
    cancel(onDrop);
    EXPECT_EQ(stage(), kTowelWaiting);
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 1);
    game.wait(0.6);
    EXPECT_FALSE(node(Pic::Towel)->isVisible());
    EXPECT_TRUE(node(Pic::TowelThumb)->isVisible());
    // The next touch is a fresh one: the towel is picked up again.
    game.down(game.at("jorv_towel_thumb_pardo.png"));
    EXPECT_EQ(stage(), kTowelHeld);
}

}  // namespace
