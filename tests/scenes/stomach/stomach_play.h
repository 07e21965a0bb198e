// Plays the stomach surgery in-process on a driver session, so that tests and
// the benchmark can stop at any step of the walkthrough script and look at the
// scene's own state. Header only; no test framework in here.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/director.h"
#include "scenes/stomach/stomach_surgery.h"
#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/picture_ref.h"
#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/trace_writer.h"

namespace stomachtest {

// The walkthrough script kept beside the tests.
inline std::string walkthroughPath() {
    return std::string(CLINIC_ASSETS_DIR) + "/../tests/scenes/stomach/walkthrough.sim";
}

inline std::string readWalkthrough() {
    std::ifstream in(walkthroughPath());
    if (!in) throw std::runtime_error("cannot read " + walkthroughPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The walkthrough up to (not including) the first line that holds marker; the
// whole script when no line does.
inline std::string walkthroughUntil(const std::string& marker) {
    const std::string text = readWalkthrough();
    const size_t at = text.find(marker);
    return at == std::string::npos ? text : text.substr(0, text.rfind('\n', at) + 1);
}

class StomachPlay {
public:
    explicit StomachPlay(uint32_t seed = 1) {
        options_.seed = seed;
        session_ = std::make_unique<sim::Session>(options_, trace_);
        session_->launch();
        session_->startScene("StomachSurgery");
        session_->advance(1);
    }

    sim::Session& session() { return *session_; }
    const sim::TraceWriter& trace() const { return trace_; }
    eng::Scene* scene() const { return session_->scene(); }
    // The running stomach surgery, or nullptr once another screen runs.
    StomachSurgery* surgery() const { return dynamic_cast<StomachSurgery*>(sim::sceneLayer(scene())); }

    void wait(double seconds) { session_->advance(sim::framesFor(seconds)); }

    // Where a touch meets the K-th picture FILE now.
    eng::Vec2 at(const std::string& file, int k = 1) const {
        sim::PointSpec spec;
        spec.isPicture = true;
        spec.file = file;
        spec.index = k;
        std::optional<eng::Vec2> p = sim::resolvePoint(scene(), spec);
        if (!p) throw std::runtime_error("no picture " + file);
        return *p;
    }

    // One phase each, delivered by the frame it advances.
    void down(eng::Vec2 p) { session_->touchDown(p); session_->advance(); }
    void move(eng::Vec2 p) { session_->touchMove(p); session_->advance(); }
    void up(eng::Vec2 p) { session_->touchUp(p); session_->advance(); }
    void tap(eng::Vec2 p) { sim::tap(*session_, p); }

    // Plays script text as clinic-sim would (dumps are skipped).
    void play(const std::string& text) {
        sim::Script script;
        std::string error;
        if (!sim::parseScript(text, "walkthrough", script, error)) throw std::runtime_error(error);
        for (const sim::Command& cmd : script.commands) execute(cmd);
    }
    void playWalkthroughUntil(const std::string& marker) { play(walkthroughUntil(marker)); }

private:
    eng::Vec2 point(const sim::PointSpec& spec) const {
        if (!spec.isPicture) return spec.point;
        return at(spec.file, spec.index) + spec.shift;
    }

    sim::SensorProbe probe(const sim::Command& cmd) const {
        if (!cmd.by) return nullptr;
        const sim::PointSpec sensor = *cmd.by;
        return [this, sensor]() -> std::optional<eng::Vec2> { return point(sensor); };
    }

    void execute(const sim::Command& cmd) {
        using K = sim::CommandKind;
        sim::Session& s = *session_;
        switch (cmd.kind) {
        case K::Wait: wait(cmd.seconds); break;
        case K::Tap: tap(point(cmd.points[0])); break;
        case K::Down: down(point(cmd.points[0])); break;
        case K::Move: move(point(cmd.points[0])); break;
        case K::Up: up(point(cmd.points[0])); break;
        case K::Drag:
            sim::drag(s, point(cmd.points[0]), point(cmd.points[1]), probe(cmd), sim::framesFor(cmd.seconds));
            break;
        case K::Glide: sim::glide(s, point(cmd.points[0]), probe(cmd), sim::framesFor(cmd.seconds)); break;
        case K::Follow:
            sim::follow(s, cmd.points[0].file, cmd.points[0].shift, sim::framesFor(cmd.forSeconds));
            break;
        case K::Seed: s.reseed(cmd.seed); break;
        case K::KeyBack:
            s.keyBack();
            s.advance();
            break;
        case K::Dump: break;
        default: throw std::runtime_error("the stomach player does not play line " + std::to_string(cmd.line));
        }
    }

    sim::Options options_;
    sim::TraceWriter trace_;
    std::unique_ptr<sim::Session> session_;
};

}  // namespace stomachtest
