// The picture catalog: assets/pictures.tsv lists every picture the game loads
// (file name, width, height; '#' comments). A real PNG of that name in the
// asset folder overrides the catalog (its size is read from the file header).
// A picture that is neither catalogued nor present gives one error line naming
// the file and a small placeholder size (strict runs fail on the error).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/geometry.h"

namespace eng {

class AssetCatalog {
public:
    static constexpr float kPlaceholderSize = 32;

    // Reads DIR/pictures.tsv. Malformed lines give one error line each
    // ("pictures.tsv:LINE: problem") and are skipped. Returns false if the
    // catalog file cannot be read.
    bool load(const std::string& dir);
    const std::string& directory() const { return dir_; }
    // Size of a picture: PNG header if the file exists and is valid, else the
    // catalog entry, else nullopt. A corrupt PNG is reported once and the
    // catalog (or placeholder) size is used.
    std::optional<Size> lookup(const std::string& file);
    // lookup() or the placeholder with one error line per unknown file.
    Size pictureSize(const std::string& file);
    // Full path in the asset folder (for backends and the file utility).
    std::string fullPath(const std::string& file) const;
    bool exists(const std::string& file) const;
    void addEntry(const std::string& file, Size size) { catalog_[file] = size; }
    // Forgets which problems were reported and what PNG headers said, so a
    // new run reports them again and sees files that changed.
    void forgetReports();
    void clear();

private:
    std::string dir_;
    std::map<std::string, Size> catalog_;
    std::map<std::string, std::optional<Size>> pngCache_;
    std::set<std::string> reportedMissing_;
};

// Reads width and height from a PNG file's header; nullopt when the file is
// missing, truncated or not a PNG.
std::optional<Size> readPngSize(const std::string& path);

}  // namespace eng
