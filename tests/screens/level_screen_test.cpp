// The level screen: picks of every offered patient with their ad calls, the
// page switches and the taps they make wait, patient 4 never offered, and the
// key back to the title screen.
#include <gtest/gtest.h>

#include "tests/screens/screen_trace.h"

namespace {

using screentest::startingOn;

// Taps a patient of the first page once the entrance is over, or of the
// second page once its switch is over.
std::string pickScript(int patient) {
    // The short wait after the tap lets the scene change happen before the dump that reports
    // whichHero.
    const std::string tap = "tap @charecter_" + std::to_string(patient) + "_dovel.png\nwait 0.1\ndump\n";
    // The entrance ends at 1.5 s, so 1.6 s finds the patients at full size. Patient 4 falls in
    // this range by number but is not among the instantiated values.
    if (patient <= 5) return "wait 1.6\n" + tap;
    // A page switch keeps taps waiting for two seconds after Next, so 2.1 s is the first
    // comfortable moment to pick from the second page.
    return "wait 1.6\ntap @next_btn_dovel.png\nwait 2.1\n" + tap;
}

class LevelPick : public ::testing::TestWithParam<int> {};

// Each patient is checked twice over: the global must carry its number, and the sounds and ad
// calls around the pick must come in one fixed order.
TEST_P(LevelPick, SetsTheLevelShowsAnInterstitialAndOpensTheStory) {
    const int patient = GetParam();
    const sim::Result r = simtest::runScript(pickScript(patient), startingOn("levelScreen"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], patient);
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");

    // The first interstitial call marks the moment of the pick. With no such call, at(0) throws
    // and the test fails here.
    const double at = screentest::timeOf(simtest::javaCalls(r, "interstitialAd").at(0));
    std::vector<std::string> pick = screentest::describeFrom(r, at, [](const eng::Json& e) {
        return screentest::adCall(e) || e.value("op", "") == "play";
    });
    // Drops whatever the story screen plays later. A list shorter than four is padded with empty
    // strings, which then fail the comparison.
    pick.resize(4);
    EXPECT_EQ(pick, (std::vector<std::string>{"java:rectangleBannerHide", "java:interstitialAd", "java:bannerAdTop",
                                              "effect:play:Xbutton.mp3"}));
}

// Patient 6 stands on patient 1's spot: the shrunk patient 1 has an empty box
// and is never picked in its place (and so on for 7 to 10).
INSTANTIATE_TEST_SUITE_P(OfferedPatients, LevelPick, ::testing::Values(1, 2, 3, 5, 6, 7, 8, 9, 10),
                         [](const auto& p) { return "Patient" + std::to_string(p.param); });

struct TapCase {
    const char* name;
    const char* script;
    size_t xbuttons;      // page switches and picks
    const char* lastScene;
};

// The sound count covers the whole script, so the Next tap itself counts as one. An ignored second
// tap leaves it at 1, while Previous after the switch makes it 2. The last scene then tells a pick
// from a page switch. Raw points such as 80 120 (Previous) and 690 120 (Next) aim at places whose
// picture may be hidden at that moment.
TEST(LevelScreen, TapsWhileBusyOrOffThePage) {
    const TapCase cases[] = {
        {"GrowingPatientDuringTheEntrance", "wait 0.7\ntap @charecter_2_dovel.png\nwait 0.1\n", 1, "levelStory"},
        {"PatientFourSpotOnTheFirstPage", "wait 1.6\ntap 240 330\nwait 0.1\n", 0, "levelScreen"},
        {"PreviousSpotOnTheFirstPage", "wait 1.6\ntap 80 120\nwait 0.1\n", 0, "levelScreen"},
        {"PreviousWithinTwoSecondsOfNext", "wait 1.6\ntap @next_btn_dovel.png\nwait 1\ntap 80 120\nwait 0.1\n", 1,
         "levelScreen"},
        {"PreviousAfterTheSwitch", "wait 1.6\ntap @next_btn_dovel.png\nwait 2.1\ntap 80 120\nwait 0.1\n", 2,
         "levelScreen"},
        {"NextAgainDuringTheSwitch", "wait 1.6\ntap @next_btn_dovel.png\nwait 0.5\ntap 690 120\nwait 0.1\n", 1,
         "levelScreen"},
        {"PatientDuringTheSwitch", "wait 1.6\ntap @next_btn_dovel.png\nwait 1.4\ntap @charecter_7_dovel.png\nwait 0.1\n",
         1, "levelScreen"},
        {"FirstPagePatientAfterTheSwitch",
         "wait 1.6\ntap @next_btn_dovel.png\nwait 2.1\ntap 368 300\nwait 0.1\n", 1, "levelScreen"},
    };
    for (const TapCase& c : cases) {
        const sim::Result r = simtest::runScript(c.script, startingOn("levelScreen"));
        ASSERT_EQ(r.exitStatus, 0) << c.name << ": " << r.message;
        EXPECT_EQ(simtest::effectsPlayed(r, "Xbutton.mp3").size(), c.xbuttons) << c.name;
        EXPECT_EQ(simtest::sceneNames(r).back(), c.lastScene) << c.name;
    }
}

// Next tapped while the first page's patients still grow (their entrance runs
// from 0.5 to 1.5 s): once the second page shows, patients 1 to 5 are shrunk
// away and a tap on the first slot opens patient 6, not patient 1 drawn over it.
TEST(LevelScreen, NextDuringTheEntranceLeavesOnlyTheSecondPage) {
    // The four times fall before the growth starts (0.2), inside it (0.6 and 1.0) and just before
    // it ends at 1.5 s (1.4), so a growth action that outlives the switch would be caught.
    for (const char* at : {"0.2", "0.6", "1.0", "1.4"}) {
        SCOPED_TRACE(std::string("next at ") + at);
        const std::string script = std::string("wait ") + at +
                                   "\ntap @next_btn_dovel.png\nwait 2.2\ndump\n"
                                   "tap @charecter_6_dovel.png\nwait 0.1\ndump\n";
        const sim::Result r = simtest::runScript(script, startingOn("levelScreen"));
        ASSERT_EQ(r.exitStatus, 0) << r.message;
        // Dump 0 is taken before the tap on patient 6, while the level screen is still up. Patient
        // 4 is skipped because it is not offered on either page.
        for (int k = 1; k <= 10; ++k) {
            if (k == 4) continue;
            const eng::Json patient = screentest::nodeIn(r, 0, "charecter_" + std::to_string(k) + "_dovel.png", 1);
            ASSERT_FALSE(patient.is_null()) << k;
            // Scale 0 is what takes a first-page patient out of the way of taps, since its box is
            // then empty. A leftover scale above 0 would let patient 1 compete for the slot of
            // patient 6.
            EXPECT_FLOAT_EQ(patient["scale"][0].get<float>(), k <= 5 ? 0.0f : 1.0f) << "patient " << k;
        }
        EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], 6);
        EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");
    }
}

TEST(LevelScreen, MoreGamesAnswersWhileSwitching) {
    const sim::Result r =
        simtest::runScript("wait 1.6\ntap @next_btn_dovel.png\nwait 0.3\ntap @more_games_btn.png\nwait 0.05\n",
                           startingOn("levelScreen"));
    // Next is tapped at 1.6 s and More Games at 1.9 s, so starting at 1.9 leaves the sound of Next
    // out of the list.
    EXPECT_EQ(screentest::describeFrom(r, 1.9, screentest::quietGameEvent),
              (std::vector<std::string>{"effect:play:button_tap_new.mp3", "java:moreApps"}));
}

// The key comes 0.3 s into the two-second switch, when patients and page buttons ignore taps, and
// must still change the scene.
TEST(LevelScreen, KeyReturnsToTheTitleEvenMidSwitch) {
    const sim::Result r =
        simtest::runScript("wait 1.6\ntap @next_btn_dovel.png\nwait 0.3\nkey back\nwait 0.1\n", startingOn("levelScreen"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::sceneNames(r).back(), "mainScreen");
}

// The stand and light pictures are used once per slot, so k picks the slot among nodes with the
// same file: 4 for slot four, 5 for slot five.
struct Where {
    const char* file;
    int k;
    bool visible;
    float x, y;
};

// The dump argument counts the script's dumps from 0. The ASSERT inside leaves only this helper,
// so the calling test goes on to its next group of places.
void expectPlaces(const sim::Result& r, int dump, const std::vector<Where>& places, const char* when) {
    for (const Where& w : places) {
        const eng::Json node = screentest::nodeIn(r, dump, w.file, w.k);
        ASSERT_FALSE(node.is_null()) << w.file << "#" << w.k << " " << when;
        EXPECT_EQ(node["visible"].get<bool>(), w.visible) << w.file << "#" << w.k << " " << when;
        EXPECT_NEAR(node["x"].get<float>(), w.x, 0.01) << w.file << "#" << w.k << " " << when;
        EXPECT_NEAR(node["y"].get<float>(), w.y, 0.01) << w.file << "#" << w.k << " " << when;
    }
}

// Slot four is hidden on the first page because patient 4 is not offered, and slot five moves 145
// to the left there: its light stands at 370 instead of 515. Dump 0 is the arrival, dump 1 follows
// Next and dump 2 follows Previous.
TEST(LevelScreen, SlotFourAndFiveFollowThePage) {
    const sim::Result r = simtest::runScript(
        "wait 1.6\ndump\ntap @next_btn_dovel.png\nwait 2.1\ndump\ntap 80 120\nwait 2.1\ndump\n", startingOn("levelScreen"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const char* back = "level_stand_back_dovel.png";
    const char* front = "level_stand_front_dovel.png";
    const char* light = "level_charecter_light_dovel.png";
    // The same list serves dumps 0 and 2, so going back must restore both the visibility and the
    // shifted positions exactly as on arrival. Patient 4 is parked at 5000, 5000, far outside the
    // 768 x 1024 design space.
    const std::vector<Where> firstPage = {
        {back, 4, false, 241.199249f, 127.098778f},  {front, 4, false, 241.199249f, 127.098778f},
        {light, 4, false, 238, 314},                  {back, 5, true, 374.599121f, 129.802994f},
        {front, 5, true, 374.599121f, 129.802994f},   {light, 5, true, 370, 316},
        {"next_btn_dovel.png", 1, true, 690, 120},    {"privious_btn_dovel.png", 1, false, 80, 120},
        {"charecter_4_dovel.png", 1, false, 5000, 5000},
    };
    expectPlaces(r, 0, firstPage, "on arrival");
    expectPlaces(r, 1,
                 {{back, 4, true, 241.199249f, 127.098778f}, {light, 4, true, 238, 314},
                  {back, 5, true, 519.599121f, 129.802994f}, {front, 5, true, 519.599121f, 129.802994f},
                  {light, 5, true, 515, 316}, {"next_btn_dovel.png", 1, false, 690, 120},
                  {"privious_btn_dovel.png", 1, true, 80, 120}},
                 "on the second page");
    expectPlaces(r, 2, firstPage, "back on the first page");
}

}  // namespace
