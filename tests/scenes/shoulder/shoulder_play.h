// Plays the shoulder surgery in-process, for its tests and its benchmark: a
// walkthrough player started on the shoulder scene. Its walkthrough opens
// each step with a "# -- STEP" line (START, SCISSORS, SPRAY, SECOND RUB,
// MARKER, SCALPEL, CLAMP, TWEEZER, GADGET, STAPLER, SEWING, HAND PARTS, NEXT).
#pragma once

#include <cstdint>
#include <string>

#include "scenes/shoulder/shoulder_surgery.h"
#include "tests/support/walkthrough_player.h"

namespace shouldertest {

// The K-th sensor in drawing order (see the walkthrough's head for the list).
inline std::string sensorRef(int k) { return std::string("@jorv_round-indicator_pardo.png#") + std::to_string(k); }

class ShoulderPlay : public testsupport::SurgeryPlayer<Shoulder_Surgery> {
public:
    explicit ShoulderPlay(uint32_t seed = 1) : SurgeryPlayer("Shoulder_Surgery", "shoulder", seed) {}
};

}  // namespace shouldertest
