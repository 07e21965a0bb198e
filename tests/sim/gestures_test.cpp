// Gestures frame by frame on a hand-built scene that moves a tool and its
// sensor with the finger, as the surgeries do.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/action.h"
#include "engine/touch.h"
#include "tests/sim/stage.h"
#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/picture_ref.h"

namespace {

using simtest::ToolStage;

// Plays each gesture on a stage that records every touch with its phase ('b' down, 'm' move, 'e'
// up), frame and position, then checks the record and where the tool ended. Tap, drag and rub
// press and lift by themselves; glide and follow only move a finger that is already down, so their
// tests press and advance a frame first. Gestures given a probe steer the sensor, not the finger,
// to the target.
void expectNear(eng::Vec2 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

TEST(Gestures, TapIsDownAndUpInOneFrame) {
    ToolStage s;
    uint64_t start = s.frame();
    sim::tap(*s.session, {100, 200});
    EXPECT_EQ(s.frame(), start + 1);
    ASSERT_EQ(s.seen.size(), 2u);
    EXPECT_EQ(s.seen[0].phase, 'b');
    EXPECT_EQ(s.seen[1].phase, 'e');
    EXPECT_EQ(s.seen[0].frame, s.seen[1].frame);
    expectNear(s.seen[0].at, 100, 200);
}

TEST(Gestures, DragGoesStraightToTheTargetAndLifts) {
    ToolStage s;
    uint64_t start = s.frame();
    sim::drag(*s.session, {100, 100}, {400, 700}, nullptr, sim::framesFor(0.5));
    EXPECT_EQ(s.frame(), start + 32);  // down, 30 moves, up
    EXPECT_EQ(s.count('m'), 30);
    // Entry 0 is the press, so entry 15 is the 15th of 30 moves: x is 100 + 300 / 2, y is 100 +
    // 600 / 2.
    expectNear(s.seen[15].at, 250, 400);  // half way after 15 moves
    expectNear(s.tool->getPosition(), 400, 700);
    EXPECT_EQ(s.seen.back().phase, 'e');
    expectNear(s.seen.back().at, 400, 700);
    EXPECT_FALSE(s.session->fingerIsDown());
}

TEST(Gestures, DragBySensorLandsTheSensorCentreOnTheTarget) {
    ToolStage s;
    sim::drag(*s.session, {100, 100}, {500, 600}, s.tipProbe(), sim::framesFor(0.5));
    ASSERT_GE(s.seen.size(), 3u);
    expectNear(s.seen[1].at, 100, 100);  // the first move is in place
    expectNear(sim::touchPointOf(s.scene, *s.tip), 500, 600);
    // The finger stops short of the target by the sensor's offset from it, which is what puts the
    // sensor on the target.
    expectNear(s.seen.back().at, 500 - ToolStage::kTipDx, 600 - ToolStage::kTipDy);
}

TEST(Gestures, GlidesMakeOneLongDrag) {
    ToolStage s;
    s.session->touchDown({100, 100});
    s.session->advance();
    sim::glide(*s.session, {300, 300}, nullptr, 10);
    expectNear(s.tool->getPosition(), 300, 300);
    sim::glide(*s.session, {600, 200}, s.tipProbe(), 10);
    expectNear(sim::touchPointOf(s.scene, *s.tip), 600, 200);
    // Two glides, one press and no lift: the second goes on from where the first stopped.
    EXPECT_EQ(s.count('b'), 1);
    EXPECT_EQ(s.count('e'), 0);
    EXPECT_TRUE(s.session->fingerIsDown());
}

TEST(Gestures, RubCirclesAroundTheTargetThenLifts) {
    ToolStage s;
    sim::rub(*s.session, {100, 100}, {300, 300}, nullptr, 10, 60);
    EXPECT_EQ(s.count('m'), 10 + 60);
    // Entry 0 is the press, 1 to 10 the approach, 11 to 70 the circling and the last one the lift,
    // which is left out here.
    for (size_t i = 11; i < s.seen.size() - 1; ++i) {
        eng::Vec2 d = s.seen[i].at - eng::Vec2(300, 300);
        EXPECT_NEAR(std::hypot(d.x, d.y), sim::kRubRadius, 1e-3) << i;
    }
    EXPECT_EQ(s.seen.back().phase, 'e');
}

TEST(Gestures, RubBySensorCirclesTheSensorAroundTheTarget) {
    ToolStage s;
    sim::rub(*s.session, {100, 100}, {300, 300}, s.tipProbe(), 10, 15);
    eng::Vec2 d = sim::touchPointOf(s.scene, *s.tip) - eng::Vec2(300, 300);
    EXPECT_NEAR(std::hypot(d.x, d.y), sim::kRubRadius, 1e-3);
}

TEST(Gestures, FollowChasesTheLowestShownItem) {
    ToolStage s;
    eng::Sprite* falling = s.picture("star.png", {20, 20}, {200, 900});
    // 600 points in 10 seconds is 60 a second, or 1 a frame.
    falling->runAction(eng::moveBy(10, {0, -600}));
    // Lower than the falling star, so it would be chosen if hidden items counted. The third star
    // is shown but higher, and must lose too.
    eng::Sprite* hidden = s.picture("star.png", {20, 20}, {600, 100});
    hidden->setVisible(false);
    s.picture("star.png", {20, 20}, {400, 950});
    s.session->touchDown({384, 100});
    s.session->advance();
    // Drops the press, leaving only what follow() sends.
    s.seen.clear();
    sim::follow(*s.session, "star.png", {0, -10}, 20);
    ASSERT_EQ(s.count('m'), 20);
    // The star falls 1 point a frame from the frame after it started; the
    // last move was aimed after 20 frames of falling, 10 below the star.
    EXPECT_NEAR(s.seen.back().at.x, 200, 1e-3);
    EXPECT_NEAR(s.seen.back().at.y, 900 - 20 - 10, 1e-2);
}

TEST(Gestures, FollowStaysPutWhileNoneIsShown) {
    ToolStage s;
    eng::Sprite* star = s.picture("star.png", {20, 20}, {200, 900});
    star->setVisible(false);
    s.session->touchDown({384, 100});
    s.session->advance();
    uint64_t start = s.frame();
    sim::follow(*s.session, "star.png", {}, 30);
    // With nothing to chase the frames still pass; the finger just does not move.
    EXPECT_EQ(s.frame(), start + 30);
    EXPECT_EQ(s.count('m'), 0);
}

TEST(Gestures, StopWhenTheGameEnds) {
    ToolStage s;
    auto ender = eng::TouchListener::create();
    ender->onTouchBegan = [](const eng::Touch&) {
        eng::Director::getInstance()->end();
        // The listener ends the game on the press without claiming the touch.
        return false;
    };
    s.layer->addTouchListener(ender);
    uint64_t start = s.frame();
    sim::drag(*s.session, {100, 100}, {400, 700}, nullptr, 30);
    // The drag would take 32 frames; it has to give up after the first instead of looping on a
    // session that no longer advances.
    EXPECT_EQ(s.frame(), start + 1);
    EXPECT_FALSE(s.session->advance());
}

TEST(Gestures, FramesForRoundsToTheNearestFrame) {
    EXPECT_EQ(sim::framesFor(0), 0);
    EXPECT_EQ(sim::framesFor(1), 60);
    EXPECT_EQ(sim::framesFor(0.5), 30);
    EXPECT_EQ(sim::framesFor(0.01), 1);
    // The product may fall a hair under 7 in floating point, so cutting off the fraction could
    // give 6.
    EXPECT_EQ(sim::framesFor(1.0 / 60 * 7), 7);
}

}  // namespace
