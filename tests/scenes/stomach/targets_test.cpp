// Every step of the stomach surgery takes what is brought onto the target the
// player sees, and only that: the tool's tip (a carried picture's centre, a
// tap's point) on the target counts, the same 150 points outside the target's
// picture does not, the first small moves after a pick-up place nothing, and
// a finger stopped where the step's hint ends finishes the step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "tests/scenes/stomach/stomach_fixture.h"
#include "tests/support/target_checks.h"

namespace {

using stomach::Pic;
using namespace stomach;
using stomachtest::StomachTest;
using namespace testsupport;

enum class Act {
    Tip,    // a tool steered by its tip sensor
    Carry,  // a picture carried by its centre
    Tap,
};

constexpr Pic kNoPic = Pic::Count;

struct TargetCase {
    const char* name;
    const char* section;  // walkthrough comment the step starts at
    const char* before;   // script played after it first ("" for none)
    Act act;
    Pic pickUp;         // touched to pick up (taps: kNoPic)
    Pic target;         // the picture the player aims at (kNoPic: area)
    eng::Rect area;     // the marked place when no picture marks it
    int stage;          // held stage (taps: the waiting stage)
    eng::Vec2 missDir;  // where the far miss lies, seen from the target
    bool hinted;        // the step's own hint is running at its start
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

constexpr float kMiss = 150;
constexpr float kNearEdge = 0.8f;
const eng::Rect kNoArea{};
const eng::Vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};

const std::string kPartOne = "drag @gajet_part_1_tirsa.png @CloseNormal_Tirsa.png#2\nwait 1.2\n";
const std::string kMagnetUp = "drag @robot_1_tirsa.png @cutStomach_tirsa.png\nwait 2.5\n";
const std::string kDropped = "drag @dropper_thmb_tirsa.png @cut_tirsa.png by @CloseNormal_Tirsa.png#1\nwait 7.8\n";
const std::string kStapled =
    "drag @stepler_thmb_tirsa.png @cutStomach_tirsa.png by @CloseNormal_Tirsa.png#1\nwait 4.5\n";

class Targets : public StomachTest, public ::testing::WithParamInterface<TargetCase> {
protected:
    void SetUp() override {
        const TargetCase& c = GetParam();
        game.playWalkthroughUntil(c.section);
        game.play(c.before);
    }

    eng::Rect targetBox() {
        const TargetCase& c = GetParam();
        return c.target == kNoPic ? c.area : pic(c.target)->getBoundingBox();
    }

    void pickUp() { game.down(centreOf(pic(GetParam().pickUp)->getBoundingBox())); }

    // Acts at POINT: a tap, or one move that brings what counts (the tip, a
    // carried picture's centre) there.
    void act(eng::Vec2 point) {
        if (GetParam().act == Act::Tap) {
            game.tap(point);
            return;
        }
        sim::SensorProbe tip;
        if (GetParam().act == Act::Tip)
            tip = [this]() -> std::optional<eng::Vec2> { return pic(Pic::TipSensor)->getPosition(); };
        ASSERT_TRUE(bringOnto(game, point, tip)) << "the finger would leave the screen";
    }

    // The step counted: the stage has left the held (or waiting) value; a
    // tap's step moves on within 2 s.
    bool counted() {
        if (GetParam().act == Act::Tap) game.wait(2);
        return stage() != GetParam().stage;
    }

    // A drag hint holds its end for 0.5 s; a tap hint's jumps land on its point.
    std::optional<eng::Vec2> hintEnd() {
        const eng::Node* hand = pic(Pic::HintHand);
        return GetParam().act == Act::Tap ? hintLanding(game, hand, 2) : hintRest(game, hand, 6);
    }
};

TEST_P(Targets, OnlyTheVisibleTargetCounts) {
    const TargetCase& c = GetParam();
    if (c.act != Act::Tap) {
        pickUp();
        ASSERT_EQ(stage(), c.stage);
        // Small moves around the pick-up: the tool must still be carried.
        smallMoves(game);
        EXPECT_EQ(stage(), c.stage) << "placed by the first moves after the pick-up";
    }
    act(pointOutside(targetBox(), c.missDir, kMiss));
    EXPECT_FALSE(counted()) << "counted " << kMiss << " points outside the target";
    act(pointInside(targetBox(), c.missDir, kNearEdge));  // on the target, near the same side
    EXPECT_TRUE(counted()) << "not counted on the target";
}

using Hints = Targets;

TEST_P(Hints, TheHintEndsWhereTheStepCounts) {
    const TargetCase& c = GetParam();
    const std::optional<eng::Vec2> end = hintEnd();
    ASSERT_TRUE(end) << "no hint shown";
    if (c.act == Act::Tap) {
        game.tap(*end);
    } else {
        pickUp();
        game.move(*end);  // the finger where the hand stopped
    }
    EXPECT_TRUE(counted()) << "the hint ends at " << end->x << ", " << end->y;
}

const TargetCase kSteps[] = {
    TargetCase{"laser", "# laser onto", "", Act::Tip, Pic::LaserThumb, Pic::BrokenGadget, kNoArea, kLaserHeld, kRight,
               true},
    TargetCase{"part_into_bin", "# the three parts", "wait 1.5\n", Act::Carry, Pic::Part1, Pic::Dustbin, kNoArea,
               kPartHeld, kUp, true},
    TargetCase{"last_part_into_bin", "# the three parts", kPartOne.c_str(), Act::Carry, Pic::Part3, Pic::Dustbin,
               kNoArea, kPartHeld, kUp, false},
    TargetCase{"scan", "# scanner robot", "", Act::Carry, Pic::Robot, kNoPic, eng::Rect(392, 356, 0, 45),
               kScanRobotHeld, kRight, true},
    TargetCase{"pump_blob_1", "# pump", "", Act::Tip, Pic::PumpThumb, Pic::Dirt1, kNoArea, kPumpHeld, kUp, false},
    TargetCase{"pump_blob_2", "# pump", "", Act::Tip, Pic::PumpThumb, Pic::Dirt2, kNoArea, kPumpHeld, kDown, false},
    TargetCase{"pump_blob_3", "# pump", "", Act::Tip, Pic::PumpThumb, Pic::Dirt3, kNoArea, kPumpHeld, kUp, true},
    TargetCase{"germ_1", "# germ laser", "", Act::Tip, Pic::GermLaserThumb, Pic::Germ1, kNoArea, kGermLaserHeld, kLeft,
               false},
    TargetCase{"germ_2", "# germ laser", "", Act::Tip, Pic::GermLaserThumb, Pic::Germ2, kNoArea, kGermLaserHeld, kUp,
               true},
    TargetCase{"germ_3", "# germ laser", "", Act::Tip, Pic::GermLaserThumb, Pic::Germ3, kNoArea, kGermLaserHeld, kUp,
               false},
    TargetCase{"germ_4", "# germ laser", "", Act::Tip, Pic::GermLaserThumb, Pic::Germ4, kNoArea, kGermLaserHeld, kRight,
               false},
    TargetCase{"injection", "# injection", "", Act::Tip, Pic::InjectionThumb, Pic::Bladder, kNoArea, kInjectionHeld,
               kRight, true},
    TargetCase{"cream", "# cream on the wound", "", Act::Tip, Pic::CreamThumb, Pic::Wound, kNoArea, kCreamHeld, kRight,
               true},
    TargetCase{"dropper", "# dropper and needle", "", Act::Tip, Pic::DropperThumb, Pic::Cut, kNoArea, kDropperHeld, kUp,
               true},
    TargetCase{"needle", "# dropper and needle", kDropped.c_str(), Act::Tip, Pic::NeedleThumb, Pic::Cut, kNoArea,
               kNeedleHeld, kUp, true},
    TargetCase{"scalpel", "# scalpel", "", Act::Tip, Pic::ScalpelThumb, Pic::OpenedStomach, kNoArea, kScalpelHeld,
               kDown, true},
    TargetCase{"magnet_robot", "# the robot brings the magnet", "", Act::Carry, Pic::Robot, Pic::OpenedStomach, kNoArea,
               kMagnetRobotHeld, kDown, true},
    TargetCase{"magnet_tap", "# the robot brings the magnet", kMagnetUp.c_str(), Act::Tap, kNoPic, Pic::MagnetInHand,
               kNoArea, kMagnetWaiting, kUp, true},
    TargetCase{"stapler", "# stapler closes", "", Act::Tip, Pic::StaplerThumb, Pic::OpenedStomach, kNoArea,
               kStaplerHeld, kDown, true},
    TargetCase{"final_tap", "# stapler closes", kStapled.c_str(), Act::Tap, kNoPic, Pic::TapSensor, kNoArea,
               kFinalTapWaiting, kUp, true},
    TargetCase{"new_gadget", "# the new gadget", "", Act::Carry, Pic::NewGadgetThumb, Pic::BrokenGadget, kNoArea,
               kNewGadgetHeld, kRight, true},
};

INSTANTIATE_TEST_SUITE_P(Stomach, Targets, ::testing::ValuesIn(kSteps), testsupport::RowName());
INSTANTIATE_TEST_SUITE_P(Stomach, Hints, ::testing::ValuesIn(testsupport::hintedRows(kSteps)), testsupport::RowName());

}  // namespace
