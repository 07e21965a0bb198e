// Plays the hand surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the hand scene.
#pragma once

#include <cstdint>

#include "scenes/hand/hand_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace handtest {

class HandPlay : public testsupport::SurgeryPlayer<handSurgery> {
public:
    explicit HandPlay(uint32_t seed = 1) : SurgeryPlayer("handSurgery", "hand", seed) {}
};

}  // namespace handtest
