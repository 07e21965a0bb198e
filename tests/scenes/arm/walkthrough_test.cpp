// The whole arm surgery through clinic-sim, played by the walkthrough script
// kept beside this test: the sounds that mark each step come in order, the
// glove stitches sew themselves over ten seconds, and the next button leaves
// for the completion screen with level 9 chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

// Runs the arm script through the simulator and judges the recorded result instead of a live
// scene: the effects with their times, and the node dumps. The Walkthrough tests read their run
// through result(), while the repeat test and the screen cases play runs of their own. The helpers
// below build one long list of expected sounds in playing order, reusing the blocks that occur
// more than once. Changing the script or a step's sound therefore means changing this list, and
// often the exact counts too.
sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("Armsurgery", "arm", options);
}

// Three sounds for each of the seven gadgets, 21 entries in all. The plucker is let go with each
// binned gadget, so each round starts with a new pick-up.
std::vector<testsupport::StepSound> gadgetSounds() {
    std::vector<testsupport::StepSound> out;
    for (int k = 1; k <= 7; ++k) {
        out.push_back({"plucker picked", "item_selection.mp3"});
        out.push_back({"gadget grabbed", "numberclick.mp3"});
        out.push_back({"gadget binned", "drop2_as.mp3"});
    }
    return out;
}

// The twelve sounds from the pen's arrival to the press of the remote. The surgery goes through
// them twice; `pass` labels the first entry, so a failure there tells which round it was.
std::vector<testsupport::StepSound> lineAndCutSounds(const char* pass) {
    return {
        {pass, "whoosh.mp3"},           {"pen picked", "item_selection.mp3"}, {"pen on the line", "numberclick.mp3"},
        {"pen draws", "marker.mp3"},    {"line praised", "Qev_Full_Screen.mp3"},
        {"cutter arrives", "whoosh.mp3"}, {"cutter picked", "item_selection.mp3"},
        {"cutter on the line", "numberclick.mp3"}, {"cut", "knife_sound_fish_3copy.mp3"},
        {"clamp comes down", "tool_come.mp3"},     {"cut praised", "Qev_Full_Screen.mp3"},
        {"remote pressed", "button_tap_new.mp3"},
    };
}

// The order of the entries is what is tested. Many steps share a sound, so the label, not the file
// name, tells them apart.
std::vector<testsupport::StepSound> stepSounds() {
    std::vector<testsupport::StepSound> steps = {
        {"power button", "button_tap_new.mp3"},
        {"plucker arrives", "tool_come.mp3"},
    };
    for (const auto& s : gadgetSounds()) steps.push_back(s);
    const std::vector<testsupport::StepSound> middle = {
        {"dustbin leaves", "item_gone.mp3"},
        {"injection arrives", "whoosh.mp3"},
        {"injection picked", "item_selection.mp3"},
        {"injection point", "numberclick.mp3"},
        {"injection given", "clean_floor.mp3"},
        {"injection praised", "Qev_Full_Screen.mp3"},
    };
    steps.insert(steps.end(), middle.begin(), middle.end());
    for (const auto& s : lineAndCutSounds("pen arrives")) steps.push_back(s);
    // The same block again, because the first press of the remote sends the game back to the pen.
    for (const auto& s : lineAndCutSounds("pen arrives again")) steps.push_back(s);
    // Starts with another button_tap_new.mp3 straight after the one that closes the block above:
    // the second press is heard twice. Of the eight glove stitches two are listed here; their
    // number is checked by the count test.
    const std::vector<testsupport::StepSound> rest = {
        {"second press, twice the tap", "button_tap_new.mp3"},
        {"plates arrive", "whoosh.mp3"},
        {"first plate picked", "item_selection.mp3"},
        {"first plate placed", "numberclick.mp3"},
        {"second plate picked", "item_selection.mp3"},
        {"second plate placed", "numberclick.mp3"},
        {"clamp comes back", "tool_come.mp3"},
        {"clamp closed", "button_tap_new.mp3"},
        {"stitch tool arrives", "whoosh.mp3"},
        {"stitch tool picked", "item_selection.mp3"},
        {"stitch tool settles", "numberclick.mp3"},
        {"staple 1", "staplercopy.mp3"}, {"staple 2", "staplercopy.mp3"}, {"staple 3", "staplercopy.mp3"},
        {"staple 4", "staplercopy.mp3"}, {"staple 5", "staplercopy.mp3"}, {"staple 6", "staplercopy.mp3"},
        {"staple 7", "staplercopy.mp3"}, {"staple 8", "staplercopy.mp3"},
        {"clamp comes for the release", "tool_come.mp3"},
        {"clamp released", "button_tap_new.mp3"},
        {"glove tool arrives", "whoosh.mp3"},
        {"glove tool picked", "item_selection.mp3"},
        {"glove seam touched", "numberclick.mp3"},
        {"glove stitch 1", "taka_levena.mp3"}, {"glove stitch 8", "taka_levena.mp3"},
        {"first gadget arrives", "whoosh.mp3"},
        {"first gadget placed", "numberclick.mp3"},
        {"second gadget placed", "numberclick.mp3"},
        {"third gadget placed", "numberclick.mp3"},
        {"fourth gadget placed", "numberclick.mp3"},
        {"last tap", "numberclick.mp3"},
        {"celebration", "cheerNew.mp3"},
        {"next button", "button_tap_new.mp3"},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

class Walkthrough : public testsupport::SharedRun<playWalkthrough> {};

TEST_F(Walkthrough, RunsCleanToTheCompletionScreenWithLevelNine) {
    testsupport::expectCleanRunToCompletion(result(), 9, "Armsurgery");
}

TEST_F(Walkthrough, EveryStepPlaysItsSoundInOrder) {
    // An empty string means that no step's sound was missing; otherwise the text shows up in the
    // failure.
    EXPECT_EQ(testsupport::missingStepSound(result(), stepSounds()), "");
}

// Exact numbers, to catch a piece that sounds once too often: seven gadgets binned, eight staples,
// eight glove stitches, one cut in each of the two passes, one celebration.
TEST_F(Walkthrough, CountsOfTheRepeatedPieces) {
    EXPECT_EQ(simtest::effectsPlayed(result(), "drop2_as.mp3").size(), 7u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "staplercopy.mp3").size(), 8u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "taka_levena.mp3").size(), 8u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "knife_sound_fish_3copy.mp3").size(), 2u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "cheerNew.mp3").size(), 1u);
}

TEST_F(Walkthrough, GloveStitchesSewThemselvesOverTenSeconds) {
    const std::vector<eng::Json> stitches = simtest::effectsPlayed(result(), "taka_levena.mp3");
    // Must stop the test on a wrong count, since front() and back() below need a filled list.
    ASSERT_EQ(stitches.size(), 8u);
    // Starts at 1 to compare each stitch with the one before it. The seven gaps of 1.2 s put the
    // last stitch 8.4 s after the first.
    for (size_t k = 1; k < stitches.size(); ++k)
        EXPECT_NEAR(stitches[k]["t"].get<double>() - stitches[k - 1]["t"].get<double>(), 1.2, 1e-3) << k;
    // The tool's praise comes 10 s after the seam was touched, 8.9 s after the first stitch.
    double praise = -1;
    // The same praise sound has already played for the injection, the lines and the cuts, so the
    // first one after the last stitch is taken. If there is none, praise stays at -1 and the check
    // below fails.
    for (const eng::Json& e : simtest::effectsPlayed(result(), "Qev_Full_Screen.mp3"))
        if (e["t"].get<double>() > stitches.back()["t"].get<double>()) {
            praise = e["t"].get<double>();
            break;
        }
    // 8.9 s after the first stitch is 0.5 s after the last one; with the 10 s counted from the
    // touch, the first stitch falls 1.1 s after it.
    EXPECT_NEAR(praise - stitches.front()["t"].get<double>(), 8.9, 1e-3);
}

TEST_F(Walkthrough, LastTapClosesTheSuitAndBringsTheNextButton) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    ASSERT_GE(dumps.size(), 2u);
    // The first dump shows the surgery with the next button already in place, before the scene is
    // left.
    const eng::Json& atEnd = dumps[0];
    const eng::Json next = simtest::nodeByPicture(atEnd, "next_hollin.png");
    // Must stop the test if the button is not in the dump, because its fields are read next.
    ASSERT_FALSE(next.is_null());
    EXPECT_TRUE(next["visible"].get<bool>());
    // x = 663 is the button's resting place, so it has finished sliding in.
    EXPECT_FLOAT_EQ(next["x"].get<float>(), 663);
    // Both suit pictures are checked, as the closed one has to replace the open one and not merely
    // cover it.
    EXPECT_TRUE(simtest::nodeByPicture(atEnd, "as_arm-suit-close.png")["visible"].get<bool>());
    EXPECT_FALSE(simtest::nodeByPicture(atEnd, "as_arm-suit-open.png")["visible"].get<bool>());
    EXPECT_FALSE(simtest::nodeByPicture(atEnd, "indicator.png", 8)["visible"].get<bool>());  // the ring stays hidden
}

// Plays the script a second time with the same default options and compares the two traces.
TEST_F(Walkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space: a layer squeezed under a banner (as
// the game chain plays it) or a window of another size plays the same way.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

// Each screen needs a run of its own, because the options differ from those of the shared one.
TEST_P(WalkthroughOnScreen, ReachesTheCompletionScreen) {
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam()));
    testsupport::expectCleanRunToCompletion(r, 9);
    // Each staple needs a tap that lands on the tool, so the full eight show that touches still
    // hit their pictures on this screen.
    EXPECT_EQ(simtest::effectsPlayed(r, "staplercopy.mp3").size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Arm, WalkthroughOnScreen,
                         ::testing::ValuesIn(testsupport::otherScreens()),
                         testsupport::screenCaseName);

}  // namespace
