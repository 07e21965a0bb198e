// The game played from the first loading screen through the chain of levels:
// the menus to the first patient, then each surgery's walkthrough, its next
// button, the completion screen and the next patient's story: 1, 2, 3, 5, 6,
// 7, 8, 9, 10 and back to 1 (patient 4 is offered only by the level screen).
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/sim_harness.h"

namespace {

std::string walkthrough(const std::string& scene) {
    return testsupport::readFile(std::string(CLINIC_SOURCE_DIR) + "/tests/scenes/" + scene + "/walkthrough.sim");
}

// On a story screen: the panel button, the whole dialogue, then the skip. The
// skip's replacement runs in the frame after it, so one frame more puts the
// surgery where --start puts it when its walkthrough's first command runs.
constexpr const char* kStoryToSurgery = "tap @button_1_dovel.png\nwait 20\ntap 690 120\nwait 0.0167\n";

// Without a banner, and with one that squeezes every polling screen.
class GameChain : public ::testing::TestWithParam<const char*> {};

TEST_P(GameChain, FromLaunchThroughEverySurgeryBackToTheFirstPatient) {
    std::string script =
        "wait 8.7\ntap @Loading_Screen_Play_Button.png\nwait 14.6\ntap @play_button_dovel.png#2\nwait 1.6\n"
        "tap @charecter_1_dovel.png\nwait 1\n";
    for (const char* scene : {"palm", "hand", "stomach", "neck", "wrist", "finger", "arm", "shoulder", "elbow"}) {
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
    std::vector<std::string> expected{"lodingscreen", "mainScreen", "levelScreen", "levelStory"};
    for (const char* surgery : {"palmSurgery", "handSurgery", "StomachSurgery", "Neck_Surgery", "WristSurgery",
                                "Finger_Surgery", "Armsurgery", "Shoulder_Surgery", "VelmoArm"})
        expected.insert(expected.end(), {surgery, "loading_screen_complete", "levelStory"});
    EXPECT_EQ(simtest::sceneNames(r), expected);
    const eng::Json dump = simtest::lastDump(r);
    EXPECT_EQ(dump["globals"]["whichHero"], 1);
    EXPECT_EQ(simtest::nodeByPicture(dump, "1_dovel.png")["file"], "1_dovel.png");
}

INSTANTIATE_TEST_SUITE_P(Banner, GameChain, ::testing::Values("0", "100"),
                         [](const auto& p) { return std::string("height_") + p.param; });

}  // namespace
