// Whole runs of a surgery's walkthrough script through clinic-sim, and the
// checks the surgeries' walkthrough tests share.
//   const sim::Result run = testsupport::runWalkthrough("palmSurgery", "palm");
//   EXPECT_EQ(testsupport::missingStepSound(run, kStepSounds), "");
#pragma once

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

}  // namespace testsupport
