#include "tools/clinic-sim/trace_number.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace sim {
namespace {

// "00" to "99": digits are written two a division.
struct DigitPairs {
    char text[200] = {};
    constexpr DigitPairs() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
    const char* of(uint32_t v) const { return text + 2 * v; }
};
constexpr DigitPairs kPairs;

// Writes v (below 100,000) at p; returns the end.
char* writeWhole(char* p, uint32_t v) {
    char* const end = p + (v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : 5);
    char* q = end;
    for (; v >= 100; v /= 100) {
        q -= 2;
        std::memcpy(q, kPairs.of(v % 100), 2);
    }
    if (v >= 10) std::memcpy(q - 2, kPairs.of(v), 2);
    else q[-1] = static_cast<char>('0' + v);
    return end;
}

// Writes the 4 decimals of fraction (1 to 9,999) without trailing zeros.
char* writeFraction(char* p, uint32_t fraction) {
    const uint32_t high = fraction / 100, low = fraction % 100;
    std::memcpy(p, kPairs.of(high), 2);
    std::memcpy(p + 2, kPairs.of(low), 2);
    return p + (low != 0 ? (low % 10 != 0 ? 4 : 3) : (high % 10 != 0 ? 2 : 1));
}

// std::round for |x| below 2^53 without the library call: the cast drops
// the fraction, and what it dropped is exact (-0.0 comes out as 0.0, which
// is written alike).
double roundHalfAway(double x) {
    const double whole = static_cast<double>(static_cast<int64_t>(x));
    const double dropped = x - whole;
    return dropped >= 0.5 ? whole + 1 : dropped <= -0.5 ? whole - 1 : whole;
}

}  // namespace

bool appendRoundedNumber(TraceText& out, double v) {
    if (!(std::fabs(v) < kFastNumberLimit)) return false;  // also NaN
    const double tenThousandths = roundHalfAway(v * 10000.0);  // as the trace rounds
    // At most 10^8: 32-bit division by constants is the cheapest.
    const auto units = static_cast<uint32_t>(std::fabs(tenThousandths));
    const uint32_t whole = units / 10000, fraction = units % 10000;
    constexpr size_t kLongest = 11;  // "-10000.0001" at most
    char* p = out.room(kLongest);
    if (tenThousandths < 0) *p++ = '-';
    p = writeWhole(p, whole);
    *p++ = '.';
    if (fraction == 0) *p++ = '0';
    else p = writeFraction(p, fraction);
    out.commit(p);
    return true;
}

}  // namespace sim
