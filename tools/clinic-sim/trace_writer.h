// The trace sink of a run: keeps the events if asked and writes each as one
// JSON object a line, every write checked. Numbers are rounded to 4 decimals so the same run gives the same
// bytes whatever the build (no addresses, no wall clock in any event).
#pragma once

#include <string>
#include <vector>

#include "engine/output_file.h"
#include "engine/trace.h"
#include "tools/clinic-sim/trace_text.h"

namespace sim {

class TraceWriter : public eng::TraceSink {
public:
    TraceWriter() = default;
    ~TraceWriter() override;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // "" keeps the events only, "-" also writes standard output, else the file.
    // False with error set when the file cannot be created.
    bool open(const std::string& path, std::string& error);
    // Whether events() keeps the events (errors are counted either way).
    void keepEvents(bool keep) { keep_ = keep; }
    void write(const eng::Json& event) override;
    // Written straight to the file when no events are kept: the same bytes
    // as write() gives, without building JSON.
    void writeFields(double t, uint64_t frame, const char* kind, const eng::TraceField* fields,
                     size_t count) override;
    // Nothing but errors is wanted when the events are neither kept nor written.
    bool recording() const override { return keep_ || file_.isOpen(); }
    // Writes what is pending, flushes and closes the file; false when it, or
    // any write before, failed.
    bool close();
    // Whether a write failed: the run should end, the trace is not whole.
    bool failed() const { return file_.failed(); }
    // The one line naming the file and the reason of the failure.
    std::string failure() const;

    const std::vector<eng::Json>& events() const { return events_; }
    std::vector<eng::Json> takeEvents() { return std::move(events_); }
    // Error events seen so far, and the texts of the first and the last.
    int errorCount() const { return errors_; }
    const std::string& firstError() const { return firstError_; }
    const std::string& lastError() const { return lastError_; }

private:
    eng::OutputFile file_;
    bool keep_ = true;
    std::vector<eng::Json> events_;
    int errors_ = 0;
    std::string firstError_, lastError_;
    // Lines not yet handed to the file: a file gets them in batches growing
    // from 4 KB to 32 KB (one checked write for dozens to hundreds of lines),
    // standard output each line as it comes.
    void linePending();
    void writePending();
    TraceText pending_;
    size_t batchBytes_ = 0;
};

// A copy of value with every floating-point number rounded to 4 decimals
// (and -0 made 0).
eng::Json roundedNumbers(const eng::Json& value);

// A number and a text as the trace writes them (the JSON path's bytes).
void appendTraceNumber(TraceText& out, double v);
void appendTraceInteger(TraceText& out, int64_t v);
void appendTraceText(TraceText& out, std::string_view text);

// The event as its trace line (no newline); invalid UTF-8 is replaced.
std::string traceLine(const eng::Json& event);

// Appends v (finite) in the shortest form that reads back as v, byte for byte
// as the JSON library writes numbers.
void appendShortest(std::string& out, double v);

// The line traceLine(roundedNumbers(fieldsEvent(...))) gives, appended to out
// without building JSON.
void appendFieldsLine(TraceText& out, double t, uint64_t frame, const char* kind, const eng::TraceField* fields,
                      size_t count);

}  // namespace sim
