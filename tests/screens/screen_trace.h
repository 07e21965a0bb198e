// Small trace queries shared by the screen tests: event times, the order in
// which chosen events happened, and a run that starts on a given screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/sim_harness.h"

namespace screentest {

// Half a frame: times on the simulated clock are exact multiples of 1/60 s.
constexpr double kHalfFrame = 0.5 / 60.0;
// The trace writes numbers to four decimals.
constexpr double kTraceRounding = 1e-4;

inline double timeOf(const eng::Json& event) { return event.value("t", -1.0); }

inline std::vector<double> times(const std::vector<eng::Json>& events) {
    std::vector<double> out;
    for (const eng::Json& e : events) out.push_back(timeOf(e));
    return out;
}

inline std::vector<double> playTimes(const sim::Result& r, const std::string& file) {
    return times(simtest::effectsPlayed(r, file));
}

// Options of a strict run that starts at once on CLASS (optionally for a level).
inline sim::Options startingOn(const std::string& className, int hero = 0) {
    sim::Options o = simtest::testOptions();
    o.startClass = className;
    if (hero != 0) o.hero = hero;
    return o;
}

// A short label for an event: "java:bannerAdTop", "effect:play:Xbutton.mp3",
// "music:volume:0.2", "director:pause", "scene:levelStory".
inline std::string describe(const eng::Json& e) {
    const std::string ev = e.value("ev", "");
    if (ev == "java") return "java:" + e.value("method", "");
    if (ev == "scene") return "scene:" + e.value("name", "");
    if (ev == "director") return "director:" + e.value("op", "");
    std::string out = ev + ":" + e.value("op", "");
    if (e.contains("file") && e["file"].is_string()) out += ":" + e["file"].get<std::string>();
    if (e.contains("value") && e["value"].is_number()) {
        char v[32];
        std::snprintf(v, sizeof v, "%g", e["value"].get<double>());
        out += std::string(":") + v;
    }
    return out;
}

// Descriptions of the events from time `from` on (inclusive) that pass keep.
template <class Keep>
std::vector<std::string> describeFrom(const sim::Result& r, double from, Keep keep) {
    std::vector<std::string> out;
    for (const eng::Json& e : r.trace)
        if (timeOf(e) >= from - kHalfFrame && keep(e)) out.push_back(describe(e));
    return out;
}

// Game-side events only: sounds, music, ad calls, director and scene changes.
inline bool gameEvent(const eng::Json& e) {
    const std::string ev = e.value("ev", "");
    return ev == "java" || ev == "effect" || ev == "music" || ev == "director" || ev == "scene";
}

// Game-side events without the banner poll's height queries.
inline bool quietGameEvent(const eng::Json& e) {
    return gameEvent(e) && e.value("method", "") != "bannerHeight";
}

// Ad calls other than the banner poll's height queries.
inline bool adCall(const eng::Json& e) {
    return e.value("ev", "") == "java" && e.value("method", "") != "bannerHeight";
}

inline bool near(double a, double b) { return std::fabs(a - b) <= kHalfFrame; }

// The K-th dump's node made from or showing FILE.
inline eng::Json nodeIn(const sim::Result& r, int dumpIndex, const std::string& file, int k = 1) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(r, "dump");
    if (dumpIndex < 0 || dumpIndex >= static_cast<int>(dumps.size())) return eng::Json();
    return simtest::nodeByPicture(dumps[dumpIndex], file, k);
}

inline int countLogs(const sim::Result& r, const std::string& text) {
    int n = 0;
    for (const eng::Json& e : simtest::eventsOf(r, "log"))
        if (e.value("text", "") == text) ++n;
    return n;
}

}  // namespace screentest
