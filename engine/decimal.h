// Floats as the decimals they were written as: 0.1f reads back as 0.1 and
// 1.2f as 1.2, not as their binary widenings. Used where the clock sums frame
// steps and where traces show what a caller asked for.
#pragma once

#include <charconv>
#include <cmath>

namespace eng {

namespace decimal_detail {

// The value of v's shortest decimal when it has at most 4 places (as
// durations and volumes are written), or NaN. The nearest decimal of k places
// is round(v * 10^k) / 10^k, exact or correctly rounded in double; while a
// step of 10^-k is wider than v's spacing, two such decimals cannot both read
// back as v, so the first k whose decimal does is the shortest form's value.
inline double shortDecimal(float v) {
    const float magnitude = std::fabs(v);
    const double spacing = static_cast<double>(std::nextafter(magnitude, INFINITY) - magnitude);
    const double exact = v;
    double scale = 1;
    for (int places = 0; places <= 4 && spacing * scale < 1; ++places, scale *= 10) {
        const double d = std::round(exact * scale) / scale;
        if (static_cast<float>(d) == v) return d;
    }
    return NAN;
}

}  // namespace decimal_detail

// The shortest decimal that reads back as the same float, as a double (the
// short path costs a few operations; the digits are the rest's).
inline double asWritten(float v) {
    if (!std::isfinite(v)) return v;
    if (const double d = decimal_detail::shortDecimal(v); !std::isnan(d)) return d;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, v);
    double d = v;
    std::from_chars(text, written.ptr, d);
    return d;
}

}  // namespace eng
