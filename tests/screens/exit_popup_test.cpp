// The exit popup over a surgery scene: what the back key and the level button
// pause, what no and yes resume or leave, the catcher over the whole screen,
// and popups accumulating when opened again.
#include <gtest/gtest.h>

#include "tests/screens/screen_trace.h"

namespace {

using screentest::describeFrom;
using screentest::gameEvent;
using screentest::quietGameEvent;
using screentest::startingOn;

// Looked up through nodeByPicture, where an extra argument of 2 asks for the second node of this
// name; a null answer then proves that only one popup exists.
constexpr const char* kPopup = "Exit_PopUp_Ad_View";

class PopupOverSurgery : public ::testing::TestWithParam<const char*> {};

// The order matters as much as the calls: effects, music and director are paused first, and only
// then do the ads change. Reading from 1 s on leaves the launch's own events out of the
// comparison.
TEST_P(PopupOverSurgery, BackKeyPausesThenOpensAtZ100) {
    const sim::Result r = simtest::runScript("wait 1\nkey back\nwait 0.1\ndump\n", startingOn(GetParam()));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(describeFrom(r, 1, quietGameEvent),
              (std::vector<std::string>{"effect:pause_all", "music:pause", "director:pause", "java:showIconAd",
                                        "java:hideBanner", "java:showRectangleBanner"}));
    EXPECT_EQ(simtest::javaCalls(r, "showIconAd").at(0)["args"], eng::Json::array({"0", "1024", "0", "0"}));
    EXPECT_EQ(simtest::javaCalls(r, "showRectangleBanner").at(0)["args"], eng::Json::array({"1"}));
    const eng::Json dump = simtest::lastDump(r);
    EXPECT_EQ(dump["globals"]["open_check"], 1);
    const eng::Json popup = simtest::nodeByPicture(dump, kPopup);
    ASSERT_FALSE(popup.is_null());
    EXPECT_EQ(popup["z"], 100);
}

TEST_P(PopupOverSurgery, NoResumesTheSceneAndParksThePieces) {
    const sim::Result r =
        simtest::runScript("wait 1\nkey back\nwait 0.5\ntap @no.png\nwait 0.1\ndump\n", startingOn(GetParam()));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    // The last event of the answer gives the starting time for the list. This works because the
    // whole answer happens at one instant: the resumes and bannerAdTop carry the same time as
    // rectangleBannerHide and are therefore included.
    const double at = screentest::timeOf(simtest::javaCalls(r, "rectangleBannerHide").at(0));
    EXPECT_EQ(describeFrom(r, at, quietGameEvent),
              (std::vector<std::string>{"effect:resume_all", "music:resume", "director:resume", "java:bannerAdTop",
                                        "java:rectangleBannerHide"}));
    const eng::Json dump = simtest::lastDump(r);
    EXPECT_EQ(dump["globals"]["open_check"], 0);
    EXPECT_EQ(dump["scene"], GetParam());
    // The pieces are moved far off the screen and not removed, so they can still be found by
    // picture after the popup has closed. Tests that reopen the popup have to tell these from the
    // new ones by number.
    for (const char* piece : {"exit_popup_tranperent_bg.png", "all-changes-will-be-lost.png", "yes.png", "no.png",
                              "exit_moregames.png"}) {
        const eng::Json node = simtest::nodeByPicture(dump, piece);
        ASSERT_FALSE(node.is_null()) << piece;
        EXPECT_FLOAT_EQ(node["x"].get<float>(), 10000) << piece;
        EXPECT_FLOAT_EQ(node["y"].get<float>(), 10000) << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PopupOverSurgery,
                         ::testing::Values("Head_Surgery", "Neck_Surgery", "WristSurgery", "Finger_Surgery",
                                           "Armsurgery", "Shoulder_Surgery", "VelmoArm"),
                         [](const auto& p) { return std::string(p.param); });

// Unlike no, yes stops the effects before anything is resumed, so none of the surgery's sounds
// carry on into the level screen. The director is resumed before the scene is replaced, because
// the new screen would otherwise start in a paused game.
TEST(ExitPopup, YesStopsEffectsResumesAndOpensTheLevelScreen) {
    const sim::Result r = simtest::runScript("wait 1\nkey back\nwait 0.5\ntap @yes.png\nwait 0.1\ndump\n",
                                             startingOn("Neck_Surgery"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const double at = screentest::timeOf(simtest::javaCalls(r, "rectangleBannerHide").at(0));
    std::vector<std::string> yes = describeFrom(r, at, gameEvent);
    // The level screen's own set-up (its first squeeze) follows the replacement request.
    yes.erase(std::remove(yes.begin(), yes.end(), "java:bannerHeight"), yes.end());
    EXPECT_EQ(yes, (std::vector<std::string>{"effect:stop_all", "director:resume", "java:bannerAdTop",
                                             "java:rectangleBannerHide", "effect:resume_all", "music:resume",
                                             "director:replace", "scene:levelScreen"}));
    EXPECT_EQ(simtest::lastDump(r)["globals"]["open_check"], 0);
}

// Two taps give two calls, so the button neither closes the popup nor works only once. With
// open_check still 1 the scene below counts as covered.
TEST(ExitPopup, MoreGamesKeepsThePopupOpen) {
    const sim::Result r = simtest::runScript(
        "wait 1\nkey back\nwait 0.5\ntap @exit_moregames.png\ntap @exit_moregames.png\nwait 0.1\ndump\n",
        startingOn("WristSurgery"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::javaCalls(r, "moreApps").size(), 2u);
    // No sound of its own.
    EXPECT_TRUE(describeFrom(r, 1, [](const eng::Json& e) { return e.value("op", "") == "play"; }).empty());
    EXPECT_EQ(simtest::lastDump(r)["globals"]["open_check"], 1);
}

TEST(ExitPopup, ButtonsActWhenTheFingerGoesDown) {
    // The first dump is taken while the finger is still down and already shows open_check 0. The
    // finger then moves away and lifts elsewhere, which neither undoes the answer nor repeats it.
    const sim::Result r = simtest::runScript("wait 1\nkey back\nwait 0.5\ndown @no.png\ndump\nmove 10 10\nup 10 10\ndump\n",
                                             startingOn("Armsurgery"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const auto dumps = simtest::eventsOf(r, "dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["globals"]["open_check"], 0);
    EXPECT_EQ(simtest::javaCalls(r, "bannerAdTop").size(), 2u);  // launch, then no: lifting adds nothing
}

// One touch made while the popup is open. The number of taps heard decides two checks: how often
// the sound plays, and whether the last effect event is the sound's resume or still the pause_all
// from opening.
struct HeldBack {
    const char* name;
    const char* tap;
    int taps;  // times "button_tap_new.mp3" plays
};

// While open, no touch reaches the frozen scene: its more-games button stays
// silent wherever the touch lands; the level button only plays its tap (heard
// at once) and opens nothing.
TEST(ExitPopup, CatcherKeepsEveryTouchFromTheSceneBelow) {
    // The corner and edge points are the outermost whole positions of a screen of 768 by 1024,
    // such as 767 and 1023, so a catcher that is slightly too small or shifted would let one of
    // them through.
    const HeldBack cases[] = {
        {"LevelButton", "tap @level_btn.png", 1},
        {"MoreGamesButton", "tap @more_games_btn.png", 0},
        {"LowerLeftCorner", "tap 1 1", 0},
        {"UpperRightCorner", "tap 767 1023", 0},
        {"TopEdge", "tap 384 1023", 0},
    };
    for (const HeldBack& c : cases) {
        const sim::Result r = simtest::runScript(
            "wait 1\nkey back\nwait 0.5\n" + std::string(c.tap) + "\nwait 0.1\ndump\n", startingOn("Shoulder_Surgery"));
        ASSERT_EQ(r.exitStatus, 0) << c.name << ": " << r.message;
        EXPECT_EQ(simtest::effectsPlayed(r, "button_tap_new.mp3").size(), static_cast<size_t>(c.taps)) << c.name;
        EXPECT_TRUE(simtest::javaCalls(r, "moreApps").empty()) << c.name;
        // Opening a popup hides the banner once, so a count of 1 means that only the back key has
        // opened one.
        EXPECT_EQ(simtest::javaCalls(r, "hideBanner").size(), 1u) << c.name << ": a second popup opened";
        EXPECT_TRUE(simtest::nodeByPicture(simtest::lastDump(r), kPopup, 2).is_null()) << c.name;
        EXPECT_EQ(simtest::lastDump(r)["globals"]["open_check"], 1) << c.name;
        EXPECT_EQ(simtest::eventsOf(r, "effect").back().value("op", ""), c.taps ? "resume" : "pause_all")
            << c.name << ": the tap is heard at once, all else stays paused";
    }
}

TEST(ExitPopup, SecondOpenWhileOpenDoesNothing) {
    const sim::Result r = simtest::runScript("wait 1\nkey back\nwait 0.2\nkey back\nwait 0.2\ndump\n",
                                             startingOn("Finger_Surgery"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    // Checked in two ways: the opening calls aren't repeated, and no second popup node is added to
    // the scene.
    EXPECT_EQ(simtest::javaCalls(r, "hideBanner").size(), 1u);
    EXPECT_TRUE(simtest::nodeByPicture(simtest::lastDump(r), kPopup, 2).is_null());
}

// Closing leaves the old popup in the scene, so after a second opening there are two. The first is
// number 1 in the lookups, with its yes button still at 10000, and the one in use is number 2. The
// guard against opening twice depends on open_check, which no has reset to 0, and not on whether a
// popup node exists.
TEST(ExitPopup, ReopenedPopupsAccumulateAndTheLevelButtonOpensOneToo) {
    const sim::Result r = simtest::runScript(
        "wait 1\nkey back\nwait 0.2\ntap @no.png\nwait 0.2\ntap @level_btn.png\nwait 0.2\ndump\n", startingOn("VelmoArm"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const eng::Json dump = simtest::lastDump(r);
    EXPECT_FALSE(simtest::nodeByPicture(dump, kPopup, 2).is_null());
    EXPECT_EQ(dump["globals"]["open_check"], 1);
    // The second popup's pieces are in place, the first one's parked.
    EXPECT_FLOAT_EQ(simtest::nodeByPicture(dump, "yes.png", 1)["x"].get<float>(), 10000);
    EXPECT_NEAR(simtest::nodeByPicture(dump, "yes.png", 2)["x"].get<float>(), 131.999313, 1e-3);
    const double levelTap = screentest::timeOf(simtest::effectsPlayed(r, "button_tap_new.mp3").at(0));
    // Entry 0 is the button's own sound and entry 1 the pause, so the sound is started before
    // everything is paused.
    EXPECT_EQ(describeFrom(r, levelTap, quietGameEvent).at(1), "effect:pause_all");
}

TEST(ExitPopup, BannerPollHaltsWhileOpen) {
    // The popup opens half a second after a poll and stays for 3 s, in which a running poll would
    // ask about three times. If the half second already counted is kept, the next polls fall about
    // 0.5 and 1.5 s after closing, and the last wait of 1.2 s takes in exactly one.
    const sim::Result r =
        simtest::runScript("wait 1.5\nkey back\nwait 3\ntap @no.png\nwait 1.2\n", startingOn("Head_Surgery"));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const double opened = screentest::timeOf(simtest::javaCalls(r, "hideBanner").at(0));
    const double closed = screentest::timeOf(simtest::javaCalls(r, "rectangleBannerHide").at(0));
    int during = 0, after = 0;
    for (const eng::Json& call : simtest::javaCalls(r, "bannerHeight")) {
        const double t = screentest::timeOf(call);
        // A call at the very moment of closing is counted as during the popup, so it would fail
        // the test and not pass as the first poll afterwards.
        if (t > opened && t <= closed) ++during;
        if (t > closed) ++after;
    }
    EXPECT_EQ(during, 0);
    EXPECT_EQ(after, 1);
}

// The surgery screen's own button, without a popup: it plays a sound before it opens more games,
// whereas the popup's button is silent.
TEST(SurgeryFrame, MoreGamesPlaysItsTapThenOpensMoreApps) {
    const sim::Result r = simtest::runScript("wait 1\ntap @more_games_btn_dovel.png\nwait 0.1\n", startingOn("Neck_Surgery"));
    EXPECT_EQ(describeFrom(r, 1, quietGameEvent),
              (std::vector<std::string>{"effect:play:button_tap_new.mp3", "java:moreApps"}));
}

}  // namespace
