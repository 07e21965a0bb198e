// Plays the finger surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the finger scene. Its walkthrough opens each
// step with a "# -- STEP" line (reach, reachArrived, finish, playStep).
#pragma once

#include <cstdint>

#include "scenes/finger/finger_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace fingertest {

class FingerPlay : public testsupport::SurgeryPlayer<Finger_Surgery> {
public:
    explicit FingerPlay(uint32_t seed = 1) : SurgeryPlayer("Finger_Surgery", "finger", seed) {}
};

}  // namespace fingertest
