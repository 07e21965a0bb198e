/*
 * Turns property list text into a tree of PlistValue, stopping at the first problem. parsePlist
 * has pugixml build the document, checks its outer elements, then lets a Reader descend: readDict
 * and readArray hand their children to readValue, which calls back into them for containers. A
 * problem found on the way down is thrown as PlistError and caught in parsePlist, which turns it
 * into the result's error text. The typed getters convert leniently afterwards, while the Reader
 * is strict about numbers.
 */
#include "engine/plist.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/echo.h"
#include "engine/file_read.h"

namespace eng {

namespace {

// Deeper descriptions are refused rather than walked recursively without end.
constexpr int kMaxDepth = 64;

// A parse failure: a one-line message, thrown inside this file only.
struct PlistError {
    std::string text;
};

// Keeps a reference to the text, not a copy, so the text must outlive the Reader. The tree walk
// needs it just to turn byte offsets into line numbers.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    [[noreturn]] void fail(const pugi::xml_node& at, const std::string& problem) const {
        throw PlistError{where(at) + problem};
    }

    // "line N: " for a node, or "" when its place is unknown.
    std::string where(const pugi::xml_node& at) const {
        const std::string line = lineOf(at.offset_debug());
        return line.empty() ? "" : line + ": ";
    }

    std::string lineOf(ptrdiff_t offset) const {
        if (offset < 0 || static_cast<size_t>(offset) > text_.size()) return "";
        const auto lines = std::count(text_.begin(), text_.begin() + offset, '\n');
        return "line " + std::to_string(lines + 1);
    }

    // Keys and values are siblings in the XML, so haveKey carries the state between them: a key
    // must be followed by one value before the next key or the end. keyNode is kept so that a
    // missing value is reported at its key's line.
    PlistDict readDict(const pugi::xml_node& dict, int depth) const {
        checkDepth(dict, depth);
        PlistDict out;
        std::string key;
        bool haveKey = false;
        pugi::xml_node keyNode;
        for (pugi::xml_node child : dict.children()) {
            if (isBlank(child)) continue;
            if (child.type() != pugi::node_element) fail(child, "text outside a value in <dict>");
            if (std::string(child.name()) == "key") {
                if (haveKey) fail(keyNode, "key " + echoed(key) + " has no value");
                key = child.text().get();
                haveKey = true;
                keyNode = child;
                continue;
            }
            if (!haveKey) fail(child, "<" + echoed(child.name()) + "> without a key");
            // A repeated key replaces the earlier value, so the last one wins.
            out[key] = readValue(child, key, depth);
            haveKey = false;
        }
        if (haveKey) fail(keyNode, "key " + echoed(key) + " has no value");
        return out;
    }

private:
    static bool isBlank(const pugi::xml_node& n) {
        if (n.type() != pugi::node_pcdata && n.type() != pugi::node_cdata) return false;
        const std::string v = n.value();
        return v.find_first_not_of(" \t\r\n") == std::string::npos;
    }

    // The root dict has depth 0 and each container inside adds one, so depth 64 is still read and
    // 65 fails. Plain values add nothing.
    void checkDepth(const pugi::xml_node& at, int depth) const {
        if (depth > kMaxDepth) fail(at, "nesting deeper than " + std::to_string(kMaxDepth));
    }

    PlistValue readValue(const pugi::xml_node& node, const std::string& key, int depth) const {
        const std::string kind = node.name();
        PlistValue v;
        if (kind == "string" || kind == "data" || kind == "date") v.value = std::string(node.text().get());
        else if (kind == "real" || kind == "integer") v.value = readNumber(node, key, kind == "integer");
        else if (kind == "true") v.value = true;
        else if (kind == "false") v.value = false;
        else if (kind == "dict") v.value = std::make_shared<PlistDict>(readDict(node, depth + 1));
        else if (kind == "array") v.value = std::make_shared<PlistArray>(readArray(node, key, depth + 1));
        else fail(node, "key " + echoed(key) + ": unknown element <" + echoed(kind) + ">");
        return v;
    }

    // Elements have no key of their own, so the array's key is passed down for their error
    // messages.
    PlistArray readArray(const pugi::xml_node& array, const std::string& key, int depth) const {
        checkDepth(array, depth);
        PlistArray out;
        for (pugi::xml_node child : array.children()) {
            if (isBlank(child)) continue;
            if (child.type() != pugi::node_element)
                fail(child, "key " + echoed(key) + ": text outside a value in <array>");
            out.push_back(readValue(child, key, depth));
        }
        return out;
    }

    // The whole trimmed text must be a finite number. An integer also refuses a point or an
    // exponent: "1e3" stops at the 'e' under the fixed format, and "5.0" parses but fails the test
    // for '.'.
    double readNumber(const pugi::xml_node& node, const std::string& key, bool integer) const {
        std::string text = node.text().get();
        const auto first = text.find_first_not_of(" \t\r\n");
        const auto last = text.find_last_not_of(" \t\r\n");
        text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
        const char* begin = text.data();
        const char* end = begin + text.size();
        // "+5" reads as 5, but "+-5" keeps its plus and so fails instead of passing as -5.
        if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;  // from_chars takes no '+'
        double value = 0;
        const auto parsed = integer ? std::from_chars(begin, end, value, std::chars_format::fixed)
                                    : std::from_chars(begin, end, value);
        const bool whole = parsed.ec == std::errc() && parsed.ptr == end && begin != end;
        const bool integral = !integer || text.find('.') == std::string::npos;
        // from_chars accepts "inf" and "nan", so finiteness needs its own test.
        if (!whole || !integral || !std::isfinite(value)) {
            fail(node, "key " + echoed(key) + ": bad number '" + echoed(text, 40) + "'");
        }
        return value;
    }

    const std::string& text_;
};

std::string oneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

}  // namespace

// Looser than readNumber for strings: a leading number is enough, so "12px" gives 12. A string
// starting with '+' gives the fallback, as do containers and an empty value.
double PlistValue::asNumber(double fallback) const {
    if (const double* d = std::get_if<double>(&value)) return *d;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (const std::string* s = std::get_if<std::string>(&value)) {
        const char* begin = s->data();
        const char* end = begin + s->size();
        while (begin != end && (*begin == ' ' || *begin == '\t')) ++begin;
        double d = 0;
        const auto r = std::from_chars(begin, end, d);
        if (r.ec == std::errc() && std::isfinite(d)) return d;
    }
    return fallback;
}

std::string PlistValue::asString() const {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const double* d = std::get_if<double>(&value)) {
        char buf[32];
        // to_chars without a precision writes the shortest text that reads back as the same
        // double, such as "0.1" or "3", which fits in 32 characters.
        const auto r = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, r.ptr);
    }
    return "";
}

// The pointer is borrowed: it lasts while a PlistValue still shares the dict.
const PlistDict* PlistValue::asDict() const {
    if (const auto* p = std::get_if<std::shared_ptr<PlistDict>>(&value)) return p->get();
    return nullptr;
}

PlistResult parsePlist(const std::string& text) {
    PlistResult result;
    Reader reader(text);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        const std::string where = reader.lineOf(parsed.offset);
        result.error = (where.empty() ? "" : where + ": ") + "not XML (" + parsed.description() + ")";
        return result;
    }
    const pugi::xml_node plist = doc.document_element();
    if (std::string(plist.name()) != "plist") {
        result.error = reader.where(plist) + "root is <" + echoed(plist.name()) + ">, not <plist>";
        return result;
    }
    // Takes the first element child and ignores later ones. With none, the node is null and its
    // name is empty, so the next test catches both cases and picks the message.
    const pugi::xml_node dict = plist.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (std::string(dict.name()) != "dict") {
        result.error = dict ? reader.where(dict) + "<plist> holds <" + echoed(dict.name()) + ">, not <dict>"
                            : reader.where(plist) + "<plist> holds no <dict>";
        return result;
    }
    try {
        // A throw leaves root empty and ok false, so a half-read tree is not handed out.
        result.root = reader.readDict(dict, 0);
        result.ok = true;
    } catch (const PlistError& e) {
        result.error = oneLine(e.text);
    } catch (const std::exception& e) {  // out of memory on absurd input
        result.error = std::string("cannot read the description (") + e.what() + ")";
    }
    return result;
}

std::optional<std::string> readPlistText(const std::string& path) {
    FileRead read = readFile(path);
    if (!read.ok()) return std::nullopt;
    // A member of a local is not moved implicitly on return; without the move the bytes would be
    // copied.
    return std::move(read.bytes);
}

PlistResult parsePlistFile(const std::string& path) {
    std::optional<std::string> text = readPlistText(path);
    if (!text) {
        PlistResult r;
        r.error = "cannot read " + echoed(path, 200);
        return r;
    }
    return parsePlist(*text);
}

}  // namespace eng
