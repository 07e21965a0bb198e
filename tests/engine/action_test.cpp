// Actions and the action manager on the exact frame clock: when actions start
// and end, how compositions hand time on, how moves add up, and what stopping
// actions from their own call-backs may and may not do.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;

// Updates run at 60 a second, so a frame number in these tests is a time multiplied by 60: an
// action of 0.5 s is due to end in update 30.
constexpr float kDt = 1.0f / 60;

class ActionTest : public testsupport::EngineFixture {
protected:
    ActionManager& actions() { return director()->actions(); }
    // Steps the action manager directly with a fixed time step, so results depend on the number of
    // updates and not on the wall clock.
    void frames(int n) {
        for (int i = 0; i < n; ++i) actions().update(kDt);
    }
    // A node kept alive until the test ends.
    Node* makeNode() {
        // The vector holds owning pointers, so the raw pointer handed out stays good when the
        // vector grows. These nodes have no parent, and without this entry they would be destroyed
        // on return.
        nodes_.push_back(Node::create());
        return nodes_.back().get();
    }
    // Updates until n has no running action; the number of updates (or -1).
    int framesUntilIdle(const Node* n, int limit = 100000) {
        // Counting starts at 1, so the result is the number of the update in which the last action
        // ended. A node that had nothing to run gives 1, not 0. The limit turns an action that
        // never ends into a failed comparison with -1 instead of a hang.
        for (int f = 1; f <= limit; ++f) {
            actions().update(kDt);
            if (actions().runningCount(n) == 0) return f;
        }
        return -1;
    }

    std::vector<NodePtr> nodes_;
};

// --- when actions end --------------------------------------------------------------

struct TimingCase {
    // Becomes the suffix of the test's name, so it must be unique within its table and use only
    // characters googletest accepts there.
    const char* name;
    // A factory, not a finished action: the table is built during static initialization, while the
    // action is made inside the test body, after the fixture's set-up. It also gives each run an
    // action of its own to hand over to runAction.
    std::function<ActionPtr()> make;
    int lastFrame;  // the update in which the action ends
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failure would show the struct's raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

// ActionTest already brings the googletest fixture base, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in a second test base.
class ActionTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, EndsOnTheExactFrame) {
    Node* n = makeNode();
    n->runAction(GetParam().make());
    EXPECT_EQ(framesUntilIdle(n), GetParam().lastFrame);
}

// The expected frame is the total duration times 60, rounded up: 0.25 s + 0.5 s gives 45, and
// three pictures of 0.1 s over two loops give 36. Actions of no length still need update 1,
// because nothing is stepped before it. Durations such as 0.1f are not exact in binary, so a clock
// without tolerance could end a frame late.
const TimingCase kTimingCases[] = {
    {"MoveToHalfSecond", [] { return moveTo(0.5f, {100, 0}); }, 30},
    {"DelayOneSecond", [] { return delay(1); }, 60},
    {"DelayTenthSecond", [] { return delay(0.1f); }, 6},
    {"DelayShorterThanAFrame", [] { return delay(0.001f); }, 1},
    {"SequenceAddsDurations", [] { return sequence(delay(0.25f), moveTo(0.5f, {10, 10})); }, 45},
    {"ZeroDurationSequence", [] { return sequence(show(), place({1, 1}), callFunc([] {})); }, 1},
    {"EmptySequence", [] { return sequence(std::vector<ActionPtr>()); }, 1},
    {"SpawnLastsItsLongestChild", [] { return spawn(delay(0.2f), moveBy(0.5f, {5, 0})); }, 30},
    {"RepeatThreeRounds", [] { return repeat(delay(0.1f), 3); }, 18},
    // Without carrying the rest of a frame into the next round this takes 8.
    {"RepeatCarriesLeftoverTime", [] { return repeat(delay(0.025f), 4); }, 6},
    {"RepeatZeroTimes", [] { return repeat(moveBy(1, {1, 0}), 0); }, 1},
    {"EasingLastsItsInner", [] { return easeBackOut(moveTo(0.5f, {0, 50})); }, 30},
    {"AnimationRoundsTimesFrames",
     [] { return animate(Animation{{"box100.png", "small40.png", "wide200x50.png"}, 0.1f, 2}); }, 36},
    {"ElevenTenthsOfASecond", [] { return sequence(delay(1), delay(0.1f)); }, 66},
};

// The last argument builds the test names from the cases, so a failing row is reported by its name
// and not by its index.
INSTANTIATE_TEST_SUITE_P(Cases, ActionTiming, ::testing::ValuesIn(kTimingCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionTest, FirstStepComesInTheNextUpdateAndReadsStartValuesThen) {
    Node* n = makeNode();
    int calls = 0;
    // The call-back takes no time, so the move starts in the same update and has that whole frame
    // to use.
    n->runAction(sequence(callFunc([&] { ++calls; }), moveTo(0.5f, {100, 0})));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    n->setPosition(50, 0);  // before the first step: the move starts from here
    frames(1);
    EXPECT_EQ(calls, 1);
    // Fifteen updates are 0.25 s, half of the move: 50 + (100 - 50) * 0.5 = 75. Had the start been
    // read in runAction, the move would have begun at 0 and stood at 50 here.
    frames(14);
    EXPECT_FLOAT_EQ(n->getPositionX(), 75);
    frames(15);
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));
    EXPECT_EQ(calls, 1);
}

// 36000 updates are 600 s, which hold 6000 rounds of 0.1 s. A rounding error added up over the
// rounds would sooner or later push a call-back off its multiple of six.
TEST_F(ActionTest, TenMinutesOfRepeatedDelaysDoNotDrift) {
    Node* n = makeNode();
    std::vector<int> callFrames;
    // Declared outside the loop because the call-back holds a reference to it and reads the number
    // of the update that is running.
    int frame = 0;
    n->runAction(repeatForever(sequence(delay(0.1f), callFunc([&] { callFrames.push_back(frame); }))));
    for (frame = 1; frame <= 36000; ++frame) actions().update(kDt);
    ASSERT_EQ(callFrames.size(), 6000u);
    // ASSERT stops at the first call-back out of place. One slip would shift those after it too,
    // and EXPECT would then print thousands of failures.
    for (size_t i = 0; i < callFrames.size(); ++i) ASSERT_EQ(callFrames[i], 6 * static_cast<int>(i + 1));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
}

// --- call-backs inside compositions ---------------------------------------------------

struct CallbackCase {
    const char* name;
    // Takes the call-back as an argument because the table is static, while the call-back records
    // into locals of the running test.
    std::function<ActionPtr(std::function<void()>)> make;
    int frame;  // the update in which the call-back runs (once)
};

void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

class CallbackTiming : public ActionTest, public ::testing::WithParamInterface<CallbackCase> {};

// Comparing the whole list checks two things at once: that the call-back ran on its frame, and
// that it ran exactly once.
TEST_P(CallbackTiming, RunsOnceOnItsFrame) {
    Node* n = makeNode();
    std::vector<int> calls;
    int frame = 0;
    n->runAction(GetParam().make([&] { calls.push_back(frame); }));
    // The longest case lasts 2 s, or 120 updates. Going on to 200 gives a wrong second call time
    // to show up.
    for (frame = 1; frame <= 200; ++frame) actions().update(kDt);
    EXPECT_EQ(calls, std::vector<int>{GetParam().frame});
}

// A call-back runs in the update in which the time before it is used up: after 0.5 s the spawn
// starts in update 30, and its call-back with it. The eased case needs eased progress 0.5, half of
// its 1 s sequence. The usual back-in curve gives about 0.48 at 52/60 and 0.53 at 53/60, hence
// frame 53.
const CallbackCase kCallbackCases[] = {
    {"HeadOfSequence", [](auto fn) { return sequence(callFunc(fn), delay(1)); }, 1},
    {"AfterDelay", [](auto fn) { return sequence(delay(1), callFunc(fn)); }, 60},
    {"InsideSpawnRunsWhenSpawnStarts",
     [](auto fn) { return sequence(delay(0.5f), spawn(moveBy(1, {10, 0}), callFunc(fn))); }, 30},
    {"AfterSpawnRunsWhenSpawnEnds",
     [](auto fn) { return sequence(spawn(moveBy(0.5f, {10, 0}), delay(1)), callFunc(fn)); }, 60},
    {"AfterRepeat", [](auto fn) { return sequence(repeat(delay(0.1f), 3), callFunc(fn)); }, 18},
    {"NestedSequences",
     [](auto fn) { return sequence(delay(0.5f), sequence(delay(0.5f), callFunc(fn)), delay(1)); }, 60},
    {"EasedSequence",
     [](auto fn) { return easeBackIn(sequence(delay(0.5f), callFunc(fn), delay(0.5f))); }, 53},
};

INSTANTIATE_TEST_SUITE_P(Cases, CallbackTiming, ::testing::ValuesIn(kCallbackCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionTest, OneLongStepRunsEveryChildOnce) {
    Node* n = makeNode();
    std::vector<std::string> log;
    n->runAction(sequence(callFunc([&] { log.push_back("a"); }), moveBy(0.1f, {10, 0}),
                          callFunc([&] { log.push_back("b"); }), spawn(callFunc([&] { log.push_back("c"); }),
                                                                        moveBy(0.2f, {0, 10})),
                          callFunc([&] { log.push_back("d"); })));
    // One step of 5 s covers the whole 0.3 s chain. Each child must hand its unused time to the
    // next, and the moves must stop at their ends, not overshoot, which is why the position is
    // exactly (10, 10).
    actions().update(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, FrameSpanningADelaysEndAlsoStartsTheNextMove) {
    Node* n = makeNode();
    int calls = 0;
    // 0.21 s ends in update 13 (0.2167 s) with 1/150 s to spare for the move.
    n->runAction(sequence(delay(0.21f), callFunc([&] { ++calls; }), moveBy(0.5f, {30, 0})));
    frames(12);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    // The move has run for 13/60 - 0.21 = 0.00667 s of its 0.5 s, so x is about 0.4. A sequence
    // that dropped the rest of the frame would leave it at 0.
    EXPECT_NEAR(n->getPositionX(), 30 * (13.0 / 60 - 0.21) / 0.5, 1e-3);
}

// The manager steps actions whatever the node's visibility or scale. Chains that show a hidden
// node or grow one from scale zero depend on this.
TEST_F(ActionTest, ActionsRunOnHiddenAndScaleZeroNodes) {
    Node* hidden = makeNode();
    hidden->setVisible(false);
    Node* flat = makeNode();
    flat->setScale(0);
    int calls = 0;
    hidden->runAction(sequence(moveBy(0.1f, {5, 0}), callFunc([&] { ++calls; })));
    flat->runAction(sequence(moveBy(0.1f, {0, 5}), callFunc([&] { ++calls; })));
    // Six updates are 0.1 s. Each call-back runs in the same update in which the move before it
    // ends, so both have been counted by now.
    frames(6);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(hidden->getPosition(), Vec2(5, 0));
    EXPECT_EQ(flat->getPosition(), Vec2(0, 5));
}

// --- moves and jumps by delta -------------------------------------------------------------

TEST_F(ActionTest, JumpInPlaceBesideAMoveHopsAlong) {
    Node* n = makeNode();
    n->runAction(moveTo(1, {120, 0}));
    // Both actions change the position in the same frames. The jump's own displacement is zero, so
    // if it wrote absolute positions it would pull the node back to x = 0. Adding only its change
    // since the last step lets the hop ride on the move.
    n->runAction(jumpBy(1, {0, 0}, 40, 2));
    frames(15);  // t = 0.25: top of the first hop
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 40, 1e-3);
    frames(15);  // t = 0.5: between hops
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 120, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
}

TEST_F(ActionTest, JumpHeightFollowsTheParabolaOfEachHop) {
    Node* n = makeNode();
    n->setPosition(10, 20);
    n->runAction(jumpBy(1, {60, 30}, 50, 3));
    frames(5);  // t = 1/12: a quarter into the first of three hops
    // Three hops in 1 s make t = 1/12 a quarter of the first hop. The parabola gives 50 * 4 * 0.25
    // * 0.75 = 37.5, and the steady rise adds 30/12 = 2.5, so y is 60 and x is 15.
    double t = 5.0 / 60, frac = t * 3;
    EXPECT_NEAR(n->getPositionX(), 10 + 60 * t, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 20 + 30 * t + 50 * 4 * frac * (1 - frac), 1e-3);
    frames(55);
    EXPECT_EQ(n->getPosition(), Vec2(70, 50));
}

// A moveTo does not hold the node to its target: it adds its delta like the others. The end is
// therefore x = 100 + 10 + 5 = 115 and y = 20, and not the moveTo's own (100, 0).
TEST_F(ActionTest, MovesOnOneNodeAddUp) {
    Node* n = makeNode();
    n->runAction(moveTo(1, {100, 0}));  // its delta (100, 0) is taken at its start
    n->runAction(moveBy(1, {10, 0}));
    n->runAction(moveBy(0.5f, {5, 20}));
    frames(60);
    EXPECT_NEAR(n->getPositionX(), 115, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 20, 1e-3);
}

// Start and target values here have no exact binary form, so start plus rounded delta can miss the
// target by a last digit. The comparison allows no tolerance, so a move that nothing else
// disturbed has to land on the given target itself.
TEST_F(ActionTest, UndisturbedMovesEndExactlyOnTheirTarget) {
    Node* n = makeNode();
    n->setPosition(0.1f, 0.3f);
    n->runAction(sequence(moveTo(0.7f, {123.456f, -7.77f}), jumpTo(0.3f, {3.3f, 1.1f}, 9, 2)));
    // 0.7 s is 42 updates; the jump then takes the remaining 18. The jump starts from the first
    // target, so it is checked for the same exactness.
    frames(42);
    EXPECT_EQ(n->getPosition(), Vec2(123.456f, -7.77f));
    frames(18);
    EXPECT_EQ(n->getPosition(), Vec2(3.3f, 1.1f));
}

TEST_F(ActionTest, RelativeTargetsAreFixedWhenMadeAndAppliedToTheStartValue) {
    Node* n = makeNode();
    n->setRotation(10);
    n->setScale(2);
    ActionPtr turn = rotateBy(0.5f, 90);
    ActionPtr grow = scaleBy(0.5f, 1.5f);
    n->setRotation(30);  // the start is read at the first step, the change was fixed at make
    n->runAction(std::move(turn));
    n->runAction(std::move(grow));
    // The turn ends at 30 + 90 = 120; from the rotation at the time it was made it would end at
    // 100. The scale ends at 2 * 1.5 = 3.
    frames(30);
    EXPECT_FLOAT_EQ(n->getRotation(), 120);
    EXPECT_FLOAT_EQ(n->getScaleX(), 3);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3);
}

// Unlike moves, scales are written as absolute values and do not add up, so among actions on one
// property the one started last decides the result.
TEST_F(ActionTest, LastStartedActionWritesLast) {
    Node* n = makeNode();
    n->runAction(scaleTo(1, 2));
    n->runAction(scaleTo(1, 3));
    frames(60);
    EXPECT_EQ(n->getScale(), 3);

    // Across nodes the order is also that of starting, not grouped by node: grouping would give 1,
    // 3, 2.
    std::vector<int> order;
    Node* a = makeNode();
    Node* b = makeNode();
    a->runAction(callFunc([&] { order.push_back(1); }));
    b->runAction(callFunc([&] { order.push_back(2); }));
    a->runAction(callFunc([&] { order.push_back(3); }));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// --- property actions -----------------------------------------------------------------

struct PropertyCase {
    const char* name;
    // Gives the node its start values before the action is started. It is called without a check,
    // so a row needs a real function here: an empty std::function would throw.
    std::function<void(Node&)> setUp;
    std::function<ActionPtr()> make;  // every action lasts 1 s
    // atHalf is called after 30 updates and atEnd after 60, which fits only actions that last
    // exactly 1 s.
    std::function<void(const Node&)> atHalf, atEnd;
};

void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

class PropertyActions : public ActionTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyActions, InterpolateFromTheStartValue) {
    Node* n = makeNode();
    GetParam().setUp(*n);
    n->runAction(GetParam().make());
    frames(30);
    GetParam().atHalf(*n);
    frames(30);
    GetParam().atEnd(*n);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

// For rows that start from a new node's own values: the per-axis scale row relies on a scale of 1,
// half way from 1 to 0 being 0.5.
void noSetUp(Node&) {}

const PropertyCase kPropertyCases[] = {
    {"ScaleToUniform", [](Node& n) { n.setScale(1, 3); }, [] { return scaleTo(1, 2); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 1.5f); EXPECT_FLOAT_EQ(n.getScaleY(), 2.5f); },
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), 2); EXPECT_EQ(n.getScaleY(), 2); }},
    {"ScaleToPerAxis", noSetUp, [] { return scaleTo(1, 0, 3); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 0.5f); EXPECT_FLOAT_EQ(n.getScaleY(), 2); },
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), 0); EXPECT_EQ(n.getScaleY(), 3); }},
    {"ScaleByPerAxisMultiplies", [](Node& n) { n.setScale(2, 4); }, [] { return scaleBy(1, 0.5f, 2); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 1.5f); EXPECT_FLOAT_EQ(n.getScaleY(), 6); },
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), 1); EXPECT_EQ(n.getScaleY(), 8); }},
    // Linear from the start angle, not the shortest way round.
    {"RotateToTurnsLinearly", [](Node& n) { n.setRotation(350); }, [] { return rotateTo(1, 10); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 180); },
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 10); }},
    {"RotateByAdds", [](Node& n) { n.setRotation(-20); }, [] { return rotateBy(1, -360); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), -200); },
     [](const Node& n) { EXPECT_EQ(n.getRotation(), -380); }},
    {"FadeInRoundsToAByte", [](Node& n) { n.setOpacity(0); }, [] { return fadeIn(1); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
    {"FadeOut", [](Node& n) { n.setOpacity(101); }, [] { return fadeOut(1); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 51); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"FadeToFromZero", [](Node& n) { n.setOpacity(0); }, [] { return fadeTo(1, 100); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 50); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 100); }},
    {"TintTo", [](Node& n) { n.setColor({255, 0, 100}); }, [] { return tintTo(1, {55, 200, 100}); },
     [](const Node& n) { EXPECT_EQ(n.getColor().r, 155); EXPECT_EQ(n.getColor().g, 100); EXPECT_EQ(n.getColor().b, 100); },
     [](const Node& n) { EXPECT_EQ(n.getColor().r, 55); EXPECT_EQ(n.getColor().g, 200); EXPECT_EQ(n.getColor().b, 100); }},
    {"TintByClampsToBytes", [](Node& n) { n.setColor({200, 20, 0}); }, [] { return tintBy(1, 100, -40, 50); },
     [](const Node& n) { EXPECT_EQ(n.getColor().r, 228); EXPECT_EQ(n.getColor().g, 10); EXPECT_EQ(n.getColor().b, 25); },
     [](const Node& n) { EXPECT_EQ(n.getColor().r, 255); EXPECT_EQ(n.getColor().g, 0); EXPECT_EQ(n.getColor().b, 50); }},
    {"ShowHidePlaceInASequence", [](Node& n) { n.setVisible(false); },
     [] { return sequence(show(), delay(0.6f), hide(), place({7, 8}), delay(0.4f)); },
     [](const Node& n) { EXPECT_TRUE(n.isVisible()); EXPECT_EQ(n.getPosition(), Vec2()); },
     [](const Node& n) { EXPECT_FALSE(n.isVisible()); EXPECT_EQ(n.getPosition(), Vec2(7, 8)); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, PropertyActions, ::testing::ValuesIn(kPropertyCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionTest, ProgressFillsAMeter) {
    auto bar = ProgressBar::create("bar300x20.png");
    bar->setPercentage(20);
    bar->runAction(progressTo(1, 100));  // from the percentage at its start
    // Half way from 20 to 100 is 60. A fill that started from zero would stand at 50.
    frames(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 60);
    frames(30);
    EXPECT_EQ(bar->getPercentage(), 100);

    // The bar is at 100 when this starts, but the given 80 replaces that, so half way to 0 is 40
    // and not 50.
    bar->runAction(progressFromTo(0.5f, 80, 0));
    frames(15);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 40);
    frames(15);
    EXPECT_EQ(bar->getPercentage(), 0);

    Node* plain = makeNode();  // not a meter: the fill does nothing but lasts
    plain->runAction(progressTo(0.5f, 100));
    EXPECT_EQ(framesUntilIdle(plain), 30);
}

// --- frame animations ---------------------------------------------------------------------

class AnimateTest : public ActionTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the sprite is created with the fixture already prepared.
        ActionTest::SetUp();
        // This picture occurs in none of the animations below, so seeing another one proves that
        // the animation has set it.
        sprite_ = Sprite::create("button80x40.png");
    }
    std::string shown() const { return sprite_->pictureFile(); }
    // Three pictures of 0.1 s make one round of 18 updates. It is const because the tests share
    // its timing; a test that needs other loops changes a copy.
    const Animation three_{{"box100.png", "small40.png", "wide200x50.png"}, 0.1f, 1};
    std::shared_ptr<Sprite> sprite_;
};

// A time exactly on a border belongs to the next picture: update 6 already shows the second and
// update 12 the third. After the end the last picture stays, and the one from before the animation
// is not put back.
TEST_F(AnimateTest, ShowsEachFrameForItsTimeAndKeepsTheLast) {
    sprite_->runAction(animate(three_));
    frames(1);
    EXPECT_EQ(shown(), "box100.png");
    frames(4);
    EXPECT_EQ(shown(), "box100.png");
    frames(1);  // 0.1 s: the second frame's turn
    EXPECT_EQ(shown(), "small40.png");
    EXPECT_EQ(sprite_->getContentSize(), Size(40, 40));
    frames(6);
    EXPECT_EQ(shown(), "wide200x50.png");
    frames(60);
    EXPECT_EQ(shown(), "wide200x50.png");
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0);
}

TEST_F(AnimateTest, EveryRoundRestartsFromTheFirstFrame) {
    struct Case {
        const char* name;
        ActionPtr action;
    };
    // Looping inside the animation and repeating it from outside must look the same frame by
    // frame, so both variants go through the same checks.
    Animation looped = three_;
    looped.loops = 2;
    Case cases[] = {{"loops", animate(looped)}, {"repeat", repeat(animate(three_), 2)}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first variant leaves its last picture on the sprite. Resetting it makes both start
        // alike.
        sprite_->setTexture("button80x40.png");
        sprite_->runAction(std::move(c.action));
        frames(17);
        EXPECT_EQ(shown(), "wide200x50.png");
        // Update 18 ends round one and starts round two at once, so the first picture is back
        // without an extra frame. At update 36 no round follows, and the last picture stays.
        frames(1);
        EXPECT_EQ(shown(), "box100.png");
        frames(18);
        EXPECT_EQ(shown(), "wide200x50.png");
        EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0);
    }
}

TEST_F(AnimateTest, FramesShorterThanATickAreSkippedByTime) {
    Animation quick{{"box100.png", "small40.png", "wide200x50.png", "bar300x20.png"}, 0.01f, 1};
    sprite_->runAction(animate(quick));
    frames(1);  // 1/60 s is past the first frame's 0.01 s
    EXPECT_EQ(shown(), "small40.png");
    // 2/60 s is 0.033 s, which falls in the fourth picture's span from 0.03 to 0.04. The third is
    // never shown, since pictures are chosen by elapsed time and not one per update.
    frames(1);  // 2/60 s: the fourth frame
    EXPECT_EQ(shown(), "bar300x20.png");
    frames(1);
    EXPECT_EQ(shown(), "bar300x20.png");
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0);
}

TEST_F(AnimateTest, TextureIsSetOnlyWhenTheFrameChanges) {
    sprite_->runAction(animate(three_));
    frames(1);
    sprite_->setContentSize(Size(1, 1));  // a texture swap would reset this
    // Five updates are 0.083 s, still the first picture. The size set by hand survives only if
    // these steps leave the texture alone.
    frames(4);
    EXPECT_EQ(sprite_->getContentSize(), Size(1, 1));
    frames(1);
    EXPECT_EQ(sprite_->getContentSize(), Size(40, 40));
}

TEST_F(AnimateTest, NonSpriteTargetIsLeftAloneForTheDuration) {
    Node* n = makeNode();
    n->runAction(animate(three_));
    // The animation still takes its full 0.3 s on a plain node, so a sequence around it keeps its
    // timing.
    EXPECT_EQ(framesUntilIdle(n), 18);
    EXPECT_EQ(n->getContentSize(), Size());
}

// --- repeats ------------------------------------------------------------------------------

TEST_F(ActionTest, RepeatRestartsItsActionEachRound) {
    Node* n = makeNode();
    n->runAction(repeat(scaleBy(0.1f, 2), 3));  // each round doubles what the last left
    frames(18);
    EXPECT_FLOAT_EQ(n->getScale(), 8);

    Node* m = makeNode();
    m->runAction(repeat(sequence(place({0, 0}), moveTo(0.1f, {10, 0})), 2));
    // Nine updates are 0.15 s: one full round and half of the next. place puts x back to 0 and the
    // move reads its start again, giving 5.
    frames(9);
    EXPECT_NEAR(m->getPositionX(), 5, 1e-3);  // round two started again from 0
}

// A round of no length uses up no time, so repeating until the frame's time is spent would never
// finish. Such a repeat is held to one round per update.
TEST_F(ActionTest, RepeatForeverOfAnInstantActionRunsOnceAFrame) {
    Node* n = makeNode();
    int calls = 0;
    n->runAction(repeatForever(callFunc([&] { ++calls; })));
    frames(10);
    EXPECT_EQ(calls, 10);
    n->runAction(repeatForever(sequence(std::vector<ActionPtr>())));
    frames(1);  // must not hang
    // Both repeats are still counted: the call-back's and that of the empty sequence.
    EXPECT_EQ(n->getNumberOfRunningActions(), 2);
}

TEST_F(ActionTest, RepeatForeverShorterThanAFrameCatchesUp) {
    Node* n = makeNode();
    int calls = 0;
    // A frame of 1/60 s holds about 1.67 rounds of 0.01 s, so some updates must run two. Over 1 s
    // that makes 100 calls; one round per update would give 60.
    n->runAction(repeatForever(sequence(delay(0.01f), callFunc([&] { ++calls; }))));
    frames(60);
    EXPECT_EQ(calls, 100);
}

// --- stopping and removing ----------------------------------------------------------------

TEST_F(ActionTest, StoppingCancelsPendingCallbacks) {
    Node* n = makeNode();
    int calls = 0;
    n->runAction(sequence(delay(1), callFunc([&] { ++calls; })));
    frames(30);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    // Together with the first 30 this goes to update 90, well past update 60, where the call-back
    // was due.
    frames(60);
    EXPECT_EQ(calls, 0);
}

// Nodes whose actions interleave, stopped in several orders (the search for a
// node's actions skips those retired before): the others keep every action.
TEST_F(ActionTest, StoppingNodesInAnyOrderLeavesTheOthersRunning) {
    // The last order stops node 0 twice, so stopping a node that has nothing left must change
    // nothing for the others.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 2}, {2}, {0, 0, 3}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        std::vector<Node*> ns;
        for (int i = 0; i < 4; ++i) ns.push_back(makeNode());
        // Starting one action per node in each round mixes the nodes in starting order, so no
        // node's three actions lie next to each other.
        for (int round = 0; round < 3; ++round)
            for (Node* n : ns) n->runAction(moveBy(10, {1, 0}));
        frames(1);
        std::vector<bool> stopped(ns.size(), false);
        for (int i : order) {
            ns[static_cast<size_t>(i)]->stopAllActions();
            stopped[static_cast<size_t>(i)] = true;
            // Counted right after the stop, before any update: stopped actions must leave the
            // count at once. The same counts are checked again after an update.
            for (size_t k = 0; k < ns.size(); ++k)
                EXPECT_EQ(ns[k]->getNumberOfRunningActions(), stopped[k] ? 0 : 3) << "node " << k;
        }
        frames(1);
        for (size_t k = 0; k < ns.size(); ++k) EXPECT_EQ(ns[k]->getNumberOfRunningActions(), stopped[k] ? 0 : 3);
        // Earlier nodes live until the test ends, so their actions are stopped here to keep them
        // from running on beside the next order's.
        for (Node* n : ns) n->stopAllActions();
        frames(1);
    }
}

TEST_F(ActionTest, CallbackMayStopItsOwnNodesActionsAndStartNewOnes) {
    Node* n = makeNode();
    int late = 0, sibling = 0;
    n->runAction(moveBy(1, {0, 100}));
    n->runAction(sequence(delay(0.1f), callFunc([&] {
                              // This stops the sequence whose call-back is still running. The
                              // sequence must then give up its remaining children, even the next
                              // call-back, which was due in this same update.
                              n->stopAllActions();
                              n->runAction(moveBy(0.1f, {10, 0}));
                          }),
                          callFunc([&] { ++late; }), moveBy(0.1f, {0, 50})));
    Node* other = makeNode();  // started later, still stepped in that frame
    other->runAction(sequence(delay(0.1f), callFunc([&] { ++sibling; })));
    frames(6);
    // The first move was started earlier and so had already stepped in update 6. Its y is kept
    // here to show below that it moved no further after the stop.
    float y = n->getPositionY();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(sibling, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    EXPECT_EQ(n->getPositionX(), 0);  // the new move takes its first step next update
    frames(6);
    EXPECT_EQ(n->getPosition(), Vec2(10, y));
    EXPECT_EQ(late, 0);
}

TEST_F(ActionTest, CallbackStoppingAnotherNodeKeepsItsLaterActionsFromStepping) {
    Node* a = makeNode();
    Node* b = makeNode();
    // This action was started first, so it runs before b's move has taken its first step. The move
    // must be skipped in the very update that stops it, or b would have shifted.
    a->runAction(callFunc([&] { b->stopAllActions(); }));
    b->runAction(moveBy(0.1f, {10, 0}));
    frames(6);
    EXPECT_EQ(b->getPosition(), Vec2());
}

TEST_F(ActionTest, ActionsStartedDuringAnUpdateWaitForTheNext) {
    Node* a = makeNode();
    Node* b = makeNode();
    int calls = 0;
    // The new action counts as running at once but is not stepped in the update that started it.
    // Otherwise call-backs that start further call-backs could keep one update going.
    a->runAction(callFunc([&] { b->runAction(callFunc([&] { ++calls; })); }));
    frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, CallbackReleasingItsOwnNodeEndsTheSequence) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    // Watches the child without keeping it alive, so that its destruction can be seen.
    std::weak_ptr<Node> watch = child;
    int after = 0;
    // removeSelf drops the parent's reference, the last one, so the node is destroyed while its
    // own sequence is being stepped. The sequence must end there without touching the node or
    // running the next call-back.
    child->runAction(sequence(delay(0.1f), removeSelf(), callFunc([&] { ++after; })));
    child.reset();  // only the parent holds it now
    frames(6);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(after, 0);
    EXPECT_EQ(actions().totalRunning(), 0);
    // Further updates must get by without stepping anything that belonged to the destroyed node.
    frames(2);
}

TEST_F(ActionTest, FreeingAStoppedActionMayReleaseNodesThatHaveActions) {
    // The call-back holds the only reference to its node: freeing the stopped
    // action frees the node, whose destructor removes its other actions.
    auto n = Node::create();
    std::weak_ptr<Node> watch = n;
    Node* raw = n.get();
    // The captured pointer makes a ring: the action keeps the node alive, and the node's end would
    // remove the action. Once n is reset, freeing this action is what releases the node, so raw
    // stays usable until then.
    raw->runAction(sequence(delay(1), callFunc([keep = n] { keep->setTag(1); })));
    raw->runAction(moveBy(1, {5, 5}));
    n.reset();
    frames(1);
    raw->stopActionByTag(-1);  // the sequence, the first with the default tag
    // The count of 1 is the move, which shows that the node is still alive: the stopped action
    // leaves the count at once but is freed only in a later update. Freeing it here would destroy
    // the node and take the move along.
    EXPECT_EQ(actions().totalRunning(), 1);
    frames(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(actions().totalRunning(), 0);
}

TEST_F(ActionTest, LookupAndRemovalByTagAndPointer) {
    Node* n = makeNode();
    Node* other = makeNode();
    ActionPtr tagged = delay(1);
    tagged->setTag(7);
    // runAction takes over the action and returns a plain pointer to it, which serves here for
    // lookup and stopping while the action runs.
    Action* seven = n->runAction(std::move(tagged));
    Action* plain = n->runAction(delay(1));
    ActionPtr elsewhere = delay(1);
    // The same tag on another node: looking up or stopping by tag must stay within the node asked.
    elsewhere->setTag(7);
    other->runAction(std::move(elsewhere));
    EXPECT_EQ(n->getActionByTag(7), seven);
    EXPECT_EQ(n->getActionByTag(8), nullptr);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    EXPECT_NE(other->getActionByTag(7), nullptr);
    n->stopAction(plain);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    EXPECT_EQ(actions().totalRunning(), 1);
    EXPECT_EQ(n->runAction(nullptr), nullptr);
}

TEST_F(ActionTest, RunningCountDropsWhenActionsFinish) {
    Node* n = makeNode();
    n->runAction(delay(0.1f));
    n->runAction(delay(0.2f));
    n->runAction(repeatForever(delay(0.1f)));
    EXPECT_EQ(n->getNumberOfRunningActions(), 3);
    // At 0.1 s the first delay ends and the repeat finishes a round. The repeat goes on at once
    // and stays counted, so 2 are left.
    frames(6);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2);
    frames(6);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    EXPECT_EQ(actions().totalRunning(), 1);
}

TEST_F(ActionTest, ReleasedSceneTakesItsActionsAlong) {
    int calls = 0;
    {
        // The scene and its node are held only inside this block, so leaving it destroys both.
        // Their action must be gone at that moment, without waiting for an update.
        auto scene = Scene::create();
        auto node = Node::create();
        scene->addChild(node);
        node->runAction(sequence(delay(0.1f), callFunc([&] { ++calls; })));
        EXPECT_EQ(actions().totalRunning(), 1);
    }
    EXPECT_EQ(actions().totalRunning(), 0);
    // The call-back was due in update 6; ten updates would reveal an action that outlived its
    // node.
    frames(10);
    EXPECT_EQ(calls, 0);
}

}  // namespace
