// The skeletal animation stand-in: it keeps what the game asked for and has a
// box so that it can be placed, scaled and found like any node.
#include <gtest/gtest.h>

#include "engine/skeleton.h"

namespace {

// Checks that a skeleton node hands back the files, animation, track, loop flag and time scale it
// was given, and that its box follows position and scale. The nodes are made without the engine
// fixture. A second setAnimation replaces name, track and loop flag together.
TEST(SkeletonTest, KeepsTheFilesAndTheAnimationAsked) {
    auto node = eng::SkeletonNode::create("hero intro.json", "hero intro.atlas", 1.0f);
    node->setAnimation(1, "animation", true);
    node->setTimeScale(0.5f);
    EXPECT_EQ(node->pictureFile(), "hero intro.json");
    EXPECT_EQ(node->madeFrom(), "hero intro.json");
    EXPECT_EQ(node->atlas(), "hero intro.atlas");
    EXPECT_EQ(node->animationName(), "animation");
    EXPECT_EQ(node->track(), 1);
    EXPECT_TRUE(node->loops());
    EXPECT_EQ(node->getTimeScale(), 0.5f);
    node->setAnimation(0, "idle", false);
    EXPECT_EQ(node->animationName(), "idle");
    EXPECT_EQ(node->track(), 0);
    EXPECT_FALSE(node->loops());
}

// The anchor is the middle of the bottom edge. At scale 0.5 the 200 wide box becomes 100, so it
// starts at 384 - 50 = 334, while its lower edge stays at 100.
TEST(SkeletonTest, StandsOnItsPositionWithAPlaceholderBox) {
    auto node = eng::SkeletonNode::create("a.json", "a.atlas");
    EXPECT_EQ(node->getContentSize(), eng::Size(200, 300));
    node->setPosition(384, 100);
    node->setScale(0.5f);
    const eng::Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 334);
    EXPECT_FLOAT_EQ(box.minY(), 100);
    EXPECT_FLOAT_EQ(box.size.width, 100);
    EXPECT_FLOAT_EQ(box.size.height, 150);
}

TEST(SkeletonTest, TheLoadScaleSizesTheFigure) {
    EXPECT_EQ(eng::SkeletonNode::create("a.json", "a.atlas", 2)->getContentSize(), eng::Size(400, 600));
    EXPECT_TRUE(eng::SkeletonNode::create("a.json", "a.atlas", -1)->getBoundingBox().empty());
}

}  // namespace
