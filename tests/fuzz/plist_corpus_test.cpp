// Every seed of the property-list fuzzer, run as an ordinary test: nothing
// crashes, files named valid_* parse, files named bad_* fail with one line.
// Inputs the fuzzer found keep their own names and only must not crash.
// The game's own particle descriptions in assets/ must all parse.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

TEST(PlistCorpusTest, TheGamesParticleDescriptionsParse) {
    for (const fs::path& file : filesIn(CLINIC_ASSETS_DIR, ".plist")) {
        const eng::PlistResult r = eng::parsePlistFile(file.string());
        EXPECT_TRUE(r.ok) << file.filename().string() << ": " << r.error;
    }
}

}  // namespace
