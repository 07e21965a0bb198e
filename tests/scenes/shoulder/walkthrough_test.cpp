// The shoulder surgery played through clinic-sim from the start marker to the
// next button, with the script kept in walkthrough.sim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("Shoulder_Surgery", "shoulder", options);
}

int plays(const sim::Result& r, const std::string& file) {
    return static_cast<int>(simtest::effectsPlayed(r, file).size());
}

class Walkthrough : public testsupport::SharedRun<playWalkthrough> {};

TEST_F(Walkthrough, RunsCleanToTheCompletionScreenWithTheTenthPatient) {
    testsupport::expectCleanRunToCompletion(result(), 10, "Shoulder_Surgery");
}

TEST_F(Walkthrough, EveryStepPlaysItsSoundInOrder) {
    const std::vector<testsupport::StepSound> steps = {
        {"start marker", "12_popup_open.mp3"},
        {"first rub", "towel.mp3"},
        {"spray robot", "cream_squeez.mp3"},
        {"second rub", "towel.mp3"},
        {"marker line", "paper-rip.mp3"},
        {"scalpel cut", "maker_knife_cut.mp3"},
        {"clamp opens", "12_popup_open.mp3"},
        {"bone gripped", "put_sfx.mp3"},
        {"bone in the bin", "item_dust 11.mp3"},
        {"gadget fitted", "finger_place.mp3"},
        {"clamp closes", "12_popup_open.mp3"},
        {"stapler set", "intersect.mp3"},
        {"first staple", "Nail_cut.mp3"},
        {"sewing machine set", "intersect.mp3"},
        {"first stitch", "machine_swipe.mp3"},
        {"first hand part", "finger_place.mp3"},
        {"second hand part", "finger_place.mp3"},
        {"third hand part", "finger_place.mp3"},
        {"celebration", "cheer.mp3"},
        {"next button", "button_tap_new.mp3"},
    };
    EXPECT_EQ(testsupport::missingStepSound(result(), steps), "");
}

TEST_F(Walkthrough, EachTapSeriesAndRewardComesTheRightNumberOfTimes) {
    EXPECT_EQ(plays(result(), "Nail_cut.mp3"), 6);
    EXPECT_EQ(plays(result(), "machine_swipe.mp3"), 4);
    EXPECT_EQ(plays(result(), "cheer.mp3"), 1);
    // Two rubs, spray, marker, scalpel, remote, bone, gadget, clamp, stapler,
    // sewing machine and three hand parts.
    EXPECT_EQ(plays(result(), "Qev_Full_Screen.mp3"), 14);
    int praise = 0;
    for (const char* clip : {"great.mp3", "awesome.mp3", "excellent.mp3", "perfect.mp3", "welldone.mp3"})
        praise += plays(result(), clip);
    EXPECT_EQ(praise, 11);  // every finished step but the hand parts
}

TEST_F(Walkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space, so the script plays the same on
// other screens.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreen) {
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam()));
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(plays(r, "cheer.mp3"), 1);
    EXPECT_EQ(simtest::sceneNames(r).back(), "loading_screen_complete");
    EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], 10);
}

INSTANTIATE_TEST_SUITE_P(Shoulder, WalkthroughOnScreen,
                         ::testing::ValuesIn(testsupport::otherScreens()),
                         testsupport::screenCaseName);

}  // namespace
