// The elbow surgery played through clinic-sim from the first tool offer to
// the next button, with the script kept in walkthrough.sim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

// With no argument this is the standard run that the repeat test compares with the shared result.
// The screen tests pass their own options and so play the same script under another layout.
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

// The function itself is the template argument, so the fixture knows how to produce the run that
// its tests read through result(). The tests only inspect that result, and none of them depends on
// another having run first.
class ElbowWalkthrough : public testsupport::SharedRun<playWalkthrough> {};

TEST_F(ElbowWalkthrough, RunsCleanToTheCompletionScreenOfLevelOne) {
    testsupport::expectCleanRunToCompletion(result(), 1, "VelmoArm");
}

// An empty string is the passing answer, and any other text is printed by the failed check. Order
// matters because files repeat: perfect-03.mp3 marks nine steps, from the first old bone to the
// third part, and only its place in the list tells them apart.
TEST_F(ElbowWalkthrough, EveryStepPlaysItsSoundInOrder) {
    EXPECT_EQ(testsupport::missingStepSound(result(), kStepSounds), "");
}

// Walks the effect events in order and pairs each clock with the first stop that follows it. The
// expected three are the first, healing and sewing clocks of kStepSounds.
TEST_F(ElbowWalkthrough, ThreeTimerPopupsEachStopTheirClock) {
    // Each count's end stops every effect: three clocks, three stops after them.
    int clocks = 0, stopsAfterClock = 0;
    // Remembers that a clock has started and has not been stopped yet. With play, stop, stop the
    // second stop is not counted. With play, play, stop there are two clocks but one stop, so the
    // totals differ.
    bool clockRunning = false;
    for (const eng::Json& e : simtest::eventsOf(result(), "effect")) {
        // The defaults let events without these fields pass through as non-matches.
        if (e.value("op", "") == "play" && e.value("file", "") == "clock_timer.mp3") {
            // An event without a loop field reads as false and fails here, so looping has to be
            // recorded in the trace.
            EXPECT_TRUE(e.value("loop", false));
            ++clocks;
            clockRunning = true;
        }
        // Stops that come while no clock runs belong to other moments of the scene and are left
        // out.
        if (e.value("op", "") == "stop_all" && clockRunning) {
            ++stopsAfterClock;
            clockRunning = false;
        }
    }
    EXPECT_EQ(clocks, 3);
    EXPECT_EQ(stopsAfterClock, 3);
}

// Plays the whole walkthrough a second time with the default options and compares it with the
// shared run.
TEST_F(ElbowWalkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space: a layer squeezed under a banner or a
// window of another size plays the same way.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreenOfLevelOne) {
    // Each screen gets a full run of its own, since the shared result was played with the default
    // options.
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam()));
    testsupport::expectCleanRunToCompletion(r, 1);
    EXPECT_EQ(testsupport::missingStepSound(r, kStepSounds), "");
}

INSTANTIATE_TEST_SUITE_P(Elbow, WalkthroughOnScreen,
                         ::testing::ValuesIn(testsupport::otherScreens()),
                         testsupport::screenCaseName);

}  // namespace
