// Whole files read in one go: every kind of path a caller may pass, and the
// stamps that tell a file unchanged without reading it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <string>

#include "clinic_paths.h"
#include "engine/file_read.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::FileReadStatus;

// Checks what readFile reports for each kind of path, then how file stamps tell whether a file has
// changed. The table test gives every row a path, a size limit and the expected status and bytes.
// The stamp tests compare the stamp taken while reading with one taken later by fileStamp(), and
// check when a stamp counts as settled. Files are written to a temporary folder, except in the
// last test, which needs a file that is not new.
TEST(FileRead, EveryKindOfPath) {
    const testsupport::TempFolder folder("file-read");
    const std::string big(200000, 'b');  // beyond the first read's guess when the file grows
    testsupport::writeFile(folder.file("small.txt"), "abc");
    testsupport::writeFile(folder.file("empty.txt"), "");
    testsupport::writeFile(folder.file("big.txt"), big);
    struct Row {
        const char* name;
        std::string path;
        // The limit is inclusive: a file of 3 bytes is read with a limit of 3 and is TooLarge with
        // 2. In that case no partial bytes are returned.
        uint64_t limit;
        FileReadStatus status;
        std::string bytes;
    } rows[] = {
        {"a small file", folder.file("small.txt"), 100, FileReadStatus::Read, "abc"},
        {"an empty file", folder.file("empty.txt"), 100, FileReadStatus::Read, ""},
        {"a file of many reads", folder.file("big.txt"), 1 << 20, FileReadStatus::Read, big},
        {"a file at the limit", folder.file("small.txt"), 3, FileReadStatus::Read, "abc"},
        {"a file over the limit", folder.file("small.txt"), 2, FileReadStatus::TooLarge, ""},
        {"no such file", folder.file("none.txt"), 100, FileReadStatus::Missing, ""},
        {"no such folder on the way", folder.file("none/small.txt"), 100, FileReadStatus::Missing, ""},
        {"a file on the way", folder.file("small.txt/x"), 100, FileReadStatus::Missing, ""},
        {"a folder", folder.path(), 100, FileReadStatus::NotAFile, ""},
        {"a device", "/dev/null", 100, FileReadStatus::NotAFile, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const eng::FileRead read = eng::readFile(r.path, r.limit);
        EXPECT_EQ(read.status, r.status);
        EXPECT_EQ(read.bytes, r.bytes);
    }
}

TEST(FileRead, AFileWrittenJustNowIsNotSettled) {
    const testsupport::TempFolder folder("file-read-stamp");
    const std::string path = folder.file("fx.plist");
    testsupport::writeFile(path, "one");
    const eng::FileRead read = eng::readFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_FALSE(read.stamp.settled) << "a change within the clock's step could hide behind an equal stamp";
    const std::optional<eng::FileStamp> stamp = eng::fileStamp(path);
    // An assertion, not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(stamp);
    // Two stamps of an unchanged file are equal even though neither has to be settled.
    EXPECT_TRUE(stamp->sameFile(read.stamp));
    // The new text has 11 bytes instead of 3, so the stamps differ by size even if both writes
    // fall within one step of the clock.
    testsupport::writeFile(path, "two, longer");
    EXPECT_FALSE(eng::fileStamp(path)->sameFile(read.stamp)) << "a new size";
    EXPECT_FALSE(eng::fileStamp(folder.path())) << "a folder has no stamp";
    EXPECT_FALSE(eng::fileStamp(folder.file("none")));
}

// A file last changed long ago is settled: a later change always moves its
// change time, which the file's owner cannot set back.
TEST(FileRead, AnOldFileIsSettled) {
    const std::string path = std::string(CLINIC_ASSETS_DIR) + "/pictures.tsv";
    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The change time is set when a checkout writes the file, so a fresh checkout makes the asset
    // look new. The test is then skipped, as the file could rightly be unsettled.
    if (std::time(nullptr) - status.st_ctim.tv_sec < 5) GTEST_SKIP() << "the checkout was made just now";
    EXPECT_TRUE(eng::fileStamp(path)->settled);
    EXPECT_TRUE(eng::readFile(path).stamp.settled);
}

}  // namespace
