/*
 * Plays random input on a session and checks the game's health after each event. One generator,
 * started from the session's seed, picks the kinds of event, the points and the durations, so
 * adding, dropping or reordering a draw changes what a given seed plays. Each round sends one
 * event, relaunches the game if it ended itself, then runs the checks. The first problem stops the
 * run and is returned with the seed, event number and event text needed to repeat it.
 */
#include "tools/clinic-sim/monkey.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/director.h"
#include "engine/renderer.h"
#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/picture_ref.h"

namespace sim {

// The state moves on by an odd constant, wrapping at 64 bits, so it passes through every 64-bit
// value before repeating. The shifts and multiplications then scramble a copy, leaving the state
// itself a plain counter.
uint64_t MonkeyRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Gives 0 to n - 1. For n of 0 or less it returns 0 without drawing, so the sequence does not move
// on.
int MonkeyRandom::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

double MonkeyRandom::between(double lo, double hi) {
    // The top 53 bits, as many as a double holds exactly, are divided by 2 to the 53rd, giving a
    // fraction from 0 to just under 1.
    return lo + (hi - lo) * static_cast<double>(next() >> 11) / 9007199254740992.0;
}

namespace {

enum class EventKind { TapAnywhere, TapPicture, DragAnywhere, DragPicture, KeyBack, BackgroundForeground, Wait };

// A weight is a share of the table's sum, which pickKind adds up itself. The sum is 100 now, so
// the weights read as percentages, but it need not stay so.
struct Weighted {
    EventKind kind;
    int weight;
};

// Pictures get most of the touches: that is where the game answers.
const Weighted kEventWeights[] = {
    {EventKind::TapAnywhere, 15}, {EventKind::TapPicture, 30},          {EventKind::DragAnywhere, 10},
    {EventKind::DragPicture, 20}, {EventKind::KeyBack, 4}, {EventKind::BackgroundForeground, 4},
    {EventKind::Wait, 17},
};

std::string pointText(eng::Vec2 p) {
    std::ostringstream out;
    out << std::lround(p.x) << " " << std::lround(p.y);
    return out.str();
}

class Monkey {
public:
    Monkey(Session& session, bool tolerateAssetErrors)
        : s_(session), random_(session.seed()), seed_(session.seed()), tolerateAssetErrors_(tolerateAssetErrors) {}

    std::string run(int events) {
        // Errors from before the run are not held against it. Tolerated ones are taken off here
        // and in check alike: with 2 errors, 1 tolerated, the base is 1, and a later 4 with 3
        // tolerated still passes.
        const int errorsBefore = s_.trace().errorCount() - toleratedErrors();
        for (int n = 1; n <= events; ++n) {
            std::string what = sendOne();
            if (s_.trace().failed()) return "";  // the run reports it
            // Ending the application is a legal outcome, so the relaunch comes before the check,
            // which would otherwise judge a finished game.
            if (s_.ended()) {
                eng::log("monkey", "the game ended the application: launching it afresh");
                s_.launch();
            }
            std::string problem = check(errorsBefore);
            if (!problem.empty())
                return "monkey: seed " + std::to_string(seed_) + ", event " + std::to_string(n) + " (" + what +
                       "): " + problem;
        }
        return "";
    }

private:
    EventKind pickKind() {
        int total = 0;
        for (const Weighted& w : kEventWeights) total += w.weight;
        // For r = 50, TapAnywhere leaves 35 and TapPicture leaves 5, which is under 10, so
        // DragAnywhere is picked. As r is below the total, the loop always returns.
        int r = random_.below(total);
        for (const Weighted& w : kEventWeights) {
            if (r < w.weight) return w.kind;
            r -= w.weight;
        }
        return EventKind::Wait;
    }

    eng::Vec2 anywhere() {
        eng::Size size = s_.designSize();
        // The + 1 lets the far edges be hit, which onScreen counts as on the screen. The braces
        // fix the order of the draws, x before y.
        return {static_cast<float>(random_.below(static_cast<int>(size.width) + 1)),
                static_cast<float>(random_.below(static_cast<int>(size.height) + 1))};
    }

    // A shown picture whose touch point is on the screen, or anywhere when
    // there is none; `label` names what was picked.
    eng::Vec2 onPicture(std::string& label) {
        eng::Scene* scene = s_.scene();
        std::vector<std::pair<std::string, eng::Vec2>> targets;
        if (scene) {
            for (eng::Node* node : eng::drawingOrder(scene)) {
                if (node->pictureFile().empty() || !node->isVisibleInTree()) continue;
                eng::Vec2 p = touchPointOf(scene, *node);
                if (onScreen(s_, p)) targets.emplace_back(node->pictureFile(), p);
            }
        }
        if (targets.empty()) {
            eng::Vec2 p = anywhere();
            label = pointText(p);
            return p;
        }
        // A picture shown by several nodes is in the list once for each, so it is picked more
        // often.
        const auto& target = targets[random_.below(static_cast<int>(targets.size()))];
        label = "@" + target.first;
        return target.second;
    }

    // Sends one event and says what it was.
    std::string sendOne() {
        std::string a, b;
        std::string what;
        const EventKind kind = pickKind();
        switch (kind) {
            case EventKind::TapAnywhere: {
                eng::Vec2 p = anywhere();
                what = "tap " + pointText(p);
                // Logged before it is played, here and in the other cases, so the trace shows the
                // event ahead of its effects.
                log(what);
                tap(s_, p);
                break;
            }
            case EventKind::TapPicture: {
                eng::Vec2 p = onPicture(a);
                what = "tap " + a;
                log(what);
                tap(s_, p);
                break;
            }
            case EventKind::DragAnywhere:
            case EventKind::DragPicture: {
                bool fromPicture = kind == EventKind::DragPicture;
                // The extra draw is made only for drags that start on a picture; about half of
                // those also end on one.
                bool toPicture = fromPicture && random_.below(2) == 0;
                eng::Vec2 from = fromPicture ? onPicture(a) : anywhere();
                if (!fromPicture) a = pointText(from);
                // Both ends are chosen before the finger goes down, so a target that moves during
                // the drag is not followed.
                eng::Vec2 to = toPicture ? onPicture(b) : anywhere();
                if (!toPicture) b = pointText(to);
                // From 6 to 60 frames, a tenth of a second to one second at 60 frames a second.
                int frames = 6 + random_.below(55);
                what = "drag " + a + " " + b + " in " + std::to_string(frames) + " frames";
                log(what);
                drag(s_, from, to, nullptr, frames);
                break;
            }
            case EventKind::KeyBack:
                what = "key back";
                log(what);
                s_.keyBack();
                s_.advance();
                break;
            case EventKind::BackgroundForeground:
                what = "background, foreground";
                log(what);
                s_.background();
                s_.advance(random_.below(30));
                s_.foreground();
                s_.advance();
                break;
            case EventKind::Wait: {
                int frames = 1 + random_.below(120);
                what = "wait " + std::to_string(frames) + " frames";
                log(what);
                s_.advance(frames);
                break;
            }
        }
        return what;
    }

    void log(const std::string& what) { eng::log("monkey", what); }

    // Counted afresh at each use, because more asset errors may come in during the run.
    int toleratedErrors() const { return tolerateAssetErrors_ ? s_.assetErrorCount() : 0; }

    std::string check(int errorsBefore) {
        eng::Director* d = eng::Director::getInstance();
        if (!s_.scene()) return "no scene is running";
        if (!d->isAnimating()) return "the frame loop is stopped";
        if (s_.trace().errorCount() - toleratedErrors() > errorsBefore)
            return "error event: " + s_.trace().lastError();
        int scenes = s_.aliveSceneCount();
        // The two limits differ at the edge: exactly kMonkeyMaxAliveScenes scenes pass, while
        // exactly kMonkeyMaxNodes nodes fail.
        if (scenes > kMonkeyMaxAliveScenes)
            return std::to_string(scenes) + " scenes alive (at most " + std::to_string(kMonkeyMaxAliveScenes) + ")";
        int nodes = s_.nodeCount();
        if (nodes >= kMonkeyMaxNodes)
            return std::to_string(nodes) + " nodes in the running scene (limit " + std::to_string(kMonkeyMaxNodes) + ")";
        return "";
    }

    Session& s_;
    MonkeyRandom random_;
    uint32_t seed_;
    bool tolerateAssetErrors_;
};

}  // namespace

std::string runMonkey(Session& session, int events, bool tolerateAssetErrors) {
    // Each call builds a new Monkey, so its draws start over from the session's seed.
    return Monkey(session, tolerateAssetErrors).run(events);
}

}  // namespace sim
