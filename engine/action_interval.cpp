// Interval actions on a node's properties: moves and jumps by delta, scale,
// rotation, opacity, colour, frame animations and progress fills.
#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace eng {

namespace {

// Exact at t = 1 so that a finished action leaves exactly its end value.
float lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }

// A byte's way from one value to another, its ends held as floats so a frame
// converts nothing: rounded to the nearest byte (halves up), clamped for
// overshooting easings, and exact at t = 1 like lerp.
class ByteRamp {
public:
    ByteRamp() = default;
    ByteRamp(uint8_t from, uint8_t to)
        : from_(static_cast<float>(from)), to_(static_cast<float>(to)), span_(to_ - from_) {}
    uint8_t at(float t) const {
        float v = std::clamp(t == 1 ? to_ : from_ + span_ * t, 0.0f, 255.0f);
        return static_cast<uint8_t>(v + 0.5f);
    }

private:
    float from_ = 0, to_ = 0, span_ = 0;
};

uint8_t clampByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Each kind steps through its own update, without a virtual call.
template <class Kind>
class IntervalKind : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    double advance(double dt) override {
        return advanceClock(dt, [this](float t) { self()->Kind::update(t); });
    }
    void advanceWithin(double dt) override {
        advanceClockWithin(dt, [this](float t) { self()->Kind::update(t); });
    }

private:
    Kind* self() { return static_cast<Kind*>(this); }
};

// Only the clock: a wait in every drop's loop calls no update.
class Delay final : public IntervalKind<Delay> {
public:
    using IntervalKind::IntervalKind;
    void update(float) override {}
};

// Moves and jumps. Each update adds the change of its offset since the last
// update to wherever the node is now, so actions driving the position add up.
// While nothing else moves the node the position is written whole, which keeps
// rounding from creeping in and ends exactly on a moveTo's target.
class MoveJump final : public IntervalKind<MoveJump> {
public:
    MoveJump(float d, Vec2 v, bool toPoint, float height, int jumps)
        : IntervalKind(d), vector_(v), toPoint_(toPoint), height_(height), jumps_(jumps) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        start_ = target->getPosition();
        delta_ = toPoint_ ? vector_ - start_ : vector_;
        end_ = toPoint_ ? vector_ : start_ + delta_;
        offset_ = Vec2();
        written_ = start_;
    }

    void update(float t) override {
        if (!target_) return;
        Vec2 offset = offsetAt(t);
        Vec2 pos = target_->getPosition();
        if (pos == written_)
            pos = (t == 1) ? end_ : start_ + offset;
        else
            pos += offset - offset_;
        offset_ = offset;
        written_ = pos;
        target_->setPosition(pos);
    }

private:
    Vec2 offsetAt(float t) const {
        Vec2 o = delta_ * t;
        if (height_ != 0 && jumps_ > 0) {
            float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
            o.y += height_ * 4 * frac * (1 - frac);
        }
        return o;
    }

    Vec2 vector_;
    bool toPoint_;
    float height_;
    int jumps_;
    Vec2 start_, delta_, end_, offset_, written_;
};

class Scale final : public IntervalKind<Scale> {
public:
    Scale(float d, float sx, float sy, bool relative)
        : IntervalKind(d), sx_(sx), sy_(sy), relative_(relative) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        fromX_ = target->getScaleX();
        fromY_ = target->getScaleY();
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }

    void update(float t) override {
        if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
    }

private:
    float sx_, sy_;
    bool relative_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

class Rotate final : public IntervalKind<Rotate> {
public:
    Rotate(float d, float deg, bool relative) : IntervalKind(d), deg_(deg), relative_(relative) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        from_ = target->getRotation();
        to_ = relative_ ? from_ + deg_ : deg_;
    }

    void update(float t) override {
        if (target_) target_->setRotation(lerp(from_, to_, t));
    }

private:
    float deg_;
    bool relative_;
    float from_ = 0, to_ = 0;
};

class FadeTo final : public IntervalKind<FadeTo> {
public:
    FadeTo(float d, uint8_t to) : IntervalKind(d), to_(to) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        ramp_ = ByteRamp(target->getOpacity(), to_);
    }

    void update(float t) override {
        if (target_) target_->setOpacity(ramp_.at(t));
    }

private:
    uint8_t to_;
    ByteRamp ramp_;
};

class Tint final : public IntervalKind<Tint> {
public:
    // relative: (r, g, b) are changes added to the start colour.
    Tint(float d, int r, int g, int b, bool relative)
        : IntervalKind(d), r_(r), g_(g), b_(b), relative_(relative) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        const Color3B from = target->getColor();
        Color3B to;
        if (relative_)
            to = {clampByte(from.r + r_), clampByte(from.g + g_), clampByte(from.b + b_)};
        else
            to = {clampByte(r_), clampByte(g_), clampByte(b_)};
        red_ = ByteRamp(from.r, to.r);
        green_ = ByteRamp(from.g, to.g);
        blue_ = ByteRamp(from.b, to.b);
    }

    void update(float t) override {
        if (!target_) return;
        target_->setColor({red_.at(t), green_.at(t), blue_.at(t)});
    }

private:
    int r_, g_, b_;
    bool relative_;
    ByteRamp red_, green_, blue_;
};

// Shows frame min(N-1, floor(t_in_round * N)) of each round; touches the
// texture only when the frame changes. Does nothing unless the target is a Sprite.
class Animate final : public IntervalKind<Animate> {
public:
    explicit Animate(const Animation& a) : IntervalKind(0), animation_(a) {
        rounds_ = std::max(1u, a.loops);
        if (a.delayPerFrame > 0)
            duration_ = timing::exactSeconds(a.delayPerFrame) * static_cast<double>(a.frames.size()) *
                        rounds_;
    }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        shown_ = -1;
    }

    void update(float progress) override {
        if (!target_ || !sprite_ || animation_.frames.empty()) return;
        const double t = exactProgress(progress);
        const size_t n = animation_.frames.size();
        size_t index = n - 1;
        if (t < 1) {
            // Frame count since the start; the small margin lets a frame that
            // ends exactly on a tick give way in that tick. Never below 0, so
            // the conversion rounds down like floor, without a call.
            double frames = std::max(0.0, t) * static_cast<double>(n * rounds_) + 1e-6;
            index = static_cast<size_t>(frames) % n;
        }
        if (static_cast<long>(index) == shown_) return;
        shown_ = static_cast<long>(index);
        sprite_->setTexture(animation_.frames[index]);
    }

private:
    Animation animation_;
    unsigned rounds_ = 1;
    Sprite* sprite_ = nullptr;
    long shown_ = -1;
};

class Progress final : public IntervalKind<Progress> {
public:
    // fromStart: read the start percentage from the meter when starting.
    Progress(float d, float from, float to, bool fromStart)
        : IntervalKind(d), from_(from), to_(to), fromStart_(fromStart) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        bar_ = dynamic_cast<ProgressBar*>(target);
        if (bar_ && fromStart_) from_ = bar_->getPercentage();
    }

    void update(float t) override {
        if (target_ && bar_) bar_->setPercentage(lerp(from_, to_, t));
    }

private:
    float from_, to_;
    bool fromStart_;
    ProgressBar* bar_ = nullptr;
};

}  // namespace

ActionPtr delay(float seconds) { return std::make_unique<Delay>(seconds); }
ActionPtr moveTo(float d, Vec2 p) { return std::make_unique<MoveJump>(d, p, true, 0.0f, 0); }
ActionPtr moveBy(float d, Vec2 delta) { return std::make_unique<MoveJump>(d, delta, false, 0.0f, 0); }
ActionPtr jumpTo(float d, Vec2 p, float height, int jumps) {
    return std::make_unique<MoveJump>(d, p, true, height, jumps);
}
ActionPtr jumpBy(float d, Vec2 delta, float height, int jumps) {
    return std::make_unique<MoveJump>(d, delta, false, height, jumps);
}
ActionPtr scaleTo(float d, float s) { return std::make_unique<Scale>(d, s, s, false); }
ActionPtr scaleTo(float d, float sx, float sy) { return std::make_unique<Scale>(d, sx, sy, false); }
ActionPtr scaleBy(float d, float s) { return std::make_unique<Scale>(d, s, s, true); }
ActionPtr scaleBy(float d, float sx, float sy) { return std::make_unique<Scale>(d, sx, sy, true); }
ActionPtr rotateTo(float d, float deg) { return std::make_unique<Rotate>(d, deg, false); }
ActionPtr rotateBy(float d, float deg) { return std::make_unique<Rotate>(d, deg, true); }
ActionPtr fadeIn(float d) { return std::make_unique<FadeTo>(d, 255); }
ActionPtr fadeOut(float d) { return std::make_unique<FadeTo>(d, 0); }
ActionPtr fadeTo(float d, uint8_t opacity) { return std::make_unique<FadeTo>(d, opacity); }
ActionPtr tintTo(float d, Color3B c) { return std::make_unique<Tint>(d, c.r, c.g, c.b, false); }
ActionPtr tintBy(float d, int dr, int dg, int db) {
    return std::make_unique<Tint>(d, dr, dg, db, true);
}
ActionPtr animate(const Animation& animation) { return std::make_unique<Animate>(animation); }
ActionPtr progressTo(float d, float percent) {
    return std::make_unique<Progress>(d, 0.0f, percent, true);
}
ActionPtr progressFromTo(float d, float fromPercent, float toPercent) {
    return std::make_unique<Progress>(d, fromPercent, toPercent, false);
}

}  // namespace eng
