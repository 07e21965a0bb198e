// Plays the elbow surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the elbow scene. Its walkthrough opens each
// step with a line "# -- STEP" (reach, reachArrived, finish).
#pragma once

#include <cstdint>

#include "scenes/elbow/elbow_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace elbowtest {

class ElbowPlay : public testsupport::SurgeryPlayer<VelmoArm> {
public:
    explicit ElbowPlay(uint32_t seed = 1) : SurgeryPlayer("VelmoArm", "elbow", seed) {}
};

}  // namespace elbowtest
