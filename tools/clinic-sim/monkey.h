// Random play: taps and drags anywhere and on the pictures of the running
// scene, back keys, background/foreground pairs and waits, drawn from a
// generator of its own (the game's random streams stay undisturbed). When the
// game ends the application it is launched afresh. After every event the
// monkey checks that the game still runs, no error event appeared and the
// scene and node counts stay bounded.
#pragma once

#include <cstdint>
#include <string>

#include "tools/clinic-sim/session.h"

namespace sim {

// Limits of the monkey's checks.
constexpr int kMonkeyMaxAliveScenes = 3;
constexpr int kMonkeyMaxNodes = 5000;

// Sends `events` random events seeded from the session's current seed.
// Returns "" when every check held, else one line naming the seed, the
// event number (1-based), the event and the first broken check. With
// tolerateAssetErrors, error events that are asset errors break no check.
std::string runMonkey(Session& session, int events, bool tolerateAssetErrors = false);

// The monkey's generator: a 64-bit mixer, the same numbers on every platform.
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // 0..n-1 (n > 0).
    int below(int n);
    // Uniform in [lo, hi).
    double between(double lo, double hi);

private:
    uint64_t state_;
};

}  // namespace sim
