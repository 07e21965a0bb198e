// The seeded random sources: one seed reproduces every sequence, the sources
// do not disturb one another, and the ranges are the documented ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/random.h"

namespace {

// Takes n values in call order, advancing the source's shared state; the caller seeds beforehand.
std::vector<int64_t> draw(const std::function<int64_t()>& source, int n) {
    std::vector<int64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(source());
    return out;
}

struct Source {
    const char* name;
    // Both int and uint32_t results fit int64_t unchanged, so one signature serves all the
    // sources.
    std::function<int64_t()> next;
};

const std::vector<Source>& sources() {
    // Built once and kept, so each entry has a fixed address. The test of independence compares
    // addresses to skip a source paired with itself.
    static const std::vector<Source> all = {
        {"crand", [] { return static_cast<int64_t>(eng::crand()); }},
        {"arc4random", [] { return static_cast<int64_t>(eng::arc4random()); }},
        {"mersenne", [] { return static_cast<int64_t>(eng::mersenne()()); }},
        {"uniformInt", [] { return static_cast<int64_t>(eng::uniformInt(-1000000, 1000000)); }},
    };
    return all;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequences) {
    for (const Source& s : sources()) {
        SCOPED_TRACE(s.name);
        eng::seedRandom(42);
        const auto first = draw(s.next, 50);
        // The 50 draws have left every generator in mid-sequence, so seeding again must reset its
        // whole state.
        eng::seedRandom(42);
        EXPECT_EQ(draw(s.next, 50), first);
    }
}

TEST(RandomTest, DifferentSeedsGiveDifferentSequences) {
    for (const Source& s : sources()) {
        SCOPED_TRACE(s.name);
        // Each seed is compared with its successor. Seeds 0 and 1 would expose a generator that
        // treats zero as one, and the largest seed plus one wraps round to 0.
        for (uint32_t seed : {0u, 1u, 2u, 0xFFFFFFFFu}) {
            eng::seedRandom(seed);
            const auto a = draw(s.next, 20);
            eng::seedRandom(seed + 1);
            EXPECT_NE(draw(s.next, 20), a) << "seed " << seed;
        }
    }
}

// A run replayed elsewhere must draw the same numbers: the generator is ours,
// not the C library's.
TEST(RandomTest, CStyleSequenceIsFixed) {
    eng::seedRandom(1);
    EXPECT_EQ(draw([] { return static_cast<int64_t>(eng::crand()); }, 3),
              (std::vector<int64_t>{631460526, 1810954400, 797603379}));
    eng::seedRandom(1);
    // The first value is above the largest int, 2147483647, so passing it through an int on the
    // way would break the comparison.
    EXPECT_EQ(draw([] { return static_cast<int64_t>(eng::arc4random()); }, 3),
              (std::vector<int64_t>{3740324162, 2042251179, 3447683887}));
}

TEST(RandomTest, MersenneIsTheStandardTwisterSeededWithTheSeed) {
    eng::seedRandom(2024);
    std::mt19937 reference(2024);
    // mersenne() is called afresh on each pass and has to hand out the same generator every time;
    // a copy would repeat its first number.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(eng::mersenne()(), reference());
}

TEST(RandomTest, DrawingFromOneSourceLeavesTheOthersAlone) {
    for (const Source& disturbed : sources()) {
        SCOPED_TRACE(disturbed.name);
        for (const Source& watched : sources()) {
            if (&watched == &disturbed) continue;
            // uniformInt draws from the twister by design.
            if (std::string(watched.name) == "mersenne" && std::string(disturbed.name) == "uniformInt") continue;
            // The reverse pairing is left out too, since numbers taken from the twister shift what
            // uniformInt draws next.
            if (std::string(watched.name) == "uniformInt" && std::string(disturbed.name) == "mersenne") continue;
            eng::seedRandom(7);
            // The undisturbed run is the baseline. The same seed is then set again and 33 foreign
            // draws are put in before the watched source repeats its ten.
            const auto quiet = draw(watched.next, 10);
            eng::seedRandom(7);
            draw(disturbed.next, 33);
            EXPECT_EQ(draw(watched.next, 10), quiet) << watched.name;
        }
    }
}

TEST(RandomTest, CStyleValuesCoverTheirRange) {
    eng::seedRandom(3);
    // The two start at opposite ends, so the first draw already replaces both.
    int lowest = eng::kRandMax, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const int v = eng::crand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, eng::kRandMax);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Both ends of the range are reached closely (the game takes rand() % n).
    EXPECT_LT(lowest, eng::kRandMax / 1000);
    // With 20000 draws, missing the outer thousandth at either end is extremely unlikely, and the
    // fixed seed makes the result the same on each run.
    EXPECT_GT(highest, eng::kRandMax - eng::kRandMax / 1000);
}

TEST(RandomTest, Arc4RandomUsesAllThirtyTwoBits) {
    eng::seedRandom(3);
    // The OR collects bits that were 1 at least once, the AND keeps bits that were never 0. All
    // ones and zero at the end mean that every bit took both values; a source of 31 bits would
    // leave the top one clear.
    uint32_t orBits = 0, andBits = ~0u;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t v = eng::arc4random();
        orBits |= v;
        andBits &= v;
    }
    EXPECT_EQ(orBits, ~0u);
    EXPECT_EQ(andBits, 0u);
}

struct RangeCase {
    const char* name;
    int lo, hi;
};

TEST(RandomTest, UniformIntIncludesBothEndsAndNothingOutside) {
    const RangeCase cases[] = {
        {"small", 0, 3},
        {"negative", -5, -2},
        {"single_value", 9, 9},
        {"reversed_bounds", 4, 1},
        {"around_zero", -1, 1},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // uniformInt gets the bounds as listed, while the test sorts them for its own checks: 4
        // and 1 have to give 1 to 4.
        const int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        eng::seedRandom(11);
        // One counter per allowed value: -5 to -2 needs four, and v - lo maps them to 0 to 3. The
        // asserts in the loop keep that index inside the vector.
        std::vector<int> seen(static_cast<size_t>(hi - lo + 1), 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = eng::uniformInt(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            ++seen[static_cast<size_t>(v - lo)];
        }
        for (int count : seen) EXPECT_GT(count, 0);
    }
}

// The width of this range, 4294967295, does not fit an int, so computing hi - lo in int would
// overflow. Seeing both signs shows that the draw is not stuck in one half.
TEST(RandomTest, UniformIntSpansTheWholeIntRange) {
    eng::seedRandom(5);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        const int v = eng::uniformInt(INT32_MIN, INT32_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

}  // namespace
