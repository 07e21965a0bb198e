// Picture catalog: catalog files, PNG headers and the placeholder for unknown pictures.
#include "engine/assets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/trace.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string trimSpaces(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// A positive, finite number written in full ("120", "64.5").
std::optional<float> parseDimension(const std::string& text) {
    const std::string t = trimSpaces(text);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v) || !(v > 0)) return std::nullopt;
    return v;
}

std::string formatSize(Size s) {
    std::ostringstream out;
    out << s.width << "x" << s.height;
    return out.str();
}

// pictures.tsv first, then the area fragments in name order.
std::vector<std::string> catalogFiles(const std::string& dir) {
    std::vector<std::string> fragments;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool fragment = name.size() > 13 && name.compare(0, 9, "pictures-") == 0 &&
                              name.compare(name.size() - 4, 4, ".tsv") == 0;
        if (fragment && it->is_regular_file(ec)) fragments.push_back(name);
    }
    std::sort(fragments.begin(), fragments.end());
    fragments.insert(fragments.begin(), "pictures.tsv");
    return fragments;
}

// PNG chunks must run, whole, up to IEND: a cut-off file fails here even
// though its header alone would read fine.
bool chunksComplete(const std::string& data) {
    size_t at = 8;
    while (at + 12 <= data.size()) {
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(data[i])); };
        const uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        if (length > data.size() - at - 12) return false;
        if (data.compare(at + 4, 4, "IEND") == 0) return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

std::optional<Size> readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string data = buffer.str();
    if (data.size() < 8 || data.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(data.data()), static_cast<int>(data.size()), &w,
                               &h, &channels))
        return std::nullopt;
    if (w <= 0 || h <= 0 || !chunksComplete(data)) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}

bool AssetCatalog::load(const std::string& dir) {
    clear();
    dir_ = dir;
    bool mainRead = false;
    for (const std::string& name : catalogFiles(dir)) {
        std::ifstream in(fullPath(name));
        if (!in) continue;
        if (name == "pictures.tsv") mainRead = true;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string trimmed = trimSpaces(line);
            if (trimmed.empty() || trimmed[0] == '#') continue;
            const std::string where = name + ":" + std::to_string(number) + ": ";
            const std::vector<std::string> fields = splitTabs(line);
            if (fields.size() != 3) {
                reportError(where + "expected file<TAB>width<TAB>height");
                continue;
            }
            if (fields[0].empty()) {
                reportError(where + "empty file name");
                continue;
            }
            const auto width = parseDimension(fields[1]), height = parseDimension(fields[2]);
            if (!width || !height) {
                reportError(where + "bad size '" + fields[1] + "' x '" + fields[2] + "' for " + fields[0]);
                continue;
            }
            const Size size(*width, *height);
            const auto known = catalog_.find(fields[0]);
            if (known != catalog_.end()) {
                if (!(known->second == size))
                    reportError(where + fields[0] + " listed again as " + formatSize(size) + ", keeping " +
                                formatSize(known->second));
                continue;
            }
            catalog_[fields[0]] = size;
        }
    }
    return mainRead;
}

std::optional<Size> AssetCatalog::lookup(const std::string& file) {
    if (file.empty()) return std::nullopt;
    auto cached = pngCache_.find(file);
    if (cached == pngCache_.end()) {
        std::optional<Size> fromFile;
        std::error_code ec;
        const std::string path = fullPath(file);
        if (fs::is_regular_file(path, ec)) {
            fromFile = readPngSize(path);
            if (!fromFile) reportError("unreadable picture (not a whole PNG): " + file);
        }
        cached = pngCache_.emplace(file, fromFile).first;
    }
    if (cached->second) return cached->second;
    const auto entry = catalog_.find(file);
    if (entry != catalog_.end()) return entry->second;
    return std::nullopt;
}

Size AssetCatalog::pictureSize(const std::string& file) {
    if (const auto size = lookup(file)) return *size;
    if (reportedMissing_.insert(file).second)
        reportError("missing picture: " + (file.empty() ? std::string("(no file name)") : file));
    return Size(kPlaceholderSize, kPlaceholderSize);
}

std::string AssetCatalog::fullPath(const std::string& file) const {
    if (file.empty() || file[0] == '/' || dir_.empty()) return file;
    return dir_.back() == '/' ? dir_ + file : dir_ + "/" + file;
}

bool AssetCatalog::exists(const std::string& file) const {
    if (file.empty()) return false;
    if (catalog_.count(file)) return true;
    std::error_code ec;
    return fs::is_regular_file(fullPath(file), ec);
}

void AssetCatalog::forgetReports() {
    pngCache_.clear();
    reportedMissing_.clear();
}

void AssetCatalog::clear() {
    dir_.clear();
    catalog_.clear();
    forgetReports();
}

}  // namespace eng
