// The picture catalog: catalog files and fragments, malformed lines, PNG
// headers overriding the catalog, corrupt files and unknown pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets.h"
#include "engine/director.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::AssetCatalog;
using eng::Size;
using testsupport::freshTempDir;
using testsupport::writeFile;

// Each test writes catalog text and PNG files into a temporary folder, loads it and compares the
// sizes and error texts that come back. lookup gives a size or nothing, pictureSize adds error
// reports and a 32x32 placeholder, and decode goes on to the pixels. Answers from pictureSize are
// remembered until the catalog changes, is reloaded or is told to forget its reports, so the order
// of writing, loading and asking matters. The PNGs are assembled from checksummed chunks whose
// numbers are stored high byte first: 258 becomes the bytes 0, 0, 1, 2.
std::string be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The checksum that ends every PNG chunk, worked out bit by bit. The register starts as all ones
// and is inverted at the end; for the four letters "IEND" alone the result is 0xAE426082.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // The subtraction makes a mask from the low bit: 1 becomes 0xFFFFFFFF and lets the
        // polynomial through, 0 stays 0 and leaves a plain shift.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length field counts only the data, while the checksum covers type and data. Each chunk is
// therefore 12 bytes longer than its data.
std::string chunk(const std::string& type, const std::string& data) {
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

// A well-formed PNG of the given size (its pixel data is not meant to decode).
std::string pngBytes(uint32_t width, uint32_t height) {
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // The explicit length keeps the zero bytes, which a plain C string would end at. With the two
    // sizes the header data comes to 4 + 4 + 5 = 13 bytes.
    const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // The signature takes 8 bytes, the header chunk 25, the data chunk 20 and the end chunk 12, 65
    // in all. The tests below that cut a file short rely on these offsets.
    return signature + chunk("IHDR", ihdr) + chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           chunk("IEND", "");
}

class AssetsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = freshTempDir("assets-test");
    }
    // The texts come in the order they were reported and cover everything since the sink was last
    // emptied, so tests can index them or compare counts before and after a step.
    std::vector<std::string> errorTexts() const {
        std::vector<std::string> out;
        for (const auto& e : sink.ofKind("error")) out.push_back(e["text"]);
        return out;
    }
    std::string dir;
    AssetCatalog catalog;
};

TEST_F(AssetsTest, ReadsEntriesSkippingCommentsAndBlankLines) {
    // Fields are split at tabs only, which keeps "Hero Face 1.png" in one piece. The carriage
    // return at the end of the last line must not spoil the number 32.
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
    // The result tells whether the main catalog could be read, so bad lines inside it still give
    // true.
    ASSERT_TRUE(catalog.load(dir));
    const auto errors = errorTexts();
    ASSERT_EQ(errors.size(), 8u);
    const int lines[] = {2, 3, 4, 5, 6, 7, 8, 9};
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].rfind("pictures.tsv:" + std::to_string(lines[i]) + ": ", 0), 0u) << errors[i];
    EXPECT_EQ(catalog.lookup("good.png"), Size(10, 10));
    EXPECT_EQ(catalog.lookup("last.png"), Size(5, 6));
    EXPECT_FALSE(catalog.lookup("letters.png"));
    EXPECT_FALSE(catalog.lookup("zero.png"));
}

TEST_F(AssetsTest, FragmentsAreReadAfterTheSharedFileInNameOrder) {
    writeFile(dir + "/pictures.tsv", "shared.png\t1\t1\n");
    // The palm fragment is written before the hand fragment, so the result cannot come from the
    // order of creation.
    writeFile(dir + "/pictures-palm.tsv", "palm.png\t2\t2\nsame.png\t7\t7\nclash.png\t3\t3\n");
    writeFile(dir + "/pictures-hand.tsv", "hand.png\t4\t4\nsame.png\t7\t7\nclash.png\t5\t5\n");
    // The name starts like a fragment's, but the wrong extension keeps it out.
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
    // A folder that does not exist gives false, and the catalog can still be asked afterwards; it
    // simply knows nothing.
    EXPECT_FALSE(catalog.load(dir + "/nowhere"));
    EXPECT_FALSE(catalog.lookup("a.png"));
}

TEST_F(AssetsTest, RealPngOverridesTheCatalog) {
    // Both entries carry sizes that differ from the files written below, so each lookup shows
    // which source won.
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
    // A readable header is not enough, since the chunks must run whole to the end chunk. Byte 20
    // falls inside the header chunk, which spans bytes 8 to 32; byte 33 is just after it; dropping
    // the last 12 bytes removes exactly the end chunk. The last case announces about two gigabytes
    // with only a few bytes following.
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
    // The uncut file is accepted, which shows that the cases above fail for their damage and not
    // for the way the files are built.
    writeFile(dir + "/good.png", good);
    EXPECT_EQ(eng::readPngSize(dir + "/good.png"), Size(20, 30));
    EXPECT_FALSE(eng::readPngSize(dir + "/absent.png"));
}

TEST_F(AssetsTest, CorruptPngIsReportedOnceAndTheCatalogSizeUsed) {
    writeFile(dir + "/pictures.tsv", "torn.png\t50\t60\n");
    // Forty bytes hold the full header but only part of the data chunk. The 500x600 in that header
    // is ignored and the catalog's 50x60 is used.
    writeFile(dir + "/torn.png", pngBytes(500, 600).substr(0, 40));
    writeFile(dir + "/torn-uncatalogued.png", "junk");
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.pictureSize("torn.png"), Size(50, 60));
    // The second request is answered without a second report.
    EXPECT_EQ(catalog.pictureSize("torn.png"), Size(50, 60));
    EXPECT_EQ(catalog.pictureSize("torn-uncatalogued.png"), Size(32, 32));
    const auto errors = errorTexts();
    ASSERT_EQ(errors.size(), 2u) << "each bad file once; the uncatalogued one is not also called missing";
    EXPECT_NE(errors[0].find("torn.png"), std::string::npos);
}

// A zlib stream of stored blocks: a real, decodable PNG without a compressor.
std::string storedZlib(const std::string& raw) {
    // The two-byte zlib header comes first; the block and the checksum follow.
    std::string out("\x78\x01", 2);
    // These are the two sums of Adler-32, kept below 65521, the largest prime under 65536. A
    // single byte of value 1 gives a = 2 and b = 2, so the checksum is 0x00020002.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length and only one block is written, so the input may be at
    // most 65535 bytes. The 3x2 picture needs 26.
    const uint16_t n = static_cast<uint16_t>(raw.size());
    // The leading 1 marks the last block, stored uncompressed. The length and its complement
    // follow low byte first, unlike PNG's own numbers: 26 becomes 1A 00 E5 FF.
    out += std::string{'\x01', static_cast<char>(n & 0xFF), static_cast<char>(n >> 8),
                       static_cast<char>(~n & 0xFF), static_cast<char>((~n >> 8) & 0xFF)};
    // The closing checksum goes back to high byte first, with b in the upper half.
    return out + raw + be32(b << 16 | a);
}

std::string decodablePng(uint32_t width, uint32_t height) {
    std::string rows;
    // Every PNG row starts with a filter byte, here 0 for unfiltered. It is added as a character
    // because a C string holding only a zero would add nothing. A row 3 pixels wide takes 1 + 12 =
    // 13 bytes.
    for (uint32_t y = 0; y < height; ++y) rows += '\0' + std::string(width * 4, '\x7f');
    const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", storedZlib(rows)) +
           chunk("IEND", "");
}

// make puts the bad picture at the given path, as a file or as a folder. says is the full error
// text up to the file name, which the test appends.
struct BadPictureCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    bool catalogued;  // listed as 40x50
    const char* says;
};

// Each bad picture file: one error naming it, the catalogued (or placeholder)
// size for its box, and never handed to a decoder.
TEST_F(AssetsTest, BadPictureFilesAreReportedOnceAndNeverDecoded) {
    // The limit applies to each side, so 8193x10 fails although its area is small. The largest
    // header value, 4294967295, does not fit a float exactly and rounds to 4294967296, hence the
    // text expected for it. A folder carrying a picture's name exists but cannot be read as one.
    const BadPictureCase cases[] = {
        {"huge_header", [](const std::string& p) { writeFile(p, pngBytes(100000, 100000)); }, true,
         "picture too large (100000x100000, at most 8192 a side): "},
        {"one_side_over_the_cap", [](const std::string& p) { writeFile(p, pngBytes(8193, 10)); }, false,
         "picture too large (8193x10, at most 8192 a side): "},
        // Whole numbers in full, never "4.29497e+09".
        {"the_largest_header", [](const std::string& p) { writeFile(p, pngBytes(4294967295u, 1)); }, false,
         "picture too large (4294967296x1, at most 8192 a side): "},
        {"cut_short", [](const std::string& p) { writeFile(p, pngBytes(20, 30).substr(0, 40)); }, true,
         "unreadable picture (not a whole PNG): "},
        {"a_folder_by_the_name", [](const std::string& p) { std::filesystem::create_directories(p); }, false,
         "cannot read picture: "},
        {"a_folder_catalogued", [](const std::string& p) { std::filesystem::create_directories(p); }, true,
         "cannot read picture: "},
    };
    std::string tsv;
    for (const BadPictureCase& c : cases)
        if (c.catalogued) tsv += std::string(c.name) + ".png\t40\t50\n";
    writeFile(dir + "/pictures.tsv", tsv);
    // The files have to be in place before the load, because names are matched against a listing
    // of the folder and not looked up afresh each time.
    for (const BadPictureCase& c : cases) c.make(dir + "/" + c.name + ".png");
    ASSERT_TRUE(catalog.load(dir));
    for (const BadPictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".png";
        // Errors pile up over the cases, so each case compares with the count it started from.
        // Four requests may add only one.
        const size_t before = errorTexts().size();
        const Size expected = c.catalogued ? Size(40, 50) : Size(32, 32);
        EXPECT_EQ(catalog.pictureSize(file), expected);
        EXPECT_EQ(catalog.pictureSize(file), expected);
        // The size requests above have already reported the file, so these two refuse it silently.
        EXPECT_FALSE(catalog.decodable(file));
        EXPECT_FALSE(catalog.decode(file));
        const auto errors = errorTexts();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_EQ(errors.back(), c.says + file);
    }
}

TEST_F(AssetsTest, AWholePictureAtTheCapDecodesAndADamagedOneIsReported) {
    writeFile(dir + "/pictures.tsv", "");
    writeFile(dir + "/real.png", decodablePng(3, 2));
    // The header claims the largest size allowed over a tiny data chunk. Size and decodability are
    // judged from header and chunks alone, so no 256 MB of pixels has to be unpacked.
    writeFile(dir + "/at-cap.png", pngBytes(8192, 8192));
    writeFile(dir + "/no-pixels.png", pngBytes(4, 4));
    ASSERT_TRUE(catalog.load(dir));
    const auto real = catalog.decode("real.png");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->width, 3);
    EXPECT_EQ(real->height, 2);
    // Three by two pixels of four bytes make 24; the filter byte of each row is gone after
    // decoding.
    EXPECT_EQ(real->rgba, std::vector<unsigned char>(3 * 2 * 4, 0x7f));
    EXPECT_EQ(catalog.pictureSize("at-cap.png"), Size(8192, 8192));
    EXPECT_TRUE(catalog.decodable("at-cap.png"));
    // Whole chunks around pixel data that does not decode: the decoder's own
    // reason goes to the error line, once.
    EXPECT_FALSE(catalog.decode("no-pixels.png"));
    EXPECT_FALSE(catalog.decode("no-pixels.png"));
    const auto errors = errorTexts();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("cannot decode picture no-pixels.png: ", 0), 0u) << errors[0];
    // Some reason must follow the prefix, but its wording belongs to the decoder and is not fixed
    // here.
    EXPECT_GT(errors[0].size(), std::string("cannot decode picture no-pixels.png: ").size());
}

// make returns the path to load because one case passes a plain file instead of the folder it was
// given.
struct UnreadableCatalogCase {
    const char* name;
    std::function<std::string(const std::string& dir)> make;  // returns the folder to load
    bool mainRead;
    const char* says;  // the one error, after the folder's path where it names it
};

TEST_F(AssetsTest, UnreadableCatalogFilesAndFoldersAreReportedByName) {
    namespace fs = std::filesystem;
    // A folder standing where a file is expected makes the read fail on purpose. If only a
    // fragment fails, the load still returns true, because the main catalog was read.
    const UnreadableCatalogCase cases[] = {
        {"main_catalog_is_a_folder",
         [](const std::string& d) {
             fs::create_directories(d + "/pictures.tsv");
             return d;
         },
         false, "pictures.tsv: cannot read the file"},
        {"fragment_is_a_folder",
         [](const std::string& d) {
             writeFile(d + "/pictures.tsv", "a.png\t1\t1\n");
             fs::create_directories(d + "/pictures-palm.tsv");
             return d;
         },
         true, "pictures-palm.tsv: cannot read the file"},
        {"folder_is_a_file",
         [](const std::string& d) {
             writeFile(d + "/plain", "");
             return d + "/plain";
         },
         false, "cannot read the asset folder "},
    };
    for (const UnreadableCatalogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One catalog serves all the cases, so the sink is emptied to count only the errors of
        // this load.
        sink.events.clear();
        const std::string folder = c.make(freshTempDir(std::string("assets-test-") + c.name));
        EXPECT_EQ(catalog.load(folder), c.mainRead);
        const auto errors = errorTexts();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
    sink.events.clear();
    catalog.load(dir);  // a folder with no catalog at all is allowed: not a word
    EXPECT_TRUE(errorTexts().empty());
}

// Names echoed in a message are cut to a readable length.
TEST_F(AssetsTest, MessagesCutLongNames) {
    // The name is 1048576 letters long, so a message quoting it whole would be over a megabyte.
    const std::string longName(1 << 20, 'n');
    writeFile(dir + "/pictures.tsv", longName + ".png\tten\t10\n" + "a.png\t1\t1\n" + "a.png\t2\t2\n");
    ASSERT_TRUE(catalog.load(dir));
    catalog.pictureSize(longName + ".png");
    const auto errors = errorTexts();
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& e : errors) EXPECT_LT(e.size(), 400u) << e.substr(0, 80);
    EXPECT_EQ(errors[0].rfind("pictures.tsv:1: bad size 'ten' x '10' for nnnn", 0), 0u);
    EXPECT_EQ(errors[2].rfind("missing picture: nnnn", 0), 0u);
    // The shortened name ends in three dots, so a reader can tell it was cut.
    EXPECT_EQ(errors[2].substr(errors[2].size() - 3), "...");
}

TEST_F(AssetsTest, UnknownPictureIsReportedOncePerFileWithAPlaceholder) {
    writeFile(dir + "/pictures.tsv", "known.png\t8\t8\n");
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.pictureSize("ghost.png"), Size(32, 32));
    // The placeholder is remembered too, so the repeat stays quiet while another unknown name gets
    // its own report.
    EXPECT_EQ(catalog.pictureSize("ghost.png"), Size(32, 32));
    EXPECT_EQ(catalog.pictureSize("other ghost.png"), Size(32, 32));
    EXPECT_EQ(catalog.pictureSize("known.png"), Size(8, 8));
    EXPECT_EQ(errorTexts(), (std::vector<std::string>{"missing picture: ghost.png", "missing picture: other ghost.png"}));
    catalog.forgetReports();
    catalog.pictureSize("ghost.png");
    EXPECT_EQ(errorTexts().size(), 3u) << "a new run reports it again";
}

// Sizes once given are remembered; whatever changes the answer empties the memo.
TEST_F(AssetsTest, AGivenSizeFollowsEveryChangeOfTheCatalog) {
    writeFile(dir + "/pictures.tsv", "known.png\t8\t8\n");
    ASSERT_TRUE(catalog.load(dir));
    // This remembers the placeholder, which the entry added next has to displace.
    EXPECT_EQ(catalog.pictureSize("late.png"), Size(32, 32));
    catalog.addEntry("late.png", Size(5, 6));
    EXPECT_EQ(catalog.pictureSize("late.png"), Size(5, 6)) << "an added entry";
    // Adding an entry again replaces the size without an error, whereas a clashing line in a
    // fragment keeps the first size and is reported.
    catalog.addEntry("late.png", Size(6, 5));
    EXPECT_EQ(catalog.pictureSize("late.png"), Size(6, 5)) << "an entry replaced";
    // The text is parsed directly, without a file of that name, and joins the entries already
    // present: known.png keeps its size.
    catalog.readCatalog("pictures-more.tsv", "later.png\t7\t7\n");
    EXPECT_EQ(catalog.pictureSize("later.png"), Size(7, 7));
    EXPECT_EQ(catalog.pictureSize("known.png"), Size(8, 8));
    // The file appears after its size was given, so it counts only once the reports are forgotten.
    writeFile(dir + "/known.png", pngBytes(40, 30));
    EXPECT_EQ(catalog.pictureSize("known.png"), Size(8, 8)) << "a run keeps what it saw";
    catalog.forgetReports();
    EXPECT_EQ(catalog.pictureSize("known.png"), Size(40, 30)) << "a new run sees the new file";
    // The new catalog drops known.png and its file is removed as well, so after the reload neither
    // source is left and the placeholder returns.
    writeFile(dir + "/pictures.tsv", "other.png\t9\t9\n");
    std::filesystem::remove(dir + "/known.png");
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.pictureSize("known.png"), Size(32, 32)) << "a reload";
    EXPECT_EQ(errorTexts(), (std::vector<std::string>{"missing picture: late.png", "missing picture: known.png"}));
}

// Which names have a file is read from the folder's listing, once a run; a
// name with a folder in it is looked up on its own.
TEST_F(AssetsTest, PicturesAreFoundByTheListingOfARunAndInSubfolders) {
    writeFile(dir + "/pictures.tsv", "here.png\t8\t8\nlater.png\t9\t9\n");
    std::filesystem::create_directories(dir + "/sub");
    writeFile(dir + "/here.png", pngBytes(40, 30));
    writeFile(dir + "/sub/deep.png", pngBytes(12, 13));
    ASSERT_TRUE(catalog.load(dir));
    EXPECT_EQ(catalog.pictureSize("here.png"), Size(40, 30));
    // This picture has no catalog line, so its size can only come from the file in the subfolder.
    EXPECT_EQ(catalog.pictureSize("sub/deep.png"), Size(12, 13));
    writeFile(dir + "/later.png", pngBytes(50, 60));
    // Missing the new file is no error here, since the catalog has a size to fall back on.
    EXPECT_EQ(catalog.pictureSize("later.png"), Size(9, 9)) << "added after the listing of this run";
    catalog.forgetReports();
    EXPECT_EQ(catalog.pictureSize("later.png"), Size(50, 60)) << "the next run lists the folder again";
    EXPECT_TRUE(errorTexts().empty());
}

TEST_F(AssetsTest, ReloadingForgetsTheEarlierCatalog) {
    writeFile(dir + "/pictures.tsv", "old.png\t8\t8\n");
    ASSERT_TRUE(catalog.load(dir));
    const std::string other = freshTempDir("assets-test-other");
    writeFile(other + "/pictures.tsv", "new.png\t9\t9\n");
    // Loading into a catalog already in use replaces its entries and its folder; nothing is
    // merged.
    ASSERT_TRUE(catalog.load(other));
    EXPECT_FALSE(catalog.lookup("old.png"));
    EXPECT_EQ(catalog.lookup("new.png"), Size(9, 9));
    EXPECT_EQ(catalog.directory(), other);
}

TEST_F(AssetsTest, FullPathJoinsTheFolder) {
    writeFile(dir + "/pictures.tsv", "");
    // The folder is given with a trailing slash, which must not be doubled when names are joined.
    // A path that is already absolute comes back unchanged.
    ASSERT_TRUE(catalog.load(dir + "/"));
    EXPECT_EQ(catalog.fullPath("a.png"), dir + "/a.png");
    EXPECT_EQ(catalog.fullPath("/tmp/x.png"), "/tmp/x.png");
}

}  // namespace
