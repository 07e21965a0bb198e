// Walks as a player would: from the first loading screen through the title
// and level screens to the story of each offered patient; from the completion
// screen to the next story.
#include <gtest/gtest.h>

#include "tests/screens/screen_trace.h"

namespace {

// Loading screen play once the buttons are in, title play once the robot has
// gone, then the patient (from the second page for 6 to 10).
std::string walkTo(int patient) {
    std::string script = "wait 8.7\ntap @Loading_Screen_Play_Button.png\nwait 14.6\ntap @play_button_dovel.png#2\nwait 1.6\n";
    if (patient > 5) script += "tap @next_btn_dovel.png\nwait 2.1\n";
    return script + "tap @charecter_" + std::to_string(patient) + "_dovel.png\nwait 0.5\ndump\n";
}

class MenuWalk : public ::testing::TestWithParam<int> {};

TEST_P(MenuWalk, FromLaunchToTheStoryOfThePatient) {
    const int patient = GetParam();
    const sim::Result r = simtest::runScript(walkTo(patient));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::sceneNames(r),
              (std::vector<std::string>{"lodingscreen", "mainScreen", "levelScreen", "levelStory"}));
    const eng::Json dump = simtest::lastDump(r);
    EXPECT_EQ(dump["globals"]["whichHero"], patient);
    EXPECT_EQ(simtest::nodeByPicture(dump, "1_dovel.png")["file"], std::to_string(patient) + "_dovel.png");
    EXPECT_EQ(simtest::javaCalls(r, "ShowAlertAD").size(), 1u);
    EXPECT_EQ(simtest::javaCalls(r, "interstitialAd").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(OfferedPatients, MenuWalk, ::testing::Values(1, 2, 3, 5, 6, 7, 8, 9, 10),
                         [](const auto& p) { return "Patient" + std::to_string(p.param); });

// Every screen polls the banner but the completion screen: a banner shown
// from the start squeezes each new screen on its own.
TEST(MenuWalk, EachPollingScreenIsSqueezedOnItsOwn) {
    sim::Options o = simtest::testOptions();
    o.bannerHeight = "64";
    const sim::Result r = simtest::runScript(
        "wait 8.7\ndump\ntap 657 405\nwait 1.1\ndump\nwait 13.5\ntap @play_button_dovel.png#2\nwait 1.1\ndump\n"
        "tap @charecter_1_dovel.png\nwait 1.1\ndump\n",
        o);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const char* views[] = {"lodingscreen", "mainScreen", "levelScreen", "levelStory"};
    for (int i = 0; i < 4; ++i) {
        const eng::Json layer = screentest::nodeIn(r, i, views[i]);
        ASSERT_FALSE(layer.is_null()) << views[i];
        EXPECT_NEAR(layer["scale"][1].get<float>(), 1.0f - 64.0f / 1024.0f, screentest::kTraceRounding) << views[i];
    }
}

TEST(MenuWalk, CompletionScreenLeadsToTheStoryOfTheNextLevel) {
    const sim::Result r = simtest::runScript("wait 5\ntap @button_1_dovel.png\nwait 0.1\ndump\n",
                                             screentest::startingOn("loading_screen_complete", 6));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");
    EXPECT_EQ(simtest::nodeByPicture(simtest::lastDump(r), "1_dovel.png")["file"], "6_dovel.png");
    EXPECT_EQ(simtest::effectsPlayed(r, "Xbutton.mp3").size(), 1u);
}

TEST(MenuWalk, ExitPopupYesLeadsBackToAFirstPage) {
    const sim::Result r = simtest::runScript(
        "wait 1\nkey back\nwait 0.2\ntap @yes.png\nwait 1.6\ntap @charecter_5_dovel.png\nwait 0.1\ndump\n",
        screentest::startingOn("Neck_Surgery", 5));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");
    EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], 5);
}

}  // namespace
