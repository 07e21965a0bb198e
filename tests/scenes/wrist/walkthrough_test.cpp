// The wrist surgery played through clinic-sim from the first tool offer to the
// next button, with the script kept in walkthrough.sim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("WristSurgery", "wrist", options);
}

// The clips that mark each step, in the order the steps play them.
const std::vector<testsupport::StepSound> kStepSounds = {
    {"first shield part binned", "item_dust 11.mp3"},
    {"second shield part binned", "item_dust 11.mp3"},
    {"both shield parts", "great_job-01.mp3"},
    {"hand turned over", "item_pick_up.mp3"},
    {"straps opened", "velcro.mp3"},
    {"straps slid away", "awesome.mp3"},
    {"first skin piece taken", "awesome.mp3"},
    {"first skin piece binned", "item_dust 11.mp3"},
    {"second skin piece taken", "awesome.mp3"},
    {"plucker done", "great_job-01.mp3"},
    {"magnet's piece binned", "item_dust 11.mp3"},
    {"glove binned", "item_dust 11.mp3"},
    {"injection offered", "awesome.mp3"},
    {"injection", "injection_levels.mp3"},
    {"injection done", "wonderful-01.mp3"},
    {"first ointment", "drop.mp3"},
    {"second ointment", "drop.mp3"},
    {"ointment done", "great_job-01.mp3"},
    {"bandages done", "wonderful-01.mp3"},
    {"first timer popup opens", "pop_up_open.mp3"},
    {"first count", "clock_timer.mp3"},
    {"x-ray tap", "item_pick_up.mp3"},
    {"scan", "x_ray_scan.mp3"},
    {"cotton rub", "Wob_cotton_rub.mp3"},
    {"rub done", "great_job-01.mp3"},
    {"fifth broken bone", "perfect-03.mp3"},
    {"new bones", "perfect-03.mp3"},
    {"new bones done", "wonderful-01.mp3"},
    {"plaster rolls", "velcro.mp3"},
    {"second count", "clock_timer.mp3"},
    {"plaster pieces binned", "wonderful-01.mp3"},
    {"new shield piece 1", "great_job-01.mp3"},
    {"new shield piece 2", "wonderful-01.mp3"},
    {"new shield piece 3", "great_job-01.mp3"},
    {"new shield piece 4", "great_job-01.mp3"},
    {"celebration", "Claping.mp3"},
    {"next button", "button_tap_new.mp3"},
};

// The count shown by the timer popup's count label (the label at x 428), and
// whether it is seen.
struct CountShown {
    std::string text = "<none>";
    bool visible = false;
};

CountShown countShown(const eng::Json& dump) {
    for (const eng::Json& node : dump["nodes"])
        if (node.value("x", 0.0) == 428.0 && node.value("made", "").empty())
            return {node.value("file", ""), node.value("visible", false)};
    return {};
}

class Walkthrough : public testsupport::SharedRun<playWalkthrough> {};

TEST_F(Walkthrough, RunsCleanToTheCompletionScreenOfLevelSeven) {
    testsupport::expectCleanRunToCompletion(result(), 7, "WristSurgery");
}

TEST_F(Walkthrough, EveryStepPlaysItsClipInOrder) {
    EXPECT_EQ(testsupport::missingStepSound(result(), kStepSounds), "");
}

TEST_F(Walkthrough, BothTimerPopupsCountAndEndOnDoubleZero) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    ASSERT_GE(dumps.size(), 4u);
    for (size_t during : {size_t{0}, size_t{2}}) {
        const CountShown c = countShown(dumps[during]);
        ASSERT_NE(c.text, "<none>");
        EXPECT_TRUE(c.visible);
        EXPECT_GE(std::stoi(c.text), 1);
        EXPECT_LE(std::stoi(c.text), 60);
    }
    const CountShown afterFirst = countShown(dumps[1]);
    EXPECT_EQ(afterFirst.text, "00");
    EXPECT_FALSE(afterFirst.visible);
    // Each run ends by stopping every effect; the clock sound loops twice.
    EXPECT_EQ(simtest::effectsPlayed(result(), "clock_timer.mp3").size(), 2u);
}

TEST_F(Walkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space, so the script plays the same on
// other screens.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreen) {
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam()));
    testsupport::expectCleanRunToCompletion(r, 7);
    EXPECT_EQ(testsupport::missingStepSound(r, kStepSounds), "");
}

INSTANTIATE_TEST_SUITE_P(Wrist, WalkthroughOnScreen,
                         ::testing::ValuesIn(testsupport::otherScreens()),
                         testsupport::screenCaseName);

}  // namespace
