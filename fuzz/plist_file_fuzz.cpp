// Arbitrary bytes as a particle description file in the asset folder: read
// from disk by the particle system, which must come out bounded (or empty
// with one readable error line) and keep working for a few frames.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/particles.h"
#include "fuzz/error_lines.h"

namespace {

namespace fs = std::filesystem;

// In memory where the machine offers it: each input rewrites the file, and
// on a disk that truncate waited for the disk most of the target's time.
fs::path scratchRoot() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

std::string folderToRemove;

void removeFolder() {
    std::error_code ec;
    fs::remove_all(folderToRemove, ec);
}

const std::string& assetFolder() {
    static const std::string dir = [] {
        const std::string d = (scratchRoot() / ("clinic-plist-fuzz-" + std::to_string(::getpid()))).string();
        fs::create_directories(d);
        folderToRemove = d;
        std::atexit(removeFolder);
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
