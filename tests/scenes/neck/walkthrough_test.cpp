// The neck surgery played through clinic-sim from the first tool offer to the
// next button, with the script kept in walkthrough.sim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("Neck_Surgery", "neck", options);
}

class Walkthrough : public testsupport::SharedRun<playWalkthrough> {};

TEST_F(Walkthrough, RunsCleanToTheCompletionScreenForTheSixthPatient) {
    testsupport::expectCleanRunToCompletion(result(), 6, "Neck_Surgery");
}

TEST_F(Walkthrough, EveryStepPlaysItsSoundInOrder) {
    const std::vector<testsupport::StepSound> steps = {
        {"syringe", "syringe_injects copy.mp3"},
        {"lab syringe", "injection_levels.mp3"},
        {"slide", "x_ray_revel.mp3"},
        {"microscope view", "pop_up_open 2 copy.mp3"},
        {"white cell", "drop1.mp3"},
        {"microscope closes", "popup_close.mp3"},
        {"on-button", "tap_item-02.mp3"},
        {"neck close-up", "pop_up_open 2 copy.mp3"},
        {"green liquid", "syringe_injects copy.mp3"},
        {"bladder tool", "injection_levels.mp3"},
        {"ointment", "drop1.mp3"},
        {"first clock", "Clock Treeing.mp3"},
        {"laser pen", "Laser_Sound copy.mp3"},
        {"use tool", "laser2.mp3"},
        {"neck opened", "popup_on.mp3"},
        {"pump", "syringe_injects copy.mp3"},
        {"plucker", "trash copy.mp3"},
        {"cotton bud", "Wob_cotton_rub.mp3"},
        {"second clock", "Clock Treeing.mp3"},
        {"current tool", "velcro.mp3"},
        {"second laser", "Toy_Collect copy.mp3"},
        {"blood remover", "x_info.mp3"},
        {"scanner laser", "x_ray_scan.mp3"},
        {"closing", "earOpen.mp3"},
        {"final tool", "Claping.mp3"},
        {"next button", "button_tap_new.mp3"},
    };
    EXPECT_EQ(testsupport::missingStepSound(result(), steps), "");
}

// Every piece of every step is treated once: the per-piece sounds add up.
TEST_F(Walkthrough, EveryPieceIsTreatedOnce) {
    struct Count {
        const char* sound;
        size_t times;
    };
    const Count counts[] = {
        {"syringe_injects copy.mp3", 1 + 4 + 3},  // blister, green spots, dirt
        {"injection_levels.mp3", 1 + 5},          // lab plate, bladders
        {"drop1.mp3", 4 + 5},                     // white cells, wounds
        {"tap_item-02.mp3", 3},
        {"x_ray_scan.mp3", 3 + 5},  // on-button presses, red marks
        {"Clock Treeing.mp3", 2},
        {"glassEnter 2.mp3", 4},
        {"trash copy.mp3", 4},
        {"velcro.mp3", 3},
        {"Toy_Collect copy.mp3", 5},
        {"x_info.mp3", 5},
        {"Claping.mp3", 1},
    };
    for (const Count& c : counts) EXPECT_EQ(simtest::effectsPlayed(result(), c.sound).size(), c.times) << c.sound;
}

TEST_F(Walkthrough, PraiseComesOnlyFromTheEightClips) {
    const std::vector<std::string> clips = {"awesome.mp3", "welldone.mp3", "amazing.mp3", "great.mp3",
                                            "perfect.mp3", "wonderful.mp3", "beautiful.mp3", "excellent_app 3.mp3"};
    size_t praised = 0;
    for (const std::string& clip : clips) praised += simtest::effectsPlayed(result(), clip).size();
    EXPECT_GT(praised, 40u);
    EXPECT_TRUE(simtest::effectsPlayed(result(), "Amazing.mp3").empty());  // preloaded under that name only
}

TEST_F(Walkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space: a layer squeezed under a banner or a
// window of another size plays the same way.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreen) {
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam()));
    testsupport::expectCleanRunToCompletion(r, 6);
    EXPECT_EQ(simtest::effectsPlayed(r, "x_info.mp3").size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Neck, WalkthroughOnScreen,
                         ::testing::ValuesIn(testsupport::otherScreens()),
                         testsupport::screenCaseName);

}  // namespace
