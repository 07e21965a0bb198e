// Fixture of the stomach surgery's tests: a fresh game on the stomach scene,
// ways to reach a step of the walkthrough, and questions to the trace.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "tests/scenes/stomach/stomach_play.h"

namespace stomachtest {

class StomachTest : public ::testing::Test {
protected:
    StomachPlay game;

    StomachSurgery& scene() {
        StomachSurgery* s = game.surgery();
        if (!s) throw std::runtime_error("the stomach surgery is not running");
        return *s;
    }
    eng::Sprite* pic(stomach::Pic role) { return scene().picture(role); }
    int stage() { return scene().stage(); }

    // Trace position, to count what happened after it.
    size_t mark() const { return game.trace().events().size(); }
    // Effects FILE played since mark.
    int plays(const std::string& file, size_t since = 0) const {
        int n = 0;
        const auto& events = game.trace().events();
        for (size_t i = since; i < events.size(); ++i)
            if (events[i].value("ev", "") == "effect" && events[i].value("op", "") == "play" &&
                events[i].value("file", "") == file)
                ++n;
        return n;
    }
    int errors() const { return game.trace().errorCount(); }
    // Error events the scene caused (the catalog's own complaints at launch aside).
    int errorsSince(size_t since) const {
        int n = 0;
        const auto& events = game.trace().events();
        for (size_t i = since; i < events.size(); ++i) n += events[i].value("ev", "") == "error";
        return n;
    }
};

}  // namespace stomachtest
