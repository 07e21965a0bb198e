// Counts of the engine's own work, summed over a run: the benchmarks set a
// scene's cost against a floor made of these (what a plain loop would cost
// for the same actions, particles and tree walks). A few adds a frame.
#pragma once

#include <cstdint>

namespace eng {

struct WorkCounts {
    uint64_t actionSteps = 0;    // running actions stepped, summed over frames
    uint64_t particleSteps = 0;  // living particles moved, summed over frames
    uint64_t treeWalks = 0;      // walks of the tree for the nodes wanting updates
    uint64_t walkedNodes = 0;    // nodes those walks visited
};

// The counts of this process (never reset by the engine): a plain global, so
// that counting costs an add.
inline WorkCounts theWorkCounts;
inline WorkCounts& workCounts() { return theWorkCounts; }

}  // namespace eng
