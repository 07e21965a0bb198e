// Trace events stamped with the simulated clock; errors also go to stderr.
#include "engine/trace.h"

#include <cmath>
#include <iostream>
#include <unordered_set>

#include "engine/director.h"

namespace eng {

namespace {

double stampedTime(const Director& director) { return std::round(director.time() * 10000) / 10000; }

}  // namespace

Json TraceField::value() const {
    switch (kind) {
    case Kind::Text: return std::string(text);
    case Kind::Number: return number;
    case Kind::Integer: return integer;
    case Kind::Unsigned: return count;
    case Kind::Flag: return flag;
    case Kind::Texts: return texts ? Json(*texts) : Json::array();
    case Kind::Written: return Json::parse(text, nullptr, false);
    case Kind::Null: break;
    }
    return nullptr;
}

Json fieldsEvent(double t, uint64_t frame, const char* kind, const TraceField* fields, size_t count) {
    Json event;
    event["t"] = t;
    event["f"] = frame;
    event["ev"] = kind;
    for (size_t i = 0; i < count; ++i) event[fields[i].key] = fields[i].value();
    return event;
}

void TraceSink::writeFields(double t, uint64_t frame, const char* kind, const TraceField* fields, size_t count) {
    write(fieldsEvent(t, frame, kind, fields, count));
}

void traceEvent(const std::string& kind, Json fields) {
    Director* director = Director::getInstance();
    TraceSink* sink = director->traceSink();
    if (!sink || (!sink->recording() && kind != "error")) return;
    Json event;
    event["t"] = stampedTime(*director);
    event["f"] = director->frame();
    event["ev"] = kind;
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) event[it.key()] = std::move(it.value());
    }
    sink->write(event);
}

void traceFields(const char* kind, std::initializer_list<TraceField> fields) {
    traceFields(kind, fields.begin(), fields.size());
}

void traceFields(const char* kind, const TraceField* fields, size_t count) {
    Director* director = Director::getInstance();
    TraceSink* sink = director->traceSink();
    if (!sink || !sink->recording()) return;
    sink->writeFields(stampedTime(*director), director->frame(), kind, fields, count);
}

bool tracing() {
    const TraceSink* sink = Director::getInstance()->traceSink();
    return sink && sink->recording();
}

void log(const std::string& tag, const std::string& text) {
    if (tracing()) traceEvent("log", Json{{"tag", tag}, {"text", text}});
}

namespace {

bool errorsPrinted = true;

// The lines printed lately, so that a line repeated (each frame, say) is
// printed once. Two generations of at most kLines lines each: memory stays
// bounded however many lines a run reports, and a line comes again only
// after kLines others.
class PrintedLines {
public:
    static constexpr size_t kLines = 1000;
    // True the first time line is seen (lately).
    bool firstTime(const std::string& line) {
        if (current_.count(line) || previous_.count(line)) return false;
        if (current_.size() >= kLines) {
            previous_ = std::move(current_);
            current_.clear();
        }
        current_.insert(line);
        return true;
    }

private:
    std::unordered_set<std::string> current_, previous_;
};

}  // namespace

void setErrorsPrinted(bool printed) { errorsPrinted = printed; }

void reportError(const std::string& text) {
    // One line, whatever the text holds.
    std::string line = text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    Director::getInstance()->countError();
    // Errors reach every sink, also one that records nothing else.
    if (Director::getInstance()->traceSink()) traceEvent("error", Json{{"text", line}});
    if (!errorsPrinted) return;
    static PrintedLines printed;
    if (printed.firstTime(line)) std::cerr << "clinic: error: " << line << "\n";
}

}  // namespace eng
