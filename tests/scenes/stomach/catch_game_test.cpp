// The magnet catch game: seeded falling items, their tags, their release once
// out of sight, the legend and the groan for bolts and fruits.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/layout.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "tests/scenes/stomach/stomach_fixture.h"

namespace {

using stomach::Pic;
using namespace stomach;

// Brings the surgery to the catch game in two steps: openPopup stops where the magnet waits to be
// tapped, and start goes on until items fall. Tests of the popup itself need only the first.
class CatchGame : public stomachtest::StomachTest {
protected:
    void openPopup() {
        // Stops at a line of the walkthrough script given by its text, so rewording that line
        // there breaks these tests.
        game.playWalkthroughUntil("# the robot brings the magnet");
        game.play("drag @robot_1_tirsa.png @cutStomach_tirsa.png");
        ASSERT_EQ(stage(), kMagnetWaiting);
    }
    void start() {
        openPopup();
        // The popup needs this long to fill; LegendStandsInARowInsideTheCompletePopup finds its
        // pictures still hidden after 1 s and shown after 2.5 s.
        game.play("wait 2.5\ntap @magnet_use_tirsa.png");
        ASSERT_EQ(stage(), kCatchGame);
    }
    // (drop x, drop kind) of the items made over the next n seconds.
    std::vector<std::pair<int, int>> drops(int n) {
        std::vector<std::pair<int, int>> out;
        // One item is made each second, so a wait of one second between readings sees every drop
        // once. A longer wait would skip some.
        for (int i = 0; i < n; ++i) {
            game.wait(1);
            out.emplace_back(scene().dropX(), scene().dropKind());
        }
        return out;
    }
};

// Plays a fresh game of its own for the given seed, through the same steps as the fixture's start,
// so that two runs can be compared within one test.
std::vector<std::pair<int, int>> drops(uint32_t seed) {
    stomachtest::StomachPlay play(seed);
    play.playWalkthroughUntil("# the robot brings the magnet");
    play.play("drag @robot_1_tirsa.png @cutStomach_tirsa.png\nwait 2.5\ntap @magnet_use_tirsa.png");
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < 12; ++i) {
        play.wait(1);
        out.emplace_back(play.surgery()->dropX(), play.surgery()->dropKind());
    }
    return out;
}

TEST(CatchGameSeed, SameSeedDropsTheSameItems) {
    const auto first = drops(5);
    EXPECT_EQ(drops(5), first);
    // Without a different result for another seed, a game that ignored its seed would pass the
    // line above.
    EXPECT_NE(drops(6), first);
}

TEST_F(CatchGame, EachItemDrawsItsXAndThenItsKindFromTheTwister) {
    start();
    game.session().reseed(77);
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 8; ++i) {
        // The x is drawn in a statement of its own because C++ leaves the order of evaluating a
        // call's arguments open, and the game draws x before kind.
        const int x = eng::uniformInt(50, 700);
        expected.emplace_back(x, eng::uniformInt(1, 8));
    }
    // Rewinds the generator to where the expected values began. Any other draw from it during the
    // eight seconds would shift the sequence and fail the test.
    game.session().reseed(77);
    EXPECT_EQ(drops(8), expected);
}

TEST_F(CatchGame, GearsAndOtherItemsCountTheirOwnTags) {
    start();
    std::vector<int> gearTags, itemTags;
    // Kinds are random, so items are made until both sorts have come up and there are six in all,
    // enough for at least one sort to show its tags counting up.
    while (gearTags.empty() || itemTags.empty() || gearTags.size() + itemTags.size() < 6) {
        scene().StarGenrate(1);
        eng::Sprite* item = scene().fallingItems().back();
        (item->pictureFile() == "gear_tirsa.png" ? gearTags : itemTags).push_back(item->getTag());
    }
    EXPECT_EQ(gearTags.front(), 101);
    EXPECT_EQ(itemTags.front(), 1001);
    for (size_t i = 1; i < gearTags.size(); ++i) EXPECT_EQ(gearTags[i], gearTags[i - 1] + 1);
    for (size_t i = 1; i < itemTags.size(); ++i) EXPECT_EQ(itemTags[i], itemTags[i - 1] + 1);
}

TEST_F(CatchGame, ItemsFallFromTheTopAndAreReleasedOnceOutOfSight) {
    start();
    // The first item is made at 1 s and starts falling in the frames after.
    game.wait(1.05);
    ASSERT_EQ(scene().fallingItems().size(), 1u);
    // A weak pointer does not keep the item alive, so it expires only when the scene has let go of
    // it.
    std::weak_ptr<eng::Node> first = scene().fallingItems().front()->shared_from_this();
    const float y = first.lock()->getPositionY();
    EXPECT_LT(y, layout::point(0, 1200).y);
    EXPECT_GT(y, layout::point(0, 1150).y);
    // At 1.05 + 3.1 = 4.15 s the first item, made at 1 s, must have fallen out of sight and been
    // freed.
    game.wait(3.1);
    EXPECT_TRUE(first.expired());

    // A long game without a catch: about three items in the air, no pile-up.
    const size_t children = scene().getChildren().size();
    game.wait(30);
    // One item a second, each in the air for about three, makes three at a time; the fourth allows
    // for a new one made just before an old one goes.
    EXPECT_LE(scene().fallingItems().size(), 4u);
    EXPECT_LE(scene().getChildren().size(), children + 1);
}

TEST_F(CatchGame, BoltOrFruitOnTheMagnetGroansOnce) {
    start();
    eng::Sprite* junk = nullptr;
    while (!junk) {
        scene().StarGenrate(1);
        eng::Sprite* item = scene().fallingItems().back();
        if (item->pictureFile() != "gear_tirsa.png") junk = item;
    }
    const eng::Vec2 magnet = pic(Pic::MagnetInHand)->getPosition();
    // The fall would carry the item off the magnet again if it were not stopped before the item is
    // placed.
    junk->stopAllActions();
    junk->setPosition(magnet);
    const size_t since = mark();
    game.down(magnet);
    game.move(magnet);
    // The second move still lies on the item's spot; a hit that was not used up by the first would
    // groan twice.
    game.move(magnet + eng::Vec2(1, 0));
    EXPECT_EQ(plays("Noo.mp3", since), 1);
    EXPECT_EQ(scene().magnetScore(), 10);
}

TEST_F(CatchGame, MagnetFollowsTheFingerSidewaysOnly) {
    start();
    game.down({100, 700});
    game.move({120, 700});
    // The x is the finger's own, while the height stays fixed although the finger is at 700. The
    // sensor keeps 20 to the right: 120 + 20 = 140.
    EXPECT_EQ(pic(Pic::MagnetInHand)->getPosition(), eng::Vec2(120, layout::point(0, 106).y));
    EXPECT_EQ(pic(Pic::MagnetSensor)->getPosition(), eng::Vec2(140, layout::point(0, 182).y));
    game.up({120, 700});
    // Lifting the finger stops nothing; a new touch steers from its first move.
    game.down({500, 300});
    game.move({510, 300});
    EXPECT_EQ(pic(Pic::MagnetInHand)->getPositionX(), 510);
    EXPECT_TRUE(scene().isScheduled("StarGenrate"));
}

TEST_F(CatchGame, LegendStandsInARowInsideTheCompletePopup) {
    openPopup();  // the robot meets the stomach early in its drag
    game.wait(1);
    EXPECT_FALSE(pic(Pic::LegendBolt1)->isVisible());
    game.wait(1.5);
    const eng::Rect popup = pic(Pic::RedBackdrop)->getBoundingBox();
    const Pic legend[] = {Pic::LegendBolt1, Pic::LegendBolt2, Pic::LegendGear1,  Pic::LegendGear2,
                          Pic::LegendFruit1, Pic::LegendFruit2, Pic::LegendFruit3, Pic::LegendFruit4};
    // Starts left of the screen so that the first picture passes; from then on each must stand
    // further right than the one before, in the order of the array.
    float lastX = -1;
    for (Pic p : legend) {
        const eng::Sprite* s = pic(p);
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(popup.containsPoint(s->getPosition()));
        EXPECT_EQ(s->getPositionY(), pic(Pic::LegendBolt1)->getPositionY());
        EXPECT_GT(s->getPositionX(), lastX);
        lastX = s->getPositionX();
    }
    EXPECT_TRUE(pic(Pic::MagnetInHand)->isVisible());
    EXPECT_TRUE(pic(Pic::ScoreBoard)->isVisible());
}

}  // namespace
