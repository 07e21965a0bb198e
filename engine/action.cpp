// The exact clock, the two action bases and the instant actions.
#include "engine/action.h"

#include <cmath>
#include <utility>

#include "engine/decimal.h"
#include "engine/node.h"

namespace eng {

namespace timing {

// What the caller wrote: 0.1f becomes 0.1, so six 1/60 s frames reach it exactly.
double exactSeconds(float seconds) { return asWritten(seconds); }

double frameStep(float dt) {
    if (!(dt > 0)) return 0;  // time never runs backwards (or NaN)
    constexpr double kFramesPerSecond = 60;
    if (dt == 1.0f / 60.0f) return 1 / kFramesPerSecond;  // nearly every frame: skip the rounding
    double frames = std::round(static_cast<double>(dt) * kFramesPerSecond);
    if (frames >= 1 && std::fabs(static_cast<double>(dt) * kFramesPerSecond - frames) < 1e-4)
        return frames / kFramesPerSecond;
    return exactSeconds(dt);
}

}  // namespace timing

double Action::exactDuration() const { return timing::exactSeconds(getDuration()); }

double Action::advance(double dt) {
    step(static_cast<float>(dt));
    return 0;
}

// Out of line, so that the quiet loops make a plain virtual call to it.
void Action::advanceWithin(double dt) { advance(dt); }

// --- bases -------------------------------------------------------------------------

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float dt) { advance(timing::frameStep(dt)); }

double InstantAction::advance(double dt) {
    if (!done_) {
        done_ = true;  // before acting: a call-back may look at or stop us
        update(1);
    }
    return dt;
}

IntervalAction::IntervalAction(float duration)
    : duration_(duration > 0 ? timing::exactSeconds(duration) : 0) {}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
    perSecond_ = duration_ > 0 ? 1 / duration_ : 0;  // subclasses may set duration_ late
}

void IntervalAction::step(float dt) { advance(timing::frameStep(dt)); }

double IntervalAction::advance(double dt) {
    return advanceClock(dt, [this](float t) { update(t); });
}

double IntervalAction::exactProgress(float t) const {
    if (t >= 1) return 1;
    double exact = elapsed_ > 0 ? elapsed_ * perSecond_ : 0;
    return static_cast<float>(exact) == t ? exact : t;
}

// --- instant actions ------------------------------------------------------------------

namespace {

class Show : public InstantAction {
public:
    void update(float) override {
        if (target_) target_->setVisible(true);
    }
};

class Hide : public InstantAction {
public:
    void update(float) override {
        if (target_) target_->setVisible(false);
    }
};

class Place : public InstantAction {
public:
    explicit Place(Vec2 p) : point_(p) {}
    void update(float) override {
        if (target_) target_->setPosition(point_);
    }

private:
    Vec2 point_;
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    // The manager defers freeing a stopped action, so fn_ outlives its own call
    // even when it stops this node's actions.
    void update(float) override {
        if (target_ && fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class RemoveSelf : public InstantAction {
public:
    void update(float) override {
        if (target_) target_->removeFromParent();
    }
};

}  // namespace

ActionPtr show() { return std::make_unique<Show>(); }
ActionPtr hide() { return std::make_unique<Hide>(); }
ActionPtr place(Vec2 p) { return std::make_unique<Place>(p); }
ActionPtr callFunc(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
ActionPtr removeSelf() { return std::make_unique<RemoveSelf>(); }

}  // namespace eng
