// Every seed of the property-list fuzzer, run as an ordinary test: nothing
// crashes, files named valid_* parse, files named bad_* fail with one line.
// Inputs the fuzzer found keep their own names and only must not crash.
// The game's own particle descriptions in assets/ must all parse.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/plist.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& dir, const std::string& extension = "") {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(PlistCorpusTest, EverySeedIsHandled) {
    const auto files = filesIn(fs::path(CLINIC_SOURCE_DIR) / "tests/fuzz/corpus/plist");
    ASSERT_FALSE(files.empty()) << "the seed corpus is missing";
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const eng::PlistResult r = eng::parsePlist(testsupport::readFile(file.string()));
        if (!r.ok) {
            EXPECT_FALSE(r.error.empty());
            EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
        }
        if (startsWith(name, "valid_")) {
            EXPECT_TRUE(r.ok) << r.error;
        }
        if (startsWith(name, "bad_")) {
            EXPECT_FALSE(r.ok);
        }
    }
}

// The same seeds as files of an asset folder, read by the particle system:
// a bad one is one error line and an empty system, a good one none.
class PlistFileCorpusTest : public testsupport::EngineFixture {};

TEST_F(PlistFileCorpusTest, EverySeedFromAFileGivesABoundedSystem) {
    for (const fs::path& file : filesIn(fs::path(CLINIC_SOURCE_DIR) / "tests/fuzz/corpus/plist")) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        testsupport::writeFile(director()->assets().fullPath(name), testsupport::readFile(file.string()));
        sink.events.clear();
        auto system = eng::ParticleSystem::create(name);
        const auto errors = sink.ofKind("error");
        EXPECT_LE(system->config().maxParticles, eng::kMaxParticlesPerSystem);
        EXPECT_LE(errors.size(), 1u);
        if (startsWith(name, "valid_")) {
            EXPECT_TRUE(errors.empty());
        }
        if (startsWith(name, "bad_")) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0]["text"].get<std::string>().rfind("particles: " + name + ": ", 0), 0u);
            EXPECT_EQ(system->config().maxParticles, 0);
        }
        for (int frame = 0; frame < 3; ++frame) system->update(1.0f / 60);
    }
}

TEST(PlistCorpusTest, TheGamesParticleDescriptionsParse) {
    for (const fs::path& file : filesIn(CLINIC_ASSETS_DIR, ".plist")) {
        const eng::PlistResult r = eng::parsePlistFile(file.string());
        EXPECT_TRUE(r.ok) << file.filename().string() << ": " << r.error;
    }
}

}  // namespace
