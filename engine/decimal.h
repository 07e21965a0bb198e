// Floats as the decimals they were written as: 0.1f reads back as 0.1 and
// 1.2f as 1.2, not as their binary widenings. Used where the clock sums frame
// steps and where traces show what a caller asked for.
#pragma once

#include <charconv>
#include <cmath>

namespace eng {

// The shortest decimal that reads back as the same float, as a double.
inline double asWritten(float v) {
    if (!std::isfinite(v)) return v;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, v);
    double d = v;
    std::from_chars(text, written.ptr, d);
    return d;
}

}  // namespace eng
