// A file written by the programs, every write, flush and close checked: a
// full disk or a bad path is reported, never a cut file taken for a whole one.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

class OutputFile {
public:
    OutputFile() = default;
    // Closes a file still open (a failure then is only recorded).
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // "-" is standard output (buffered as the C library buffers it); a file is
    // written unbuffered, each write() in one call. False, with reason() set,
    // when the file cannot be created.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    // Writes every byte, or records the first failure; after one, nothing more
    // is written and every call returns false.
    bool write(std::string_view bytes);
    // Flushes and closes (standard output is flushed and left open). False
    // when this or any earlier call failed.
    bool close();

    bool failed() const { return !reason_.empty(); }
    // Why the first failure happened ("No space left on device"); "" for none.
    const std::string& reason() const { return reason_; }
    const std::string& path() const { return path_; }

private:
    bool fail(int errorNumber);

    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::string path_;
    std::string reason_;
};

// Writes bytes to path as a whole file. "" when it was written, else the
// reason of the failure.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace eng
