// Frames within a chain's quiet horizon step its running leaves directly. They
// must give what stepping every composition gives: each chain runs on two
// nodes, once alone and once beside a repeat of a call-back (whose round ends
// every frame, so that chain is never quiet), and every frame's values and
// call-backs must match exactly.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/node.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;

constexpr float kDt = 1.0f / 60;

using Log = std::function<void(const char*)>;

struct QuietCase {
    const char* name;
    std::function<ActionPtr(Log)> make;
    int firstCall;  // the frame of the first call-back
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

// What a frame leaves on a node, call-backs included.
struct Snapshot {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
    std::vector<std::string> calls;
    bool operator==(const Snapshot& o) const {
        return position == o.position && scaleX == o.scaleX && scaleY == o.scaleY && rotation == o.rotation &&
               opacity == o.opacity && calls == o.calls;
    }
};

std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
    os << "(" << s.position.x << ", " << s.position.y << ") scale " << s.scaleX << "/" << s.scaleY << " turn "
       << s.rotation << " opacity " << s.opacity << " calls";
    for (const auto& c : s.calls) os << " " << c;
    return os;
}

class QuietChains : public testsupport::EngineFixture, public ::testing::WithParamInterface<QuietCase> {
protected:
    Node* makeNode() {
        nodes_.push_back(Node::create());
        nodes_.back()->setPosition(100, 400);
        return nodes_.back().get();
    }
    std::vector<NodePtr> nodes_;
};

TEST_P(QuietChains, StepLikeEveryCompositionStepped) {
    Node* quiet = makeNode();
    Node* busy = makeNode();
    std::vector<std::string> quietCalls, busyCalls;
    quiet->runAction(GetParam().make([&](const char* c) { quietCalls.push_back(c); }));
    busy->runAction(spawn(GetParam().make([&](const char* c) { busyCalls.push_back(c); }),
                          repeatForever(callFunc([] {}))));
    auto snap = [](Node* n, std::vector<std::string>& calls) {
        Snapshot s{n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), calls};
        calls.clear();
        return s;
    };
    int firstCall = 0;
    for (int frame = 1; frame <= 400; ++frame) {
        director()->actions().update(kDt);
        Snapshot q = snap(quiet, quietCalls), b = snap(busy, busyCalls);
        if (!firstCall && !q.calls.empty()) firstCall = frame;
        ASSERT_EQ(q, b) << "frame " << frame;
    }
    EXPECT_EQ(firstCall, GetParam().firstCall);
}

ActionPtr drip(Log log) {
    return repeatForever(sequence(spawn(moveTo(1, {100, 250}), fadeTo(1, 0)), delay(0.3f), callFunc([log] {
                                      log("reset");
                                  })));
}

const QuietCase kQuietCases[] = {
    {"DripFallsFadesWaitsAndResets", drip, 78},
    // Each half of the toss ends a hair below 0.5 s, handing the next
    // spawn a rest below 0: its call-back still runs in that frame.
    {"TossHandsANegativeRestToTheNextSpawn",
     [](Log log) {
         return sequence(spawn(jumpTo(0.5f, {206, 269}, 20, 1), scaleTo(0.5f, 0.5f)),
                         spawn(rotateBy(0.5f, 360), moveTo(0.5f, {205, 116}), callFunc([log] { log("sound"); })),
                         callFunc([log] { log("gone"); }));
     },
     30},
    {"WiggleWithAPause",
     [](Log log) {
         return repeatForever(sequence(delay(0.5f), rotateTo(0.2f, 20), rotateTo(0.2f, 0),
                                       callFunc([log] { log("round"); })));
     },
     54},
    {"CountedRepeatOfShortMoves",
     [](Log log) { return repeat(sequence(moveBy(0.2f, {5, 0}), callFunc([log] { log("step"); })), 7); }, 12},
    // Ends within the clock's tolerance of a frame, either side of it.
    {"DelaysAHairAroundATenthFrame",
     [](Log log) {
         return repeatForever(sequence(delay(10.0f / 60 - 4e-7f), callFunc([log] { log("early"); }),
                                       delay(10.0f / 60 + 4e-6f), callFunc([log] { log("late"); })));
     },
     10},
    // The ease seeks its sequence through update(t); the outer chain steps
    // the ease as one leaf.
    {"EasedSequenceInsideARepeat",
     [](Log log) {
         return repeatForever(sequence(easeSineOut(sequence(moveBy(0.25f, {0, 20}), callFunc([log] { log("half"); }),
                                                            scaleTo(0.25f, 2))),
                                       delay(0.5f), callFunc([log] { log("round"); })));
     },
     10},  // sine-out is half way at a third of the ease's 0.5 s
    {"SpawnOfUnequalChildren",
     [](Log log) {
         return repeatForever(spawn(sequence(moveBy(0.3f, {9, 0}), callFunc([log] { log("moved"); })),
                                    fadeTo(0.7f, 30), sequence(delay(0.45f), callFunc([log] { log("waited"); }))));
     },
     18},
    // More running leaves than a plan holds: stepped level by level.
    {"SpawnOfMoreLeavesThanAPlanHolds",
     [](Log log) {
         std::vector<ActionPtr> moves;
         for (int i = 0; i <= QuietPlan::kMaxLeaves; ++i) moves.push_back(moveBy(0.1f * (i + 1), {1, 2}));
         return repeatForever(sequence(spawn(std::move(moves)), callFunc([log] { log("round"); })));
     },
     42},
    {"InstantsBetweenMoves",
     [](Log log) {
         return sequence(moveBy(0.4f, {10, 0}), place({0, 0}), hide(), show(), moveBy(0.4f, {0, 10}),
                         callFunc([log] { log("end"); }));
     },
     48},
};

INSTANTIATE_TEST_SUITE_P(Cases, QuietChains, ::testing::ValuesIn(kQuietCases),
                         [](const auto& row) { return std::string(row.param.name); });

class QuietSeekTest : public testsupport::EngineFixture {};

// An outermost composition's clock counts the quiet frames, so a later seek
// through update(t) moves on from where the frames left it.
TEST_F(QuietSeekTest, SeekAfterQuietFramesGoesOnFromThem) {
    NodePtr n = Node::create();
    Action* chain = n->runAction(sequence(moveBy(1, {60, 0}), moveBy(1, {0, 60})));
    for (int i = 0; i < 30; ++i) director()->actions().update(kDt);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    chain->update(0.75f);  // 1.5 s of 2
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 30, 1e-3);
    chain->update(0.5f);  // only forward: holds
    EXPECT_NEAR(n->getPositionY(), 30, 1e-3);
}

// A chain stopped between quiet frames steps no leaf again.
TEST_F(QuietSeekTest, StoppedChainStepsNoLeaf) {
    NodePtr n = Node::create();
    n->runAction(repeatForever(sequence(moveBy(1, {60, 0}), delay(1))));
    for (int i = 0; i < 10; ++i) director()->actions().update(kDt);
    n->stopAllActions();
    const Vec2 at = n->getPosition();
    for (int i = 0; i < 10; ++i) director()->actions().update(kDt);
    EXPECT_EQ(n->getPosition(), at);
}

// A call-back inside an eased leaf runs within its chain's quiet frame: it may
// stop the chain and start many actions (moving the manager's list), and the
// chains after it go on stepping exactly.
TEST_F(QuietSeekTest, CallBackInAQuietFrameMayStopItsChainAndStartOthers) {
    NodePtr n = Node::create();
    NodePtr after = Node::create();
    Node* node = n.get();
    int calls = 0;
    auto restart = [node, &calls] {
        ++calls;
        node->stopAllActions();
        for (int i = 0; i < 64; ++i) node->runAction(moveBy(1, {1, 0}));
    };
    n->runAction(repeatForever(
        sequence(easeSineOut(sequence(moveBy(0.25f, {0, 20}), callFunc(restart), scaleTo(0.25f, 2))), delay(0.5f))));
    after->runAction(sequence(delay(0.1f), moveBy(1, {60, 0})));
    for (int i = 0; i < 72; ++i) director()->actions().update(kDt);  // the call-back runs in frame 10
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getScaleX(), 1);  // the rest of the eased chain never ran
    EXPECT_EQ(director()->actions().runningCount(node), 0);  // the moves ended too
    EXPECT_NEAR(node->getPositionX(), 64, 1e-3);
    EXPECT_EQ(after->getPositionX(), 60);
}

}  // namespace
