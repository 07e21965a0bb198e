// The launch as the platform drives it, the background and foreground hooks,
// and the library entry point.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/globals.h"
#include "engine/director.h"
#include "tests/screens/screen_trace.h"

namespace {

using screentest::describeFrom;
using screentest::gameEvent;

// Only the first seven events are compared, in exact order, so audio setup and the first scene's
// own calls are pinned while later events stay free.
TEST(Launch, ConfiguresAudioBuildsFirstScreenThenAsksForTheBanner) {
    const sim::Result r = simtest::runScript("wait 0.1\n");
    ASSERT_EQ(r.exitStatus, 0) << r.message;

    std::vector<std::string> events = describeFrom(r, 0, gameEvent);
    // Has to stop the test on a short list, because events[3] and begin() + 7 below would
    // otherwise read past its end.
    ASSERT_GE(events.size(), 7u);
    // The preload names the full path of the literal pattern, asterisk included.
    const std::string preload = events[3];
    EXPECT_EQ(preload.rfind("effect:preload:", 0), 0u) << preload;
    EXPECT_NE(preload.find("/assets/*.mp3"), std::string::npos) << preload;
    // The folder in front of /assets is not part of the contract, so the entry is cut to a fixed
    // text before the exact comparison.
    events[3] = "effect:preload";
    const std::vector<std::string> expected = {
        "music:play:bg_new_one.mp3",
        "music:volume:0.2",
        "effect:volume:1",
        "effect:preload",
        "java:bannerHeight",  // the first screen's own squeeze, before any banner
        "java:bannerAdTop",
        "scene:lodingscreen",
    };
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 7), expected);

    const std::vector<eng::Json> plays = simtest::eventsOf(r, "music");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.front().value("loop", false), true);
}

// Events without a tag fall back to an empty one and are not counted, so two lines under "main"
// fail just as none does.
TEST(Launch, EntryPointWritesOneLogLineUnderMain) {
    const sim::Result r = simtest::runScript("wait 0.1\n");
    int mainLines = 0;
    for (const eng::Json& e : simtest::eventsOf(r, "log"))
        if (e.value("tag", "") == "main") ++mainLines;
    EXPECT_EQ(mainLines, 1);
}

// The globals are read straight after the run because the script runs inside the test process.
// They must hold the 1080 x 1920 of the options, not the design size.
TEST(Launch, CapturesScreenPixelsBeforeTheDesignResolution) {
    sim::Options o = simtest::testOptions();
    o.screenWidth = 1080;
    o.screenHeight = 1920;
    const sim::Result r = simtest::runScript("wait 0.1\ndump\n", o);
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(ResolutionSize.width, 1080);
    EXPECT_EQ(ResolutionSize.height, 1920);
    EXPECT_EQ(Device_Resosultion_Height, 1920);
    // The screens themselves see the 768 x 1024 design space.
    const eng::Json bg = screentest::nodeIn(r, 0, "Loading_Screen_Portrait_BG.png");
    ASSERT_FALSE(bg.is_null());
    // The box is ordered left, bottom, right, top, so entries 2 and 3 are the right and top edges.
    EXPECT_FLOAT_EQ(bg["box"][2].get<float>(), 768);
    EXPECT_FLOAT_EQ(bg["box"][3].get<float>(), 1024);
}

TEST(Launch, BackgroundAndForegroundStopAndRestartTheLoopOnly) {
    const sim::Result r = simtest::runScript("wait 1\nbackground\nwait 2\nforeground\nwait 1\n");
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    // The window opens just before the background step at 1 s. Music events and any "_all"
    // operation pass the filter too, so pausing the music or all effects would add an entry and
    // fail the exact match.
    const auto after = describeFrom(r, 0.9, [](const eng::Json& e) {
        const std::string ev = e.value("ev", "");
        return ev == "director" || ev == "music" || e.value("op", "").find("_all") != std::string::npos;
    });
    EXPECT_EQ(after, (std::vector<std::string>{"director:stop_loop", "director:start_loop"}));
}

TEST(Launch, EntryPointReplacesAnEarlierApplication) {
    clinicLibraryEntryPoint(nullptr);
    GameApp* first = gameApp();
    ASSERT_NE(first, nullptr);
    clinicLibraryEntryPoint(nullptr);
    ASSERT_NE(gameApp(), nullptr);
    EXPECT_EQ(eng::Application::getInstance(), gameApp());
    destroyGameApp();
    EXPECT_EQ(gameApp(), nullptr);
}

// The attributes are first filled with values that differ from each expected one, so a field that
// initGLContextAttrs() leaves untouched shows up as 1 or 4. The director is reset at both ends so
// this state neither comes from nor reaches another test.
TEST(Launch, DrawingSurfaceIsRgba8Depth24Stencil8WithoutMultisampling) {
    eng::Director::resetInstance();
    eng::SurfaceAttributes other;
    other.red = other.green = other.blue = other.alpha = other.depth = other.stencil = 1;
    other.multisampling = 4;
    eng::Director::getInstance()->setSurfaceAttributes(other);
    clinicLibraryEntryPoint(nullptr);
    gameApp()->initGLContextAttrs();
    const eng::SurfaceAttributes& a = eng::Director::getInstance()->surfaceAttributes();
    EXPECT_EQ(a.red, 8);
    EXPECT_EQ(a.green, 8);
    EXPECT_EQ(a.blue, 8);
    EXPECT_EQ(a.alpha, 8);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
    EXPECT_EQ(a.multisampling, 0);
    destroyGameApp();
    eng::Director::resetInstance();
}

TEST(Launch, FreshProcessStartsAtLevelOneWithThePopupClosed) {
    sim::Options o = simtest::testOptions();
    // There is no wait before the dump, so the globals are seen before the script lets any time
    // pass.
    const sim::Result r = simtest::runScript("dump\n", o);
    const eng::Json dump = simtest::lastDump(r);
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump["globals"]["whichHero"], 1);
    EXPECT_EQ(dump["globals"]["open_check"], 0);
}

}  // namespace
