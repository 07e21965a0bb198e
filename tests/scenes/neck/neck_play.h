// Plays the neck surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the neck scene. Its walkthrough opens each
// step with a line "# -- NAME".
#pragma once

#include <cstdint>

#include "scenes/neck/neck_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace necktest {

class NeckPlay : public testsupport::SurgeryPlayer<Neck_Surgery> {
public:
    explicit NeckPlay(uint32_t seed = 1) : SurgeryPlayer("Neck_Surgery", "neck", seed) {}
};

}  // namespace necktest
