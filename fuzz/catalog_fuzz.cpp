// Arbitrary bytes as a picture catalog file (pictures*.tsv): every bad line is
// one readable error line, every entry kept has a positive finite size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "fuzz/error_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::errorLineCheck();
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::AssetCatalog catalog;
    catalog.readCatalog("pictures-fuzz.tsv", text);
    // The first field of the first line, if the catalog kept it.
    const std::string first = text.substr(0, text.find_first_of("\t\n"));
    if (const auto size2 = catalog.lookup(first)) {
        if (!(std::isfinite(size2->width) && size2->width > 0 && std::isfinite(size2->height) && size2->height > 0))
            __builtin_trap();
    }
    return 0;
}
