// Plays one step of a surgery as a child does, for the tests of where a drop,
// a rub or a tap counts: take the tool, carry it (the tip, or the carried
// part's centre, aimed at a point), rub there, and read whether the scene
// changed. What "changed" means is the scene's own snapshot of its state.
// Header only; no test framework in here.
#pragma once

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/node.h"
#include "tests/support/walkthrough_player.h"

namespace testsupport {

// Everything in the scene that a counted drop, rub or tap changes.
using Snapshot = std::vector<float>;
using SnapshotFn = std::function<Snapshot()>;

// Where a carry counted: the first moves after the pick-up, far from the
// target, on it. A sound step counts only on it.
struct CarryOutcome {
    bool atPickUp, farAway, onTarget;
    bool operator==(const CarryOutcome& o) const {
        return atPickUp == o.atPickUp && farAway == o.farAway && onTarget == o.onTarget;
    }
};
constexpr CarryOutcome kCountsOnlyOnTarget{false, false, true};

inline std::ostream& operator<<(std::ostream& os, const CarryOutcome& o) {
    const auto said = [](bool counted) { return counted ? "counted" : "did not count"; };
    return os << "the first moves after the pick-up " << said(o.atPickUp) << ", far from the target "
              << said(o.farAway) << ", on the target " << said(o.onTarget);
}

// A step played on a player whose touch points are the scene layer's.
class StepHand {
public:
    StepHand(WalkthroughPlayer& game, SnapshotFn snapshot) : game_(game), snapshot_(std::move(snapshot)) {}

    // Down on `at`, then a few small moves around it (the first moves after a
    // pick-up); true when any of them changed the scene.
    bool takeAt(eng::Vec2 at) {
        finger_ = at;
        game_.down(at);
        const Snapshot before = snapshot_();
        for (int i = 0; i < 4; ++i) moveTo(at + eng::Vec2(static_cast<float>(i % 2 ? 6 : -6), static_cast<float>(i)));
        return snapshot_() != before;
    }

    // Carries the tool so that `tip` (the node whose box the step tests)
    // arrives with its centre on `aim`, in short moves, then rubs small circles
    // there for up to `rubMoves` moves. True as soon as the scene changed.
    bool carryTo(eng::Node* tip, eng::Vec2 aim, int rubMoves) {
        const Snapshot before = snapshot_();
        const eng::Vec2 offset = tip->getBoundingBox().center() - finger_;
        const eng::Vec2 goal = aim - offset;
        const eng::Vec2 start = finger_;
        const int steps = 20;
        for (int i = 1; i <= steps; ++i) {
            moveTo(start + (goal - start) * (static_cast<float>(i) / steps));
            if (snapshot_() != before) return true;
        }
        for (int i = 0; i < rubMoves; ++i) {
            const float a = static_cast<float>(i) * 0.21f;
            moveTo(goal + eng::Vec2(12 * std::cos(a), 12 * std::sin(a)));
            if (snapshot_() != before) return true;
        }
        return false;
    }

    // The finger aimed so that its own point arrives on `at` (no tool offset).
    bool fingerTo(eng::Vec2 at, int rubMoves) {
        const Snapshot before = snapshot_();
        const eng::Vec2 start = finger_;
        for (int i = 1; i <= 20; ++i) {
            moveTo(start + (at - start) * (static_cast<float>(i) / 20));
            if (snapshot_() != before) return true;
        }
        for (int i = 0; i < rubMoves; ++i) {
            moveTo(at + eng::Vec2(static_cast<float>(i % 3), 0));
            if (snapshot_() != before) return true;
        }
        return false;
    }

    // Takes the tool at `take`, carries its tip to `miss` and rubs there, then
    // on to `target`.
    CarryOutcome missThenHit(eng::Vec2 take, eng::Node* tip, eng::Vec2 miss, eng::Vec2 target, int rubMoves) {
        CarryOutcome o{};
        o.atPickUp = takeAt(take);
        o.farAway = carryTo(tip, miss, rubMoves);
        o.onTarget = carryTo(tip, target, rubMoves);
        return o;
    }

    void lift() { game_.up(finger_); }

    // A tap at `at`; true when it changed the scene.
    bool tapAt(eng::Vec2 at) {
        const Snapshot before = snapshot_();
        game_.tap(at);
        game_.frames(1);
        return snapshot_() != before;
    }

private:
    void moveTo(eng::Vec2 p) {
        finger_ = p;
        game_.move(p);
    }

    WalkthroughPlayer& game_;
    SnapshotFn snapshot_;
    eng::Vec2 finger_;
};

// How far `p` lies outside `box` (0 inside): the larger of the two axis gaps.
inline float distanceOutside(const eng::Rect& box, eng::Vec2 p) {
    const float dx = std::fmax(0.f, std::fmax(box.minX() - p.x, p.x - box.maxX()));
    const float dy = std::fmax(0.f, std::fmax(box.minY() - p.y, p.y - box.maxY()));
    return std::fmax(dx, dy);
}

}  // namespace testsupport
