// The game played from the first loading screen through the chain of levels:
// the menus to the first patient, then each surgery's walkthrough, its next
// button, the completion screen and the next patient's story (1, 2, 3, then 5).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/sim_harness.h"

namespace {

std::string walkthrough(const std::string& scene) {
    return testsupport::readFile(std::string(CLINIC_SOURCE_DIR) + "/tests/scenes/" + scene + "/walkthrough.sim");
}

// On a story screen: the panel button, the whole dialogue, then the skip; the
// surgery runs from the next frame, as with --start.
constexpr const char* kStoryToSurgery = "tap @button_1_dovel.png\nwait 20\ntap 690 120\n";

// Without a banner, and with one that squeezes every polling screen.
class GameChain : public ::testing::TestWithParam<const char*> {};

TEST_P(GameChain, FromLaunchThroughThreeSurgeriesToTheFifthPatient) {
    std::string script =
        "wait 8.7\ntap @Loading_Screen_Play_Button.png\nwait 14.6\ntap @play_button_dovel.png#2\nwait 1.6\n"
        "tap @charecter_1_dovel.png\nwait 1\n";
    for (const char* scene : {"palm", "hand", "stomach"}) {
        script += kStoryToSurgery;
        script += walkthrough(scene);
        // The completion screen opens the next story after about 4.7 s.
        script += "\nwait 5.7\n";
    }
    script += "dump\n";
    sim::Options options = simtest::testOptions();
    options.bannerHeight = GetParam();
    const sim::Result r = simtest::runScript(script, options);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_TRUE(simtest::errorTexts(r).empty());
    const std::vector<std::string> expected{
        "lodingscreen", "mainScreen", "levelScreen", "levelStory",
        "palmSurgery", "loading_screen_complete", "levelStory",
        "handSurgery", "loading_screen_complete", "levelStory",
        "StomachSurgery", "loading_screen_complete", "levelStory"};
    EXPECT_EQ(simtest::sceneNames(r), expected);
    const eng::Json dump = simtest::lastDump(r);
    EXPECT_EQ(dump["globals"]["whichHero"], 5);
    EXPECT_EQ(simtest::nodeByPicture(dump, "1_dovel.png")["file"], "5_dovel.png");
}

INSTANTIATE_TEST_SUITE_P(Banner, GameChain, ::testing::Values("0", "100"),
                         [](const auto& p) { return std::string("height_") + p.param; });

}  // namespace
