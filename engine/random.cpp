#include "engine/random.h"

#include <utility>

namespace eng {

namespace {

// Spreads a seed over 64 bits; a bijection, so different seeds stay different.
uint64_t splitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// xorshift64*: the same sequence on every platform, unlike the C library's rand().
class XorShiftStream {
public:
    void seed(uint64_t s) { state_ = s ? s : 0x2545F4914F6CDD1Dull; }
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }

private:
    uint64_t state_ = 1;
};

// Each source gets its own stream so that drawing from one never shifts another.
struct RandomSources {
    XorShiftStream cStyle, arc4;
    std::mt19937 twister;
    explicit RandomSources(uint32_t seed) { reseed(seed); }
    void reseed(uint32_t seed) {
        cStyle.seed(splitMix(seed));
        arc4.seed(splitMix(splitMix(seed) ^ 0xA4C4A4C4ull));
        twister.seed(seed);
    }
};

RandomSources& sources() {
    static RandomSources s(1);
    return s;
}

}  // namespace

void seedRandom(uint32_t seed) { sources().reseed(seed); }

int crand() { return static_cast<int>(sources().cStyle.next() >> 33); }

uint32_t arc4random() { return static_cast<uint32_t>(sources().arc4.next() >> 32); }

std::mt19937& mersenne() { return sources().twister; }

int uniformInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);  // a reversed range is the same range, never undefined
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(mersenne());
}

}  // namespace eng
