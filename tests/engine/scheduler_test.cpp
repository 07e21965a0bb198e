// Timers on the exact frame clock: when they fire, catch-up for short
// intervals, one timer per key, and cancelling or scheduling from a tick.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/scheduler.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;

// Steps a scheduler by hand, a sixtieth of a second at a time, and checks in which numbered frame
// each callback runs. frames() raises frame_ before every update, so the first update is frame 1,
// and callbacks from logTo() write that number into a vector the test compares. A table covers
// interval, repeat and delay; single tests cover drift, replaced keys, order, and callbacks that
// cancel, replace or release things in mid-update.
constexpr float kDt = 1.0f / 60;
constexpr unsigned kForever = Scheduler::kRepeatForever;

class SchedulerTest : public testsupport::EngineFixture {
protected:
    Scheduler& timers() { return director()->scheduler(); }
    // Runs n updates, counting frames from 1 in frame_.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            timers().update(kDt);
        }
    }
    // A call-back that logs the frame it runs in.
    std::function<void()> logTo(std::vector<int>& log) {
        // Holds the vector by reference and reads frame_ only when it fires, so the vector has to
        // outlive the timer's last firing.
        return [this, &log] { log.push_back(frame_); };
    }
    Node* makeNode() {
        // nodes_ owns the node, so the raw pointer stays good for the whole test; growing the
        // vector moves the owners, not the nodes.
        nodes_.push_back(Node::create());
        return nodes_.back().get();
    }

    int frame_ = 0;
    std::vector<NodePtr> nodes_;
};

struct FiringCase {
    const char* name;
    float interval;
    // Firings after the first: 2 gives three in all, 0 gives one.
    unsigned repeat;
    // Seconds to the first firing, in place of the first interval; with 0 the first firing comes
    // one interval after the start.
    float delay;
    int run;                  // frames to run
    std::vector<int> frames;  // frames in which it fires
    bool stillScheduled;
};

void PrintTo(const FiringCase& c, std::ostream* os) { *os << c.name; }

class TimerFiring : public SchedulerTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(TimerFiring, FiresOnTheExpectedFrames) {
    const FiringCase& c = GetParam();
    Node* n = makeNode();
    std::vector<int> log;
    timers().schedule(n, "t", logTo(log), c.interval, c.repeat, c.delay);
    frames(c.run);
    EXPECT_EQ(log, c.frames);
    EXPECT_EQ(timers().isScheduled(n, "t"), c.stillScheduled);
}

// Delay 1, interval 0.5 and repeat 1 fire at 1.0 s and 1.5 s, frames 60 and 90. Interval 0.01 with
// repeat 3 is due at 0.01, 0.02, 0.03 and 0.04 s; frames end at 0.0167, 0.0333 and 0.05 s, so the
// firings land in frames 1, 2, 2 and 3.
const FiringCase kFiringCases[] = {
    {"TenthSecondEverySixFrames", 0.1f, kForever, 0, 30, {6, 12, 18, 24, 30}, true},
    {"OnceAfterOneSecond", 0, 0, 1, 120, {60}, false},
    {"OnceWithIntervalAsDelay", 1, 0, 1, 120, {60}, false},
    {"IntervalZeroEveryFrame", 0, kForever, 0, 4, {1, 2, 3, 4}, true},
    {"RepeatTwoFiresThreeTimes", 0.5f, 2, 0, 200, {30, 60, 90}, false},
    {"DelayThenInterval", 0.5f, 1, 1, 200, {60, 90}, false},
    {"DelayThenEveryFrame", 0, 2, 0.05f, 10, {3, 4, 5}, false},
    {"OnceNextFrame", 0, 0, 0, 5, {1}, false},
    {"ShortIntervalCatchesUp", 0.01f, 3, 0, 5, {1, 2, 2, 3}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, TimerFiring, ::testing::ValuesIn(kFiringCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The hundredth firing is due at 1 s, which is frame 60; after 59 frames, 0.983 s, only 98 are
// due. A frame lasts longer than one interval and less than two, hence one or two firings in each.
TEST_F(SchedulerTest, ShortIntervalTakesItsStatedTime) {
    Node* n = makeNode();
    std::vector<int> log;
    timers().schedule(n, "fade", logTo(log), 0.01f, 99, 0);  // 100 firings
    frames(59);
    EXPECT_LT(log.size(), 100u);
    frames(1);
    ASSERT_EQ(log.size(), 100u);
    std::vector<int> perFrame(61, 0);
    for (int f : log) ++perFrame[f];
    for (int f = 1; f <= 60; ++f) {
        EXPECT_GE(perFrame[f], 1) << f;
        EXPECT_LE(perFrame[f], 2) << f;
    }
}

TEST_F(SchedulerTest, TenthSecondTimerDoesNotDriftOverTenMinutes) {
    Node* n = makeNode();
    std::vector<int> log;
    timers().schedule(n, "tick", logTo(log), 0.1f, kForever, 0);
    frames(36000);
    ASSERT_EQ(log.size(), 6000u);
    for (size_t i = 0; i < log.size(); ++i) ASSERT_EQ(log[i], 6 * static_cast<int>(i + 1)) << i;
}

// After the late firing in frame 13 the next comes at 0.3 s, frame 18, in step with the old start
// and not 0.1 s after frame 13. Repeat 1 allows no third firing, so the key is gone at the end.
TEST_F(SchedulerTest, SameKeyOnOneNodeKeepsOneTimerWithTheNewSettings) {
    Node* n = makeNode();
    Node* m = makeNode();
    std::vector<int> first, second, other;
    timers().schedule(n, "k", logTo(first), 0.5f, kForever, 0);
    timers().schedule(m, "k", logTo(other), 0.5f, kForever, 0);  // another node: its own timer
    frames(12);
    // Keeps its clock: 0.2 s have gone, past the new 0.1 s, so it fires once at once.
    timers().schedule(n, "k", logTo(second), 0.1f, 1, 0);
    EXPECT_EQ(timers().timerCount(), 2);
    frames(60);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<int>{13, 18}));
    EXPECT_EQ(other, (std::vector<int>{30, 60}));
    EXPECT_FALSE(timers().isScheduled(n, "k"));
}

TEST_F(SchedulerTest, TimersFireInTheOrderTheyWereScheduled) {
    Node* a = makeNode();
    Node* b = makeNode();
    std::vector<std::string> order;
    timers().schedule(b, "x", [&] { order.push_back("b.x"); }, 0, kForever, 0);
    timers().schedule(a, "y", [&] { order.push_back("a.y"); }, 0, kForever, 0);
    timers().schedule(a, "x", [&] { order.push_back("a.x"); }, 0, kForever, 0);
    timers().schedule(b, "x", [&] { order.push_back("b.x2"); }, 0, kForever, 0);  // keeps its place
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b.x2", "a.y", "a.x"}));
}

// The cancel must also stop the catch-up firings left in the same update; looking only between
// frames would let fired reach 16.
TEST_F(SchedulerTest, TickMayCancelItselfEvenDuringCatchUp) {
    Node* n = makeNode();
    int fired = 0;
    timers().schedule(n, "self", [&] {
        ++fired;
        timers().unschedule(n, "self");
    }, 0.001f, kForever, 0);  // would fire 16 times in the first frame
    frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers().timerCount(), 0);
}

// boss was scheduled first, so in frame 6 it runs first and removes later while that one is
// already due. kept stands behind both and must not be skipped by the removal.
TEST_F(SchedulerTest, TickMayCancelAllTimersOfItsNode) {
    Node* n = makeNode();
    Node* m = makeNode();
    std::vector<int> later, kept;
    timers().schedule(n, "boss", [&] { timers().unscheduleAll(n); }, 0.1f, kForever, 0);
    timers().schedule(n, "later", logTo(later), 0.1f, kForever, 0);  // due in the same frame
    timers().schedule(m, "kept", logTo(kept), 0.1f, kForever, 0);
    frames(12);
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(kept, (std::vector<int>{6, 12}));
}

// start fires in frame 6. Neither new timer takes part in that update: the one with interval 0
// begins in frame 7, and 0.1 s counted from there is the six frames 7 to 12.
TEST_F(SchedulerTest, TimerStartedByATickCountsFromTheNextUpdate) {
    Node* n = makeNode();
    std::vector<int> everyFrame, tenth;
    timers().schedule(n, "start", [&] {
        timers().schedule(n, "every", logTo(everyFrame), 0, kForever, 0);
        timers().schedule(n, "tenth", logTo(tenth), 0.1f, 0, 0);
    }, 0.1f, 0, 0);
    frames(12);
    EXPECT_EQ(everyFrame, (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(tenth, (std::vector<int>{12}));
}

// The callback replaces its own timer and then still reads big, so the scheduler has to keep the
// running function alive until it returns; freeing it at the reschedule would destroy big in
// mid-call.
TEST_F(SchedulerTest, TickMayRescheduleItsOwnKey) {
    Node* n = makeNode();
    std::vector<std::string> log;
    auto big = std::make_shared<std::string>(200, 'x');  // a capture that must outlive its call
    timers().schedule(n, "k", [&, big] {
        timers().schedule(n, "k", [&] { log.push_back("second"); }, 0.1f, kForever, 0);
        log.push_back("first " + std::to_string(big->size()));
    }, 0.1f, kForever, 0);
    frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"first 200", "second"}));
    EXPECT_EQ(timers().timerCount(), 1);
}

// With repeat 0 the timer is on its last firing when it schedules itself, so clearing away the
// finished one must not take the new one with the same key.
TEST_F(SchedulerTest, OneShotScheduledAgainFromItsOwnTickFiresAgain) {
    Node* n = makeNode();
    std::vector<int> log;
    std::function<void()> again = [&] {
        log.push_back(frame_);
        if (log.size() < 3) timers().schedule(n, "once", again, 0, 0, 0.1f);
    };
    timers().schedule(n, "once", again, 0, 0, 0.1f);
    frames(30);
    EXPECT_EQ(log, (std::vector<int>{6, 12, 18}));
}

TEST_F(SchedulerTest, CancelledTimersStopAndCountsFollow) {
    Node* n = makeNode();
    std::vector<int> a, b;
    timers().schedule(n, "a", logTo(a), 0.1f, kForever, 0);
    timers().schedule(n, "b", logTo(b), 0.1f, kForever, 0);
    EXPECT_EQ(timers().timerCount(), 2);
    frames(6);
    timers().unschedule(n, "a");
    EXPECT_FALSE(timers().isScheduled(n, "a"));
    EXPECT_TRUE(timers().isScheduled(n, "b"));
    EXPECT_EQ(timers().timerCount(), 1);
    timers().unschedule(n, "missing");  // harmless
    frames(6);
    EXPECT_EQ(a, std::vector<int>{6});
    EXPECT_EQ(b, (std::vector<int>{6, 12}));
}

// n is the node's only owner, so the end of the block destroys it; the count of 0 before any
// update shows that its timers go at once.
TEST_F(SchedulerTest, ReleasedNodesTimersNeverFire) {
    int fired = 0;
    {
        auto n = Node::create();
        n->schedule([&] { ++fired; }, 0.1f, "tick");
        n->scheduleOnce([&] { ++fired; }, 0.2f, "once");
        EXPECT_EQ(timers().timerCount(), 2);
    }
    EXPECT_EQ(timers().timerCount(), 0);
    frames(30);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, TickReleasingItsOwnNodeIsSafe) {
    auto holder = std::make_shared<NodePtr>(Node::create());
    Node* raw = holder->get();
    int after = 0;
    raw->schedule([holder, &after] {
        holder->reset();  // the node's destructor cancels this very timer
        ++after;
    }, 0.1f, "last");
    // Due in the same frame 6, but the node's end cancels it first, which is why after stays at 1.
    raw->schedule([&after] { ++after; }, 0.1f, "other");
    frames(12);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(timers().timerCount(), 0);
}

// The counted timer has a delay of 0.3 s in place of its first interval: frame 18, then two
// repeats six frames apart.
TEST_F(SchedulerTest, NodeScheduleFirstFiresOneIntervalLater) {
    Node* n = makeNode();
    std::vector<int> repeating, once, counted;
    n->schedule(logTo(repeating), 0.25f, "r");
    n->scheduleOnce(logTo(once), 0.5f, "o");
    n->schedule(logTo(counted), 0.1f, 2, 0.3f, "c");
    frames(60);
    EXPECT_EQ(repeating, (std::vector<int>{15, 30, 45, 60}));
    EXPECT_EQ(once, std::vector<int>{30});
    EXPECT_EQ(counted, (std::vector<int>{18, 24, 30}));
    EXPECT_TRUE(n->isScheduled("r"));
    n->unscheduleAllCallbacks();
    EXPECT_FALSE(n->isScheduled("r"));
}

}  // namespace
