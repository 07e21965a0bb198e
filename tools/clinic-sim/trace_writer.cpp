#include "tools/clinic-sim/trace_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/trace_number.h"

namespace sim {

namespace {

// Numbers as the trace keeps them: 4 decimals, -0 made 0; huge and
// non-finite values as they are.
double rounded(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 1e12) return v;
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;
}

template <class Integer>
void appendInteger(TraceText& out, Integer v) {
    constexpr size_t kLongest = 20;  // digits of 2^64, or a sign and those of 2^63
    char* room = out.room(kLongest);
    out.commit(std::to_chars(room, room + kLongest, v).ptr);
}

// Bytes a JSON text cannot hold as they are (controls, quote, backslash) and
// those of non-ASCII characters, which may be invalid UTF-8.
constexpr bool needsEscape(unsigned char byte) { return byte < 0x20 || byte > 0x7f || byte == '"' || byte == '\\'; }

struct EscapeTable {
    bool needs[256] = {};
    constexpr EscapeTable() {
        for (int b = 0; b < 256; ++b) needs[b] = needsEscape(static_cast<unsigned char>(b));
    }
};
constexpr EscapeTable kEscape;

}  // namespace

// The shortest digits that read back as v (from the standard library), laid
// out as the JSON library's dump lays them out, so that the bytes match it:
// plain decimals, with ".0" on whole numbers, while the point falls within 15
// digits of the first or 4 zeros after it; otherwise d.ddde+XX.
void appendShortest(std::string& out, double v) {
    char sci[32];
    const auto written = std::to_chars(sci, sci + sizeof sci - 1, v, std::chars_format::scientific);
    *written.ptr = '\0';
    const std::string_view text(sci, static_cast<size_t>(written.ptr - sci));
    const size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    const int exponent = std::atoi(sci + e + 1);
    if (!mantissa.empty() && mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (const char c : mantissa)
        if (c != '.') digits += c;
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // digits before the point
    if (k <= n && n <= 15) {
        out += digits;
        out.append(static_cast<size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out.append(digits, 0, static_cast<size_t>(n));
        out += '.';
        out.append(digits, static_cast<size_t>(n), std::string::npos);
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    }
}

void appendTraceNumber(TraceText& out, double v) {
    if (appendRoundedNumber(out, v)) return;
    v = rounded(v);
    if (!std::isfinite(v)) {
        out.append("null");
        return;
    }
    // Beyond the rounded range the shortest digits and the JSON library's
    // can differ in the last place: there the library writes them itself.
    if (std::fabs(v) > 1e12) {
        out.append(eng::Json(v).dump());
        return;
    }
    std::string shortest;
    appendShortest(shortest, v);
    out.append(shortest);
}

void appendTraceInteger(TraceText& out, int64_t v) { appendInteger(out, v); }

namespace {

// Escapes text (and replaces invalid UTF-8) as the JSON library does.
[[gnu::noinline]] void appendEscapedText(TraceText& out, std::string_view text) {
    out.append(eng::Json(std::string(text)).dump(-1, ' ', false, eng::Json::error_handler_t::replace));
}

}  // namespace

// Plain printable ASCII needs no escaping; anything else is escaped by the
// JSON library itself (out of line, so that the plain copy inlines).
void appendTraceText(TraceText& out, std::string_view text) {
    // Checked as it is copied: the copy is simply not kept when a byte needs escaping.
    char* p = out.room(text.size() + 2);
    *p++ = '"';
    for (const char c : text) {
        if (kEscape.needs[static_cast<unsigned char>(c)]) {
            appendEscapedText(out, text);
            return;
        }
        *p++ = c;
    }
    *p++ = '"';
    out.commit(p);
}

namespace {

void appendValue(TraceText& out, const eng::TraceField& field) {
    using Kind = eng::TraceField::Kind;
    switch (field.kind) {
    case Kind::Text: appendTraceText(out, field.text); return;
    case Kind::Number: appendTraceNumber(out, field.number); return;
    case Kind::Integer: appendInteger(out, field.integer); return;
    case Kind::Unsigned: appendInteger(out, field.count); return;
    case Kind::Flag: out.append(field.flag ? std::string_view("true") : std::string_view("false")); return;
    case Kind::Texts:
        out.append('[');
        if (field.texts)
            for (size_t i = 0; i < field.texts->size(); ++i) {
                if (i) out.append(',');
                appendTraceText(out, (*field.texts)[i]);
            }
        out.append(']');
        return;
    case Kind::Written: out.append(field.text); return;
    case Kind::Null: break;
    }
    out.append("null");
}

}  // namespace

void appendFieldsLine(TraceText& out, double t, uint64_t frame, const char* kind, const eng::TraceField* fields,
                      size_t count) {
    out.append("{\"t\":");
    appendTraceNumber(out, t);
    out.append(",\"f\":");
    appendInteger(out, frame);
    out.append(",\"ev\":");
    appendTraceText(out, kind);
    for (size_t i = 0; i < count; ++i) {
        out.append(',');
        appendTraceText(out, fields[i].key);
        out.append(':');
        appendValue(out, fields[i]);
    }
    out.append('}');
}

eng::Json roundedNumbers(const eng::Json& value) {
    if (value.is_number_float()) return rounded(value.get<double>());
    if (value.is_object()) {
        eng::Json out = eng::Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = roundedNumbers(it.value());
        return out;
    }
    if (value.is_array()) {
        eng::Json out = eng::Json::array();
        for (const auto& item : value) out.push_back(roundedNumbers(item));
        return out;
    }
    return value;
}

std::string traceLine(const eng::Json& event) {
    return event.dump(-1, ' ', false, eng::Json::error_handler_t::replace);
}

namespace {

// The first batch is about what the file's own buffer holds, so a file that
// cannot be written stops the run at once; each batch doubles up to the
// largest, so a long run makes few writes (each costs microseconds). The
// largest stays well below what the C library maps as memory of its own.
constexpr size_t kFirstFileBatchBytes = 4096;
constexpr size_t kLargestFileBatchBytes = 32 * 1024;

}  // namespace

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& path, std::string& error) {
    close();
    if (path.empty()) return true;
    if (!file_.open(path)) {
        error = failure();
        return false;
    }
    batchBytes_ = path == "-" ? 0 : kFirstFileBatchBytes;
    return true;
}

std::string TraceWriter::failure() const {
    if (!file_.failed()) return "";
    const std::string& path = file_.path();
    const std::string file = path == "-" ? "the trace to standard output" : "the trace file '" + printable(path, 200) + "'";
    return "clinic-sim: cannot write " + file + ": " + file_.reason();
}

void TraceWriter::write(const eng::Json& event) {
    eng::Json stable = roundedNumbers(event);
    auto kind = stable.find("ev");
    if (kind != stable.end() && *kind == "error") {
        auto text = stable.find("text");
        lastError_ = text != stable.end() && text->is_string() ? text->get<std::string>() : "";
        if (errors_++ == 0) firstError_ = lastError_;
    }
    if (file_.isOpen()) {
        pending_.append(traceLine(stable));
        linePending();
    }
    if (keep_) events_.push_back(std::move(stable));
}

void TraceWriter::writeFields(double t, uint64_t frame, const char* kind, const eng::TraceField* fields,
                              size_t count) {
    if (keep_) {
        eng::TraceSink::writeFields(t, frame, kind, fields, count);
        return;
    }
    if (!file_.isOpen()) return;
    appendFieldsLine(pending_, t, frame, kind, fields, count);
    linePending();
}

void TraceWriter::linePending() {
    pending_.append('\n');
    if (pending_.size() >= batchBytes_) {
        writePending();
        batchBytes_ = std::min(batchBytes_ * 2, kLargestFileBatchBytes);
    }
}

void TraceWriter::writePending() {
    if (pending_.size() > 0) file_.write(pending_.view());
    pending_.clear();
}

bool TraceWriter::close() {
    if (file_.isOpen()) writePending();
    pending_.clear();
    return file_.close();
}

}  // namespace sim
