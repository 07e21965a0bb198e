// Events the engine reports (music, effect, java, director, particles, log,
// input, error, scene, dump). The director stamps each with the simulated time
// and frame and hands it to the sink a front end installs; with no sink the
// events are dropped (errors also go to standard error, once per text).
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // event already holds "t", "f", "ev" first, then the event's fields.
    virtual void write(const Json& event) = 0;
};

// Emits {"t","f","ev":kind, ...fields} to the director's sink.
void traceEvent(const std::string& kind, Json fields);
// Whether a sink is installed. Building an event allocates: hot paths ask this
// first and build nothing when the events would be dropped.
bool tracing();
// The engine's log call (debug output); traced as a log event.
void log(const std::string& tag, const std::string& text);
// One line naming what went wrong; traced as an error event, counted by the
// director (strict runs fail on it), written to standard error.
void reportError(const std::string& text);

}  // namespace eng
