// Timed actions on nodes. Build them with the factory functions and chain them:
//   node->runAction(sequence(delay(1), moveTo(0.5f, p), callFunc([this] { ... })));
// Rules the game relies on:
// - An action started now takes its first step in the next frame (dt = 1/60);
//   instant actions at the head of a sequence run in that step.
// - A call-back inside a spawn runs when the spawn starts; one after a spawn
//   when it ends. A sequence runs each call-back exactly once.
// - Move and jump work by deltas, so a jump in place beside a move hops along;
//   several actions driving one property update in the order they were started.
//   Relative targets (move by, rotate by, scale by) are fixed when made.
// - Actions run on hidden and scale-0 nodes. Stopping a node's actions cancels
//   their pending call-backs. A call-back may stop its own node's actions and
//   start new ones safely.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace eng {

class Node;
struct QuietRun;
struct QuietPlan;

class Action {
public:
    virtual ~Action() = default;
    // Called when the action begins on target (start values are read here).
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds (interval actions accumulate and call update()).
    virtual void step(float dt) = 0;
    // t in 0..1 (eased for easing wrappers).
    virtual void update(float t) = 0;
    // Read after every step of every action: a plain field, not a call.
    bool isDone() const { return done_; }
    // Clears the target (compositions pass it on to their children). The
    // manager stops an action as soon as it is removed, even mid-step; a
    // composition whose target is gone steps no further child.
    virtual void stop() { target_ = nullptr; }
    virtual float getDuration() const { return 0; }
    // Duration on the exact clock (0.1f reads as 0.1), so frame sums meet it.
    virtual double exactDuration() const;
    // Advances dt seconds on the exact clock and returns the part of dt left
    // over once the action has finished (0 while it runs; may be a hair below
    // 0 when it ended within the clock tolerance). Compositions hand that rest
    // to the next child. The default forwards to step().
    virtual double advance(double dt);
    // Advances dt that surely ends nothing (a frame within a quiet horizon):
    // kinds that know their end skip the checks for it.
    virtual void advanceWithin(double dt);
    // How long the action surely runs on without finishing (0: not known), so
    // that a composition may step it directly while none of its leaves can end.
    virtual double safeTimeLeft() const { return 0; }
    // Adds what a composition steps in this action's place on such frames:
    // the action itself, or a composition's running leaves.
    virtual void planQuiet(QuietPlan& plan);
    // Called by a composition on each of its children when it is made.
    virtual void nestInComposition() {}
    // Steps a frame within an outermost composition's quiet horizon without a
    // virtual call (the manager's loop does most frames of a chain so); false
    // when the frame needs advance().
    bool advanceQuietly(double dt);
    Node* getTarget() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
    bool done_ = false;  // set by each kind of action when it has finished
    QuietRun* quietRun_ = nullptr;  // an outermost composition's own, else null
};
using ActionPtr = std::unique_ptr<Action>;

// What an outermost composition steps on frames within its quiet horizon (the
// time until the first running leaf could end): the leaves, in the order it
// would step them. Held in place, so planning never allocates; a chain
// running more leaves at once is stepped level by level.
struct QuietPlan {
    static constexpr int kMaxLeaves = 6;
    Action* leaves[kMaxLeaves];
    int count = 0;
    double horizon = 0;  // the least safe time left of the leaves

    void add(Action* leaf, double safeTime) {
        if (count == kMaxLeaves) {
            horizon = 0;
            return;
        }
        leaves[count++] = leaf;
        horizon = std::min(horizon, safeTime);
    }
};

inline void Action::planQuiet(QuietPlan& plan) { plan.add(this, safeTimeLeft()); }

// An outermost composition's quiet frames: its plan, the time left until the
// horizon and its clock (time since its start, counted by every frame). The
// horizon is only set while the composition runs on a target: starting and
// stopping it clear the horizon, so a stopped chain is never quiet.
struct QuietRun {
    // Below any step, also the hair below 0 that a child ending hands on.
    static constexpr double kNoHorizon = -std::numeric_limits<double>::infinity();

    QuietPlan plan;
    double left = kNoHorizon;
    double clock = 0;

    // Steps the plan's leaves when dt is within the horizon; false otherwise.
    // target is the composition's, cleared when a leaf stops the node's actions.
    bool advance(double dt, Node* const& target) {
        if (!(dt < left)) return false;
        left -= dt;
        clock += dt;
        for (int i = 0; i < plan.count; ++i) {
            plan.leaves[i]->advanceWithin(dt);
            if (!target) break;
        }
        return true;
    }
};

inline bool Action::advanceQuietly(double dt) { return quietRun_ && quietRun_->advance(dt, target_); }

// Exact clock shared by actions and timers: times are doubles, frame steps of
// 1/60 s add up exactly, and a time counts as reached within kTimeTolerance.
namespace timing {
constexpr double kTimeTolerance = 1e-6;
// The decimal value a float time was written as (0.1f -> 0.1).
double exactSeconds(float seconds);
// A frame step: whole multiples of 1/60 s exactly, anything else as written.
double frameStep(float dt);
// The time an action with this duration and elapsed time surely runs on
// before it ends: twice the tolerance short, so that no rounding of the clocks
// counting down to it lets a frame within it reach the end.
inline double surelyLeft(double duration, double elapsed) {
    return duration - elapsed - 2 * kTimeTolerance;
}
}  // namespace timing

// Base of actions that take no time: they act once, in their first step.
class InstantAction : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double advance(double dt) override;
};

// Base of actions that run for a duration and call update(elapsed / duration).
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double advance(double dt) override;
    float getDuration() const override { return static_cast<float>(duration_); }
    double exactDuration() const override { return duration_; }
    double safeTimeLeft() const override { return done_ ? 0 : timing::surelyLeft(duration_, elapsed_); }
    // The safe time left without a second virtual call (every re-plan asks).
    void planQuiet(QuietPlan& plan) override { plan.add(this, IntervalAction::safeTimeLeft()); }

protected:
    // The clock step of advance(), with the update given: a kind of action
    // passes its own update so a frame makes no virtual call for it.
    template <class Update>
    double advanceClock(double dt, Update&& update) {
        if (done_) return dt;
        elapsed_ += dt;
        if (elapsed_ >= duration_ - timing::kTimeTolerance) {
            done_ = true;
            update(1.0f);
            return elapsed_ - duration_;
        }
        update(elapsed_ > 0 ? static_cast<float>(elapsed_ * perSecond_) : 0.0f);
        return 0;
    }
    // The same step for a dt within the safe time left: nothing to check.
    template <class Update>
    void advanceClockWithin(double dt, Update&& update) {
        elapsed_ += dt;
        update(elapsed_ > 0 ? static_cast<float>(elapsed_ * perSecond_) : 0.0f);
    }

    // elapsed / duration in double precision when t is this action's own
    // progress (not an eased one): for actions that count frames by time.
    double exactProgress(float t) const;

    double duration_;
    double elapsed_ = 0;

private:
    double perSecond_ = 0;  // 1 / duration_: a multiply a frame instead of a divide
};

// Instant actions (duration 0).
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 p);
ActionPtr callFunc(std::function<void()> fn);
ActionPtr removeSelf();  // removes the target from its parent when reached

// Interval actions.
ActionPtr delay(float seconds);
ActionPtr moveTo(float d, Vec2 p);
ActionPtr moveBy(float d, Vec2 delta);
ActionPtr jumpTo(float d, Vec2 p, float height, int jumps);
ActionPtr jumpBy(float d, Vec2 delta, float height, int jumps);
ActionPtr scaleTo(float d, float s);
ActionPtr scaleTo(float d, float sx, float sy);
ActionPtr scaleBy(float d, float s);
ActionPtr scaleBy(float d, float sx, float sy);
// Turns linearly from the start angle to deg (no shortest-way wrapping).
ActionPtr rotateTo(float d, float deg);
ActionPtr rotateBy(float d, float deg);
ActionPtr fadeIn(float d);
ActionPtr fadeOut(float d);
ActionPtr fadeTo(float d, uint8_t opacity);
ActionPtr tintTo(float d, Color3B c);
ActionPtr tintBy(float d, int dr, int dg, int db);
// Frame animation of a Sprite target: keeps the last frame shown when it ends;
// restarts from the first frame each round when repeated; frames shorter than a
// tick are skipped by time. animation.loops rounds.
ActionPtr animate(const Animation& animation);
// Progress fill of a ProgressBar target.
ActionPtr progressTo(float d, float percent);
ActionPtr progressFromTo(float d, float fromPercent, float toPercent);

// Composition.
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
// Restarts the action each round (start values read again), carrying the
// rest of a frame into the next round.
ActionPtr repeat(ActionPtr action, unsigned times);
// Never done. An action taking no time runs one round a frame.
ActionPtr repeatForever(ActionPtr action);

template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr spawn(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return spawn(std::move(v));
}

// Easings wrap an interval action and last as long as it. A wrapped sequence,
// spawn or repeat only moves forward: where a curve turns back it holds.
ActionPtr easeIn(ActionPtr a, float rate);
ActionPtr easeOut(ActionPtr a, float rate);
ActionPtr easeInOut(ActionPtr a, float rate);
ActionPtr easeSineIn(ActionPtr a);
ActionPtr easeSineOut(ActionPtr a);
ActionPtr easeSineInOut(ActionPtr a);
ActionPtr easeBackIn(ActionPtr a);
ActionPtr easeBackOut(ActionPtr a);
ActionPtr easeBackInOut(ActionPtr a);
ActionPtr easeElasticIn(ActionPtr a, float period = 0.3f);
ActionPtr easeElasticOut(ActionPtr a, float period = 0.3f);
ActionPtr easeElasticInOut(ActionPtr a, float period = 0.3f);
ActionPtr easeBounceIn(ActionPtr a);
ActionPtr easeBounceOut(ActionPtr a);
ActionPtr easeBounceInOut(ActionPtr a);
ActionPtr easeExponentialIn(ActionPtr a);
ActionPtr easeExponentialOut(ActionPtr a);
ActionPtr easeExponentialInOut(ActionPtr a);

// Easing curves (t in 0..1), shared with tests and the benchmarks.
namespace ease {
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float expoIn(float t);
float expoOut(float t);
float expoInOut(float t);
}  // namespace ease

}  // namespace eng
