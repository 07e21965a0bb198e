/*
 * Carries out script commands one after another on a session. Both play loops hand each command to
 * execute, which resolves its points against the scene as it stands at that moment and then calls
 * the session or a gesture. A lookup that fails is reported through eng::reportError and the loop
 * goes on; a stopped session ends it. One drawing-order cache serves all commands of a player.
 */
#include "tools/clinic-sim/player.h"

#include "tools/clinic-sim/dump.h"
#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/picture_ref.h"

namespace sim {
namespace {

// Plays the commands of a script on a session.
class ScriptPlayer {
public:
    ScriptPlayer(Session& session, const std::string& scriptName) : s_(session), name_(scriptName) {}

    void play(const Script& script) {
        for (const Command& cmd : script.commands) {
            if (s_.stopped()) return;
            execute(cmd);
        }
    }

    void play(ScriptReader& reader) {
        Command cmd;
        while (!s_.stopped() && reader.next(cmd)) execute(cmd);
    }

private:
    // A point resolved now; a reference that finds nothing is an error event.
    std::optional<eng::Vec2> point(const PointSpec& where, int line) {
        std::optional<eng::Vec2> p = resolvePoint(s_.scene(), where, order_);
        if (!p) eng::reportError(at(line) + "no picture " + where.describe());
        return p;
    }

    // A point a finger touches: a picture off the screen (still sliding in,
    // say) cannot be touched, so its reference is an error event too.
    std::optional<eng::Vec2> touchPoint(const PointSpec& where, int line) {
        std::optional<eng::Vec2> p = point(where, line);
        // Only references are tested against the screen; a literal point passes even when it lies
        // outside.
        if (p && where.isPicture && !onScreen(s_, *p)) {
            eng::reportError(at(line) + "picture " + where.describe() + " is off the screen at " + describePoint(*p));
            return std::nullopt;
        }
        return p;
    }

    std::string at(int line) const { return name_ + ":" + std::to_string(line) + ": "; }

    // Gives the gesture a function that finds the sensor anew at each call, so a moving sensor is
    // followed. It uses point and not touchPoint, since a sensor may be off the screen. The spec
    // and line are copied, but `this` is captured, so the probe must not outlive the player.
    SensorProbe probe(const Command& cmd) {
        if (!cmd.by) return nullptr;
        PointSpec sensor = *cmd.by;
        int line = cmd.line;
        return [this, sensor, line] { return point(sensor, line); };
    }

    bool needFingerDown(const Command& cmd, const char* what) {
        if (s_.fingerIsDown()) return true;
        eng::reportError(at(cmd.line) + what + " needs a finger down (down, drag...)");
        return false;
    }

    void execute(const Command& cmd) {
        switch (cmd.kind) {
            case CommandKind::Wait: s_.advance(framesFor(cmd.seconds)); break;
            case CommandKind::Tap:
                if (auto p = touchPoint(cmd.points[0], cmd.line)) tap(s_, *p);
                break;
            case CommandKind::Down:
            case CommandKind::Move:
            case CommandKind::Up:
                if (auto p = touchPoint(cmd.points[0], cmd.line)) phase(cmd.kind, *p);
                break;
            case CommandKind::Drag: {
                // Both ends are resolved before the finger goes down, so a bad target leaves no
                // half-made drag. When the start fails the target is not looked up, and one error
                // is reported.
                auto from = touchPoint(cmd.points[0], cmd.line);
                auto to = from ? touchPoint(cmd.points[1], cmd.line) : std::nullopt;
                if (to) drag(s_, *from, *to, probe(cmd), framesFor(cmd.seconds));
                break;
            }
            case CommandKind::Glide:
                // Tested before the target is resolved, so a glide without a finger down reports
                // that alone.
                if (!needFingerDown(cmd, "glide")) break;
                if (auto to = touchPoint(cmd.points[0], cmd.line)) glide(s_, *to, probe(cmd), framesFor(cmd.seconds));
                break;
            case CommandKind::Rub: {
                auto from = touchPoint(cmd.points[0], cmd.line);
                auto to = from ? touchPoint(cmd.points[1], cmd.line) : std::nullopt;
                if (to) rub(s_, *from, *to, probe(cmd), framesFor(cmd.seconds), framesFor(cmd.forSeconds));
                break;
            }
            case CommandKind::Follow:
                if (!needFingerDown(cmd, "follow")) break;
                // Hands over the file and shift instead of a resolved point, leaving the search to
                // follow. The reference's index is not passed on.
                follow(s_, cmd.points[0].file, cmd.points[0].shift, framesFor(cmd.forSeconds));
                break;
            case CommandKind::KeyBack:
                // The back key is followed by an advance, as the touch phases are; background and
                // foreground are not.
                s_.keyBack();
                s_.advance();
                break;
            case CommandKind::Background: s_.background(); break;
            case CommandKind::Foreground: s_.foreground(); break;
            case CommandKind::Dump: traceDump(); break;
            case CommandKind::Seed: s_.reseed(cmd.seed); break;
        }
    }

    // down, move and up each queue one phase and advance one frame.
    void phase(CommandKind kind, eng::Vec2 p) {
        // Up is the fallback branch, so only Down, Move and Up may be passed in.
        if (kind == CommandKind::Down) s_.touchDown(p);
        else if (kind == CommandKind::Move) s_.touchMove(p);
        else s_.touchUp(p);
        s_.advance();
    }

    Session& s_;
    std::string name_;
    // Walked again only after a tree edit: most commands name a picture.
    DrawingOrderCache order_;
};

}  // namespace

void playScript(Session& session, const Script& script) { ScriptPlayer(session, script.name).play(script); }

bool playScript(Session& session, ScriptReader& reader) {
    ScriptPlayer(session, reader.name()).play(reader);
    // Reflects the reader alone: skipped commands and a stopped session still return true.
    return reader.error().empty();
}

}  // namespace sim
