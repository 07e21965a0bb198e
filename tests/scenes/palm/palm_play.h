// Plays the palm surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the palm scene.
#pragma once

#include <cstdint>

#include "scenes/palm/palm_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace palmtest {

class PalmPlay : public testsupport::SurgeryPlayer<palmSurgery> {
public:
    explicit PalmPlay(uint32_t seed = 1) : SurgeryPlayer("palmSurgery", "palm", seed) {}
};

}  // namespace palmtest
