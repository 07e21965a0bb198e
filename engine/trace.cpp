// Trace events stamped with the simulated clock; errors also go to stderr.
#include "engine/trace.h"

#include <cmath>
#include <iostream>
#include <set>

#include "engine/director.h"

namespace eng {

void traceEvent(const std::string& kind, Json fields) {
    Director* director = Director::getInstance();
    TraceSink* sink = director->traceSink();
    if (!sink) return;
    Json event;
    event["t"] = std::round(director->time() * 10000) / 10000;
    event["f"] = director->frame();
    event["ev"] = kind;
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) event[it.key()] = std::move(it.value());
    }
    sink->write(event);
}

bool tracing() { return Director::getInstance()->traceSink() != nullptr; }

void log(const std::string& tag, const std::string& text) {
    if (tracing()) traceEvent("log", Json{{"tag", tag}, {"text", text}});
}

void reportError(const std::string& text) {
    // One line, whatever the text holds.
    std::string line = text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    Director::getInstance()->countError();
    if (tracing()) traceEvent("error", Json{{"text", line}});
    static std::set<std::string> printed;
    if (printed.insert(line).second) std::cerr << "clinic: error: " << line << "\n";
}

}  // namespace eng
