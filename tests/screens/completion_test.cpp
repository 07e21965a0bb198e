// The completion screen: the rectangle banner while it shows, the 3 % bar,
// the story of whichHero with an interstitial at 4.7 s, more-games, no poll
// and no key.
#include <gtest/gtest.h>

#include "engine/progress_bar.h"
#include "screens/loading_screen_complete.h"
#include "tests/screens/screen_fixture.h"
#include "tests/screens/screen_trace.h"

namespace {

using screentest::describeFrom;
using screentest::startingOn;

// Five seconds reach just past the change at 4.7 s, so one run shows both ends of the screen's
// life. The rectangle banner shown at set-up is hidden again before the interstitial, and the top
// banner returns last.
TEST(CompletionScreen, BannersAtSetUpAndTheStoryAtFourPointSevenSeconds) {
    const sim::Result r = simtest::runScript("wait 5\ndump\n", startingOn("loading_screen_complete", 5));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const auto ads = describeFrom(r, 0, screentest::adCall);
    // The launch's own top banner comes first, then this screen's calls.
    EXPECT_EQ(ads, (std::vector<std::string>{"java:bannerAdTop", "java:hideBanner", "java:showRectangleBanner",
                                             "java:rectangleBannerHide", "java:interstitialAd", "java:bannerAdTop"}));
    EXPECT_EQ(simtest::javaCalls(r, "showRectangleBanner").at(0)["args"], eng::Json::array({"1"}));
    const double openedAt = screentest::timeOf(simtest::javaCalls(r, "interstitialAd").at(0));
    EXPECT_TRUE(screentest::near(openedAt, 4.7)) << openedAt;
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");
    // The chosen level, 5, must survive the change of scene, since the story depends on it.
    EXPECT_EQ(simtest::lastDump(r)["globals"]["whichHero"], 5);
}

TEST(CompletionScreen, RunsNoBannerPoll) {
    // Stopping before 4.7 s keeps the story screen from opening, so nothing it might ask for gets
    // into the list.
    const sim::Result r = simtest::runScript("wait 4.5\n", startingOn("loading_screen_complete", 2));
    for (const eng::Json& call : simtest::javaCalls(r, "bannerHeight"))
        EXPECT_DOUBLE_EQ(screentest::timeOf(call), 0.0) << "only the launch's first screen asks";
}

TEST(CompletionScreen, KeyDoesNothing) {
    // The key comes at 1 s and the run goes on to 5 s, past the story's opening. Comparing the
    // whole list of scenes shows both that the key opened nothing and that it didn't hold up the
    // story.
    const sim::Result r = simtest::runScript("wait 1\nkey back\nwait 4\n", startingOn("loading_screen_complete", 3));
    EXPECT_EQ(simtest::sceneNames(r), (std::vector<std::string>{"lodingscreen", "loading_screen_complete", "levelStory"}));
}

TEST(CompletionScreen, MoreGamesStopsEffectsPlaysItsTapAndTheTimelineGoesOn) {
    const sim::Result r =
        simtest::runScript("wait 1\ntap @more_games_btn.png\nwait 4\n", startingOn("loading_screen_complete", 7));
    const auto tap = describeFrom(r, 1, [](const eng::Json& e) {
        return screentest::adCall(e) || e.value("ev", "") == "effect";
    });
    ASSERT_GE(tap.size(), 3u);
    // Only the first three events belong to the tap. The screen's own timeline adds more after
    // them, so the rest of the list is left out. Effects are stopped before the tap sound plays;
    // the other way round the sound would be cut off.
    EXPECT_EQ(std::vector<std::string>(tap.begin(), tap.begin() + 3),
              (std::vector<std::string>{"effect:stop_all", "effect:play:button_tap.mp3", "java:moreApps"}));
    EXPECT_EQ(simtest::sceneNames(r).back(), "levelStory");
}

// Zero and other unknown levels behave differently: with 0 not even the interstitial opens, while
// 11 and -2 get it once and then stay on this screen. Six seconds leave well over a second after
// 4.7 s for a late change to show.
TEST(CompletionScreen, LevelOutsideTheTableNeverOpensAStory) {
    struct Case {
        const char* name;
        int hero;
        size_t interstitials;
    } cases[] = {{"Zero", 0, 0}, {"Eleven", 11, 1}, {"Negative", -2, 1}};
    for (const Case& c : cases) {
        sim::Options o = startingOn("loading_screen_complete");
        o.hero = c.hero;
        const sim::Result r = simtest::runScript("wait 6\n", o);
        ASSERT_EQ(r.exitStatus, 0) << c.name << ": " << r.message;
        EXPECT_EQ(simtest::javaCalls(r, "interstitialAd").size(), c.interstitials) << c.name;
        EXPECT_EQ(simtest::sceneNames(r).back(), "loading_screen_complete") << c.name;
    }
}

class CompletionBar : public screentest::ScreenFixture {};

// The bar is empty up to frame 47 and takes its first 3 % at frame 48. After that it gains 3 %
// every 6 frames: 32 further steps end at frame 48 + 192 = 240 with 99 %. The next step would give
// 102 and is held at 100, where it stays.
TEST_F(CompletionBar, FillsInThreePercentStepsAndNeverPassesAHundred) {
    show<loading_screen_complete>();
    auto* bar = find<eng::ProgressBar>("loading_progress_fill.png");
    ASSERT_NE(bar, nullptr);
    struct Step {
        int frame;
        float percent;
    } steps[] = {{47, 0}, {48, 3}, {240, 99}, {246, 100}, {252, 100}};
    int now = 0;
    for (const Step& s : steps) {
        // The table gives frames counted from the start, so only the difference to the last one is
        // advanced.
        advanceFrames(s.frame - now);
        now = s.frame;
        EXPECT_EQ(bar->getPercentage(), s.percent) << "frame " << s.frame;
    }
}

}  // namespace
