// Plays the wrist surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the wrist scene. Its walkthrough opens each
// step with a "# -- STEP" line.
#pragma once

#include <cstdint>

#include "scenes/wrist/wrist_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace wristtest {

class WristPlay : public testsupport::SurgeryPlayer<WristSurgery> {
public:
    explicit WristPlay(uint32_t seed = 1) : SurgeryPlayer("WristSurgery", "wrist", seed) {}
};

}  // namespace wristtest
