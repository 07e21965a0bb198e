// Input echoed in a message is cut to a readable length: a hostile name must
// not turn one error line into a megabyte.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

namespace eng {

constexpr size_t kEchoLength = 120;

// TEXT, or its first maxLength bytes and "..." (never cutting a UTF-8
// character in two).
inline std::string echoed(const std::string& text, size_t maxLength = kEchoLength) {
    if (text.size() <= maxLength) return text;
    size_t cut = maxLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

// TEXT with control bytes (a NUL, a line break, escape) written as \xNN,
// so an echoed name stays on one line and shows what it holds.
inline std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out += c;
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", u);
        out += hex;
    }
    return out;
}

// A number as a message shows it: whole numbers in full ("4294967296", never
// "4.29497e+09"), others with up to six significant digits ("64.5").
inline std::string numberText(double v) {
    char text[64];
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e18) std::snprintf(text, sizeof text, "%.0f", v);
    else std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

}  // namespace eng
