// The elbow surgery played through clinic-sim from the first tool offer to
// the next button, with the script kept in walkthrough.sim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("VelmoArm", "elbow", options);
}

// The sounds that mark each step, in play order.
const std::vector<testsupport::StepSound> kStepSounds = {
    {"first gadget binned", "item_dust 11.mp3"},
    {"second gadget binned", "item_dust 11.mp3"},
    {"third gadget binned", "item_dust 11.mp3"},
    {"gadgets done", "great_job-01.mp3"},
    {"outline drawn", "marker.mp3"},
    {"outline done", "great_job-01.mp3"},
    {"cut drawn", "marker.mp3"},
    {"cut done", "awesome.mp3"},
    {"wash", "water_pouringSound.mp3"},
    {"wash done", "awesome.mp3"},
    {"napkin", "towel.mp3"},
    {"drops wiped", "wonderful-01.mp3"},
    {"injection", "injection_levels.mp3"},
    {"injection done", "awesome.mp3"},
    {"liquid poured", "drop.mp3"},
    {"skin cotton", "rubbing_cream.mp3"},
    {"skin cotton done", "great_job-01.mp3"},
    {"first timer popup", "pop_up_open.mp3"},
    {"first clock", "clock_timer.mp3"},
    {"bone line", "marker.mp3"},
    {"bone line done", "wonderful-01.mp3"},
    {"bone cut", "marker.mp3"},
    {"first old bone", "perfect-03.mp3"},
    {"second old bone", "perfect-03.mp3"},
    {"old bones done", "great_job-01.mp3"},
    {"first steel bone", "perfect-03.mp3"},
    {"second steel bone", "perfect-03.mp3"},
    {"steel bones done", "all_set.mp3"},
    {"first clip", "perfect-03.mp3"},
    {"second clip", "perfect-03.mp3"},
    {"clips done", "all_set.mp3"},
    {"stitch tool at the cut", "Nail_cut.mp3"},
    {"stitch cotton", "great_job-01.mp3"},
    {"first bandage", "wonderful-01.mp3"},
    {"second bandage", "wonderful-01.mp3"},
    {"healing clock", "clock_timer.mp3"},
    {"glove patch", "all_set.mp3"},
    {"sewing", "sewing_Fabric.mp3"},
    {"seam done", "great_job-01.mp3"},
    {"sewing clock", "clock_timer.mp3"},
    {"first part", "perfect-03.mp3"},
    {"second part", "perfect-03.mp3"},
    {"third part", "perfect-03.mp3"},
    {"fourth part", "all_set.mp3"},
    {"celebration", "Claping.mp3"},
    {"next button", "button_tap_new.mp3"},
};

class ElbowWalkthrough : public ::testing::Test {
protected:
    static void SetUpTestSuite() { result = new sim::Result(playWalkthrough()); }
    static void TearDownTestSuite() { delete result; }
    static sim::Result* result;
};
sim::Result* ElbowWalkthrough::result = nullptr;

TEST_F(ElbowWalkthrough, RunsCleanToTheCompletionScreenOfLevelOne) {
    testsupport::expectCleanRunToCompletion(*result, 1);
    const std::vector<std::string> scenes = simtest::sceneNames(*result);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], "VelmoArm");
}

TEST_F(ElbowWalkthrough, EveryStepPlaysItsSoundInOrder) {
    EXPECT_EQ(testsupport::missingStepSound(*result, kStepSounds), "");
}

TEST_F(ElbowWalkthrough, ThreeTimerPopupsEachStopTheirClock) {
    // Each count's end stops every effect: three clocks, three stops after them.
    int clocks = 0, stopsAfterClock = 0;
    bool clockRunning = false;
    for (const eng::Json& e : simtest::eventsOf(*result, "effect")) {
        if (e.value("op", "") == "play" && e.value("file", "") == "clock_timer.mp3") {
            EXPECT_TRUE(e.value("loop", false));
            ++clocks;
            clockRunning = true;
        }
        if (e.value("op", "") == "stop_all" && clockRunning) {
            ++stopsAfterClock;
            clockRunning = false;
        }
    }
    EXPECT_EQ(clocks, 3);
    EXPECT_EQ(stopsAfterClock, 3);
}

TEST_F(ElbowWalkthrough, SameSeedGivesTheSameTrace) {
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

TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreenOfLevelOne) {
    sim::Options options = simtest::testOptions();
    options.bannerHeight = GetParam().bannerHeight;
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    const sim::Result r = playWalkthrough(options);
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(testsupport::missingStepSound(r, kStepSounds), "");
    EXPECT_EQ(simtest::sceneNames(r).back(), "loading_screen_complete");
    EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], 1);
}

INSTANTIATE_TEST_SUITE_P(Elbow, WalkthroughOnScreen,
                         ::testing::Values(ScreenCase{"squeezed_under_a_banner", "100", 768, 1024},
                                           ScreenCase{"tall_phone", "0", 1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenCase>& row) { return std::string(row.param.name); });

}  // namespace
