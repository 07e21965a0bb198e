// The story screen: the alarm and the panel button, the monitor pieces, the
// typewriter's letters and "called" lines, the voices, the doctor's turn, the
// skip to each level's surgery, and levels outside the table.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/screens/screen_trace.h"

namespace {

using screentest::startingOn;
using screentest::timeOf;

// Timers started from a touch may fire up to a frame early on this clock.
constexpr double kOneFrame = 1.5 / 60.0;
bool within(double a, double b) { return std::fabs(a - b) <= kOneFrame; }

std::vector<double> calledTimes(const sim::Result& r) {
    std::vector<double> t;
    for (const eng::Json& e : simtest::eventsOf(r, "log"))
        if (e.value("text", "") == "called") t.push_back(timeOf(e));
    return t;
}

// The time of the panel button's tap (its tap sound).
double panelTapTime(const sim::Result& r) {
    const auto taps = simtest::effectsPlayed(r, "Xbutton.mp3");
    return taps.empty() ? -1 : timeOf(taps.front());
}

constexpr const char* kPanelTap = "wait 1\ntap @button_1_dovel.png\n";

struct LevelCase {
    int level;
    const char* surgery;
    int complaintLetters;  // tabs included
    const char* voice;
    const char* hero;
};

class StoryLevel : public ::testing::TestWithParam<LevelCase> {};

// Complaint, voice and dialogue on the clock, then the skip to the surgery.
TEST_P(StoryLevel, TypesSpeaksAndSkipsToItsSurgery) {
    const LevelCase& c = GetParam();
    const sim::Result r = simtest::runScript(std::string(kPanelTap) + "wait 20\ntap 690 120\nwait 0.1\ndump\n",
                                             startingOn("levelStory", c.level));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const double tap = panelTapTime(r);
    const std::vector<double> called = calledTimes(r);
    // Every letter of the complaint, then 16 + 9 of the doctor and 12 + 9 of the thanks.
    ASSERT_EQ(called.size(), static_cast<size_t>(c.complaintLetters + 46));
    EXPECT_TRUE(within(called.front(), tap + 2.6)) << called.front() - tap;

    // Three finishing ticks, then the doctor's turn 0.5 s later and his reveal 1 s after that.
    const double doctorTurn = tap + 2.5 + 0.1 * (c.complaintLetters + 3) + 0.5;
    EXPECT_TRUE(within(called[c.complaintLetters], doctorTurn + 1.1)) << called[c.complaintLetters] - tap;
    const std::vector<double> voice = screentest::playTimes(r, c.voice);
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_TRUE(within(voice[0], tap + 3.0));
    const std::vector<double> answer = screentest::playTimes(r, "okiwillcheckyounow.mp3");
    const std::vector<double> thanks = screentest::playTimes(r, "thankyou.mp3");
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_EQ(thanks.size(), 1u);
    EXPECT_TRUE(within(answer[0], doctorTurn + 1.5)) << answer[0] - doctorTurn;
    EXPECT_TRUE(within(thanks[0], doctorTurn + 4.7)) << thanks[0] - doctorTurn;

    EXPECT_EQ(simtest::sceneNames(r).back(), c.surgery);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StoryLevel,
    ::testing::Values(LevelCase{1, "palmSurgery", 47, "palm.mp3", "red_hero_3.json"},
                      LevelCase{2, "handSurgery", 43, "hand.mp3", "spider_hero_8.json"},
                      LevelCase{3, "StomachSurgery", 58, "stomch.mp3", "super_girl.json"},
                      LevelCase{4, "Head_Surgery", 40, "head.mp3", "hero_2.json"},
                      LevelCase{5, "Neck_Surgery", 49, "neck.mp3", "super_girl_2.json"},
                      LevelCase{6, "WristSurgery", 40, "wrist.mp3", "blue_hero_4.json"},
                      LevelCase{7, "Finger_Surgery", 37, "fingers.mp3", "finger_hero_7.json"},
                      LevelCase{8, "Armsurgery", 48, "arms.mp3", "hero_1.json"},
                      LevelCase{9, "Shoulder_Surgery", 41, "shoulders.mp3", "shoulder_hero_6.json"},
                      LevelCase{10, "VelmoArm", 44, "elbow.mp3", "hero_5.json"}),
    [](const auto& p) { return "Level" + std::to_string(p.param.level); });

class StoryHero : public ::testing::TestWithParam<LevelCase> {};

const char* const kHeroFiles[] = {"red_hero_3.json", "spider_hero_8.json", "super_girl.json", "hero_2.json",
                                  "super_girl_2.json", "blue_hero_4.json", "finger_hero_7.json", "hero_1.json",
                                  "shoulder_hero_6.json", "hero_5.json"};

// Only the level's hero shows in the popup; the patient picture is the level's.
TEST_P(StoryHero, OnlyTheLevelsHeroAndPictureShow) {
    const LevelCase& c = GetParam();
    const sim::Result r = simtest::runScript(std::string(kPanelTap) + "wait 2.2\ndump\n", startingOn("levelStory", c.level));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const eng::Json dump = simtest::lastDump(r);
    const eng::Json patient = simtest::nodeByPicture(dump, "1_dovel.png");
    ASSERT_FALSE(patient.is_null());
    EXPECT_EQ(patient["file"], std::to_string(c.level) + "_dovel.png");
    EXPECT_TRUE(patient["visible"].get<bool>());
    for (const char* hero : kHeroFiles) {
        const eng::Json node = simtest::nodeByPicture(dump, hero);
        ASSERT_FALSE(node.is_null()) << hero;
        EXPECT_EQ(node["visible"].get<bool>(), std::string(hero) == c.hero) << hero;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryHero,
                         ::testing::Values(LevelCase{1, "", 0, "", "red_hero_3.json"},
                                           LevelCase{4, "", 0, "", "hero_2.json"},
                                           LevelCase{8, "", 0, "", "hero_1.json"},
                                           LevelCase{10, "", 0, "", "hero_5.json"}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

}  // namespace
