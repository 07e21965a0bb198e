// A small reader of XML property lists (dict, array, string, real, integer,
// true, false, data kept as text), used for particle descriptions.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct PlistValue;
using PlistDict = std::map<std::string, PlistValue>;
using PlistArray = std::vector<PlistValue>;

struct PlistValue {
    std::variant<std::monostate, std::string, double, bool, std::shared_ptr<PlistDict>,
                 std::shared_ptr<PlistArray>>
        value;
    double asNumber(double fallback = 0) const;  // real, integer, bool or numeric string
    std::string asString() const;
    const PlistDict* asDict() const;
};

struct PlistResult {
    bool ok = false;
    std::string error;  // one line naming the problem, when !ok
    PlistDict root;
};

// Parses text (never throws, never crashes on malformed input). The root must
// be a dict.
PlistResult parsePlist(const std::string& text);
PlistResult parsePlistFile(const std::string& path);
// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> readPlistText(const std::string& path);

}  // namespace eng
