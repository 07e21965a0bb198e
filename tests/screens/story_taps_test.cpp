// The story screen's taps: the panel button once, the skip only once the
// complaint is typed, more-games in every state, keys ignored, and a level
// outside 1..10 that must not read past a table.
#include <gtest/gtest.h>

#include "tests/screens/screen_trace.h"

namespace {

using screentest::describeFrom;
using screentest::startingOn;

// The panel tap comes 1 s in; the level-1 complaint is typed 7.5 s later.
constexpr const char* kPanelTap = "wait 1\ntap @button_1_dovel.png\n";

// The five dumps come 0.05, 0.55, 1.05, 1.55 and 2.05 s after the tap, each just past one step of
// the half-second sequence.
TEST(StoryTaps, PanelButtonStopsTheBeepAndStartsTheMonitor) {
    const sim::Result r = simtest::runScript(
        std::string(kPanelTap) + "wait 0.05\ndump\nwait 0.5\ndump\nwait 0.5\ndump\nwait 0.5\ndump\nwait 0.5\ndump\n",
        startingOn("levelStory", 3));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const auto beep = simtest::effectsPlayed(r, "beep.mp3");
    ASSERT_EQ(beep.size(), 1u);
    EXPECT_TRUE(beep[0].value("loop", false));
    // The tap's time is read from its own click sound, so the checks below don't depend on when
    // the script taps.
    const double tap = screentest::timeOf(simtest::effectsPlayed(r, "Xbutton.mp3").at(0));
    // The window opens half a frame before the click, so a stop issued in the same frame is
    // included; the trace order then shows that it came first.
    const auto atTap = describeFrom(r, tap, [](const eng::Json& e) { return e.value("ev", "") == "effect"; });
    ASSERT_GE(atTap.size(), 2u);
    EXPECT_EQ(atTap[0], "effect:stop");
    EXPECT_EQ(atTap[1], "effect:play:Xbutton.mp3");
    // A stop must carry the id of the looping beep, so stopping any other sound during the
    // sequence fails.
    for (const eng::Json& e : simtest::eventsOf(r, "effect")) {
        if (e.value("op", "") == "stop") {
            EXPECT_EQ(e["id"], beep[0]["id"]);
        }
    }

    // Pieces in order: the swap at once, then light, monitor, panel, patient every 0.5 s.
    const char* pieces[] = {"screen_light_dovel.png", "screen_dovel.png", "screen_panel_dovel.png", "1_dovel.png"};
    // Piece p is due 0.5 * (p + 1) s after the tap, so dump n shows exactly the first n pieces:
    // none in dump 0, light and monitor in dump 2, all four in dump 4.
    for (int dump = 0; dump < 5; ++dump) {
        // Checked in every dump, because the swapped button and the hidden siren and arrow must
        // stay that way while the pieces appear.
        EXPECT_FALSE(screentest::nodeIn(r, dump, "button_1_dovel.png")["visible"].get<bool>());
        EXPECT_TRUE(screentest::nodeIn(r, dump, "button_2_dovel.png")["visible"].get<bool>());
        EXPECT_FALSE(screentest::nodeIn(r, dump, "siren_light_dovel.png")["visible"].get<bool>());
        EXPECT_FALSE(screentest::nodeIn(r, dump, "Hint_arrow_dovel.png")["visible"].get<bool>());
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(screentest::nodeIn(r, dump, pieces[p])["visible"].get<bool>(), p < dump)
                << pieces[p] << " in dump " << dump;
    }
}

// `script` is appended to the panel tap; an empty one means that the panel is never tapped.
// `leaves` tells whether the skip must take the player to the surgery.
struct SkipCase {
    const char* name;
    const char* script;  // after the panel tap
    bool leaves;
};

// Typing ends 7.5 s after the panel tap, and the rows at 7.35 and 7.6 s close in on that moment
// from both sides. The popup doesn't matter: the skip answers before it opens as well as after.
TEST(StoryTaps, SkipAnswersOnlyOnceTheComplaintIsTyped) {
    const SkipCase cases[] = {
        {"BeforeThePanelButton", "", false},
        {"DuringTheComplaint", "wait 4\ntap 690 120\nwait 0.1\n", false},
        {"JustBeforeTheLastTick", "wait 7.35\ntap 690 120\nwait 0.1\n", false},
        {"TypedButPopupNotYetOpen", "wait 7.6\ntap 690 120\nwait 0.1\n", true},
        {"PopupOpen", "wait 12\ntap 690 120\nwait 0.1\n", true},
    };
    for (const SkipCase& c : cases) {
        // Without the panel tap the script waits 9 s, longer than the 1 + 7.5 s of the normal
        // path, so elapsed time alone must not enable the skip.
        const std::string script = c.script[0] ? std::string(kPanelTap) + c.script : "wait 9\ntap 690 120\nwait 0.1\n";
        const sim::Result r = simtest::runScript(script, startingOn("levelStory", 1));
        ASSERT_EQ(r.exitStatus, 0) << c.name << ": " << r.message;
        EXPECT_EQ(simtest::sceneNames(r).back() == "palmSurgery", c.leaves) << c.name;
        // Exactly one interstitial goes with leaving, and a refused tap must not request one.
        EXPECT_EQ(simtest::javaCalls(r, "interstitialAd").size(), c.leaves ? 1u : 0u) << c.name;
    }
}

TEST(StoryTaps, SkipOrderStopsOnlyTheLastDialogueClip) {
    const sim::Result r =
        simtest::runScript(std::string(kPanelTap) + "wait 14\ntap 690 120\nwait 0.1\n", startingOn("levelStory", 1));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const auto thanks = simtest::effectsPlayed(r, "thankyou.mp3");
    ASSERT_EQ(thanks.size(), 1u);
    // The interstitial request marks the moment of the skip. The banner hide precedes it in the
    // trace but still falls inside the half frame that describeFrom allows.
    const double at = screentest::timeOf(simtest::javaCalls(r, "interstitialAd").at(0));
    const auto skip = describeFrom(r, at, [](const eng::Json& e) {
        return screentest::adCall(e) || e.value("ev", "") == "effect" || e.value("ev", "") == "scene";
    });
    // Needed before the comparison, which takes begin() + 5 and would run past the end of a
    // shorter list.
    ASSERT_GE(skip.size(), 5u);
    // Only the first five events are fixed; what the next scene does afterwards is left open.
    EXPECT_EQ(std::vector<std::string>(skip.begin(), skip.begin() + 5),
              (std::vector<std::string>{"java:rectangleBannerHide", "java:interstitialAd", "java:bannerAdTop",
                                        "effect:stop", "effect:play:Xbutton.mp3"}));
    EXPECT_EQ(simtest::sceneNames(r).back(), "palmSurgery");
    // The stop names the thanks clip; the complaint clip is never stopped.
    const auto palm = simtest::effectsPlayed(r, "palm.mp3");
    for (const eng::Json& e : simtest::eventsOf(r, "effect")) {
        // Stops from before the skip, such as the beep's at the panel tap, are passed over. The
        // 0.01 s margin is shorter than a frame, so it only absorbs rounding.
        if (e.value("op", "") != "stop" || screentest::timeOf(e) < at - 0.01) continue;
        EXPECT_EQ(e["id"], thanks[0]["id"]);
        EXPECT_NE(e["id"], palm.at(0)["id"]);
    }
}

TEST(StoryTaps, PanelButtonAnswersOnce) {
    // The second tap is given as a point because button_1_dovel.png is hidden after the first. One
    // click sound in the whole run means that the second tap was ignored.
    const sim::Result r = simtest::runScript(std::string(kPanelTap) + "wait 1\ntap 144 309\nwait 0.1\n",
                                             startingOn("levelStory", 2));
    EXPECT_EQ(simtest::effectsPlayed(r, "Xbutton.mp3").size(), 1u);
}

// The taps come before the panel button, 3 s after it while the complaint is being typed, and 12 s
// after it once typing is over.
TEST(StoryTaps, MoreGamesAnswersInEveryState) {
    const sim::Result r = simtest::runScript(
        "wait 0.5\ntap @more_games_btn.png\nwait 0.5\ntap @button_1_dovel.png\nwait 3\ntap @more_games_btn.png\n"
        "wait 9\ntap @more_games_btn.png\nwait 0.1\n",
        startingOn("levelStory", 1));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::javaCalls(r, "moreApps").size(), 3u);
    EXPECT_EQ(simtest::effectsPlayed(r, "button_tap_new.mp3").size(), 3u);
}

TEST(StoryTaps, KeysDoNothing) {
    // The key is pressed twice: before the panel button, and 9 s after it when the complaint is
    // complete, so neither state may react.
    const sim::Result r = simtest::runScript("wait 1\nkey back\n" + std::string(kPanelTap) + "wait 9\nkey back\nwait 0.1\n",
                                             startingOn("levelStory", 1));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");
    // The empty check has to come first, since back() on an empty list is undefined.
    EXPECT_TRUE(simtest::eventsOf(r, "director").empty() ||
                simtest::eventsOf(r, "director").back().value("op", "") != "end");
}

TEST(StoryTaps, LayerCarriesItsTag) {
    // There is no wait before the dump, so the tag has to be in place from the start.
    const sim::Result r = simtest::runScript("dump\n", startingOn("levelStory", 1));
    EXPECT_EQ(screentest::nodeIn(r, 0, "levelStory")["tag"], 3000);
}

// The parameter is the level number handed to the story screen.
class StoryOutsideTheTable : public ::testing::TestWithParam<int> {};

// Nothing unsafe and nothing typed: no error event in a strict run, the first
// picture kept, no hero, no voice, and the skip never answers.
TEST_P(StoryOutsideTheTable, WaitsSafely) {
    const int level = GetParam();
    sim::Options o = startingOn("levelStory");
    // Set directly because startingOn takes hero 0 to mean "not given", and 0 is one of the levels
    // tested here.
    o.hero = level;
    const sim::Result r = simtest::runScript(std::string(kPanelTap) + "wait 15\ntap 690 120\nwait 0.1\ndump\n", o);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(screentest::countLogs(r, "called"), 0);
    // nodeIn also matches the picture a node was made from, so the check on "file" below is what
    // proves that the picture wasn't swapped.
    const eng::Json patient = screentest::nodeIn(r, 0, "1_dovel.png");
    EXPECT_EQ(patient["file"], "1_dovel.png");
    const eng::Json dump = simtest::lastDump(r);
    for (const eng::Json& node : dump["nodes"]) {
        // Nodes without a picture give an empty name, which matches neither search and is passed
        // over.
        const std::string file = node.value("file", "");
        if (file.find("hero") != std::string::npos || file.find("super_girl") != std::string::npos) {
            EXPECT_FALSE(node["visible"].get<bool>()) << file;
        }
    }
    // The window starts at the panel tap, leaving out sounds begun earlier; after that, only the
    // tap's own click may play.
    const auto voices = describeFrom(r, 1.0, [](const eng::Json& e) {
        return e.value("op", "") == "play" && e.value("file", "") != "Xbutton.mp3";
    });
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");
}

// 0 and 11 sit right at the edges of the valid range, -1 and 1000 beyond them.
INSTANTIATE_TEST_SUITE_P(Levels, StoryOutsideTheTable, ::testing::Values(0, 11, -1, 1000),
                         [](const auto& p) {
                             // GoogleTest names can't contain a minus sign, so -1 becomes
                             // "Minus1".
                             return p.param < 0 ? "Minus" + std::to_string(-p.param)
                                                : "Level" + std::to_string(p.param);
                         });

}  // namespace
