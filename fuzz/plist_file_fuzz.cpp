// Arbitrary bytes as a particle description file in the asset folder: read
// from disk by the particle system, which must come out bounded (or empty
// with one readable error line) and keep working for a few frames.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/particles.h"
#include "fuzz/error_lines.h"

namespace {

const std::string& assetFolder() {
    static const std::string dir = [] {
        const std::string d = (std::filesystem::temp_directory_path() /
                               ("clinic-plist-fuzz-" + std::to_string(::getpid())))
                                  .string();
        std::filesystem::create_directories(d);
        std::ofstream(d + "/pictures.tsv") << "";
        eng::Director::getInstance()->assets().load(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::ErrorLineCheck& errors = fuzzsupport::errorLineCheck();
    const std::string& dir = assetFolder();
    std::ofstream(dir + "/fuzz.plist", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const int before = errors.errors;
    auto system = eng::ParticleSystem::create("fuzz.plist");
    const eng::ParticleConfig& c = system->config();
    if (c.maxParticles < 0 || c.maxParticles > eng::kMaxParticlesPerSystem || c.emissionRate < 0 ||
        c.emissionRate > eng::kMaxEmissionRate || c.life < 0)
        __builtin_trap();
    if (errors.errors - before > 1) __builtin_trap();
    for (int frame = 0; frame < 3; ++frame) {
        system->update(1.0f / 60);
        if (system->particles().size() > static_cast<size_t>(eng::kMaxParticlesPerSystem)) __builtin_trap();
    }
    return 0;
}
