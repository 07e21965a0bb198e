// Temporary folders of tests: each removed with everything in it when the
// test is done with it, also when the test fails.
#pragma once

#include <string>

namespace testsupport {

// A new empty folder under the test temp directory, unique in the machine
// (name, process, a count); removed when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // path()/name (the file is not made).
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A folder of the process that lasts until it exits (for fixtures built once
// per program); removed then.
const TempFolder& processTempFolder();

}  // namespace testsupport
