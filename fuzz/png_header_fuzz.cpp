// Arbitrary bytes as a picture file: the header reader (the decoder's header
// pass, then the chunk walk) and, for what it calls whole, the decoder. A
// size over the cap is never called whole, a whole picture decodes to the
// size its header gave or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const eng::PngHeader header = eng::pngHeaderOf(bytes);
    const float side = static_cast<float>(eng::kMaxPictureSide);
    switch (header.check) {
        case eng::PngCheck::Whole:
            if (!(header.size.width >= 1 && header.size.width <= side && header.size.height >= 1 &&
                  header.size.height <= side))
                __builtin_trap();
            break;
        case eng::PngCheck::TooLarge:
            if (!(header.size.width > side || header.size.height > side)) __builtin_trap();
            return 0;
        default: return 0;
    }
    // Decoding a big picture is legitimate but slow: keep the runs quick.
    if (header.size.width * header.size.height > 1 << 20) return 0;
    std::string error;
    const auto picture = eng::decodePng(bytes, error);
    if (picture) {
        if (picture->width != static_cast<int>(header.size.width) ||
            picture->height != static_cast<int>(header.size.height) ||
            picture->rgba.size() != static_cast<size_t>(picture->width) * picture->height * 4)
            __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
