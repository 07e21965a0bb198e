// The title screen: the 14.5 s intro on the simulated clock, the play button
// live only after the robot has gone, more-games at any time, and any key
// ending the application.
#include <gtest/gtest.h>

#include "tests/screens/screen_trace.h"

namespace {

using screentest::near;
using screentest::playTimes;
using screentest::startingOn;

// One row per sound file. `at` is the complete list of its play times in simulated seconds, in
// rising order, so an extra play fails the test just as a missing one does.
struct SoundCase {
    const char* file;
    std::vector<double> at;
};

// The script runs to 15 s, one second past the last expected sound at 14.0, so a stray late repeat
// within that second is counted too.
TEST(TitleScreen, IntroSoundsOnTheClock) {
    const sim::Result r = simtest::runScript("wait 15\n", startingOn("mainScreen"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const SoundCase cases[] = {
        {"ufo.mp3", {0.5, 9.0}},
        {"FX084.mp3", {3.0, 4.5, 6.0}},
        {"tool_come.mp3", {13.0, 14.0}},
    };
    for (const SoundCase& c : cases) {
        const std::vector<double> t = playTimes(r, c.file);
        // The sizes must match before the loop below, because `t`'s index is also used on `c.at`;
        // stopping here keeps a surplus play from reading past the row.
        ASSERT_EQ(t.size(), c.at.size()) << c.file;
        // near() allows half a frame, about 0.008 s, so a sound that slips by one whole frame
        // (about 0.017 s) already fails.
        for (size_t i = 0; i < t.size(); ++i) EXPECT_TRUE(near(t[i], c.at[i])) << c.file << " at " << t[i];
    }
}

// The expected state of one node in a dump. `k` counts from 1 among the nodes with the same
// picture: play_button_dovel.png occurs twice, and the two are shown at different times.
struct Pose {
    const char* file;
    int k;
    bool visible;
    // Only `x` decides whether the position is compared, so give both coordinates or neither.
    float x = -1, y = -1;  // checked when not negative
};

// `at` is measured from the start of the run, not from the previous row. Rows must be in rising
// order, since the waits are computed as differences.
struct Moment {
    double at;
    std::vector<Pose> poses;
};

TEST(TitleScreen, IntroPicturesOnTheClock) {
    // Each moment lies 0.1 s after a half-second mark, so a change falling on the mark has already
    // happened when the dump is taken.
    const Moment moments[] = {
        {0.1, {{"ufo_close_dovel.png", 1, true, 1200, 850}, {"ufo_open_dovel.png", 1, false},
               {"tittle_dovel.png", 1, true}, {"more_games_btn.png", 1, true}}},
        {1.6, {{"ufo_close_dovel.png", 1, true, 384, 850}}},
        {2.1, {{"ufo_open_dovel.png", 1, true}, {"ufo_light_dovel.png", 1, false}}},
        {2.6, {{"ufo_light_dovel.png", 1, true}}},
        {3.6, {{"8_dovel.png", 1, false, 400, 250}, {"hero_1.json", 1, true, 384, 90}}},
        {7.6, {{"hero_1.json", 1, true, 125, 60}, {"super_girl.json", 1, true, 380, 215},
               {"hero_2.json", 1, true, 615, 40}}},
        {8.1, {{"ufo_light_dovel.png", 1, false}, {"ufo_open_dovel.png", 1, true}}},
        {8.6, {{"ufo_open_dovel.png", 1, false}, {"tittle_right_ani_dovel.png", 1, false}}},
        {10.1, {{"ufo_close_dovel.png", 1, true, 1200, 850}, {"tittle_right_ani_dovel.png", 1, true},
                {"tittle_left_ani_dovel.png", 1, true}, {"yellow_light_dovel.png", 1, false}}},
        {10.6, {{"yellow_light_dovel.png", 1, true}, {"3.1_dovel.png", 1, true}}},
        {12.6, {{"yellow_light_dovel.png", 1, false}, {"1.1_dovel.png", 1, false}}},
        {13.6, {{"yellow_light_dovel.png", 1, true}, {"spray_tool_robbot_dovel.png", 1, true, 375, 300},
                {"play_button_dovel.png", 1, true, 371, 187}, {"play_button_dovel.png", 2, false}}},
        {14.1, {{"play_button_dovel.png", 1, false}, {"play_button_dovel.png", 2, true, 375, 110},
                {"play_button_ani_dovel.png", 1, true}}},
        {14.6, {{"spray_tool_robbot_dovel.png", 1, true, 375, 1200}, {"play_button_dovel.png", 1, false, 371, 1087}}},
    };
    std::string script;
    double now = 0;
    for (const Moment& m : moments) {
        // The script takes relative waits: the rows at 0.1 and 1.6 become "wait 0.1" and "wait
        // 1.5". One dump per row keeps dump i paired with moments[i].
        script += "wait " + std::to_string(m.at - now) + "\ndump\n";
        now = m.at;
    }
    const sim::Result r = simtest::runScript(script, startingOn("mainScreen"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    for (int i = 0; i < static_cast<int>(std::size(moments)); ++i) {
        for (const Pose& p : moments[i].poses) {
            const eng::Json node = screentest::nodeIn(r, i, p.file, p.k);
            // nodeIn answers null when the dump is absent, so the test stops here before reading
            // fields of a node that isn't there.
            ASSERT_FALSE(node.is_null()) << p.file << " at " << moments[i].at;
            EXPECT_EQ(node["visible"].get<bool>(), p.visible) << p.file << " at " << moments[i].at;
            if (p.x >= 0) {
                EXPECT_NEAR(node["x"].get<float>(), p.x, 0.5) << p.file << " at " << moments[i].at;
                EXPECT_NEAR(node["y"].get<float>(), p.y, 0.5) << p.file << " at " << moments[i].at;
            }
        }
    }
}

TEST(TitleScreen, TitleFadesInFromTenAndAHalfSeconds) {
    const sim::Result r =
        simtest::runScript("wait 10.45\ndump\nwait 1.3\ndump\nwait 1.15\ndump\nwait 0.2\ndump\n", startingOn("mainScreen"));
    const int expectations[][2] = {{0, 0}, {1, 124}, {2, 239}, {3, 255}};  // dump, opacity
    // The ends of the fade must be exact. In between, 2 steps of opacity equal 0.02 s of fading, a
    // little over one frame.
    const double slack[] = {0, 2, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const eng::Json title = screentest::nodeIn(r, expectations[i][0], "tittle_dovel.png");
        EXPECT_NEAR(title["opacity"].get<int>(), expectations[i][1], slack[i]) << "dump " << i;
    }
}

// `xbuttons` is the number of Xbutton.mp3 plays expected, and `opensLevels` tells whether the run
// must finish on levelScreen.
struct PlayTap {
    const char* name;
    const char* script;
    size_t xbuttons;
    bool opensLevels;
};

// All three taps hit the same point. At 14.2 s the second play button is already drawn there, so
// that row proves that being visible isn't enough for the button to answer.
TEST(TitleScreen, PlayButtonAnswersOnlyOnceTheRobotHasGone) {
    const PlayTap cases[] = {
        {"BeforeItShows", "wait 5\ntap 375 110\nwait 0.1\n", 0, false},
        {"ShownButNotLive", "wait 14.2\ntap 375 110\nwait 0.1\n", 0, false},
        {"Live", "wait 14.6\ntap 375 110\nwait 0.1\n", 1, true},
    };
    for (const PlayTap& c : cases) {
        const sim::Result r = simtest::runScript(c.script, startingOn("mainScreen"));
        ASSERT_EQ(r.exitStatus, 0) << c.name << ": " << r.message;
        EXPECT_EQ(simtest::effectsPlayed(r, "Xbutton.mp3").size(), c.xbuttons) << c.name;
        const std::vector<std::string> scenes = simtest::sceneNames(r);
        // Comparing two booleans checks both directions: a refused tap must also leave the run off
        // levelScreen.
        EXPECT_EQ(scenes.back() == "levelScreen", c.opensLevels) << c.name;
    }
}

TEST(TitleScreen, MoreGamesAnswersDuringTheIntro) {
    const sim::Result r = simtest::runScript("wait 1\ntap @more_games_btn.png\nwait 0.05\n", startingOn("mainScreen"));
    // The whole list is compared, so the click must come before the Java call and nothing else may
    // happen. The window from 1 s to 1.05 s lies between the intro sounds at 0.5 s and 3.0 s.
    EXPECT_EQ(screentest::describeFrom(r, 1, screentest::quietGameEvent),
              (std::vector<std::string>{"effect:play:button_tap_new.mp3", "java:moreApps"}));
}

TEST(TitleScreen, AnyKeyEndsTheRunThere) {
    // The wait and dump after the key are there to be skipped: a dump event in the trace would
    // mean that the run went on.
    const sim::Result r = simtest::runScript("wait 2\nkey back\nwait 1\ndump\n", startingOn("mainScreen"));
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    const auto director = simtest::eventsOf(r, "director");
    ASSERT_FALSE(director.empty());
    EXPECT_EQ(director.back().value("op", ""), "end");
    EXPECT_TRUE(simtest::eventsOf(r, "dump").empty()) << "the rest of the script is not run";
}

// The touch is converted into the layer: a squeezed layer's play button is
// tapped where it is drawn.
TEST(TitleScreen, SqueezedLayerIsTappedWhereItDraws) {
    sim::Options o = startingOn("mainScreen");
    o.bannerHeight = "100";
    // "#2" picks the second node with this picture, the one that is live by 14.6 s; the first is
    // hidden by then.
    const sim::Result r = simtest::runScript("wait 14.6\ntap @play_button_dovel.png#2\nwait 0.1\n", o);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelScreen");
}

}  // namespace
