/*
 * Runs scripts through the simulator and turns the resulting trace into values a test can compare.
 * The trace queries all filter through eventsOf, which returns copies in trace order, so the
 * narrower ones keep that order too. Fields are read with a default, so an event lacking one
 * simply doesn't match, or yields an empty name or text. Looking up a node takes two steps:
 * lastDump picks the dump, then nodeByPicture searches it.
 */
#include "tests/support/sim_harness.h"

namespace simtest {

sim::Options testOptions() {
    sim::Options options;
    options.strict = true;
    return options;
}

sim::Result runScript(const std::string& script, const sim::Options& options) {
    return sim::run(options, script, "script");
}

std::vector<eng::Json> eventsOf(const sim::Result& result, const std::string& kind) {
    std::vector<eng::Json> out;
    for (const eng::Json& event : result.trace)
        if (event.value("ev", "") == kind) out.push_back(event);
    return out;
}

std::vector<eng::Json> effectsPlayed(const sim::Result& result, const std::string& file) {
    std::vector<eng::Json> out;
    for (const eng::Json& event : eventsOf(result, "effect"))
        if (event.value("op", "") == "play" && event.value("file", "") == file) out.push_back(event);
    return out;
}

std::vector<eng::Json> javaCalls(const sim::Result& result, const std::string& method) {
    std::vector<eng::Json> out;
    for (const eng::Json& event : eventsOf(result, "java"))
        if (event.value("method", "") == method) out.push_back(event);
    return out;
}

std::vector<std::string> sceneNames(const sim::Result& result) {
    std::vector<std::string> out;
    for (const eng::Json& event : eventsOf(result, "scene")) out.push_back(event.value("name", ""));
    return out;
}

std::vector<std::string> errorTexts(const sim::Result& result) {
    std::vector<std::string> out;
    for (const eng::Json& event : eventsOf(result, "error")) out.push_back(event.value("text", ""));
    return out;
}

eng::Json lastDump(const sim::Result& result) {
    std::vector<eng::Json> dumps = eventsOf(result, "dump");
    return dumps.empty() ? eng::Json() : dumps.back();
}

eng::Json nodeByPicture(const eng::Json& dump, const std::string& file, int k) {
    // The null that lastDump returns for a run without dumps is accepted here and gives null
    // again, so the two calls can be chained unchecked.
    if (!dump.is_object() || !dump.contains("nodes")) return eng::Json();
    int seen = 0;
    for (const eng::Json& node : dump["nodes"])
        if ((node.value("file", "") == file || node.value("made", "") == file) && ++seen == k) return node;
    // Reached when fewer than k nodes match, and also for k below 1, since seen is at least 1 when
    // compared.
    return eng::Json();
}

}  // namespace simtest
