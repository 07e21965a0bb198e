// The stomach surgery played through clinic-sim from the first tool offer to
// the next button, with the script kept in walkthrough.sim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("StomachSurgery", "stomach", options);
}

// Praise clips and the cheer, in the order the steps play them.
std::vector<std::string> praiseOrder(const sim::Result& r) {
    static const std::vector<std::string> clips = {"great_job-01.mp3", "wonderful-01.mp3", "awesome.mp3",
                                                   "Fantastic.mp3", "Claping.mp3"};
    std::vector<std::string> out;
    for (const eng::Json& e : simtest::eventsOf(r, "effect")) {
        const std::string file = e.value("file", "");
        if (e.value("op", "") == "play" && std::find(clips.begin(), clips.end(), file) != clips.end())
            out.push_back(file);
    }
    return out;
}

// The count label of the timer popup in a dump: the label at (442, 850).
std::string countShown(const eng::Json& dump) {
    for (const eng::Json& node : dump["nodes"])
        if (node.value("x", 0.0) == 442.0 && node.value("y", 0.0) == 850.0 && node.value("made", "").empty())
            return node.value("file", "");
    return "<none>";
}

class Walkthrough : public testsupport::SharedRun<playWalkthrough> {};

TEST_F(Walkthrough, RunsCleanToTheCompletionScreen) {
    testsupport::expectCleanRunToCompletion(result(), 5, "StomachSurgery");
}

TEST_F(Walkthrough, EveryStepPlaysItsOwnPraise) {
    const std::vector<std::string> expected = {
        "great_job-01.mp3",  // laser
        "great_job-01.mp3",  // third part in the bin
        "wonderful-01.mp3",  // third dirt blob
        "awesome.mp3",       // fourth germ
        "wonderful-01.mp3",  // injection
        "great_job-01.mp3",  // cream
        "awesome.mp3",       // needle
        "great_job-01.mp3",  // scalpel
        "awesome.mp3",       // tenth gear
        "great_job-01.mp3",  // stapler
        "Fantastic.mp3",     // new gadget
        "Claping.mp3",       // celebration
    };
    EXPECT_EQ(praiseOrder(result()), expected);
}

TEST_F(Walkthrough, TimerPopupCountsUpAndEndsOnDoubleZero) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    ASSERT_GE(dumps.size(), 2u);
    const std::string during = countShown(dumps[0]);
    ASSERT_NE(during, "<none>");
    const int n = std::stoi(during);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 59);
    EXPECT_EQ(countShown(dumps[1]), "00");
}

TEST_F(Walkthrough, CatchGameEndsAfterTenGears) {
    EXPECT_EQ(simtest::effectsPlayed(result(), "great.mp3").size(), 10u);
    // The dump right after the game: no falling item is left over, only the
    // eight legend pictures (hidden with their popup).
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    ASSERT_GE(dumps.size(), 3u);
    int items = 0, shown = 0;
    for (const eng::Json& node : dumps[2]["nodes"]) {
        const std::string made = node.value("made", "");
        if (made == "gear_tirsa.png" || made == "bolt_tirsa.png" || made.rfind("fruit_", 0) == 0) {
            ++items;
            shown += node.value("visible", false);
        }
    }
    EXPECT_EQ(items, 8);
    EXPECT_EQ(shown, 0);
}

TEST_F(Walkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space, so the script plays the same on
// other screens.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreen) {
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam()));
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::effectsPlayed(r, "great.mp3").size(), 10u);
    EXPECT_EQ(simtest::sceneNames(r).back(), "loading_screen_complete");
    EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], 5);
}

INSTANTIATE_TEST_SUITE_P(Stomach, WalkthroughOnScreen,
                         ::testing::Values(testsupport::ScreenCase{"squeezed_under_a_banner", "120", 768, 1024},
                                           testsupport::ScreenCase{"tall_phone", "0", 1080, 1920}),
                         testsupport::screenCaseName);

}  // namespace
