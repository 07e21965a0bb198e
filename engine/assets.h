// The picture catalog: assets/pictures.tsv lists every picture the game loads
// (file name, width, height; '#' comments). A real PNG of that name in the
// asset folder overrides the catalog (its size is read from the file header);
// the folder is listed once a run to know which names have a file.
// A picture that is neither catalogued nor present gives one error line naming
// the file and a small placeholder size (strict runs fail on the error).
#pragma once

#include <deque>
#include <memory_resource>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace eng {

// Far above any screen: a header claiming more is damage, and decoding it
// would ask for gigabytes.
constexpr int kMaxPictureSide = 8192;

enum class PngCheck {
    Whole,       // a whole PNG of a sensible size
    Unreadable,  // present, but cannot be opened or read
    NotWhole,    // not a PNG, or cut short
    TooLarge,    // a whole header claiming more than kMaxPictureSide a side
};

struct PngHeader {
    PngCheck check = PngCheck::Unreadable;
    Size size;  // what the header says (also when TooLarge)
};

// Reads a PNG file's header and walks its chunks up to IEND.
PngHeader readPngHeader(const std::string& path);
// The same for the bytes of a file.
PngHeader pngHeaderOf(const std::string& bytes);
// Width and height from a PNG file's header; nullopt when the file is
// missing, unreadable, truncated, not a PNG or too large.
std::optional<Size> readPngSize(const std::string& path);

// Pixels of a decoded picture: RGBA, 8 bits a channel, rows top down.
struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// Decodes the bytes of a PNG the header reader finds whole; else nullopt
// with error set to the reason (the decoder's own words when it refuses).
std::optional<DecodedPicture> decodePng(const std::string& bytes, std::string& error);

class AssetCatalog {
public:
    static constexpr float kPlaceholderSize = 32;

    // Reads DIR/pictures.tsv, then the area fragments DIR/pictures-*.tsv.
    // Malformed lines give one error line each ("pictures.tsv:LINE: problem")
    // and are skipped; a catalog file or folder that is there but cannot be
    // read is reported by name. Returns false if pictures.tsv cannot be read.
    bool load(const std::string& dir);
    // Reads catalog lines from TEXT as if from the catalog file NAME.
    void readCatalog(const std::string& name, std::string text);
    const std::string& directory() const { return dir_; }
    // Size of a picture: PNG header if the file exists and is whole, else the
    // catalog entry, else nullopt. A bad picture file is reported once and
    // the catalog (or placeholder) size is used.
    std::optional<Size> lookup(const std::string& file);
    // lookup() or the placeholder with one error line per unknown file (a bad
    // file already reported is not reported again as missing).
    Size pictureSize(const std::string& file);
    // Whether FILE is a PNG the header reader found whole: only those are
    // handed to a decoder.
    bool decodable(const std::string& file);
    // Decodes a decodable picture; a decoder failure is one error line (once
    // per file) and nullopt.
    std::optional<DecodedPicture> decode(const std::string& file);
    // Full path in the asset folder (for backends and the file utility).
    std::string fullPath(const std::string& file) const;
    bool exists(const std::string& file) const;
    void addEntry(const std::string& file, Size size);
    // Reports a problem with an asset file (one error line); counted, so a
    // run can tell asset errors from others.
    void reportProblem(const std::string& text);
    int problemCount() const { return problems_; }
    // Forgets which problems were reported and what PNG headers said, so a
    // new run reports them again and sees files that changed.
    void forgetReports();
    void clear();

private:
    const PngHeader* header(const std::string& file);  // null when there is no such file
    bool mayBeInFolder(const std::string& file);  // whether a file of that name may be there
    Size settlePictureSize(const std::string& file);  // pictureSize without the memo

    std::string dir_;
    // Catalog names are views into the catalog texts, kept whole: a thousand
    // names are not copied one by one at every launch. A deque keeps each
    // text where it is as more are added.
    std::deque<std::string> texts_;
    // The entries' nodes come from one arena, given back whole by clear():
    // a launch reads about a thousand of them.
    std::pmr::monotonic_buffer_resource arena_;
    std::pmr::unordered_map<std::string_view, Size> catalog_{&arena_};
    // The folder's names in order, listed when the catalog is loaded and again
    // after the reports are forgotten (a new run sees files added since).
    std::vector<std::string> folderNames_;
    bool folderListed_ = false;
    std::unordered_map<std::string, std::optional<PngHeader>> pngCache_;
    // pictureSize answers already given (errors reported): a frame animation
    // asks for the same few pictures at every frame change. Emptied whenever
    // the catalog changes or the reports are forgotten.
    std::unordered_map<std::string, Size> givenSizes_;
    std::set<std::string> reportedMissing_;
    std::set<std::string> reportedUndecodable_;
    int problems_ = 0;
};

}  // namespace eng
