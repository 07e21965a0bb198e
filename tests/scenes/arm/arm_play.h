// Plays the arm surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the arm scene. Its walkthrough opens each
// step with a line "# -- STEP".
#pragma once

#include <cstdint>

#include "scenes/arm/arm_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace armtest {

class ArmPlay : public testsupport::SurgeryPlayer<Armsurgery> {
public:
    explicit ArmPlay(uint32_t seed = 1) : SurgeryPlayer("Armsurgery", "arm", seed) {}
};

}  // namespace armtest
