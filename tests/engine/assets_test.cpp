// The picture catalog: catalog files and fragments, malformed lines, PNG
// headers overriding the catalog, corrupt files and unknown pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/assets.h"
#include "engine/director.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::AssetCatalog;
using eng::Size;
using testsupport::freshTempDir;
using testsupport::writeFile;

std::string be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string chunk(const std::string& type, const std::string& data) {
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

// A well-formed PNG of the given size (its pixel data is not meant to decode).
std::string pngBytes(uint32_t width, uint32_t height) {
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return signature + chunk("IHDR", ihdr) + chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           chunk("IEND", "");
}

class AssetsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = freshTempDir("assets-test");
    }
    std::vector<std::string> errorTexts() const {
        std::vector<std::string> out;
        for (const auto& e : sink.ofKind("error")) out.push_back(e["text"]);
        return out;
    }
    std::string dir;
    AssetCatalog catalog;
};

TEST_F(AssetsTest, ReadsEntriesSkippingCommentsAndBlankLines) {
    writeFile(dir + "/pictures.tsv",
              "# file\twidth\theight\n"
              "\n"
              "a.png\t10\t20\n"
              "   \n"
              "  # indented comment\n"
              "Hero Face 1.png\t64.5\t32\r\n");
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.lookup("a.png"), Size(10, 20));
    EXPECT_EQ(catalog.lookup("Hero Face 1.png"), Size(64.5f, 32)) << "spaces in names, CRLF endings";
    EXPECT_FALSE(catalog.lookup("hero face 1.png")) << "names are exact";
    EXPECT_TRUE(errorTexts().empty());
}

TEST_F(AssetsTest, MalformedLinesGiveOneErrorEachAndAreSkipped) {
    writeFile(dir + "/pictures.tsv",
              "good.png\t10\t10\n"
              "two fields.png\t10\n"
              "four.png\t1\t2\t3\n"
              "\t10\t10\n"
              "letters.png\tten\t10\n"
              "zero.png\t0\t10\n"
              "negative.png\t10\t-4\n"
              "trailing.png\t10px\t10\n"
              "spaces instead.png 10 10\n"
              "last.png\t5\t6\n");
    ASSERT_TRUE(catalog.load(dir));
    const auto errors = errorTexts();
    ASSERT_EQ(errors.size(), 8u);
    const int lines[] = {2, 3, 4, 5, 6, 7, 8, 9};
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].rfind("pictures.tsv:" + std::to_string(lines[i]) + ": ", 0), 0u) << errors[i];
    EXPECT_EQ(catalog.lookup("good.png"), Size(10, 10));
    EXPECT_EQ(catalog.lookup("last.png"), Size(5, 6));
    EXPECT_FALSE(catalog.lookup("letters.png"));
    EXPECT_FALSE(catalog.lookup("zero.png"));
}

TEST_F(AssetsTest, FragmentsAreReadAfterTheSharedFileInNameOrder) {
    writeFile(dir + "/pictures.tsv", "shared.png\t1\t1\n");
    writeFile(dir + "/pictures-palm.tsv", "palm.png\t2\t2\nsame.png\t7\t7\nclash.png\t3\t3\n");
    writeFile(dir + "/pictures-hand.tsv", "hand.png\t4\t4\nsame.png\t7\t7\nclash.png\t5\t5\n");
    writeFile(dir + "/pictures-notes.txt", "ignored.png\t1\t1\n");
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.lookup("shared.png"), Size(1, 1));
    EXPECT_EQ(catalog.lookup("palm.png"), Size(2, 2));
    EXPECT_EQ(catalog.lookup("hand.png"), Size(4, 4));
    EXPECT_FALSE(catalog.lookup("ignored.png"));
    // "hand" sorts before "palm": its size is kept, palm's differing one is reported.
    EXPECT_EQ(catalog.lookup("clash.png"), Size(5, 5));
    const auto errors = errorTexts();
    ASSERT_EQ(errors.size(), 1u) << "a repeat with the same size is harmless";
    EXPECT_EQ(errors[0].rfind("pictures-palm.tsv:3: clash.png", 0), 0u) << errors[0];
}

TEST_F(AssetsTest, MissingCatalogFileIsReportedByTheReturnValue) {
    EXPECT_FALSE(catalog.load(dir + "/nowhere"));
    EXPECT_FALSE(catalog.lookup("a.png"));
}

TEST_F(AssetsTest, RealPngOverridesTheCatalog) {
    writeFile(dir + "/pictures.tsv", "hero.png\t10\t10\nsub/deep.png\t1\t1\n");
    writeFile(dir + "/hero.png", pngBytes(123, 45));
    std::filesystem::create_directories(dir + "/sub");
    writeFile(dir + "/sub/deep.png", pngBytes(7, 9));
    writeFile(dir + "/only file.png", pngBytes(3, 4));
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.lookup("hero.png"), Size(123, 45));
    EXPECT_EQ(catalog.lookup("sub/deep.png"), Size(7, 9));
    EXPECT_EQ(catalog.lookup("only file.png"), Size(3, 4)) << "a PNG needs no catalog line";
    EXPECT_TRUE(catalog.exists("only file.png"));
    EXPECT_TRUE(errorTexts().empty());
}

struct BadPngCase {
    const char* name;
    std::string bytes;
};

TEST_F(AssetsTest, BrokenPngsAreRejected) {
    const std::string good = pngBytes(20, 30);
    const BadPngCase cases[] = {
        {"empty file", ""},
        {"signature only", good.substr(0, 8)},
        {"cut inside the header", good.substr(0, 20)},
        {"cut after the header chunk", good.substr(0, 33)},
        {"cut before the end chunk", good.substr(0, good.size() - 12)},
        {"not a PNG at all", "GIF89a this is something else entirely"},
        {"zero width", pngBytes(0, 30)},
        {"chunk longer than the file", good.substr(0, 33) + be32(0x7FFFFFF0u) + "IDAT" + std::string(20, '\0')},
    };
    for (const auto& c : cases) {
        writeFile(dir + "/bad.png", c.bytes);
        EXPECT_FALSE(eng::readPngSize(dir + "/bad.png")) << c.name;
    }
    writeFile(dir + "/good.png", good);
    EXPECT_EQ(eng::readPngSize(dir + "/good.png"), Size(20, 30));
    EXPECT_FALSE(eng::readPngSize(dir + "/absent.png"));
}

TEST_F(AssetsTest, CorruptPngIsReportedOnceAndTheCatalogSizeUsed) {
    writeFile(dir + "/pictures.tsv", "torn.png\t50\t60\n");
    writeFile(dir + "/torn.png", pngBytes(500, 600).substr(0, 40));
    writeFile(dir + "/torn-uncatalogued.png", "junk");
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.pictureSize("torn.png"), Size(50, 60));
    EXPECT_EQ(catalog.pictureSize("torn.png"), Size(50, 60));
    EXPECT_EQ(catalog.pictureSize("torn-uncatalogued.png"), Size(32, 32));
    const auto errors = errorTexts();
    ASSERT_EQ(errors.size(), 3u) << "torn once, the uncatalogued one as corrupt and as missing";
    EXPECT_NE(errors[0].find("torn.png"), std::string::npos);
}

TEST_F(AssetsTest, UnknownPictureIsReportedOncePerFileWithAPlaceholder) {
    writeFile(dir + "/pictures.tsv", "known.png\t8\t8\n");
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.pictureSize("ghost.png"), Size(32, 32));
    EXPECT_EQ(catalog.pictureSize("ghost.png"), Size(32, 32));
    EXPECT_EQ(catalog.pictureSize("other ghost.png"), Size(32, 32));
    EXPECT_EQ(catalog.pictureSize("known.png"), Size(8, 8));
    EXPECT_EQ(errorTexts(), (std::vector<std::string>{"missing picture: ghost.png", "missing picture: other ghost.png"}));
    catalog.forgetReports();
    catalog.pictureSize("ghost.png");
    EXPECT_EQ(errorTexts().size(), 3u) << "a new run reports it again";
}

TEST_F(AssetsTest, ReloadingForgetsTheEarlierCatalog) {
    writeFile(dir + "/pictures.tsv", "old.png\t8\t8\n");
    ASSERT_TRUE(catalog.load(dir));
    const std::string other = freshTempDir("assets-test-other");
    writeFile(other + "/pictures.tsv", "new.png\t9\t9\n");
    ASSERT_TRUE(catalog.load(other));
    EXPECT_FALSE(catalog.lookup("old.png"));
    EXPECT_EQ(catalog.lookup("new.png"), Size(9, 9));
    EXPECT_EQ(catalog.directory(), other);
}

TEST_F(AssetsTest, FullPathJoinsTheFolder) {
    writeFile(dir + "/pictures.tsv", "");
    ASSERT_TRUE(catalog.load(dir + "/"));
    EXPECT_EQ(catalog.fullPath("a.png"), dir + "/a.png");
    EXPECT_EQ(catalog.fullPath("/tmp/x.png"), "/tmp/x.png");
}

}  // namespace
