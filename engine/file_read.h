// Whole small files (catalogs, descriptions, pictures) read with as few system
// calls as the question allows: a call costs about as much as parsing a small
// file, and a run reads dozens of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// What a file's status says of its contents: equal stamps of a settled file
// mean the same bytes.
struct FileStamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0, changedNs = 0;
    // Its last change came well before the stamp was taken, so any later change
    // gives a later change time. A file changed just now might be changed again
    // within the clock's step without the stamp showing it.
    bool settled = false;

    bool sameFile(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs &&
               changedNs == o.changedNs;
    }
};

enum class FileReadStatus { Read, Missing, NotAFile, TooLarge, Failed };

struct FileRead {
    FileReadStatus status = FileReadStatus::Failed;
    std::string bytes;  // when Read
    FileStamp stamp;    // when Read: the file as it was opened
    bool ok() const { return status == FileReadStatus::Read; }
};

// The whole of a regular file of at most limit bytes: open, size, read, close.
// Missing when there is no such file (or folder on the way).
FileRead readFile(const std::string& path, uint64_t limit = INT32_MAX);

// The stamp of a regular file; nullopt when there is none or it is no regular file.
std::optional<FileStamp> fileStamp(const std::string& path);

}  // namespace eng
