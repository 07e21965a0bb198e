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

class Walkthrough : public ::testing::Test {
protected:
    static void SetUpTestSuite() { result = new sim::Result(playWalkthrough()); }
    static void TearDownTestSuite() { delete result; }
    static sim::Result* result;
};
sim::Result* Walkthrough::result = nullptr;

TEST_F(Walkthrough, RunsCleanToTheCompletionScreenWithTheTenthPatient) {
    testsupport::expectCleanRunToCompletion(*result, 10);
    const std::vector<std::string> scenes = simtest::sceneNames(*result);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], "Shoulder_Surgery");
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
    EXPECT_EQ(testsupport::missingStepSound(*result, steps), "");
}

TEST_F(Walkthrough, EachTapSeriesAndRewardComesTheRightNumberOfTimes) {
    EXPECT_EQ(plays(*result, "Nail_cut.mp3"), 6);
    EXPECT_EQ(plays(*result, "machine_swipe.mp3"), 4);
    EXPECT_EQ(plays(*result, "cheer.mp3"), 1);
    // Two rubs, spray, marker, scalpel, remote, bone, gadget, clamp, stapler,
    // sewing machine and three hand parts.
    EXPECT_EQ(plays(*result, "Qev_Full_Screen.mp3"), 14);
    int praise = 0;
    for (const char* clip : {"great.mp3", "awesome.mp3", "excellent.mp3", "perfect.mp3", "welldone.mp3"})
        praise += plays(*result, clip);
    EXPECT_EQ(praise, 11);  // every finished step but the hand parts
}

TEST_F(Walkthrough, SameSeedGivesTheSameTrace) {
    const sim::Result again = playWalkthrough();
    ASSERT_EQ(again.trace.size(), result->trace.size());
    EXPECT_TRUE(again.trace == result->trace);
}

// Hit tests run in the scene's own space: a layer squeezed under a banner or a
// window of another size plays the same way.
struct ScreenCase {
    const char* name;
    const char* bannerHeight;
    int width, height;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class WalkthroughOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreen) {
    sim::Options options = simtest::testOptions();
    options.bannerHeight = GetParam().bannerHeight;
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    const sim::Result r = playWalkthrough(options);
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(plays(r, "cheer.mp3"), 1);
    EXPECT_EQ(simtest::sceneNames(r).back(), "loading_screen_complete");
    EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], 10);
}

INSTANTIATE_TEST_SUITE_P(Shoulder, WalkthroughOnScreen,
                         ::testing::Values(ScreenCase{"squeezed_under_a_banner", "100", 768, 1024},
                                           ScreenCase{"tall_phone", "0", 1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenCase>& row) { return std::string(row.param.name); });

}  // namespace
