// Floats read as the decimals they were written as: the short path for
// decimals of a few places gives what the shortest digits give, bit for bit.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/decimal.h"

namespace {

double viaShortestDigits(float v) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, v);
    double d = v;
    std::from_chars(text, written.ptr, d);
    return d;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Decimal, AsWrittenGivesTheShortestDigitsValue) {
    std::vector<float> values = {0.0f, -0.0f, 0.1f, 1.2f, 0.05f, 1e-7f, 3.4e38f, -3.4e38f, 16777216.0f, 8388607.5f,
                                 600000.125f, 65535.996f, 1e6f, 123456792.0f};
    for (int places = 0; places <= 5; ++places) {
        const double scale = std::pow(10.0, places);
        for (int k = -200000; k <= 200000; k += places < 3 ? 1 : 7) {
            const float v = static_cast<float>(k / scale);
            values.insert(values.end(), {v, std::nextafter(v, INFINITY), std::nextafter(v, -INFINITY)});
        }
    }
    std::mt19937 random(11);
    for (int i = 0; i < 300000; ++i) {
        // Any sign and fraction; magnitudes from about 1e-6 to 1e9.
        const uint32_t bits = (random() & 0x807fffffu) | ((107u + random() % 50u) << 23);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    int mismatches = 0;
    for (float v : values)
        if (!sameBits(eng::asWritten(v), viaShortestDigits(v)) && ++mismatches <= 5)
            ADD_FAILURE() << v << ": " << eng::asWritten(v) << " vs " << viaShortestDigits(v);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(eng::asWritten(0.1f), 0.1);
    EXPECT_TRUE(std::isnan(eng::asWritten(NAN)));
    EXPECT_EQ(eng::asWritten(-INFINITY), -INFINITY);
}

}  // namespace
