// Picture catalog: catalog files, PNG headers and the placeholder for unknown pictures.
#include "engine/assets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/echo.h"
#include "engine/file_read.h"
#include "engine/trace.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace eng {

namespace {

// Whether PATH names a file (of any kind), and what it is. Asked of the C
// library: a std::filesystem::path splits the name into parts first, which
// costs more than the question, and each picture is asked about once a run.
bool fileStatus(const std::string& path, struct stat& status) { return ::stat(path.c_str(), &status) == 0; }

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// A plain loop: find_first_not_of searches the set once a character.
std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The tab-separated fields of a line, as views into it; false when there are
// not exactly three.
bool splitThreeFields(std::string_view line, std::string_view (&fields)[3]) {
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t tab = line.find('\t', start);
        if ((tab == std::string_view::npos) != (i == 2)) return false;
        fields[i] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        start = tab + 1;
    }
    return true;
}

// A positive, finite number written in full ("120", "64.5").
std::optional<float> parseDimension(std::string_view text) {
    const std::string_view digits = trimSpaces(text);
    // Most sizes are short whole numbers: read those in one pass without the C library.
    if (!digits.empty() && digits.size() <= 6 && digits[0] != '0') {
        int whole = 0;
        size_t read = 0;
        for (; read < digits.size() && digits[read] >= '0' && digits[read] <= '9'; ++read)
            whole = whole * 10 + (digits[read] - '0');
        if (read == digits.size()) return static_cast<float>(whole);
    }
    const std::string t(digits);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v) || !(v > 0)) return std::nullopt;
    return v;
}

std::string formatSize(Size s) {
    return numberText(s.width) + "x" + numberText(s.height);
}

constexpr const char* kMainCatalog = "pictures.tsv";

bool isFragmentName(const std::string& name) {
    return name.size() > 13 && name.compare(0, 9, "pictures-") == 0 && name.compare(name.size() - 4, 4, ".tsv") == 0;
}

// The folder's entries in name order; error set when it cannot be listed.
// Read with the C library: a directory_iterator builds and splits a path for
// every entry, a tenth of a launch.
std::vector<std::string> folderNames(const std::string& dir, std::error_code& error) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(dir.c_str()), closedir);
    if (!folder) {
        error.assign(errno, std::generic_category());
        return names;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(folder.get());
        if (!entry) break;
        names.emplace_back(entry->d_name);
    }
    if (errno != 0) error.assign(errno, std::generic_category());
    std::sort(names.begin(), names.end());
    return names;
}

// The whole file, or nullopt when it cannot be opened or read (a folder, a
// failing disk) or is larger than limit.
std::optional<std::string> readWholeFile(const std::string& path, uintmax_t limit, bool& tooLarge) {
    FileRead read = readFile(path, limit);
    tooLarge = read.status == FileReadStatus::TooLarge;
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    bool tooLarge = false;
    return readWholeFile(path, static_cast<uintmax_t>(INT32_MAX), tooLarge);
}

uint32_t bigEndian32(const std::string& data, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Width and height as the IHDR chunk right after the signature gives them.
std::optional<Size> claimedSize(const std::string& data) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (data.size() < 24 || data.compare(0, 8, kSignature) != 0 || data.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    return Size(static_cast<float>(bigEndian32(data, 16)), static_cast<float>(bigEndian32(data, 20)));
}

// PNG chunks must run, whole, up to IEND: a cut-off file fails here even
// though its header alone would read fine.
bool chunksComplete(const std::string& data) {
    size_t at = 8;
    while (at + 12 <= data.size()) {
        const uint32_t length = bigEndian32(data, at);
        if (length > data.size() - at - 12) return false;
        if (data.compare(at + 4, 4, "IEND") == 0) return true;
        at += 12 + length;
    }
    return false;
}

// The same file without its empty IDAT chunks: they add nothing to the pixel
// stream, and the decoder copies into a null buffer when the first is empty.
std::string withoutEmptyDataChunks(const std::string& data) {
    std::string out = data.substr(0, 8);
    for (size_t at = 8; at + 12 <= data.size();) {
        const size_t whole = 12 + static_cast<size_t>(bigEndian32(data, at));
        if (whole > data.size() - at) break;
        if (!(whole == 12 && data.compare(at + 4, 4, "IDAT") == 0)) out.append(data, at, whole);
        at += whole;
    }
    return out;
}

}  // namespace

PngHeader pngHeaderOf(const std::string& data) {
    PngHeader header;
    header.check = PngCheck::NotWhole;
    if (data.size() < 8 || data.size() > static_cast<size_t>(INT32_MAX)) return header;
    // The size is read here first: the decoder refuses a huge one in the same
    // words as a broken file, and a huge one is worth its own message.
    if (const std::optional<Size> claimed = claimedSize(data);
        claimed && (claimed->width > kMaxPictureSide || claimed->height > kMaxPictureSide)) {
        if (!chunksComplete(data)) return header;
        header.size = *claimed;
        header.check = PngCheck::TooLarge;
        return header;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(data.data()), static_cast<int>(data.size()), &w, &h,
                               &channels))
        return header;
    if (w <= 0 || h <= 0 || !chunksComplete(data)) return header;
    header.size = Size(static_cast<float>(w), static_cast<float>(h));
    // Checked again: a chunk before the header (as some phone tools write)
    // hides the size from the first look.
    header.check = w > kMaxPictureSide || h > kMaxPictureSide ? PngCheck::TooLarge : PngCheck::Whole;
    return header;
}

PngHeader readPngHeader(const std::string& path) {
    bool tooLarge = false;
    const std::optional<std::string> data = readWholeFile(path, static_cast<uintmax_t>(INT32_MAX), tooLarge);
    if (data) return pngHeaderOf(*data);
    PngHeader header;
    header.check = tooLarge ? PngCheck::NotWhole : PngCheck::Unreadable;
    return header;
}

std::optional<Size> readPngSize(const std::string& path) {
    const PngHeader header = readPngHeader(path);
    if (header.check != PngCheck::Whole) return std::nullopt;
    return header.size;
}

bool AssetCatalog::load(const std::string& dir) {
    clear();
    dir_ = dir;
    std::error_code listError;
    folderNames_ = folderNames(dir, listError);
    if (listError) {
        reportProblem("cannot read the asset folder " + echoed(dir) + " (" + listError.message() + ")");
        return false;
    }
    folderListed_ = true;
    FileRead main = readFile(fullPath(kMainCatalog));
    if (main.ok()) readCatalog(kMainCatalog, std::move(main.bytes));
    else if (main.status != FileReadStatus::Missing) reportProblem(std::string(kMainCatalog) + ": cannot read the file");
    for (const std::string& name : folderNames_) {
        if (!isFragmentName(name)) continue;
        const std::optional<std::string> text = readWholeFile(fullPath(name));
        if (text) readCatalog(name, std::move(*text));
        else reportProblem(echoed(name) + ": cannot read the file");
    }
    return main.ok();
}

// Read in place, line by line: the message prefix is made only for a line
// that has a problem, since a catalog of a thousand lines is read at every
// launch.
void AssetCatalog::readCatalog(const std::string& name, std::string text) {
    givenSizes_.clear();
    const std::string_view all(texts_.emplace_back(std::move(text)));
    int number = 0;
    for (size_t begin = 0; begin < all.size();) {
        const size_t newline = all.find('\n', begin);
        std::string_view line = all.substr(begin, newline == std::string_view::npos ? std::string_view::npos
                                                                                   : newline - begin);
        begin = newline == std::string_view::npos ? all.size() : newline + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view trimmed = trimSpaces(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        const auto where = [&] { return echoed(name) + ":" + std::to_string(number) + ": "; };
        std::string_view fields[3];
        if (!splitThreeFields(line, fields)) {
            reportProblem(where() + "expected file<TAB>width<TAB>height");
            continue;
        }
        const std::string_view file = fields[0];
        if (file.empty()) {
            reportProblem(where() + "empty file name");
            continue;
        }
        const auto width = parseDimension(fields[1]), height = parseDimension(fields[2]);
        if (!width || !height) {
            reportProblem(where() + "bad size '" + echoed(std::string(fields[1]), 40) + "' x '" +
                          echoed(std::string(fields[2]), 40) + "' for " + echoed(std::string(file)));
            continue;
        }
        const Size size(*width, *height);
        const auto [known, added] = catalog_.emplace(file, size);
        if (!added && !(known->second == size))
            reportProblem(where() + echoed(std::string(file)) + " listed again as " + formatSize(size) +
                          ", keeping " + formatSize(known->second));
    }
}

const PngHeader* AssetCatalog::header(const std::string& file) {
    auto cached = pngCache_.find(file);
    if (cached == pngCache_.end()) {
        std::optional<PngHeader> found;
        if (mayBeInFolder(file)) {
            found = readPngHeader(fullPath(file));
            const std::string name = echoed(file);
            switch (found->check) {
                case PngCheck::Whole: break;
                case PngCheck::Unreadable: reportProblem("cannot read picture: " + name); break;
                case PngCheck::NotWhole: reportProblem("unreadable picture (not a whole PNG): " + name); break;
                case PngCheck::TooLarge:
                    reportProblem("picture too large (" + formatSize(found->size) + ", at most " +
                                  std::to_string(kMaxPictureSide) + " a side): " + name);
                    break;
            }
        }
        cached = pngCache_.emplace(file, found).first;
    }
    return cached->second ? &*cached->second : nullptr;
}

bool AssetCatalog::mayBeInFolder(const std::string& file) {
    // A plain name is looked for in the folder's listing, taken once a run:
    // most pictures a run shows have no file of their own.
    if (file.find('/') == std::string::npos && !dir_.empty()) {
        if (!folderListed_) {
            std::error_code listError;
            folderNames_ = folderNames(dir_, listError);
            folderListed_ = !listError;
        }
        if (folderListed_) return std::binary_search(folderNames_.begin(), folderNames_.end(), file);
    }
    struct stat status;
    return fileStatus(fullPath(file), status);
}

std::optional<Size> AssetCatalog::lookup(const std::string& file) {
    if (file.empty()) return std::nullopt;
    const PngHeader* fromFile = header(file);
    if (fromFile && fromFile->check == PngCheck::Whole) return fromFile->size;
    const auto entry = catalog_.find(file);
    if (entry != catalog_.end()) return entry->second;
    return std::nullopt;
}

Size AssetCatalog::pictureSize(const std::string& file) {
    const auto given = givenSizes_.find(file);
    if (given != givenSizes_.end()) return given->second;
    const Size size = settlePictureSize(file);
    givenSizes_.emplace(file, size);
    return size;
}

Size AssetCatalog::settlePictureSize(const std::string& file) {
    if (const auto size = lookup(file)) return *size;
    // A bad file was reported when its header was read: it is not also missing.
    const bool reportedAsBad = !file.empty() && header(file) != nullptr;
    if (!reportedAsBad && reportedMissing_.insert(file).second)
        reportProblem("missing picture: " + (file.empty() ? std::string("(no file name)") : echoed(file)));
    return Size(kPlaceholderSize, kPlaceholderSize);
}

void AssetCatalog::addEntry(const std::string& file, Size size) {
    const auto known = catalog_.find(file);
    if (known != catalog_.end()) known->second = size;
    else catalog_.emplace(texts_.emplace_back(file), size);
    givenSizes_.clear();
}

bool AssetCatalog::decodable(const std::string& file) {
    if (file.empty()) return false;
    const PngHeader* fromFile = header(file);
    return fromFile && fromFile->check == PngCheck::Whole;
}

std::optional<DecodedPicture> decodePng(const std::string& bytes, std::string& error) {
    const PngHeader header = pngHeaderOf(bytes);
    if (header.check != PngCheck::Whole) {
        error = header.check == PngCheck::TooLarge ? "too large" : "not a whole PNG";
        return std::nullopt;
    }
    const std::string file = withoutEmptyDataChunks(bytes);
    DecodedPicture picture;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                            static_cast<int>(file.size()), &picture.width, &picture.height,
                                            &channels, 4);
    if (!pixels) {
        // Some refusals leave no reason behind (or a null one).
        const char* reason = stbi_failure_reason();
        error = reason && *reason ? reason : "the decoder refused the pixel data";
        return std::nullopt;
    }
    const size_t size = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
    picture.rgba.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return picture;
}

std::optional<DecodedPicture> AssetCatalog::decode(const std::string& file) {
    if (!decodable(file)) return std::nullopt;
    const std::optional<std::string> data = readWholeFile(fullPath(file));
    std::string error = "the file cannot be read";
    std::optional<DecodedPicture> picture = data ? decodePng(*data, error) : std::nullopt;
    if (!picture && reportedUndecodable_.insert(file).second)
        reportProblem("cannot decode picture " + echoed(file) + ": " + error);
    return picture;
}

std::string AssetCatalog::fullPath(const std::string& file) const {
    if (file.empty() || file[0] == '/' || dir_.empty()) return file;
    return dir_.back() == '/' ? dir_ + file : dir_ + "/" + file;
}

bool AssetCatalog::exists(const std::string& file) const {
    if (file.empty()) return false;
    if (catalog_.count(file)) return true;
    struct stat status;
    return fileStatus(fullPath(file), status) && S_ISREG(status.st_mode);
}

void AssetCatalog::reportProblem(const std::string& text) {
    ++problems_;
    reportError(text);
}

void AssetCatalog::forgetReports() {
    folderListed_ = false;
    pngCache_.clear();
    givenSizes_.clear();
    reportedMissing_.clear();
    reportedUndecodable_.clear();
}

void AssetCatalog::clear() {
    dir_.clear();
    catalog_ = decltype(catalog_)(&arena_);  // holds nothing in the arena any more
    arena_.release();
    texts_.clear();
    folderNames_.clear();
    problems_ = 0;
    forgetReports();
}

}  // namespace eng
