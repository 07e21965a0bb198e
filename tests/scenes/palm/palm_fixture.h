// Fixture of the palm surgery's tests: a fresh game on the palm scene, ways to
// reach a step of the walkthrough, and questions to the scene and the trace.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "engine/progress_bar.h"
#include "tests/scenes/palm/palm_play.h"

namespace palmtest {

class PalmTest : public ::testing::Test {
protected:
    PalmPlay game;

    palmSurgery& scene() {
        palmSurgery* s = game.surgery();
        if (!s) throw std::runtime_error("the palm surgery is not running");
        return *s;
    }
    eng::Node* pic(palm::Pic role) { return scene().picture(role); }
    const palm::State& state() { return scene().state(); }
    int tool(palm::Tool t) { return state().tool[static_cast<size_t>(t)]; }
    float percentage() { return static_cast<eng::ProgressBar*>(pic(palm::Pic::ProgressBar))->getPercentage(); }

    // Plays the walkthrough up to the start of step (its tool not yet there).
    void reach(const std::string& step) { game.play(walkthroughBefore(step)); }
    // Plays the walkthrough up to step and on until its tool has arrived.
    void reachArrived(const std::string& step) {
        reach(step);
        game.play(splitAfterArrival(walkthroughStep(step)).first);
    }

    // Trace position, to look at what happened after it.
    size_t mark() const { return game.trace().events().size(); }
    // Times FILE was played since mark.
    int plays(const std::string& file, size_t since = 0) const {
        int n = 0;
        const auto& events = game.trace().events();
        for (size_t i = since; i < events.size(); ++i)
            if (events[i].value("ev", "") == "effect" && events[i].value("op", "") == "play" &&
                events[i].value("file", "") == file)
                ++n;
        return n;
    }
    // Simulated time of the last play of FILE since mark; -1 when none.
    double lastPlayTime(const std::string& file, size_t since = 0) const {
        double t = -1;
        const auto& events = game.trace().events();
        for (size_t i = since; i < events.size(); ++i)
            if (events[i].value("ev", "") == "effect" && events[i].value("op", "") == "play" &&
                events[i].value("file", "") == file)
                t = events[i].value("t", -1.0);
        return t;
    }
    int errors() const { return game.trace().errorCount(); }
    double now() const { return eng::Director::getInstance()->time(); }
};

}  // namespace palmtest
