/*
 * Both functions scan the trace from a given index to its end. Passing the event count taken
 * before an action therefore covers just what followed it; an index at the end gives an empty list
 * or 0.
 */
#include "tests/support/surgery_fixture.h"

namespace testsupport {

std::vector<eng::Json> playsSince(const sim::TraceWriter& trace, size_t since) {
    std::vector<eng::Json> out;
    const std::vector<eng::Json>& events = trace.events();
    for (size_t i = since; i < events.size(); ++i)
        if (events[i].value("ev", "") == "effect" && events[i].value("op", "") == "play") out.push_back(events[i]);
    return out;
}

int errorsSince(const sim::TraceWriter& trace, size_t since) {
    int n = 0;
    const std::vector<eng::Json>& events = trace.events();
    for (size_t i = since; i < events.size(); ++i) n += events[i].value("ev", "") == "error";
    return n;
}

}  // namespace testsupport
