// Plays the head surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the head scene (its walkthrough marks each
// step with a "# -- STEP" line).
#pragma once

#include <cstdint>

#include "scenes/head/head_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace headtest {

class HeadPlay : public testsupport::SurgeryPlayer<Head_Surgery> {
public:
    explicit HeadPlay(uint32_t seed = 1) : SurgeryPlayer("Head_Surgery", "head", seed) {}
};

}  // namespace headtest
