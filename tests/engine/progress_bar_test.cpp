// Bar meters: clamping and the visible part.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/progress_bar.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::ProgressBar;
using eng::Rect;
using eng::Vec2;

using ProgressBarTest = testsupport::EngineFixture;

// The size has to come from the picture, 300 by 20. The expected rectangles in the later tests are
// worked out from these two numbers.
TEST_F(ProgressBarTest, TakesThePictureSizeAndCentresItsAnchor) {
    auto bar = ProgressBar::create("bar300x20.png");
    EXPECT_EQ(bar->getContentSize(), eng::Size(300, 20));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bar->pictureFile(), "bar300x20.png");
    EXPECT_EQ(bar->madeFrom(), "bar300x20.png");
    EXPECT_TRUE(bar->getChildren().empty()) << "the picture is drawn by the meter, not a child";
}

// NaN needs a decision of its own, because every comparison with it is false and a plain clamp may
// let it through. Its row follows one that leaves the bar at 100, so a setter that merely ignored
// NaN would fail here.
TEST_F(ProgressBarTest, PercentageIsClampedOnEverySet) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        float set, expected;
    } cases[] = {
        {"inside", 42.5f, 42.5f}, {"below", -5, 0},      {"above", 150, 100},
        {"not a number", nan, 0}, {"infinite", inf, 100}, {"minus infinite", -inf, 0},
    };
    auto bar = ProgressBar::create("bar300x20.png");
    for (const auto& c : cases) {
        bar->setPercentage(c.set);
        EXPECT_EQ(bar->getPercentage(), c.expected) << c.name;
    }
}

TEST_F(ProgressBarTest, MidpointIsClampedPerAxis) {
    auto bar = ProgressBar::create("bar300x20.png");
    bar->setMidpoint({-1, 2});
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 1));
    // One bad axis must not spoil the other: x keeps 0.25 while y drops from the earlier 1 to 0.
    bar->setMidpoint({0.25f, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(bar->getMidpoint(), Vec2(0.25f, 0));
}

// The visible rectangle is in the picture's own coordinates, with its origin at the lower left.
// Emptiness is listed separately because a strip of zero width still has its height of 20.
struct VisibleCase {
    const char* name;
    Vec2 midpoint, rate;
    float percent;
    Rect visible;
    bool empty;
};

// The expected numbers follow one rule per axis: the share shown is 1 - rate + rate * percent /
// 100, never below 0, and the hidden rest is split by the midpoint. From the centre at 50 percent
// the width is 150, and half of the remaining 150 puts the left edge at 75. A rate of 3 at 10
// percent gives -1.7, which is held at 0.
TEST_F(ProgressBarTest, VisiblePartGrowsAwayFromTheMidpoint) {
    const VisibleCase cases[] = {
        {"left to right, a quarter", {0, 0}, {1, 0}, 25, Rect(0, 0, 75, 20), false},
        {"right to left, a quarter", {1, 0}, {1, 0}, 25, Rect(225, 0, 75, 20), false},
        {"from the centre outwards", {0.5f, 0.5f}, {1, 0}, 50, Rect(75, 0, 150, 20), false},
        {"bottom up, half", {0, 0}, {0, 1}, 50, Rect(0, 0, 300, 10), false},
        {"both axes from the centre", {0.5f, 0.5f}, {1, 1}, 50, Rect(75, 5, 150, 10), false},
        {"full", {0, 0}, {1, 0}, 100, Rect(0, 0, 300, 20), false},
        {"rate 1 at 0 draws nothing", {0, 0}, {1, 0}, 0, Rect(0, 0, 0, 20), true},
        {"rate half at 0 shows half", {0, 0}, {0.5f, 0}, 0, Rect(0, 0, 150, 20), false},
        {"rate 0 shows all whatever the percentage", {0, 0}, {0, 0}, 0, Rect(0, 0, 300, 20), false},
        {"a rate beyond 1 shows no less than nothing", {0, 0}, {3, 0}, 10, Rect(0, 0, 0, 20), true},
    };
    for (const auto& c : cases) {
        auto bar = ProgressBar::create("bar300x20.png");
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        const Rect r = bar->visibleRect();
        // Edges are compared with a tolerance because they come out of float arithmetic.
        EXPECT_NEAR(r.minX(), c.visible.minX(), 1e-3) << c.name;
        EXPECT_NEAR(r.minY(), c.visible.minY(), 1e-3) << c.name;
        EXPECT_NEAR(r.size.width, c.visible.size.width, 1e-3) << c.name;
        EXPECT_NEAR(r.size.height, c.visible.size.height, 1e-3) << c.name;
        EXPECT_EQ(r.empty(), c.empty) << c.name;
    }
}

TEST_F(ProgressBarTest, MeterBoxIsThePictureBoxWhateverItShows) {
    auto bar = ProgressBar::create("bar300x20.png");
    bar->setPosition(384, 100);
    bar->setPercentage(0);
    // Half the picture size is taken off the position: 384 - 150 is 234 and 100 - 10 is 90. The
    // percentage plays no part, so a bar does not move or shrink in its layout as it empties.
    EXPECT_EQ(bar->getBoundingBox().origin, Vec2(234, 90));
    EXPECT_EQ(bar->getBoundingBox().size, eng::Size(300, 20));
}

}  // namespace
