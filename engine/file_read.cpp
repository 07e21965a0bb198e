#include "engine/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace eng {

namespace {

// Far beyond the step of any file system's clock that keeps change times in
// fractions of a second.
constexpr int64_t kSettledAfterNs = 2'000'000'000;

int64_t nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

FileStamp stampOf(const struct stat& status) {
    FileStamp stamp;
    stamp.device = static_cast<uint64_t>(status.st_dev);
    stamp.inode = static_cast<uint64_t>(status.st_ino);
    stamp.size = static_cast<uint64_t>(status.st_size);
    stamp.modifiedNs = nanoseconds(status.st_mtim);
    stamp.changedNs = nanoseconds(status.st_ctim);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    stamp.settled = nanoseconds(now) - stamp.changedNs > kSettledAfterNs;
    return stamp;
}

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads to the end into bytes, sized one past the expected size: a regular
// file's read that comes back short at or past that size has met the end,
// which saves the call that would return nothing.
FileReadStatus readAll(int fd, uint64_t expected, uint64_t limit, std::string& bytes) {
    bytes.resize(static_cast<size_t>(expected) + 1);
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > limit) return FileReadStatus::TooLarge;
            bytes.resize(have * 2);
        }
        const ssize_t got = ::read(fd, &bytes[have], bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileReadStatus::Failed;
        }
        if (got == 0) break;
        have += static_cast<size_t>(got);
        if (have < bytes.size() && have >= expected) break;
    }
    if (have > limit) return FileReadStatus::TooLarge;
    bytes.resize(have);
    return FileReadStatus::Read;
}

}  // namespace

FileRead readFile(const std::string& path, uint64_t limit) {
    FileRead result;
    const OpenFile file(path);
    if (file.fd() < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Failed;
        return result;
    }
    struct stat status;
    if (::fstat(file.fd(), &status) != 0) return result;
    if (!S_ISREG(status.st_mode)) {
        result.status = FileReadStatus::NotAFile;
        return result;
    }
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    if (size > limit) {
        result.status = FileReadStatus::TooLarge;
        return result;
    }
    result.stamp = stampOf(status);
    result.status = readAll(file.fd(), size, limit, result.bytes);
    if (!result.ok()) result.bytes.clear();
    return result;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return stampOf(status);
}

}  // namespace eng
