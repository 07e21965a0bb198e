// The faults the stomach surgery mends, each shown by the case that broke it.
#include <gtest/gtest.h>

#include "app/layout.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/scenes/stomach/stomach_fixture.h"

namespace {

using stomach::Pic;
using namespace stomach;
using stomachtest::StomachTest;

eng::Touch touchAt(int id, eng::Vec2 design) {
    eng::Touch t;
    t.id = id;
    t.locationInView = eng::Director::getInstance()->getOpenGLView()->designToView(design);
    t.location = design;
    return t;
}

// --- scale-0 boxes are empty --------------------------------------------------------

TEST_F(StomachTest, TossedPartShrunkToNothingIsNeverPickedAgain) {
    game.playWalkthroughUntil("# the three parts");
    game.play("drag @gajet_part_1_tirsa.png @CloseNormal_Tirsa.png#2\nwait 1.2");
    ASSERT_EQ(stage(), kPartsWaiting);
    // Releasing part 2 beside the bin puts every part home, the tossed one too.
    game.down(game.at("gajet_part_2_tirsa.png"));
    game.move({600, 600});
    game.up({600, 600});
    ASSERT_EQ(pic(Pic::Part1)->getPosition(), layout::point(353, 178));
    ASSERT_EQ(pic(Pic::Part1)->getScale(), 0);

    const size_t since = mark();
    game.down(layout::point(353, 178));
    EXPECT_EQ(stage(), kPartsWaiting);
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);
    game.move(pic(Pic::DustbinSensor)->getPosition());
    EXPECT_EQ(plays("item_dust 11.mp3", since), 0);
}

// --- the pump and the germ laser take one target per move ----------------------------

struct OneTargetCase {
    const char* name;
    const char* section;    // walkthrough section that offers the tool
    const char* thumbnail;
    eng::Vec2 loneFinger;   // its tip meets one target alone
    eng::Vec2 pairFinger;   // its tip meets the two others at once
    Pic pair[2];
    float busySeconds;      // until the tool is back on the plate
    int waiting, held, afterHit;
};

void PrintTo(const OneTargetCase& c, std::ostream* os) { *os << c.name; }

class OneTargetPerMove : public StomachTest, public ::testing::WithParamInterface<OneTargetCase> {};

int hitCount(StomachSurgery& s, const Pic (&pair)[2]) {
    return (s.picture(pair[0])->getOpacity() == 254) + (s.picture(pair[1])->getOpacity() == 254);
}

TEST_P(OneTargetPerMove, TwoTargetsUnderTheTipCountOnce) {
    const OneTargetCase& c = GetParam();
    game.playWalkthroughUntil(c.section);
    ASSERT_EQ(stage(), c.waiting);
    const eng::Vec2 thumb = game.at(c.thumbnail);
    game.down(thumb);
    game.move(c.pairFinger);
    EXPECT_EQ(scene().stepCounter(), 1);
    EXPECT_EQ(hitCount(scene(), c.pair), 1);
    EXPECT_EQ(stage(), c.afterHit);
    game.up(c.pairFinger);

    // The other one is still live: the next pick-up takes it.
    game.wait(c.busySeconds);
    ASSERT_EQ(stage(), c.waiting);
    game.down(thumb);
    game.move(c.pairFinger);
    EXPECT_EQ(scene().stepCounter(), 2);
    EXPECT_EQ(hitCount(scene(), c.pair), 2);
}

// The case that broke it: the last two met in one move ended the step twice
// over, and a stray call-back set the next tool's stage under the held tool.
TEST_P(OneTargetPerMove, LastTwoInOneMoveLeaveTheHeldToolHeld) {
    const OneTargetCase& c = GetParam();
    game.playWalkthroughUntil(c.section);
    const eng::Vec2 thumb = game.at(c.thumbnail);
    game.down(thumb);
    game.move(c.loneFinger);
    game.up(c.loneFinger);
    ASSERT_EQ(scene().stepCounter(), 1);
    game.wait(c.busySeconds);

    game.down(thumb);
    game.move(c.pairFinger);
    game.up(c.pairFinger);
    ASSERT_EQ(scene().stepCounter(), 2);
    game.wait(c.busySeconds);
    ASSERT_EQ(stage(), c.waiting);

    game.down(thumb);
    ASSERT_EQ(stage(), c.held);
    game.wait(4);  // longer than any call-back of the earlier hits
    EXPECT_EQ(stage(), c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Stomach, OneTargetPerMove,
    ::testing::Values(
        // tip = finger + (-160, 120): blobs 1 and 2 lie 29 apart, blob 3 far right
        OneTargetCase{"pump", "# pump", "pump_thmb_tirsa.png", {669, 236}, {425, 285},
                      {Pic::Dirt1, Pic::Dirt2}, 2.6f, kPumpWaiting, kPumpHeld, kGermLaserWaiting},
        // tip = finger + (-60, 85): germs 1 and 4 lie 32 apart, germ 2 far right
        OneTargetCase{"germ_laser", "# germ laser", "gums_laser_thmb_tirsa.png", {530, 371}, {370, 265},
                      {Pic::Germ1, Pic::Germ4}, 1.6f, kGermLaserWaiting, kGermLaserHeld, kInjectionWaiting}),
    [](const ::testing::TestParamInfo<OneTargetCase>& row) { return std::string(row.param.name); });

// --- the catch game ends with its tenth gear -------------------------------------------

class CatchGameTest : public StomachTest {
protected:
    void startCatchGame() {
        game.playWalkthroughUntil("# the robot brings the magnet");
        game.play("drag @robot_1_tirsa.png @cutStomach_tirsa.png\nwait 2.5\ntap @magnet_use_tirsa.png");
        ASSERT_EQ(stage(), kCatchGame);
    }
    // Items made now by the generator itself until at least n gears fall.
    std::vector<eng::Sprite*> makeGears(int n) {
        std::vector<eng::Sprite*> gears;
        while (static_cast<int>(gears.size()) < n) {
            scene().StarGenrate(1);
            eng::Sprite* item = scene().fallingItems().back();
            if (item->pictureFile() == "gear_tirsa.png") gears.push_back(item);
        }
        return gears;
    }
};

TEST_F(CatchGameTest, TenthGearEndsTheWalkAndLaterGearsStayUncaught) {
    startCatchGame();
    const std::vector<eng::Sprite*> gears = makeGears(11);
    const eng::Vec2 magnet = pic(Pic::MagnetInHand)->getPosition();
    for (eng::Sprite* gear : gears) gear->setPosition(magnet);

    const size_t since = mark();
    game.down(magnet);
    game.move(magnet);
    EXPECT_EQ(plays("great.mp3", since), 10);
    EXPECT_EQ(scene().magnetScore(), 50);
    EXPECT_EQ(stage(), kStaplerWaiting);
    int uncaught = 0;
    for (eng::Sprite* gear : gears) uncaught += gear->getOpacity() == 255;
    EXPECT_EQ(uncaught, 1);
    // Only the pictures for 9 down to 1 were asked for: no unknown picture.
    EXPECT_EQ(pic(Pic::ScoreNumber)->pictureFile(), "no_1_tirsa.png");
    EXPECT_EQ(errorsSince(since), 0);
    EXPECT_FALSE(scene().isScheduled("StarGenrate"));
}

TEST_F(CatchGameTest, GearsCaughtInOneMoveCountDownTheScore) {
    startCatchGame();
    const std::vector<eng::Sprite*> gears = makeGears(3);
    const eng::Vec2 magnet = pic(Pic::MagnetInHand)->getPosition();
    for (eng::Sprite* gear : gears) gear->setPosition(magnet);
    game.down(magnet);
    game.move(magnet);
    EXPECT_EQ(scene().magnetScore(), 7);
    EXPECT_EQ(pic(Pic::ScoreNumber)->pictureFile(), "no_7_tirsa.png");
    EXPECT_EQ(stage(), kCatchGame);
}

// --- the magnet answers only once the red popup is up ----------------------------------

TEST_F(StomachTest, MagnetTappedBeforeThePopupIsUpStartsNothing) {
    game.playWalkthroughUntil("# the robot brings the magnet");
    game.play("drag @robot_1_tirsa.png @cutStomach_tirsa.png\nwait 1");
    ASSERT_EQ(stage(), kMagnetWaiting);
    ASSERT_FALSE(pic(Pic::MagnetInHand)->isVisible());
    const size_t since = mark();
    game.tap(game.at("magnet_use_tirsa.png"));
    EXPECT_EQ(stage(), kMagnetWaiting);
    EXPECT_FALSE(scene().isScheduled("StarGenrate"));
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);

    // The legend's call-backs come and go; the stage waits for a real tap.
    game.wait(1.5);
    ASSERT_TRUE(pic(Pic::MagnetInHand)->isVisible());
    EXPECT_EQ(stage(), kMagnetWaiting);
    game.tap(game.at("magnet_use_tirsa.png"));
    EXPECT_EQ(stage(), kCatchGame);
    EXPECT_TRUE(scene().isScheduled("StarGenrate"));
    game.wait(3);
    EXPECT_EQ(stage(), kCatchGame);
}

// --- the final tap waits for the stapler, and counts once -------------------------------

class ClosingTest : public StomachTest {
protected:
    void staple() {
        game.playWalkthroughUntil("# stapler closes");
        game.play("drag @stepler_thmb_tirsa.png @cutStomach_tirsa.png by @CloseNormal_Tirsa.png#1");
        ASSERT_EQ(stage(), kStaplerWorking);
    }
    eng::Vec2 tapSensor() { return game.at("CloseNormal_Tirsa.png", 4); }
};

TEST_F(ClosingTest, TapDuringTheStaplersPathDoesNothing) {
    staple();
    game.wait(1);
    const size_t since = mark();
    game.tap(tapSensor());
    game.wait(0.1);  // what a tap starts takes its first step in the next frame
    EXPECT_EQ(plays("pop_up_open.mp3", since), 0);
    EXPECT_EQ(pic(Pic::ScannerView)->getScale(), 1);
    EXPECT_EQ(stage(), kStaplerWorking);

    game.wait(2.1);  // the path has ended
    EXPECT_EQ(stage(), kFinalTapWaiting);
    game.tap(tapSensor());
    game.wait(0.1);
    EXPECT_EQ(plays("pop_up_open.mp3", since), 1);
}

TEST_F(ClosingTest, SecondFinalTapOffersTheNewGadgetOnlyOnce) {
    staple();
    game.wait(3.5);
    ASSERT_EQ(stage(), kFinalTapWaiting);
    game.tap(tapSensor());
    game.wait(1);
    const size_t since = mark();
    game.tap(tapSensor());
    game.wait(5);
    EXPECT_EQ(plays("pop_up_open.mp3", since), 0);
    EXPECT_EQ(plays("whoosh.mp3", since), 1);  // the one offer, after the first tap
    // Two offers moving it by deltas would carry the thumbnail off the screen.
    EXPECT_EQ(pic(Pic::NewGadgetThumb)->getPosition(), layout::point(146, 132));
    EXPECT_EQ(stage(), kNewGadgetWaiting);
}

// --- a pick-up during the return flight keeps the tool in hand --------------------------

struct FlightCase {
    const char* name;
    const char* section;
    const char* thumbnail;
    Pic thumbPic;
    Pic inHand;
    int waiting, held;
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class PickUpDuringReturnFlight : public StomachTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(PickUpDuringReturnFlight, FlightAndItsCallBackAreCancelled) {
    const FlightCase& c = GetParam();
    game.playWalkthroughUntil(c.section);
    ASSERT_EQ(stage(), c.waiting);
    const eng::Vec2 thumb = game.at(c.thumbnail);
    game.down(thumb);
    game.move(thumb + eng::Vec2(30, 30));
    game.up(thumb + eng::Vec2(30, 30));
    ASSERT_EQ(stage(), c.waiting);
    game.wait(0.5);

    game.down(thumb);  // the thumbnail is hidden, but its box still answers
    ASSERT_EQ(stage(), c.held);
    game.wait(1.2);  // past the flight's end
    eng::Sprite* tool = pic(c.inHand);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(pic(c.thumbPic)->isVisible());
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0);
    const eng::Vec2 held = thumb + eng::Vec2(10, 10);
    game.move(held);
    EXPECT_EQ(tool->getPosition(), held);

    game.up(held);  // an ordinary return still works
    game.wait(1.1);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(stage(), c.waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Stomach, PickUpDuringReturnFlight,
    ::testing::Values(
        FlightCase{"laser", "# laser onto", "laser_panel_tirsa.png", Pic::LaserThumb, Pic::LaserInHand,
                   kLaserWaiting, kLaserHeld},
        FlightCase{"injection", "# injection", "panel_injection_tirsa.png", Pic::InjectionThumb,
                   Pic::InjectionInHand, kInjectionWaiting, kInjectionHeld},
        FlightCase{"dropper", "# dropper", "dropper_thmb_tirsa.png", Pic::DropperThumb, Pic::DropperInHand,
                   kDropperWaiting, kDropperHeld}),
    [](const ::testing::TestParamInfo<FlightCase>& row) { return std::string(row.param.name); });

// --- the part pick-up needs a part under the finger -----------------------------------

TEST_F(StomachTest, TouchBesideThePartsPicksNothingUp) {
    game.playWalkthroughUntil("# the three parts");
    ASSERT_EQ(stage(), kPartsWaiting);
    const size_t since = mark();
    game.down({600, 600});
    EXPECT_EQ(stage(), kPartsWaiting);
    game.move(pic(Pic::DustbinSensor)->getPosition());
    game.up(pic(Pic::DustbinSensor)->getPosition());
    EXPECT_EQ(plays("item_dust 11.mp3", since), 0);
    EXPECT_EQ(plays("item_gone.mp3", since), 0);
    EXPECT_EQ(scene().selectedPart(), 0);

    game.play("drag @gajet_part_1_tirsa.png @CloseNormal_Tirsa.png#2");
    EXPECT_EQ(plays("item_dust 11.mp3", since), 1);
}

// --- only the touch that picked a tool up moves or releases it ------------------------

class HolderTouchTest : public StomachTest {
protected:
    void SetUp() override {
        game.playWalkthroughUntil("# laser onto");
        thumb = game.at("laser_panel_tirsa.png");
        // The finger that brings the laser's tip onto the broken gadget.
        onGadget = pic(Pic::BrokenGadget)->getPosition() + eng::Vec2(80, -20);
        ASSERT_TRUE(scene().onTouchBegan(touchAt(7, thumb)));
        ASSERT_EQ(stage(), kLaserHeld);
    }
    eng::Vec2 thumb, onGadget;
};

TEST_F(HolderTouchTest, AnotherTouchNeitherMovesNorDropsTheTool) {
    scene().onTouchMoved(touchAt(8, onGadget));
    EXPECT_EQ(pic(Pic::LaserInHand)->getPosition(), thumb);
    EXPECT_EQ(stage(), kLaserHeld);
    const size_t since = mark();
    scene().onTouchEnded(touchAt(8, onGadget));
    EXPECT_EQ(stage(), kLaserHeld);
    EXPECT_EQ(plays("item_gone.mp3", since), 0);

    scene().onTouchMoved(touchAt(7, onGadget));
    EXPECT_EQ(stage(), kLaserFired);
}

TEST_F(HolderTouchTest, CancelledHolderLetsGoAsAReleaseWould) {
    const size_t since = mark();
    scene().onTouchCancelled(touchAt(7, thumb));
    EXPECT_EQ(stage(), kLaserWaiting);
    EXPECT_EQ(plays("item_gone.mp3", since), 1);
    game.wait(1.1);
    EXPECT_FALSE(pic(Pic::LaserInHand)->isVisible());
    EXPECT_TRUE(pic(Pic::LaserThumb)->isVisible());
}

}  // namespace
