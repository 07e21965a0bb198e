// Files the programs write: a write that does not reach the file is reported
// with its reason, never taken for a whole file.
#include <gtest/gtest.h>

#include <string>

#include "engine/output_file.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(OutputFile, WholeFilesAndTheirFailures) {
    const testsupport::TempFolder folder("output-file");
    const std::string bytes(100000, 'x');  // beyond one buffer
    struct Row {
        const char* name;
        std::string path;
        const char* reason;
    } rows[] = {
        {"written", folder.file("shot.png"), ""},
        {"a full device", "/dev/full", "No space left on device"},
        {"a folder", folder.path(), "Is a directory"},
        {"a folder that does not exist", folder.file("none/shot.png"), "No such file or directory"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(eng::writeWholeFile(r.path, bytes), r.reason);
    }
    EXPECT_EQ(testsupport::readFile(folder.file("shot.png")), bytes);
}

// After the first failure nothing more is written and every call says so.
TEST(OutputFile, TheFirstFailureSticks) {
    eng::OutputFile file;
    ASSERT_TRUE(file.open("/dev/full"));
    file.write(std::string(100000, 'x'));
    EXPECT_FALSE(file.write("more"));
    EXPECT_FALSE(file.close());
    EXPECT_EQ(file.reason(), "No space left on device");
}

}  // namespace
