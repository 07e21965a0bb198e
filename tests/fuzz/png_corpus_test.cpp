// Every seed of the picture header fuzzer as an ordinary test, through the
// file reader the game uses: valid_* and crc_* are whole (checksums are not
// the header reader's business), huge_* are refused as too large, bad_* as
// not whole; undecodable_* have whole chunks but pixels the decoder refuses,
// with a reason. Whatever the fuzzer adds under its own names only must not
// crash.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(PngCorpusTest, EverySeedIsJudgedAsItsNameSays) {
    const fs::path dir = fs::path(CLINIC_SOURCE_DIR) / "tests/fuzz/corpus/png";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "the seed corpus is missing";
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const eng::PngHeader header = eng::readPngHeader(file.string());
        std::string error;
        const auto decoded = eng::decodePng(testsupport::readFile(file.string()), error);
        if (startsWith(name, "valid_") || startsWith(name, "crc_")) {
            EXPECT_EQ(header.check, eng::PngCheck::Whole);
            ASSERT_TRUE(decoded) << error;
            EXPECT_EQ(decoded->width, static_cast<int>(header.size.width));
            EXPECT_EQ(decoded->height, static_cast<int>(header.size.height));
        } else if (startsWith(name, "huge_")) {
            EXPECT_EQ(header.check, eng::PngCheck::TooLarge);
            EXPECT_TRUE(header.size.width > eng::kMaxPictureSide || header.size.height > eng::kMaxPictureSide);
            EXPECT_FALSE(decoded);
        } else if (startsWith(name, "bad_")) {
            EXPECT_EQ(header.check, eng::PngCheck::NotWhole);
            EXPECT_FALSE(eng::readPngSize(file.string()));
        } else if (startsWith(name, "undecodable_")) {
            EXPECT_EQ(header.check, eng::PngCheck::Whole);
            EXPECT_FALSE(decoded);
            EXPECT_FALSE(error.empty());
        }
        if (!decoded) {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
