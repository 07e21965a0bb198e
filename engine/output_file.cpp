/*
 * Writes bytes through a C stdio stream and keeps the text of the first failure, which later
 * writes and closes consult. Opening closes any earlier file and clears its failure, so one object
 * can serve several files in turn. The result of close() therefore speaks for everything since the
 * last open.
 */
#include "engine/output_file.h"

#include <cerrno>
#include <cstring>

namespace eng {

OutputFile::~OutputFile() { close(); }

bool OutputFile::fail(int errorNumber) {
    // Only the first reason is kept. Error number 0 gets a fixed text, because an empty reason
    // would read as success.
    if (reason_.empty()) reason_ = errorNumber ? std::strerror(errorNumber) : "write failed";
    return false;
}

bool OutputFile::open(const std::string& path) {
    close();
    path_ = path;
    reason_.clear();
    if (path == "-") {
        file_ = stdout;
        return true;
    }
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return fail(errno);
    // Callers hand whole batches: each reaches the file in one call, checked then.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    ownsFile_ = true;
    return true;
}

bool OutputFile::write(std::string_view bytes) {
    if (!file_ || failed()) return false;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return fail(errno);
    return true;
}

bool OutputFile::close() {
    if (!file_) return !failed();
    std::FILE* file = file_;
    file_ = nullptr;
    errno = 0;
    // A buffered write may fail only now, when it reaches the disk.
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    // Saved before fclose can change errno. A failed flush still closes the file, and its reason
    // takes precedence.
    const int flushError = errno;
    const bool closed = !ownsFile_ || std::fclose(file) == 0;
    const int closeError = errno;
    ownsFile_ = false;
    if (!flushed) return fail(flushError);
    if (!closed) return fail(closeError);
    return !failed();
}

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
    OutputFile file;
    if (file.open(path)) {
        file.write(bytes);
        file.close();
    }
    return file.reason();
}

}  // namespace eng
