// Whole runs of a surgery's walkthrough script through clinic-sim, and the
// checks the surgeries' walkthrough tests share.
//   const sim::Result run = testsupport::runWalkthrough("palmSurgery", "palm");
//   EXPECT_EQ(testsupport::missingStepSound(run, kStepSounds), "");
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/trace.h"
#include "tests/support/sim_harness.h"
#include "tools/clinic-sim/sim.h"

namespace testsupport {

// Plays tests/scenes/FOLDER/walkthrough.sim from SCENECLASS's scene.
sim::Result runWalkthrough(const std::string& sceneClass, const std::string& folder,
                           sim::Options options = simtest::testOptions());

// Every effect played (op "play"), in order.
std::vector<eng::Json> effectPlays(const sim::Result& run);

// A sound that marks a step of a surgery.
struct StepSound {
    const char* step;
    const char* sound;
};

// "" when the run played every step's sound in the order given (other sounds
// may come in between); else "no SOUND for step 'STEP'" for the first missing.
std::string missingStepSound(const sim::Result& run, const std::vector<StepSound>& steps);

// Checks that the run ended without an error on the completion screen, its
// last dump showing level HERO chosen.
void expectCleanRunToCompletion(const sim::Result& run, int hero);

// The same, and checks that SCENE was the one played just before the
// completion screen.
void expectCleanRunToCompletion(const sim::Result& run, int hero, const std::string& scene);

// A test suite whose tests share one walkthrough run, made by PLAY(OPTIONS())
// before the suite's first test and read through result().
//   sim::Result playWalkthrough(sim::Options options = simtest::testOptions());
//   class Walkthrough : public testsupport::SharedRun<playWalkthrough> {};
template <sim::Result (*Play)(sim::Options), sim::Options (*Options)() = simtest::testOptions>
class SharedRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new sim::Result(Play(Options())); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const sim::Result& result() { return *run_; }

private:
    static inline sim::Result* run_ = nullptr;
};

// Checks that AGAIN, a second run with the same seed, traced exactly what
// FIRST did.
void expectSameTrace(const sim::Result& again, const sim::Result& first);

// A screen to play a walkthrough on. Hit tests run in the scene's own space,
// so a layer squeezed under a banner or a window of another size plays the
// same way.
struct ScreenCase {
    const char* name;  // also the gtest name of its case
    const char* bannerHeight;
    int width, height;
};

// Gtest prints a case by its name only.
void PrintTo(const ScreenCase& c, std::ostream* os);

// BASE with the case's banner height and screen size.
sim::Options screenOptions(const ScreenCase& c, sim::Options base = simtest::testOptions());

// The screens most walkthroughs are also played on, besides the default one.
const std::vector<ScreenCase>& otherScreens();

// For INSTANTIATE_TEST_SUITE_P: each case is named by its ScreenCase's name.
//   INSTANTIATE_TEST_SUITE_P(Wrist, WalkthroughOnScreen,
//                            ::testing::ValuesIn(testsupport::otherScreens()),
//                            testsupport::screenCaseName);
std::string screenCaseName(const ::testing::TestParamInfo<ScreenCase>& row);

}  // namespace testsupport
