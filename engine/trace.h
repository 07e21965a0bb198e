// Events the engine reports (music, effect, java, director, particles, log,
// input, error, scene, dump). The director stamps each with the simulated time
// and frame and hands it to the sink a front end installs; with no sink the
// events are dropped (errors also go to standard error).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;

// One field of a fixed-shape event, held by reference: the text and list
// views must outlive the call that takes the field.
struct TraceField {
    enum class Kind : uint8_t { Text, Number, Integer, Unsigned, Flag, Null, Texts, Written };
    const char* key = "";
    Kind kind = Kind::Null;
    std::string_view text;
    double number = 0;
    int64_t integer = 0;
    uint64_t count = 0;
    bool flag = false;
    const std::vector<std::string>* texts = nullptr;

    // Inline: events are made of a few of these on every traced frame.
    static TraceField ofText(const char* key, std::string_view v) {
        TraceField f = of(key, Kind::Text);
        f.text = v;
        return f;
    }
    static TraceField ofNumber(const char* key, double v) {
        TraceField f = of(key, Kind::Number);
        f.number = v;
        return f;
    }
    static TraceField ofInteger(const char* key, int64_t v) {
        TraceField f = of(key, Kind::Integer);
        f.integer = v;
        return f;
    }
    static TraceField ofUnsigned(const char* key, uint64_t v) {
        TraceField f = of(key, Kind::Unsigned);
        f.count = v;
        return f;
    }
    static TraceField ofFlag(const char* key, bool v) {
        TraceField f = of(key, Kind::Flag);
        f.flag = v;
        return f;
    }
    static TraceField ofNull(const char* key) { return of(key, Kind::Null); }
    static TraceField ofTexts(const char* key, const std::vector<std::string>& v) {
        TraceField f = of(key, Kind::Texts);
        f.texts = &v;
        return f;
    }
    // A value already written as trace JSON (numbers rounded as the trace
    // rounds them), copied as it stands: for events too large to build.
    static TraceField ofWritten(const char* key, std::string_view json) {
        TraceField f = of(key, Kind::Written);
        f.text = json;
        return f;
    }
    // The field's value as a JSON value.
    Json value() const;

private:
    static TraceField of(const char* key, Kind kind) {
        TraceField f;
        f.key = key;
        f.kind = kind;
        return f;
    }
};

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // event already holds "t", "f", "ev" first, then the event's fields.
    virtual void write(const Json& event) = 0;
    // A fixed-shape event: by default built as JSON and handed to write(); a
    // sink may format it directly instead, to the same bytes.
    virtual void writeFields(double t, uint64_t frame, const char* kind, const TraceField* fields, size_t count);
    // False when the sink wants no events but errors (it only counts them):
    // then nothing else is built.
    virtual bool recording() const { return true; }
};

// The event {"t","f","ev":kind, ...fields} as JSON.
Json fieldsEvent(double t, uint64_t frame, const char* kind, const TraceField* fields, size_t count);

// Emits {"t","f","ev":kind, ...fields} to the director's sink.
void traceEvent(const std::string& kind, Json fields);
// The same for a fixed-shape event, which a sink may write without building JSON.
void traceFields(const char* kind, std::initializer_list<TraceField> fields);
void traceFields(const char* kind, const TraceField* fields, size_t count);
// Whether a recording sink is installed. Building an event allocates: hot
// paths ask this first and build nothing when the events would be dropped.
bool tracing();
// The engine's log call (debug output); traced as a log event.
void log(const std::string& tag, const std::string& text);
// One line naming what went wrong; traced as an error event, counted by the
// director (strict runs fail on it), written to standard error (a line
// repeated lately is written once).
void reportError(const std::string& text);
// Whether reportError writes to standard error (on by default); the fuzz
// targets count error lines and print none.
void setErrorsPrinted(bool printed);

}  // namespace eng
