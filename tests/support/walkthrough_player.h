// Plays a surgery in-process on a driver session, so that tests and benchmarks
// can stop anywhere in the surgery's walkthrough script and look at the
// scene's own state. A walkthrough lives beside its tests in
// tests/scenes/FOLDER/walkthrough.sim; a line "# -- STEP" opens each step.
// Header only, so the benchmarks can use it too; no test framework in here.
#pragma once

#include "clinic_paths.h"
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/picture_ref.h"
#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/trace_writer.h"

namespace testsupport {

inline std::string walkthroughPath(const std::string& folder) {
    return std::string(CLINIC_ASSETS_DIR) + "/../tests/scenes/" + folder + "/walkthrough.sim";
}

inline std::string readWalkthrough(const std::string& folder) {
    const std::string path = walkthroughPath(folder);
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the line "# -- STEP" starts; throws for a step the script lacks, so a
// misspelt step fails its test instead of playing the whole script.
inline size_t stepStart(const std::string& script, const std::string& step) {
    const size_t at = script.find("# -- " + step + "\n");
    if (at == std::string::npos) throw std::runtime_error("no step '" + step + "' in the walkthrough");
    return at;
}

// The script before STEP.
inline std::string scriptBefore(const std::string& script, const std::string& step) {
    return script.substr(0, stepStart(script, step));
}

// STEP's own lines, up to the next step.
inline std::string stepLines(const std::string& script, const std::string& step) {
    const size_t at = stepStart(script, step);
    const size_t next = script.find("# -- ", at + 1);
    return script.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

// The script before the line that holds MARKER (any text, a comment say);
// throws when no line does.
inline std::string scriptBeforeLineWith(const std::string& script, const std::string& marker) {
    const size_t at = script.find(marker);
    if (at == std::string::npos) throw std::runtime_error("no line with '" + marker + "' in the walkthrough");
    return script.substr(0, script.rfind('\n', at) + 1);
}

// A step split after its leading waits (the wait for its tool to arrive):
// those lines first, then the rest. Comments and blank lines before the
// first other command go with the waits.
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

// A fresh game on one scene, played by hand or by script text. Script lines
// run as clinic-sim runs them, but a reference that finds nothing throws
// (the test stops there) and dumps are skipped.
class WalkthroughPlayer {
public:
    // Launches with SEED, starts SCENECLASS and runs its first frame; FOLDER
    // names the walkthrough (and the script in messages).
    WalkthroughPlayer(const std::string& sceneClass, std::string folder, uint32_t seed) : folder_(std::move(folder)) {
        options_.seed = seed;
        session_ = std::make_unique<sim::Session>(options_, trace_);
        session_->launch();
        if (!session_->startScene(sceneClass)) throw std::runtime_error("no scene class " + sceneClass);
        session_->advance(1);
    }

    sim::Session& session() { return *session_; }
    const sim::TraceWriter& trace() const { return trace_; }
    eng::Scene* scene() const { return session_->scene(); }

    void wait(double seconds) { session_->advance(sim::framesFor(seconds)); }
    void frames(int n) { session_->advance(n); }

    // Where a touch meets the K-th picture FILE now.
    eng::Vec2 at(const std::string& file, int k = 1) const {
        sim::PointSpec ref;
        ref.isPicture = true;
        ref.file = file;
        ref.index = k;
        std::optional<eng::Vec2> p = sim::resolvePoint(scene(), ref);
        if (!p) throw std::runtime_error("no picture " + file);
        return *p;
    }

    // One phase each, delivered by the frame it advances.
    void down(eng::Vec2 p) { session_->touchDown(p); session_->advance(); }
    void move(eng::Vec2 p) { session_->touchMove(p); session_->advance(); }
    void up(eng::Vec2 p) { session_->touchUp(p); session_->advance(); }
    void tap(eng::Vec2 p) { sim::tap(*session_, p); }
    void keyBack() { session_->keyBack(); session_->advance(); }

    // Plays script text until it ends or the game ends the application.
    void play(const std::string& text) {
        sim::Script script;
        std::string error;
        if (!sim::parseScript(text, folder_, script, error)) throw std::runtime_error(error);
        for (const sim::Command& cmd : script.commands) {
            if (session_->ended()) return;
            execute(cmd);
        }
    }

    std::string walkthrough() const { return readWalkthrough(folder_); }
    std::string walkthroughStep(const std::string& step) const { return stepLines(walkthrough(), step); }

    // Plays the walkthrough up to STEP (its tool not there yet), or on until
    // its tool has arrived.
    void reach(const std::string& step) { play(scriptBefore(walkthrough(), step)); }
    void reachArrived(const std::string& step) {
        reach(step);
        play(splitAfterArrival(walkthroughStep(step)).first);
    }
    // Plays STEP's lines after its arrival wait, or all of them.
    void finish(const std::string& step) { play(splitAfterArrival(walkthroughStep(step)).second); }
    void playStep(const std::string& step) { play(walkthroughStep(step)); }
    // Plays the walkthrough up to the line that holds MARKER.
    void playWalkthroughUntil(const std::string& marker) { play(scriptBeforeLineWith(walkthrough(), marker)); }

private:
    eng::Vec2 point(const sim::PointSpec& where) const {
        return where.isPicture ? at(where.file, where.index) + where.shift : where.point;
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

    std::string folder_;
    sim::Options options_;
    sim::TraceWriter trace_;
    std::unique_ptr<sim::Session> session_;
};

// A player that knows its surgery's class, for the scene's own state.
template <class Surgery>
class SurgeryPlayer : public WalkthroughPlayer {
public:
    using WalkthroughPlayer::WalkthroughPlayer;
    using SurgeryType = Surgery;

    // The running surgery, or nullptr once another screen runs.
    Surgery* surgery() const { return dynamic_cast<Surgery*>(sim::sceneLayer(scene())); }
};

}  // namespace testsupport
