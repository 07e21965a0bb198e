// The common part of a surgery's test fixture: a fresh game on the surgery
// (Play, a SurgeryPlayer) and the questions every surgery's tests ask of the
// scene and of the trace. Each surgery derives its own fixture from it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/trace.h"
#include "tools/clinic-sim/trace_writer.h"

namespace testsupport {

// The effects played (op "play") from trace event SINCE on, in order.
std::vector<eng::Json> playsSince(const sim::TraceWriter& trace, size_t since);
// Error events from trace event SINCE on.
int errorsSince(const sim::TraceWriter& trace, size_t since);

template <class Play>
class SurgeryTest : public ::testing::Test {
protected:
    using Surgery = typename Play::SurgeryType;

    Play game;

    Surgery& scene() {
        Surgery* s = game.surgery();
        if (!s) throw std::runtime_error("the surgery is no longer running");
        return *s;
    }
    template <class Role>
    auto pic(Role role) {
        return scene().picture(role);
    }

    // Trace position, to look at what happened after it.
    size_t mark() const { return game.trace().events().size(); }
    // Times FILE was played since mark.
    int plays(const std::string& file, size_t since = 0) const {
        int n = 0;
        for (const eng::Json& e : playsSince(game.trace(), since)) n += e.value("file", "") == file;
        return n;
    }
    // Every effect played since mark.
    int allPlays(size_t since) const { return static_cast<int>(playsSince(game.trace(), since).size()); }
    // Simulated time of the last play of FILE since mark; -1 when none.
    double lastPlayTime(const std::string& file, size_t since = 0) const {
        double t = -1;
        for (const eng::Json& e : playsSince(game.trace(), since))
            if (e.value("file", "") == file) t = e.value("t", -1.0);
        return t;
    }
    int errors() const { return game.trace().errorCount(); }
    // Error events since mark (the catalog's own complaints at launch aside).
    int errorsSince(size_t since) const { return testsupport::errorsSince(game.trace(), since); }
    double now() const { return eng::Director::getInstance()->time(); }
};

}  // namespace testsupport
