// Seeded random sources, all reseeded from one seed so a run is reproducible:
// a C-style rand() (0..kRandMax), arc4random() (32 bits) and a 32-bit Mersenne
// twister with a uniform integer distribution (both ends included).
#pragma once

#include <cstdint>
#include <random>

namespace eng {

constexpr int kRandMax = 2147483647;

void seedRandom(uint32_t seed);
int crand();               // 0..kRandMax
uint32_t arc4random();     // 0..2^32-1
std::mt19937& mersenne();  // the engine's twister
// Uniform integer in [lo, hi], both included, drawn from mersenne().
int uniformInt(int lo, int hi);

}  // namespace eng
