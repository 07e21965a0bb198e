// The finger surgery played through clinic-sim from the glove peel to the
// next button, with the script kept in walkthrough.sim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

// Plays the whole surgery script in the simulator and judges the recorded result afterwards,
// without touching the scene itself. The Walkthrough tests read a run through result(), which
// SharedRun supplies from this function, while the repeat test and the screen tests call it again
// for runs of their own. Sound events tell which steps happened and in what order, and the
// script's state dumps tell what was visible at two moments. A change to the steps therefore has
// to keep the script, the sound list and the dump order in agreement.
sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("Finger_Surgery", "finger", options);
}

// The sounds that mark the steps, in play order.
const std::vector<testsupport::StepSound> kStepSounds = {
    {"first glove tap", "button_tap_new.mp3"},
    {"dustbin slides in", "tool_back.mp3"},
    {"glove into the bin", "item_dust 11.mp3"},
    {"water poured", "water pouring sound.mp3"},
    {"thirteenth drop", "return_tool.mp3"},
    {"water finish burst", "Qev_Full_Screen.mp3"},
    {"towel rub", "towel.mp3"},
    {"bar full", "return_tool.mp3"},
    {"ointment", "cream_squeez.mp3"},
    {"liquid wiped", "particaleEnd.mp3"},
    {"blood wiped", "particaleEnd.mp3"},
    {"close-up tap", "baby bath_bubble pop 2.mp3"},
    {"clamp opened by the knob", "12_popup_open.mp3"},
    {"first dirt spot", "particaleEnd.mp3"},
    {"third dirt spot", "return_tool.mp3"},
    {"third joint", "particaleEnd.mp3"},
    {"third cut", "return_tool.mp3"},
    {"clamp closed", "12_popup_open.mp3"},
    {"staple 1", "Nail_cut.mp3"}, {"staple 2", "Nail_cut.mp3"}, {"staple 3", "Nail_cut.mp3"},
    {"staple 4", "Nail_cut.mp3"}, {"staple 5", "Nail_cut.mp3"}, {"staple 6", "Nail_cut.mp3"},
    {"staple 7", "Nail_cut.mp3"}, {"staple 8", "Nail_cut.mp3"},
    {"cream", "cream_squeez.mp3"},
    {"timer ticks", "choosing_item_2.mp3"},
    {"timer rings", "Clock Treeing.mp3"},
    {"scanner placed", "intersect.mp3"},
    {"first on-button tap", "x_ray_scan.mp3"},
    {"part 3 placed", "finger_place.mp3"},
    {"part 2 placed", "finger_place.mp3"},
    {"part 1 placed", "finger_place.mp3"},
    {"part tap", "great_job.mp3"},
    {"new glove's last tap", "Qev_Full_Screen.mp3"},
    {"celebration", "cheer.mp3"},
    {"next button", "button_tap_new.mp3"},
};

class Walkthrough : public testsupport::SharedRun<playWalkthrough> {};

TEST_F(Walkthrough, RunsCleanToTheCompletionScreenWithLevelEight) {
    testsupport::expectCleanRunToCompletion(result(), 8, "Finger_Surgery");
}

// An empty string means that no expected sound is missing; otherwise the comparison prints the
// string that came back.
TEST_F(Walkthrough, PlaysEveryStepSoundInOrder) {
    EXPECT_EQ(testsupport::missingStepSound(result(), kStepSounds), "");
}

// Exact counts catch repeats: a ninth staple, or a scan sound started again by a later tap on the
// button, fails here.
TEST_F(Walkthrough, EightStaplesAndThreePartsExactly) {
    EXPECT_EQ(simtest::effectsPlayed(result(), "Nail_cut.mp3").size(), 8u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "finger_place.mp3").size(), 3u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "x_ray_scan.mp3").size(), 1u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "cheer.mp3").size(), 1u);
}

// The dump during the timer popup shows its running digits; the one before
// the next button shows the healed hand and no other view.
TEST_F(Walkthrough, TimerCountsAndTheEndShowsTheHealedHand) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    // Both dumps are read by index below, so a shorter list has to stop the test here.
    ASSERT_GE(dumps.size(), 2u);
    bool counting = false;
    for (const eng::Json& n : dumps[0]["nodes"]) {
        const std::string text = n.value("file", "");
        // rfind with position 0 is a prefix test. The starting text "0 0 : 00" is excluded, so a
        // visible "0 0 : 0 8" proves that the clock has moved, while a popup that merely opened
        // does not.
        if (n.value("visible", false) && text.rfind("0 0 : ", 0) == 0 && text != "0 0 : 00") counting = true;
    }
    EXPECT_TRUE(counting);

    std::vector<std::string> shownBackgrounds;
    bool healedHand = false;
    for (const eng::Json& n : dumps[1]["nodes"]) {
        const std::string made = n.value("made", "");
        if (!n.value("visible", false)) continue;
        if (made == "jorv_bg_1_pardo.png" || made == "jorv_bg_pardo.png" || made == "jorv_bg3_pardo.png")
            shownBackgrounds.push_back(made);
        // Reached by visible nodes only, so a hidden healed hand does not count.
        healedHand |= made == "jorv_final_hand_pardo.png";
    }
    // Comparing the whole list rejects a missing background, a wrong one, and a second one left
    // visible behind the first.
    EXPECT_EQ(shownBackgrounds, std::vector<std::string>{"jorv_bg_1_pardo.png"});
    EXPECT_TRUE(healedHand);
}

// The fresh run uses the same default options as the shared one, so a difference between the
// traces comes from the play itself.
TEST_F(Walkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space, so the script plays the same on
// other screens.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

// Each screen gets its own full run and is held to the same sound list as the default one.
TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreen) {
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam()));
    testsupport::expectCleanRunToCompletion(r, 8);
    EXPECT_EQ(testsupport::missingStepSound(r, kStepSounds), "");
}

INSTANTIATE_TEST_SUITE_P(Finger, WalkthroughOnScreen,
                         ::testing::ValuesIn(testsupport::otherScreens()),
                         testsupport::screenCaseName);

}  // namespace
