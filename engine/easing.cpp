// Easing curves and the wrapper that drives an action through one. Curves map
// 0 to 0 and 1 to 1 exactly; in between some overshoot (back, elastic).
#include <cmath>
#include <utility>

#include "engine/action.h"

namespace eng {

namespace ease {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;           // about 10 % overshoot
// Each half of backInOut is scaled by 0.5, which would halve the overshoot too. With this larger
// factor the unscaled cubic dips to about -0.2, so the halved curve still passes its ends by about
// 0.1.
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas share the steepness 7.5625 = 2.75². Each later one is centred on the t
// subtracted, where it bottoms out at the constant added, and they meet at height 1, so the curve
// has no jumps. For t = 0.5 the second applies: t becomes about -0.04545, giving 0.015625 + 0.75 =
// 0.765625.
double bounceOutD(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// Pins the ends that the formulas miss: at t = 0 expoIn's would give 2^-10, about 0.001. Any other
// t, even outside 0 to 1, takes the computed value.
float ends(float t, double value) {
    if (t == 0 || t == 1) return t;
    return static_cast<float>(value);
}
}  // namespace

float sineIn(float t) { return ends(t, 1 - std::cos(t * kPi / 2)); }
float sineOut(float t) { return ends(t, std::sin(t * kPi / 2)); }
float sineInOut(float t) { return ends(t, -0.5 * (std::cos(kPi * t) - 1)); }

// Negative until x reaches kBack / (kBack + 1), about 0.63: at t = 0.5 the result is 0.25 *
// (1.35079 - 1.70158), about -0.088.
float backIn(float t) {
    double x = t;
    return ends(t, x * x * ((kBack + 1) * x - kBack));
}
// The mirror of backIn, 1 - backIn(1 - t), so it rises above 1 before settling: about 1.088 at t =
// 0.5.
float backOut(float t) {
    double x = t - 1.0;
    return ends(t, x * x * ((kBack + 1) * x + kBack) + 1);
}
float backInOut(float t) {
    double x = t * 2.0;
    if (x < 1) return ends(t, 0.5 * (x * x * ((kBackInOut + 1) * x - kBackInOut)));
    x -= 2;
    return ends(t, 0.5 * (x * x * ((kBackInOut + 1) * x + kBackInOut) + 2));
}

// The power of two grows the swing from nearly 0 to 1. Shifting the sine by a quarter period makes
// it -1 at x = 0, so the curve arrives at 1 on a crest whatever the period. A period of zero or
// less selects 0.3.
float elasticIn(float t, float period) {
    double p = period > 0 ? period : 0.3;
    double x = t - 1.0;
    return ends(t, -std::pow(2.0, 10 * x) * std::sin((x - p / 4) * 2 * kPi / p));
}
float elasticOut(float t, float period) {
    double p = period > 0 ? period : 0.3;
    double x = t;
    return ends(t, std::pow(2.0, -10 * x) * std::sin((x - p / 4) * 2 * kPi / p) + 1);
}
// x runs from -1 to 1. At x = 0 the wave is -1, so both branches give 0.5 and join without a jump.
float elasticInOut(float t, float period) {
    double p = period > 0 ? period : 0.3 * 1.5;
    double x = t * 2.0 - 1;
    double wave = std::sin((x - p / 4) * 2 * kPi / p);
    if (x < 0) return ends(t, -0.5 * std::pow(2.0, 10 * x) * wave);
    return ends(t, std::pow(2.0, -10 * x) * wave * 0.5 + 1);
}

float bounceOut(float t) { return ends(t, bounceOutD(t)); }
float bounceIn(float t) { return ends(t, 1 - bounceOutD(1.0 - t)); }
// The first half is a bounceIn squeezed into 0 to 0.5, the second a bounceOut squeezed into 0.5 to
// 1.
float bounceInOut(float t) {
    double x = t * 2.0;
    if (x < 1) return ends(t, 0.5 * (1 - bounceOutD(1 - x)));
    return ends(t, 0.5 * bounceOutD(x - 1) + 0.5);
}

float expoIn(float t) { return ends(t, std::pow(2.0, 10 * (t - 1.0))); }
float expoOut(float t) { return ends(t, 1 - std::pow(2.0, -10.0 * t)); }
float expoInOut(float t) {
    double x = t * 2.0;
    if (x < 1) return ends(t, 0.5 * std::pow(2.0, 10 * (x - 1)));
    return ends(t, 0.5 * (2 - std::pow(2.0, -10 * (x - 1))));
}

}  // namespace ease

namespace {

using Curve = float (*)(float t, float param);

// Lasts as long as the inner action and drives it through update(curve(t)).
class Ease final : public Action {
public:
    // The duration is read from inner_, not from the moved-from parameter, so inner_ must stay
    // declared before duration_. A null inner action gives a duration of 0.
    Ease(ActionPtr inner, Curve curve, float param)
        : inner_(std::move(inner)), curve_(curve), param_(param),
          duration_(inner_ ? inner_->exactDuration() : 0) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        if (inner_) inner_->startWithTarget(target);
        elapsed_ = 0;
        done_ = false;
    }
    void step(float dt) override { advance(timing::frameStep(dt)); }
    // Returns the part of dt left unused: 0 while running, and all of it when done or without a
    // target. With duration 1 and 0.9 elapsed, a dt of 0.25 ends the ease and returns 0.15. Ending
    // within the tolerance can make the result slightly negative.
    double advance(double dt) override {
        if (done_ || !target_) return dt;
        elapsed_ += dt;
        // Tested before the division below, so a zero duration ends here instead of dividing by
        // zero.
        if (elapsed_ >= duration_ - timing::kTimeTolerance) {
            done_ = true;
            // Bypasses the curve, so the inner action finishes on exactly 1 however far the step
            // overshot.
            if (inner_) inner_->update(1);
            return elapsed_ - duration_;
        }
        update(static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    // Within the safe time left the ease neither ends nor has lost its target.
    void advanceWithin(double dt) override {
        // There is no end test here: dt must stay within safeTimeLeft(), or the curve would be fed
        // a t past 1 and done_ would remain false.
        elapsed_ += dt;
        update(static_cast<float>(elapsed_ / duration_));
    }
    // Keeps no state of its own, so an ease can wrap another ease. The inner action must accept
    // values outside 0 to 1, which the back and elastic curves produce.
    void update(float t) override {
        if (inner_) inner_->update(curve_(t, param_));
    }
    void stop() override {
        if (inner_) inner_->stop();
        Action::stop();
    }
    float getDuration() const override { return static_cast<float>(duration_); }
    double exactDuration() const override { return duration_; }
    // As an interval action's: the inner action ends within the ease's own steps.
    double safeTimeLeft() const override {
        return done_ ? 0 : timing::surelyLeft(duration_, elapsed_);
    }

private:
    ActionPtr inner_;
    Curve curve_;
    // The rate for the power curves and the period for the elastic ones; the other curves ignore
    // it.
    float param_;
    // Taken once at construction, so a later change of the inner action's length would not be
    // noticed.
    double duration_;
    double elapsed_ = 0;
};

// With rate 2, t = 0.5 gives 0.25 here and about 0.707 from powOut, which is the inverse function
// rather than the mirrored curve.
float powIn(float t, float rate) { return std::pow(t, rate); }
float powOut(float t, float rate) { return std::pow(t, 1 / rate); }
// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875: the second half is the first turned
// about the midpoint.
float powInOut(float t, float rate) {
    float x = t * 2;
    if (x < 1) return 0.5f * std::pow(x, rate);
    return 1 - 0.5f * std::pow(2 - x, rate);
}

// Curve is a plain function pointer, so the lambdas passed here must capture nothing; their
// unnamed second argument adapts one-argument curves. The elastic curves already have the right
// signature.
ActionPtr wrap(ActionPtr a, Curve c, float param = 0) {
    return std::make_unique<Ease>(std::move(a), c, param);
}

}  // namespace

ActionPtr easeIn(ActionPtr a, float rate) { return wrap(std::move(a), powIn, rate); }
ActionPtr easeOut(ActionPtr a, float rate) { return wrap(std::move(a), powOut, rate); }
ActionPtr easeInOut(ActionPtr a, float rate) { return wrap(std::move(a), powInOut, rate); }
ActionPtr easeSineIn(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::sineIn(t); });
}
ActionPtr easeSineOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::sineOut(t); });
}
ActionPtr easeSineInOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::sineInOut(t); });
}
ActionPtr easeBackIn(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::backIn(t); });
}
ActionPtr easeBackOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::backOut(t); });
}
ActionPtr easeBackInOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::backInOut(t); });
}
ActionPtr easeElasticIn(ActionPtr a, float period) {
    return wrap(std::move(a), ease::elasticIn, period);
}
ActionPtr easeElasticOut(ActionPtr a, float period) {
    return wrap(std::move(a), ease::elasticOut, period);
}
ActionPtr easeElasticInOut(ActionPtr a, float period) {
    return wrap(std::move(a), ease::elasticInOut, period);
}
ActionPtr easeBounceIn(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::bounceIn(t); });
}
ActionPtr easeBounceOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::bounceOut(t); });
}
ActionPtr easeBounceInOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::bounceInOut(t); });
}
ActionPtr easeExponentialIn(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::expoIn(t); });
}
ActionPtr easeExponentialOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::expoOut(t); });
}
ActionPtr easeExponentialInOut(ActionPtr a) {
    return wrap(std::move(a), [](float t, float) { return ease::expoInOut(t); });
}

}  // namespace eng
