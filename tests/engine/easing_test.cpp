// Easing curves (exact ends, known values, in/out mirrors, overshoot) and the
// wrappers that drive actions through them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;

using CurveFn = std::function<float(float)>;

// The first half checks the easing curves as plain functions from time to progress, and the second
// half checks the actions that run through them. Each parameterised suite has a table of rows: the
// row's name becomes the test's name and its functions are called through GetParam(). Curves that
// take a period are wrapped in lambdas with the period fixed, so that all fit CurveFn. The wrapper
// tests step a real move action and compare the node's position with the same curve, so they build
// on the curve tests being right.
struct Curve {
    const char* name;
    CurveFn fn;
};

const Curve kCurves[] = {
    {"SineIn", ease::sineIn},
    {"SineOut", ease::sineOut},
    {"SineInOut", ease::sineInOut},
    {"BackIn", ease::backIn},
    {"BackOut", ease::backOut},
    {"BackInOut", ease::backInOut},
    {"ElasticIn", [](float t) { return ease::elasticIn(t, 0.3f); }},
    {"ElasticOut", [](float t) { return ease::elasticOut(t, 0.3f); }},
    {"ElasticInOut", [](float t) { return ease::elasticInOut(t, 0.3f); }},
    {"ElasticOutLongPeriod", [](float t) { return ease::elasticOut(t, 0.7f); }},
    {"BounceIn", ease::bounceIn},
    {"BounceOut", ease::bounceOut},
    {"BounceInOut", ease::bounceInOut},
    {"ExpoIn", ease::expoIn},
    {"ExpoOut", ease::expoOut},
    {"ExpoInOut", ease::expoInOut},
};

// GoogleTest finds this overload by the argument's type when it prints a parameter. Without it the
// output would be the raw bytes of the struct. The other PrintTo functions here do the same for
// their rows.
void PrintTo(const Curve& c, std::ostream* os) { *os << c.name; }

class EveryCurve : public ::testing::TestWithParam<Curve> {};

// Equality is exact because an action's final value is its target scaled by the curve's end: a
// curve ending at 0.99999 would leave a node just short of its place.
TEST_P(EveryCurve, EndsExactlyAtZeroAndOne) {
    EXPECT_EQ(GetParam().fn(0), 0.0f);
    EXPECT_EQ(GetParam().fn(1), 1.0f);
}

// The bounds leave room for the back and elastic curves, which go below 0 or above 1 on purpose.
// The step number i is printed on failure, and t is i / 1000.
TEST_P(EveryCurve, StaysFiniteAndNearTheUnitRange) {
    for (int i = 0; i <= 1000; ++i) {
        float v = GetParam().fn(static_cast<float>(i) / 1000);
        ASSERT_TRUE(std::isfinite(v)) << i;
        ASSERT_GT(v, -0.5f) << i;
        ASSERT_LT(v, 1.5f) << i;
    }
}

// Row names become part of test names, so they must be unique within the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Curves, EveryCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& row) { return std::string(row.param.name); });

struct KnownValue {
    const char* name;
    CurveFn fn;
    float t;
    double expected;
};

void PrintTo(const KnownValue& c, std::ostream* os) { *os << c.name; }

class KnownValues : public ::testing::TestWithParam<KnownValue> {};

TEST_P(KnownValues, MatchTheFormula) {
    EXPECT_NEAR(GetParam().fn(GetParam().t), GetParam().expected, 1e-5);
}

// The expected numbers follow from the formulas. ElasticOutHalf: 2^-5 times sin 150° is 0.03125 *
// 0.5 = 0.015625, plus 1. BounceOutHalf: 7.5625 * (0.5 - 1.5 / 2.75)^2 is 0.015625, plus 0.75.
// BounceOutFirstArc: 7.5625 * 0.2^2 = 0.3025.
const KnownValue kKnownValues[] = {
    {"SineInHalf", ease::sineIn, 0.5f, 1 - std::sqrt(0.5)},
    {"SineOutHalf", ease::sineOut, 0.5f, std::sqrt(0.5)},
    {"BackInHalf", ease::backIn, 0.5f, 0.25 * (2.70158 * 0.5 - 1.70158)},
    {"BackOutHalf", ease::backOut, 0.5f, 1 - 0.25 * (2.70158 * 0.5 - 1.70158)},
    {"BackInOutQuarter", ease::backInOut, 0.25f, 0.5 * 0.25 * (3.5949095 * 0.5 - 2.5949095)},
    {"ElasticOutHalf", [](float t) { return ease::elasticOut(t, 0.3f); }, 0.5f, 1.015625},
    {"ElasticOutQuarter", [](float t) { return ease::elasticOut(t, 0.3f); }, 0.25f, 0.9116117},
    {"ElasticOutPeriodHalf", [](float t) { return ease::elasticOut(t, 0.5f); }, 0.5f, 0.96875},
    {"ExpoInHalf", ease::expoIn, 0.5f, 0.03125},
    {"ExpoOutHalf", ease::expoOut, 0.5f, 0.96875},
    {"BounceOutFirstArc", ease::bounceOut, 0.2f, 0.3025},
    {"BounceOutHalf", ease::bounceOut, 0.5f, 0.765625},
    {"BounceOutLastArc", ease::bounceOut, 0.95f, 7.5625 * std::pow(0.95 - 2.625 / 2.75, 2) + 0.984375},
};

INSTANTIATE_TEST_SUITE_P(Curves, KnownValues, ::testing::ValuesIn(kKnownValues),
                         [](const auto& row) { return std::string(row.param.name); });

struct MirrorPair {
    const char* name;
    CurveFn in, out, inOut;
};

void PrintTo(const MirrorPair& c, std::ostream* os) { *os << c.name; }

class MirrorPairs : public ::testing::TestWithParam<MirrorPair> {};

TEST_P(MirrorPairs, InIsOutTurnedAroundAndInOutIsSymmetric) {
    const MirrorPair& p = GetParam();
    // The ends are left out, as EveryCurve checks them exactly.
    for (int i = 1; i < 100; ++i) {
        float t = static_cast<float>(i) / 100;
        // An in curve is its out curve turned by half a turn: bounceIn(0.2) must equal 1 -
        // bounceOut(0.8). The next line asks the same of the in-out curve against itself.
        ASSERT_NEAR(p.in(t), 1 - p.out(1 - t), 1e-5) << t;
        ASSERT_NEAR(p.inOut(t), 1 - p.inOut(1 - t), 1e-5) << t;
    }
    // Symmetry puts the middle at one half, since f(0.5) = 1 - f(0.5); this check is tighter than
    // the loop's.
    EXPECT_NEAR(p.inOut(0.5f), 0.5, 1e-6);
}

// The three elastic functions must share one period, or they would not mirror each other.
const MirrorPair kMirrorPairs[] = {
    {"Sine", ease::sineIn, ease::sineOut, ease::sineInOut},
    {"Back", ease::backIn, ease::backOut, ease::backInOut},
    {"Elastic", [](float t) { return ease::elasticIn(t, 0.3f); },
     [](float t) { return ease::elasticOut(t, 0.3f); }, [](float t) { return ease::elasticInOut(t, 0.3f); }},
    {"Bounce", ease::bounceIn, ease::bounceOut, ease::bounceInOut},
    {"Expo", ease::expoIn, ease::expoOut, ease::expoInOut},
};

INSTANTIATE_TEST_SUITE_P(Curves, MirrorPairs, ::testing::ValuesIn(kMirrorPairs),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EasingCurves, BackOvershootsByAboutTenPercent) {
    float highest = 0, lowest = 0;
    // Steps of 0.001 are fine enough, as a curve is almost flat around its peak. backOut is
    // searched for its top and backIn for its bottom, which mirror each other: 1.1 and -0.1.
    for (int i = 0; i <= 1000; ++i) {
        highest = std::max(highest, ease::backOut(static_cast<float>(i) / 1000));
        lowest = std::min(lowest, ease::backIn(static_cast<float>(i) / 1000));
    }
    EXPECT_NEAR(highest, 1.1, 1e-3);
    EXPECT_NEAR(lowest, -0.1, 1e-3);
}

// --- wrappers ------------------------------------------------------------------------

class EasedActions : public testsupport::EngineFixture {
protected:
    // x of a node after `frames` updates of wrapped(moveBy(1, {100, 0})).
    float xAfter(std::function<ActionPtr(ActionPtr)> wrap, int frames) {
        // Each call uses a new node at x = 0, so x is 100 times the curve's value. The node is in
        // no scene; the action manager is stepped directly, without running whole frames.
        auto n = Node::create();
        n->runAction(wrap(moveBy(1, {100, 0})));
        for (int i = 0; i < frames; ++i) director()->actions().update(1.0f / 60);
        return n->getPositionX();
    }
};

struct Wrapper {
    const char* name;
    std::function<ActionPtr(ActionPtr)> wrap;
    CurveFn curve;
};

void PrintTo(const Wrapper& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through WithParamInterface because EasedActions already brings the
// fixture; TestWithParam would add a second test base class.
class EveryWrapper : public EasedActions, public ::testing::WithParamInterface<Wrapper> {};

TEST_P(EveryWrapper, DrivesItsActionThroughTheCurve) {
    // 15 frames are a quarter of the one-second move. For EaseIn with rate 2 the curve gives
    // 0.25^2 = 0.0625, so x is 6.25; at 30 frames it is 25.
    EXPECT_NEAR(xAfter(GetParam().wrap, 15), 100 * GetParam().curve(0.25f), 1e-3);
    EXPECT_NEAR(xAfter(GetParam().wrap, 30), 100 * GetParam().curve(0.5f), 1e-3);
    // Exact on purpose: sixty float steps of 1/60 must finish the action despite rounding, and the
    // curve must end at exactly 1.
    EXPECT_EQ(xAfter(GetParam().wrap, 60), 100);
    // Easing changes the pace, not the length, so the wrapper reports the duration of the action
    // inside it.
    EXPECT_EQ(GetParam().wrap(moveBy(0.75f, {1, 0}))->getDuration(), 0.75f);
}

// Some elastic wrappers are called without a period and compared with 0.3, which pins their
// default; ElasticOutPeriod passes 0.45 to show that a given period is used.
const Wrapper kWrappers[] = {
    {"EaseIn", [](ActionPtr a) { return easeIn(std::move(a), 2); }, [](float t) { return t * t; }},
    {"EaseOut", [](ActionPtr a) { return easeOut(std::move(a), 2); }, [](float t) { return std::sqrt(t); }},
    {"EaseInOutCubic", [](ActionPtr a) { return easeInOut(std::move(a), 3); },
     [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t); }},
    {"SineIn", [](ActionPtr a) { return easeSineIn(std::move(a)); }, ease::sineIn},
    {"SineOut", [](ActionPtr a) { return easeSineOut(std::move(a)); }, ease::sineOut},
    {"SineInOut", [](ActionPtr a) { return easeSineInOut(std::move(a)); }, ease::sineInOut},
    {"BackIn", [](ActionPtr a) { return easeBackIn(std::move(a)); }, ease::backIn},
    {"BackOut", [](ActionPtr a) { return easeBackOut(std::move(a)); }, ease::backOut},
    {"BackInOut", [](ActionPtr a) { return easeBackInOut(std::move(a)); }, ease::backInOut},
    {"ElasticIn", [](ActionPtr a) { return easeElasticIn(std::move(a)); },
     [](float t) { return ease::elasticIn(t, 0.3f); }},
    {"ElasticOutPeriod", [](ActionPtr a) { return easeElasticOut(std::move(a), 0.45f); },
     [](float t) { return ease::elasticOut(t, 0.45f); }},
    {"ElasticInOut", [](ActionPtr a) { return easeElasticInOut(std::move(a)); },
     [](float t) { return ease::elasticInOut(t, 0.3f); }},
    {"BounceIn", [](ActionPtr a) { return easeBounceIn(std::move(a)); }, ease::bounceIn},
    {"BounceOut", [](ActionPtr a) { return easeBounceOut(std::move(a)); }, ease::bounceOut},
    {"BounceInOut", [](ActionPtr a) { return easeBounceInOut(std::move(a)); }, ease::bounceInOut},
    {"ExpoIn", [](ActionPtr a) { return easeExponentialIn(std::move(a)); }, ease::expoIn},
    {"ExpoOut", [](ActionPtr a) { return easeExponentialOut(std::move(a)); }, ease::expoOut},
    {"ExpoInOut", [](ActionPtr a) { return easeExponentialInOut(std::move(a)); }, ease::expoInOut},
};

INSTANTIATE_TEST_SUITE_P(Wrappers, EveryWrapper, ::testing::ValuesIn(kWrappers),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EasedActions, EasedSequenceHoldsWhereTheCurveTurnsBack) {
    auto n = Node::create();
    // backIn falls to about -0.1 of the whole, which is -0.2 of the first half. If that were
    // passed on, x would dip to about -2 before moving forward.
    n->runAction(easeBackIn(sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {0, 10}))));
    float lowest = 0;
    for (int i = 0; i < 60; ++i) {
        director()->actions().update(1.0f / 60);
        lowest = std::min(lowest, n->getPositionX());
    }
    EXPECT_EQ(lowest, 0);  // backIn dips below 0 at first: the sequence waits
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
}

TEST_F(EasedActions, OvershootingEaseWorksOnScale) {
    auto n = Node::create();
    n->setScale(0);
    n->runAction(easeBackOut(scaleTo(1, 1)));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        director()->actions().update(1.0f / 60);
        highest = std::max(highest, n->getScale());
    }
    // The scale goes from 0 to 1, so it equals the curve's value and should rise to nearly 1.1.
    // The limit of 1.05 allows for the peak falling between two frames.
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(n->getScale(), 1);
}

}  // namespace
