/*
 * Gives each folder a path from its name, the process id and a counter, and deletes it in the
 * destructor. The shared folder is made on first use and lasts until normal exit.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& name) {
    static std::atomic<int> made{0};
    const fs::path dir = fs::path(::testing::TempDir()) /
                         ("clinic-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::error_code ec;
    fs::remove_all(dir, ec);  // left by a process that crashed with our pid
    fs::create_directories(dir);
    path_ = dir.string();
}

TempFolder::~TempFolder() {
    // Without the error_code, a failed removal would throw out of the destructor and end the
    // process.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

const TempFolder& processTempFolder() {
    static const TempFolder folder("process");
    return folder;
}

}  // namespace testsupport
