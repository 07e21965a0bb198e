// Plays the stomach surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the stomach scene. Its walkthrough has no
// "# -- STEP" lines; tests stop it at a comment (playWalkthroughUntil).
#pragma once

#include <cstdint>

#include "scenes/stomach/stomach_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace stomachtest {

class StomachPlay : public testsupport::SurgeryPlayer<StomachSurgery> {
public:
    explicit StomachPlay(uint32_t seed = 1) : SurgeryPlayer("StomachSurgery", "stomach", seed) {}
};

}  // namespace stomachtest
