// Fixture of the hand surgery's tests: a fresh game on the hand scene, ways to
// reach a step of the walkthrough, and questions to the scene and the trace.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/director.h"
#include "engine/progress_bar.h"
#include "tests/scenes/hand/hand_play.h"
#include "tools/clinic-sim/picture_ref.h"

namespace handtest {

class HandTest : public ::testing::Test {
protected:
    HandPlay game;

    handSurgery& scene() {
        handSurgery* s = game.surgery();
        if (!s) throw std::runtime_error("the hand surgery is not running");
        return *s;
    }
    eng::Node* pic(hand::Pic role) { return scene().picture(role); }
    const hand::State& state() { return scene().state(); }
    float percentage() { return static_cast<eng::ProgressBar*>(pic(hand::Pic::ProgressBar))->getPercentage(); }
    // Where a touch meets the picture of a role now (design space).
    eng::Vec2 centre(hand::Pic role) { return sim::touchPointOf(game.scene(), *pic(role)); }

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
    // Every effect played since mark.
    int allPlays(size_t since) const {
        int n = 0;
        const auto& events = game.trace().events();
        for (size_t i = since; i < events.size(); ++i)
            if (events[i].value("ev", "") == "effect" && events[i].value("op", "") == "play") ++n;
        return n;
    }
    int errors() const { return game.trace().errorCount(); }
    double now() const { return eng::Director::getInstance()->time(); }

    // A touch of the given id at a design point, for calling the scene's
    // handlers directly (a second finger the engine would not deliver).
    static eng::Touch touchAt(eng::Vec2 design, int id) {
        eng::Touch t;
        t.id = id;
        t.locationInView = eng::Director::getInstance()->getOpenGLView()->designToView(design);
        t.location = design;
        return t;
    }
};

}  // namespace handtest
