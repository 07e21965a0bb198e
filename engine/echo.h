// Input echoed in a message is cut to a readable length: a hostile name must
// not turn one error line into a megabyte.
#pragma once

#include <cstddef>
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

}  // namespace eng
