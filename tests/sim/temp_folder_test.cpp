// Temporary folders of tests go with the test that made them, also when it
// ends by a failure (an exception or a failed assertion unwinds the same way).
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(TempFolder, RemovesEverythingItHolds) {
    std::string kept, other;
    try {
        const testsupport::TempFolder folder("temp-folder-test");
        const testsupport::TempFolder again("temp-folder-test");
        kept = folder.path();
        other = again.path();
        fs::create_directories(folder.file("deep/er"));
        testsupport::writeFile(folder.file("deep/er/file.txt"), "x");
        EXPECT_NE(kept, other);
        throw std::runtime_error("a failing test");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(kept.empty());
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(other));
}

}  // namespace
