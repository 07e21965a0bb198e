// Feeds arbitrary bytes to the property-list reader and the particle
// description on top of it: neither may crash, and a failure is one line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/particles.h"
#include "engine/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const eng::PlistResult r = eng::parsePlist(text);
    if (!r.ok) {
        if (r.error.empty() || r.error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    const eng::ParticleConfig config = eng::particleConfigFromPlist(r.root);
    if (config.maxParticles < 0 || config.life < 0) __builtin_trap();
    for (const auto& entry : r.root) {
        (void)entry.second.asNumber();
        (void)entry.second.asString();
    }
    return 0;
}
