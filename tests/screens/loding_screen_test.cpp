// The first loading screen: the title's flip, the 2 % progress, the buttons
// sliding in, and taps tested at the raw design-space point.
#include <gtest/gtest.h>

#include "engine/progress_bar.h"
#include "screens/loding_screen.h"
#include "tests/screens/screen_fixture.h"
#include "tests/screens/screen_trace.h"

namespace {

using screentest::describeFrom;
using screentest::gameEvent;
using screentest::quietGameEvent;

// Nodes are looked up by picture file, so these texts must match the screen's own names letter for
// letter, odd spellings included.
constexpr const char* kTitle = "Loading_Screen_Portrait_Tittle.png";
constexpr const char* kMeter = "Loading_Screen_Portrait_Pic.png";
constexpr const char* kPlay = "Loading_Screen_Play_Button.png";
constexpr const char* kMore = "Loading_Screen_More_Games_Button.png";

// The time is in seconds since launch, not since the previous row. A title scale of 0 is the flip
// seen edge-on, 1 is the title fully open.
struct Moment {
    const char* name;
    double at;
    float titleScaleX;
    bool meterShown;
    eng::Vec2 play, more;
};

TEST(LoadingScreen, TimelineFromLaunch) {
    const eng::Vec2 playOut(1220, 200), moreOut(1500, 120), playIn(657, 405), moreIn(657, 228);
    const Moment moments[] = {
        {"TitleFlat", 0.9, 0, false, playOut, moreOut},
        {"TitleOpen", 1.5, 1, false, playOut, moreOut},
        {"TitleFlatAgain", 2.0, 0, false, playOut, moreOut},
        {"TitleOpenAgain", 2.5, 1, false, playOut, moreOut},
        {"MeterShownAtFirstTick", 2.65, 1, true, playOut, moreOut},
        {"ButtonsWaitForTheFullMeter", 7.55, 1, true, playOut, moreOut},
        {"ButtonsInPlace", 8.7, 1, true, playIn, moreIn},
    };
    std::string script;
    double now = 0;
    for (const Moment& m : moments) {
        // Script waits are relative, so each row waits only for the difference: 0.9, then 0.6 up
        // to 1.5, then 0.5 up to 2.0. Rows must therefore stay in rising order, and dump i belongs
        // to row i.
        script += "wait " + std::to_string(m.at - now) + "\ndump\n";
        now = m.at;
    }
    const sim::Result r = simtest::runScript(script);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    for (int i = 0; i < static_cast<int>(std::size(moments)); ++i) {
        const Moment& m = moments[i];
        const eng::Json title = screentest::nodeIn(r, i, kTitle);
        const eng::Json meter = screentest::nodeIn(r, i, kMeter);
        const eng::Json play = screentest::nodeIn(r, i, kPlay);
        const eng::Json more = screentest::nodeIn(r, i, kMore);
        ASSERT_FALSE(title.is_null() || meter.is_null() || play.is_null() || more.is_null()) << m.name;
        EXPECT_NEAR(title["scale"][0].get<float>(), m.titleScaleX, 1e-3) << m.name;
        EXPECT_EQ(meter["visible"].get<bool>(), m.meterShown) << m.name;
        EXPECT_NEAR(play["x"].get<float>(), m.play.x, 0.5) << m.name;
        EXPECT_NEAR(play["y"].get<float>(), m.play.y, 0.5) << m.name;
        EXPECT_NEAR(more["x"].get<float>(), m.more.x, 0.5) << m.name;
        EXPECT_NEAR(more["y"].get<float>(), m.more.y, 0.5) << m.name;
    }
}

class LoadingScreenMeter : public screentest::ScreenFixture {};

// At 60 frames a second a tick of 0.1 s is 6 frames. The first comes at frame 156 (2.6 s) with 2
// %, 48 more add 96 to reach 98 % at 7.4 s, and the fiftieth fills the meter at 7.5 s.
TEST_F(LoadingScreenMeter, FillsInTwoPercentStepsFromTheEndOfTheFlip) {
    show<lodingscreen>();
    auto* meter = find<eng::ProgressBar>(kMeter);
    ASSERT_NE(meter, nullptr);
    // Upward from the bottom edge over the full width: the midpoint (1, -1) is clamped.
    EXPECT_EQ(meter->getMidpoint(), eng::Vec2(1, 0));
    advanceFrames(155);  // 2.58 s
    EXPECT_EQ(meter->getPercentage(), 0);
    advanceFrames(1);  // 2.6 s: first tick
    EXPECT_EQ(meter->getPercentage(), 2);
    advanceFrames(6 * 48);  // 7.4 s
    EXPECT_EQ(meter->getPercentage(), 98);
    advanceFrames(6);  // 7.5 s
    EXPECT_EQ(meter->getPercentage(), 100);
    // Ten more tick lengths must not push the value past 100.
    advanceFrames(6 * 10);
    EXPECT_EQ(meter->getPercentage(), 100);
}

// The tap at 9 s comes after the buttons have settled. The exact list fixes the order: the ad call
// first, then the sound, then the scene change.
TEST(LoadingScreen, PlayOpensTheTitleScreenAfterTheAlertAd) {
    const sim::Result r = simtest::runScript("wait 9\ntap 657 405\nwait 0.1\n");
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(describeFrom(r, 9, quietGameEvent),
              (std::vector<std::string>{"java:ShowAlertAD", "effect:play:button_touch.mp3", "director:replace",
                                        "scene:mainScreen"}));
}

// The list must end with moreApps, so a scene change after this tap would fail the test.
TEST(LoadingScreen, MoreGamesPlaysItsSoundThenOpensMoreApps) {
    const sim::Result r = simtest::runScript("wait 9\ntap 657 228\nwait 0.05\n");
    EXPECT_EQ(describeFrom(r, 9, screentest::quietGameEvent),
              (std::vector<std::string>{"effect:play:button_touch.mp3", "java:moreApps"}));
}

struct IgnoredTap {
    const char* name;
    const char* script;
};

// The first two cases tap the final button places at 5 s, while the buttons are still off screen.
// Height 316 lies midway between the button centres at 405 and 228.
TEST(LoadingScreen, TapsThatDoNothing) {
    const IgnoredTap cases[] = {
        {"PlayPlaceBeforeTheSlide", "wait 5\ntap 657 405\nwait 0.1\n"},
        {"MorePlaceBeforeTheSlide", "wait 5\ntap 657 228\nwait 0.1\n"},
        {"BetweenTheButtons", "wait 9\ntap 657 316\nwait 0.1\n"},
        {"BackKey", "wait 9\nkey back\nwait 0.1\n"},
    };
    for (const IgnoredTap& c : cases) {
        const sim::Result r = simtest::runScript(c.script);
        ASSERT_EQ(r.exitStatus, 0) << c.name << ": " << r.message;
        // The window opens at 4.9 s, just before the earliest tap, so ad calls made while the
        // screen was being built do not count.
        EXPECT_TRUE(describeFrom(r, 4.9, screentest::adCall).empty()) << c.name;
        EXPECT_TRUE(simtest::effectsPlayed(r, "button_touch.mp3").empty()) << c.name;
        EXPECT_EQ(simtest::sceneNames(r), std::vector<std::string>{"lodingscreen"}) << c.name;
    }
}

// The hit areas stay where the unsqueezed buttons would be: a squeezed
// layer draws the play button lower, but its taps are not converted.
TEST(LoadingScreen, SqueezedLayerKeepsTheUnsqueezedHitAreas) {
    // The squeeze factor is 1 - 100/1024, about 0.902, so the play button is drawn from about 298
    // to 433 while its hit area stays 330 to 480. Height 470 is above the drawn button but inside
    // the hit area, and 310 is on the drawn button but below the hit area.
    sim::Options o = simtest::testOptions();
    o.bannerHeight = "100";  // scale 1 - 100/1024: the play button drawn 330*s..480*s high
    const sim::Result top = simtest::runScript("wait 9\ntap 657 470\nwait 0.1\n", o);
    EXPECT_EQ(simtest::javaCalls(top, "ShowAlertAD").size(), 1u) << "inside the unsqueezed box only";
    const sim::Result low = simtest::runScript("wait 9\ntap 657 310\nwait 0.1\n", o);
    EXPECT_TRUE(simtest::javaCalls(low, "ShowAlertAD").empty()) << "inside the drawn box only";
}

}  // namespace
