// The banner squeeze and its poll: which answers squeeze a screen, that only a
// vertical scale of exactly 1 is squeezed, and the music the squeeze restarts.
#include <gtest/gtest.h>

#include <climits>

#include "app/game_app.h"
#include "app/globals.h"
#include "app/orbisk.h"
#include "engine/ad_service_sim.h"
#include "engine/director.h"
#include "tests/screens/screen_trace.h"
#include "tests/support/engine_fixture.h"

namespace {

// One answer of the ad service and the scale it should lead to. A usable banner height gives 1 -
// banner / screenHeight: 100 on a screen of 2000 gives 1 - 0.05 = 0.95.
struct SqueezeCase {
    const char* name;
    int screenHeight;
    // Kept as text because the service answers in text; several cases are about how that text is
    // read as a number.
    const char* answer;
    float expectedScaleY;
};

class BannerSqueeze : public ::testing::TestWithParam<SqueezeCase> {};

// The poll squeezes the running screen's layer within a second.
TEST_P(BannerSqueeze, LayerScaleAfterThePoll) {
    const SqueezeCase& c = GetParam();
    sim::Options o = simtest::testOptions();
    o.screenWidth = 768;
    o.screenHeight = c.screenHeight;
    o.bannerHeight = c.answer;
    // The first dump comes after the poll at 1 s, the second after those at 2 and 3 s. Equal
    // scales in both show that later polls don't squeeze again: for "90" the layer stays at about
    // 0.912 and does not shrink to 0.912 * 0.912, about 0.832.
    const sim::Result r = simtest::runScript("wait 1.5\ndump\nwait 2\ndump\n", o);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    for (int dump = 0; dump < 2; ++dump) {
        const eng::Json layer = screentest::nodeIn(r, dump, "lodingscreen");
        ASSERT_FALSE(layer.is_null());
        EXPECT_NEAR(layer["scale"][1].get<float>(), c.expectedScaleY, screentest::kTraceRounding) << "dump " << dump;
        // The width must stay exactly 1; the squeeze is vertical only.
        EXPECT_EQ(layer["scale"][0].get<float>(), 1);
    }
    // Squeezed toward the bottom: the background's lower edge stays at 0.
    const eng::Json bg = screentest::nodeIn(r, 1, "Loading_Screen_Portrait_BG.png");
    EXPECT_NEAR(bg["wbox"][1].get<float>(), 0, 1e-3);
    // The height is measured in the scene's own 1024 units, whatever the screen's height. With
    // "90" on 1024 the upper edge lands at 934; with "100" on 2000 it lands at 1024 * 0.95 =
    // 972.8.
    EXPECT_NEAR(bg["wbox"][3].get<float>(), 1024 * c.expectedScaleY, 1e-2);
}

// Blanks before the number and text after it are tolerated. Zero, a negative height, no number at
// all, and a banner as tall as the screen or taller all leave the scale at 1. The case of 1024 on
// 1024 marks the border: the formula would give 0 there and the layer would vanish.
INSTANTIATE_TEST_SUITE_P(
    Answers, BannerSqueeze,
    ::testing::Values(SqueezeCase{"NoBannerYet", 1024, "0", 1.0f},
                      SqueezeCase{"Ninety", 1024, "90", 1.0f - 90.0f / 1024.0f},
                      SqueezeCase{"HundredOnTallScreen", 2000, "100", 0.95f},
                      SqueezeCase{"BlanksBeforeTheNumber", 1024, "  120", 1.0f - 120.0f / 1024.0f},
                      SqueezeCase{"UnitAfterTheNumber", 1024, "64px", 1.0f - 64.0f / 1024.0f},
                      SqueezeCase{"Negative", 1024, "-50", 1.0f},
                      SqueezeCase{"AsTallAsTheScreen", 1024, "1024", 1.0f},
                      SqueezeCase{"TallerThanTheScreen", 1024, "5000", 1.0f},
                      SqueezeCase{"BeyondThirtyTwoBits", 1024, "99999999999", 1.0f},
                      SqueezeCase{"NotANumber", 1024, "abc", 1.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(BannerSqueeze, MissingAdServiceLeavesTheScreenWhole) {
    sim::Options o = simtest::testOptions();
    o.noAds = true;
    const sim::Result r = simtest::runScript("wait 2.5\ndump\n", o);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(screentest::nodeIn(r, 0, "lodingscreen")["scale"][1].get<float>(), 1);
    // The call is still recorded, marked as not found. The default of true makes an entry without
    // that field fail the test.
    for (const eng::Json& call : simtest::javaCalls(r, "bannerHeight")) EXPECT_FALSE(call.value("found", true));
}

TEST(BannerSqueeze, PollAsksOncePerSecond) {
    // The extra 0.05 s lets the poll at 3 s happen for certain while staying well short of the one
    // at 4 s.
    const sim::Result r = simtest::runScript("wait 3.05\n");
    const std::vector<double> t = screentest::times(simtest::javaCalls(r, "bannerHeight"));
    ASSERT_EQ(t.size(), 4u);  // at set-up, then at 1, 2 and 3 s
    for (size_t i = 0; i < t.size(); ++i) EXPECT_TRUE(screentest::near(t[i], static_cast<double>(i))) << t[i];
}

// Direct calls on a layer: the squeeze only touches a scale of exactly 1.
class SqueezeOnLayer : public testsupport::EngineFixture {
protected:
    // A banner of 100 on a height of 1000 makes the expected squeeze 0.9. Music is started so that
    // each test begins with it playing; the tests about restarting stop it themselves.
    void SetUp() override {
        EngineFixture::SetUp();
        ads.settings.bannerHeight = "100";
        ads.install(director()->bridge(), Orbisk::kBridgeClass);
        Device_Resosultion_Height = 1000;
        director()->audio().playBackgroundMusic("bg_new_one.mp3", true);
    }
    // Its settings may be changed after install: tests below set another bannerHeight later and
    // the next squeeze uses it.
    eng::SimulatedAdService ads;
};

TEST_F(SqueezeOnLayer, ScaleOneIsSqueezedOnceAndAnchoredAtTheBottom) {
    eng::Layer* layer = runSceneWithLayer();
    GameApp::GetBannerHeight(layer);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.5f, 0));
    // The second call finds 0.9, which is no longer exactly 1, and so changes nothing. The scale
    // itself is the only mark that a layer has been squeezed.
    GameApp::GetBannerHeight(layer);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
}

TEST_F(SqueezeOnLayer, OtherScalesAreLeftAlone) {
    // 0.99 and 1.0001 show that the comparison has no tolerance, and 0 that an empty scale isn't
    // taken for an untouched one. Each value gets a fresh layer, so no anchor carries over from
    // the round before.
    for (float scale : {0.99f, 1.0001f, 0.0f}) {
        eng::Layer* layer = runSceneWithLayer();
        layer->setScaleY(scale);
        const eng::Vec2 anchor = layer->getAnchorPoint();
        GameApp::GetBannerHeight(layer);
        EXPECT_EQ(layer->getScaleY(), scale);
        EXPECT_EQ(layer->getAnchorPoint(), anchor);
    }
}

// The anchor is moved for any layer at scale 1, before it matters whether the banner has a height.
// Code that positions a layer by its anchor has to expect this even without a banner.
TEST_F(SqueezeOnLayer, NoBannerStillSetsTheAnchorAndKeepsFullHeight) {
    ads.settings.bannerHeight = "0";
    eng::Layer* layer = runSceneWithLayer();
    GameApp::GetBannerHeight(layer);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.5f, 0));
}

TEST_F(SqueezeOnLayer, StoppedMusicRestartsAtPollVolumes) {
    director()->audio().stopBackgroundMusic();
    GameApp::GetBannerHeight(runSceneWithLayer());
    EXPECT_TRUE(director()->audio().isBackgroundMusicPlaying());
    EXPECT_EQ(director()->audio().musicFile(), "bg_new_one.mp3");
    EXPECT_FLOAT_EQ(director()->audio().getBackgroundMusicVolume(), 0.4f);
    // Recorded as asked; only an audio backend clamps it.
    EXPECT_FLOAT_EQ(director()->audio().getEffectsVolume(), 1.2f);
}

TEST_F(SqueezeOnLayer, PlayingMusicIsLeftAlone) {
    // Both volumes differ from the 0.4 and 1.2 that a restart would set, so an unwanted restart
    // would show in either.
    director()->audio().setBackgroundMusicVolume(0.2f);
    director()->audio().setEffectsVolume(1.0f);
    GameApp::GetBannerHeight(runSceneWithLayer());
    EXPECT_FLOAT_EQ(director()->audio().getBackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(director()->audio().getEffectsVolume(), 1.0f);
}

TEST_F(SqueezeOnLayer, PollRestartsStoppedMusicWithinASecond) {
    eng::Layer* layer = runSceneWithLayer();
    GameApp::startBannerPoll(layer);
    director()->audio().stopBackgroundMusic();
    // Half a second of frames: the poll isn't due yet, so the music is still silent. The next 30
    // frames complete the second and bring the restart.
    advance(30);
    EXPECT_FALSE(director()->audio().isBackgroundMusicPlaying());
    advance(30);
    EXPECT_TRUE(director()->audio().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(director()->audio().getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(director()->audio().getEffectsVolume(), 1.2f);
}

TEST_F(SqueezeOnLayer, PollHaltsWhileTheGameIsPaused) {
    // Starting with no banner keeps the scale at 1 until the pause. The height is raised only
    // then, so any squeeze seen later must come from a poll that ran after it.
    ads.settings.bannerHeight = "0";
    eng::Layer* layer = runSceneWithLayer();
    GameApp::startBannerPoll(layer);
    director()->pause();
    ads.settings.bannerHeight = "100";
    // Two full poll periods pass without effect while paused; after resume one period is enough.
    advance(120);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    director()->resume();
    advance(60);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
}

// End to end the poll leaves playing music alone: only the launch plays it.
TEST(BannerPoll, LeavesPlayingMusicAlone) {
    const sim::Result r = simtest::runScript("wait 2.5\n");
    // Keeps all music events but only the volume events among the effects. A restart by the polls
    // at 1 and 2 s would add a second play and the volumes 0.4 and 1.2 to the list.
    const auto music = screentest::describeFrom(r, 0.0, [](const eng::Json& e) {
        return e.value("ev", "") == "music" || (e.value("ev", "") == "effect" && e.value("op", "") == "volume");
    });
    EXPECT_EQ(music, (std::vector<std::string>{"music:play:bg_new_one.mp3", "music:volume:0.2", "effect:volume:1"}));
}

}  // namespace
