// Compositions: sequence, spawn, repeat and repeat-forever. Each hands the rest
// of a frame to what comes next, so instant children and call-backs run exactly
// once even when one frame spans several children. A composition whose target
// was cleared by stop() (a call-back stopped the node's actions) steps no
// further child.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/action.h"

namespace eng {

namespace {

std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return actions;
}

// Shared by the compositions: step() on the exact clock, and update(t) as a
// forward-only seek to t * duration (for easing wrappers).
//
// The outermost composition of a chain plans a quiet horizon after each step
// of its own: the time until the first running leaf could end. Until then no
// composition in the chain has anything to decide (each only reacts to a child
// ending), so a frame within it steps the running leaves directly, in the
// order the chain would (the manager's loop does so itself, through QuietRun).
// A composition inside another never plans: the outer one may pass over it,
// so it could not count its own horizon down.
class Composite : public Action {
public:
    Composite() { quietRun_ = &quiet_; }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        quiet_.clock = 0;
        done_ = false;
        quiet_.left = QuietRun::kNoHorizon;
    }
    void step(float dt) override { advance(timing::frameStep(dt)); }
    double advance(double dt) final {
        if (nested_) return advanceChildren(dt);  // its outer composition plans
        if (quiet_.advance(dt, target_)) return 0;
        return advanceAndPlan(dt);
    }
    void update(float t) override {
        double duration = exactDuration();
        if (!std::isfinite(duration)) return;
        double to = t >= 1 ? duration : static_cast<double>(t) * duration;
        if (to > quiet_.clock || (t >= 1 && !done_)) advance(std::max(0.0, to - quiet_.clock));
    }
    void stop() override {
        quiet_.left = QuietRun::kNoHorizon;
        Action::stop();
    }
    float getDuration() const override { return static_cast<float>(exactDuration()); }
    // Adds the running children's plans; a child not started yet (or none
    // running) makes the horizon 0.
    void planQuiet(QuietPlan& plan) override = 0;
    // Only the outermost composition plans, so the manager never sees this one.
    void nestInComposition() override {
        nested_ = true;
        quietRun_ = nullptr;
    }

protected:
    // Each kind's own step: its running children, and what follows when one ends.
    virtual double advanceChildren(double dt) = 0;
    static void nest(Action* child) {
        if (child) child->nestInComposition();
    }
    // Time advanced since the start. Only the outermost composition's is
    // read (easing wrappers and update(t) seeks hold the outermost), so
    // quiet frames add to it alone.
    void addToClock(double dt) { quiet_.clock += dt; }

private:
    [[gnu::noinline]] double advanceAndPlan(double dt) {
        double left = advanceChildren(dt);
        quiet_.left = QuietRun::kNoHorizon;
        if (done_ || !target_) return left;
        QuietPlan& plan = quiet_.plan;
        plan.count = 0;
        plan.horizon = std::numeric_limits<double>::infinity();
        planQuiet(plan);
        if (plan.horizon > 0) quiet_.left = plan.horizon;
        return left;
    }

    QuietRun quiet_;
    bool nested_ = false;
};

// A composition of several children (sequence, spawn): stopping it stops them all.
class Group : public Composite {
public:
    explicit Group(std::vector<ActionPtr> actions) : children_(withoutNulls(std::move(actions))) {
        for (auto& c : children_) nest(c.get());
    }
    void stop() override {
        for (auto& c : children_) c->stop();
        Composite::stop();
    }
    double exactDuration() const override { return duration_; }

protected:
    std::vector<ActionPtr> children_;
    double duration_ = 0;
};

class Sequence final : public Group {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : Group(std::move(actions)) {
        for (const auto& c : children_) duration_ += c->exactDuration();
    }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        current_ = 0;
        currentStarted_ = false;
    }

    double advanceChildren(double dt) override {
        if (done_ || !target_) return dt;
        addToClock(dt);
        // Most frames step the running child and nothing else.
        if (currentStarted_) {
            Action* child = children_[current_].get();
            double left = child->advance(dt);
            if (!target_ || !child->isDone()) return 0;
            return nextChildren(child, left);
        }
        return runChildren(dt);
    }

    void planQuiet(QuietPlan& plan) override {
        if (currentStarted_)
            children_[current_]->planQuiet(plan);
        else
            plan.horizon = 0;
    }

private:
    [[gnu::noinline]] double nextChildren(Action* finished, double left) {
        finished->stop();
        ++current_;
        currentStarted_ = false;
        return runChildren(left);
    }

    [[gnu::noinline]] double runChildren(double left) {
        while (current_ < children_.size()) {
            Action* child = children_[current_].get();
            if (!currentStarted_) {
                currentStarted_ = true;
                child->startWithTarget(target_);
            }
            left = child->advance(left);
            if (!target_ || !child->isDone()) return 0;
            child->stop();
            ++current_;
            currentStarted_ = false;
        }
        done_ = true;
        return left;
    }

    size_t current_ = 0;
    bool currentStarted_ = false;
};

class Spawn final : public Group {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : Group(std::move(actions)) {
        for (const auto& c : children_) duration_ = std::max(duration_, c->exactDuration());
    }

    // Every child starts with the spawn (start values read together).
    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        for (auto& c : children_) c->startWithTarget(target);
    }

    double advanceChildren(double dt) override {
        if (done_ || !target_) return dt;
        addToClock(dt);
        bool allDone = true;
        double left = dt;  // the rest after the child that ends last
        for (auto& c : children_) {
            if (c->isDone()) continue;
            double rest = c->advance(dt);
            if (!target_) return 0;
            if (c->isDone()) {
                left = std::min(left, rest);
                c->stop();
            } else {
                allDone = false;
            }
        }
        if (!allDone) return 0;
        done_ = true;
        return left;
    }

    void planQuiet(QuietPlan& plan) override {
        for (auto& c : children_)
            if (!c->isDone()) c->planQuiet(plan);
    }
};

class Repeat final : public Composite {
public:
    Repeat(ActionPtr inner, unsigned times) : inner_(std::move(inner)), times_(inner_ ? times : 0) {
        nest(inner_.get());
    }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        round_ = 0;
        innerStarted_ = false;
    }

    double advanceChildren(double dt) override {
        if (done_ || !target_) return dt;
        addToClock(dt);
        double left = dt;
        while (round_ < times_) {
            if (!innerStarted_) {
                innerStarted_ = true;
                inner_->startWithTarget(target_);  // each round reads its start again
            }
            left = inner_->advance(left);
            if (!target_ || !inner_->isDone()) return 0;
            innerStarted_ = false;
            ++round_;
        }
        if (inner_) inner_->stop();
        done_ = true;
        return left;
    }

    void stop() override {
        if (inner_) inner_->stop();
        Composite::stop();
    }
    double exactDuration() const override {
        return inner_ ? inner_->exactDuration() * times_ : 0;
    }
    void planQuiet(QuietPlan& plan) override {
        if (innerStarted_)
            inner_->planQuiet(plan);
        else
            plan.horizon = 0;
    }

private:
    ActionPtr inner_;
    unsigned times_;
    unsigned round_ = 0;
    bool innerStarted_ = false;
};

class RepeatForever final : public Composite {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) { nest(inner_.get()); }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        innerStarted_ = false;
    }

    double advanceChildren(double dt) override {
        if (!target_ || !inner_) return 0;
        addToClock(dt);
        // Most frames step the running round and nothing else.
        if (innerStarted_) {
            double left = inner_->advance(dt);
            if (!target_ || !inner_->isDone()) return 0;
            innerStarted_ = false;
            if (roundTookNoTime(dt, left)) return 0;
            return runRounds(left);
        }
        return runRounds(dt);
    }

    void update(float) override {}
    void stop() override {
        if (inner_) inner_->stop();
        Composite::stop();
    }
    double exactDuration() const override { return std::numeric_limits<double>::infinity(); }
    void planQuiet(QuietPlan& plan) override {
        if (innerStarted_)
            inner_->planQuiet(plan);
        else
            plan.horizon = 0;
    }

private:
    // A round that took no time would loop forever within one frame.
    bool roundTookNoTime(double before, double left) const {
        return inner_->exactDuration() <= timing::kTimeTolerance || left >= before;
    }

    [[gnu::noinline]] double runRounds(double left) {
        for (;;) {
            if (!innerStarted_) {
                innerStarted_ = true;
                inner_->startWithTarget(target_);
            }
            double before = left;
            left = inner_->advance(left);
            if (!target_ || !inner_->isDone()) return 0;
            innerStarted_ = false;
            if (roundTookNoTime(before, left)) return 0;
        }
    }

    ActionPtr inner_;
    bool innerStarted_ = false;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}
ActionPtr spawn(std::vector<ActionPtr> actions) { return std::make_unique<Spawn>(std::move(actions)); }
ActionPtr repeat(ActionPtr action, unsigned times) {
    return std::make_unique<Repeat>(std::move(action), times);
}
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<RepeatForever>(std::move(action)); }

}  // namespace eng
