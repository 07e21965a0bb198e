// Plays the hand surgery in-process on a driver session, so that tests and the
// benchmark can stop anywhere in the walkthrough script (kept beside the tests)
// and look at the scene's own state. Header only; no test framework in here.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "scenes/hand/hand_surgery.h"
#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/picture_ref.h"
#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/trace_writer.h"

namespace handtest {

inline std::string walkthroughPath() {
    return std::string(CLINIC_ASSETS_DIR) + "/../tests/scenes/hand/walkthrough.sim";
}

inline std::string readWalkthrough() {
    std::ifstream in(walkthroughPath());
    if (!in) throw std::runtime_error("cannot read " + walkthroughPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the line "# -- STEP" starts; throws for a step the script lacks.
inline size_t stepStart(const std::string& text, const std::string& step) {
    const size_t at = text.find("# -- " + step + "\n");
    if (at == std::string::npos) throw std::runtime_error("no step '" + step + "' in the walkthrough");
    return at;
}

// The walkthrough before STEP.
inline std::string walkthroughBefore(const std::string& step) {
    const std::string text = readWalkthrough();
    return text.substr(0, stepStart(text, step));
}

// STEP's own lines, up to the next step.
inline std::string walkthroughStep(const std::string& step) {
    const std::string text = readWalkthrough();
    const size_t at = stepStart(text, step);
    const size_t next = text.find("# -- ", at + 1);
    return text.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

// A step split after its leading waits (the wait for its tool to arrive).
inline std::pair<std::string, std::string> splitAfterArrival(const std::string& stepText) {
    std::istringstream in(stepText);
    std::string line, head, rest;
    bool inHead = true;
    while (std::getline(in, line)) {
        const bool skippable = line.empty() || line[0] == '#';
        if (inHead && !skippable && line.rfind("wait ", 0) != 0) inHead = false;
        (inHead ? head : rest) += line + "\n";
    }
    return {head, rest};
}

class HandPlay {
public:
    explicit HandPlay(uint32_t seed = 1) {
        options_.seed = seed;
        options_.strict = true;
        std::string error;
        trace_.open("", error);
        session_ = std::make_unique<sim::Session>(options_, trace_);
        session_->launch();
        session_->startScene("handSurgery");
        session_->advance(1);
    }

    sim::Session& session() { return *session_; }
    const sim::TraceWriter& trace() const { return trace_; }
    eng::Scene* scene() const { return session_->scene(); }
    // The running hand surgery, or nullptr once another screen runs.
    handSurgery* surgery() const { return dynamic_cast<handSurgery*>(sim::sceneLayer(scene())); }

    void wait(double seconds) { session_->advance(sim::framesFor(seconds)); }
    void frames(int n) { session_->advance(n); }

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
    void keyBack() { session_->keyBack(); session_->advance(); }

    // Plays script text as clinic-sim would (dumps are skipped).
    void play(const std::string& text) {
        sim::Script script;
        std::string error;
        if (!sim::parseScript(text, "hand", script, error)) throw std::runtime_error(error);
        for (const sim::Command& cmd : script.commands) {
            if (session_->ended()) return;
            execute(cmd);
        }
    }

    // Plays the walkthrough up to STEP (its tool not there yet), or on until
    // its tool has arrived.
    void reach(const std::string& step) { play(walkthroughBefore(step)); }
    void reachArrived(const std::string& step) {
        reach(step);
        play(splitAfterArrival(walkthroughStep(step)).first);
    }
    // Plays STEP's lines after its arrival wait.
    void finish(const std::string& step) { play(splitAfterArrival(walkthroughStep(step)).second); }

private:
    eng::Vec2 point(const sim::PointSpec& spec) const {
        return spec.isPicture ? at(spec.file, spec.index) + spec.shift : spec.point;
    }

    sim::SensorProbe probe(const sim::Command& cmd) const {
        if (!cmd.by) return nullptr;
        const sim::PointSpec sensor = *cmd.by;
        return [this, sensor]() -> std::optional<eng::Vec2> { return point(sensor); };
    }

    void execute(const sim::Command& cmd) {
        using K = sim::CommandKind;
        sim::Session& s = *session_;
        const int moveFrames = sim::framesFor(cmd.seconds);
        switch (cmd.kind) {
        case K::Wait: wait(cmd.seconds); break;
        case K::Tap: tap(point(cmd.points[0])); break;
        case K::Down: down(point(cmd.points[0])); break;
        case K::Move: move(point(cmd.points[0])); break;
        case K::Up: up(point(cmd.points[0])); break;
        case K::Drag: sim::drag(s, point(cmd.points[0]), point(cmd.points[1]), probe(cmd), moveFrames); break;
        case K::Glide: sim::glide(s, point(cmd.points[0]), probe(cmd), moveFrames); break;
        case K::Rub:
            sim::rub(s, point(cmd.points[0]), point(cmd.points[1]), probe(cmd), moveFrames,
                     sim::framesFor(cmd.forSeconds));
            break;
        case K::Follow:
            sim::follow(s, cmd.points[0].file, cmd.points[0].shift, sim::framesFor(cmd.forSeconds));
            break;
        case K::KeyBack: keyBack(); break;
        case K::Background: s.background(); break;
        case K::Foreground: s.foreground(); break;
        case K::Seed: s.reseed(cmd.seed); break;
        case K::Dump: break;
        }
    }

    sim::Options options_;
    sim::TraceWriter trace_;
    std::unique_ptr<sim::Session> session_;
};

}  // namespace handtest
