/*
 * Plays a walkthrough script through the simulator and judges the recorded result. A run's events
 * are filtered into effect plays, which are matched in order against the expected step sounds. The
 * completion checks read the run's exit status, scene names and last dump instead, and the screen
 * helpers supply options for replaying the script at other sizes.
 */
#include "tests/support/walkthrough_run.h"

#include <gtest/gtest.h>

#include "tests/support/walkthrough_player.h"

namespace testsupport {

sim::Result runWalkthrough(const std::string& sceneClass, const std::string& folder, sim::Options options) {
    options.startClass = sceneClass;
    return simtest::runScript(readWalkthrough(folder), options);
}

std::vector<eng::Json> effectPlays(const sim::Result& run) {
    std::vector<eng::Json> out;
    for (const eng::Json& e : simtest::eventsOf(run, "effect"))
        if (e.value("op", "") == "play") out.push_back(e);
    return out;
}

// One cursor moves forward through the plays and each match uses up its play, so two steps with
// the same sound need two plays. With plays A, C, B and steps A, B, C, B matches the third play
// and C is reported missing.
std::string missingStepSound(const sim::Result& run, const std::vector<StepSound>& steps) {
    const std::vector<eng::Json> plays = effectPlays(run);
    size_t at = 0;
    for (const StepSound& s : steps) {
        while (at < plays.size() && plays[at].value("file", "") != s.sound) ++at;
        if (at == plays.size()) return std::string("no ") + s.sound + " for step '" + s.step + "'";
        ++at;
    }
    return "";
}

void expectCleanRunToCompletion(const sim::Result& run, int hero) {
    EXPECT_EQ(run.exitStatus, 0) << run.message;
    EXPECT_TRUE(simtest::errorTexts(run).empty());
    const std::vector<std::string> scenes = simtest::sceneNames(run);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "loading_screen_complete");
    const eng::Json last = simtest::lastDump(run);
    ASSERT_TRUE(last.is_object());
    EXPECT_EQ(last["scene"], "loading_screen_complete");
    EXPECT_EQ(last["globals"]["whichHero"], hero);
}

void expectCleanRunToCompletion(const sim::Result& run, int hero, const std::string& scene) {
    expectCleanRunToCompletion(run, hero);
    const std::vector<std::string> scenes = simtest::sceneNames(run);
    // A failed ASSERT in the call above leaves only that function, so the size is checked again
    // before indexing from the end.
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], scene);
}

void expectSameTrace(const sim::Result& again, const sim::Result& first) {
    ASSERT_EQ(again.trace.size(), first.trace.size());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both traces.
    EXPECT_TRUE(again.trace == first.trace);
}

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

sim::Options screenOptions(const ScreenCase& c, sim::Options base) {
    base.bannerHeight = c.bannerHeight;
    base.screenWidth = c.width;
    base.screenHeight = c.height;
    return base;
}

const std::vector<ScreenCase>& otherScreens() {
    static const std::vector<ScreenCase> screens = {{"squeezed_under_a_banner", "100", 768, 1024},
                                                    {"tall_phone", "0", 1080, 1920}};
    return screens;
}

std::string screenCaseName(const ::testing::TestParamInfo<ScreenCase>& row) { return row.param.name; }

}  // namespace testsupport
