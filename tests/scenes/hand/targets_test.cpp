// Every step of the hand surgery takes what is brought onto the target the
// player sees, and only that: the tool's working point (its tip, or a carried
// item's centre) on the target's centre counts; the same action 150 points
// outside the target's picture does not; the first moves after a pick-up
// place nothing; and the step's hint ends where the drop or tap counts.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scenes/hand/hand_hints.h"
#include "tests/scenes/hand/hand_fixture.h"

namespace handtest {
namespace {

using hand::Pic;

class Targets;

enum Side : int { Right = 1, Left = 2, Above = 4, Below = 8 };
constexpr int kAll = Right | Left | Above | Below;
enum class Hint { None, Drag, Tap };

struct TargetCase {
    const char* name;
    const char* until;   // the walkthrough is played up to the line holding this
    const char* pickUp;  // picture the finger goes down on; nullptr: a tap step
    float dx, dy;        // the working point from the finger
    Pic target;          // the picture the player sees as the target
    int misses;          // sides tried 150 points outside it (others lie off-screen or on another target)
    Hint hint;
    int hintIndex;
    std::function<bool(Targets&)> counted;
};

constexpr float kFar = 151;  // a little more than 150 outside the target's picture

eng::Vec2 tapHintPoint(int k) {
    for (const hand::TapHintRow& row : hand::kTapHints)
        if (row.k == k) return row.hint.at.laidOut();
    throw std::runtime_error("no tap hint " + std::to_string(k));
}

class Targets : public HandTest, public ::testing::WithParamInterface<TargetCase> {
public:
    bool counted() { return GetParam().counted(*this); }
    int stage() { return state().stage; }
    int opacity(Pic p) { return pic(p)->getOpacity(); }
    float scaleOf(Pic p) { return pic(p)->getScale(); }
    bool shown(Pic p) { return pic(p)->isVisible(); }
    int staples() { return state().stapleCount; }
    int germTag(Pic p) { return pic(p)->getTag(); }

protected:
    // Up to the step, and on until what slides in (dustbin, plate) stands still.
    void reach() {
        game.playWalkthroughUntil(GetParam().until);
        game.wait(2.5);
    }
    void pickUp() { game.down(game.at(GetParam().pickUp)); }
    eng::Vec2 fingerFor(eng::Vec2 working) const { return working - eng::Vec2(GetParam().dx, GetParam().dy); }
    eng::Rect targetBox() { return pic(GetParam().target)->getBoundingBox(); }

    std::vector<eng::Vec2> missPoints() {
        const eng::Rect b = targetBox();
        std::vector<eng::Vec2> points;
        const int sides = GetParam().misses;
        if (sides & Right) points.push_back({b.maxX() + kFar, b.midY()});
        if (sides & Left) points.push_back({b.minX() - kFar, b.midY()});
        if (sides & Above) points.push_back({b.midX(), b.maxY() + kFar});
        if (sides & Below) points.push_back({b.midX(), b.minY() - kFar});
        return points;
    }

    // Three moves (or one tap, for a tap step) with the working point at P.
    void actAt(eng::Vec2 p) {
        const eng::Vec2 f = fingerFor(p);
        if (!GetParam().pickUp) {
            game.tap(f);
            game.wait(0.1);
            return;
        }
        for (int i = 0; i < 3; ++i) game.move(f + eng::Vec2(i % 2 ? 3.0f : -3.0f, 0));
    }
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

const TargetCase kCases[] = {
    {"Scanner", "down @lasser_tool_thumb_dovel.png", "lasser_tool_thumb_dovel.png", -259, 46, Pic::Gadget,
     Left | Above, Hint::Drag, 0, [](Targets& t) { return t.opacity(Pic::GadgetXray) > 0; }},
    {"Part1IntoTheBin", "drag @gadget_ani_3_part_1_dovel.png", "gadget_ani_3_part_1_dovel.png", 0, 0, Pic::BinBack,
     Right | Above, Hint::Drag, 1, [](Targets& t) { return t.opacity(Pic::OldPart1) == 254; }},
    {"Part2IntoTheBin", "drag @gadget_ani_3_part_2_dovel.png", "gadget_ani_3_part_2_dovel.png", 0, 0, Pic::BinBack,
     Right | Above, Hint::Drag, 1, [](Targets& t) { return t.opacity(Pic::OldPart2) == 254; }},
    {"PeelTap1", "tap @gloves_old_ani_1_dovel.png", nullptr, 0, 0, Pic::OldGlovePiece1, Left | Right | Above,
     Hint::Tap, 0, [](Targets& t) { return t.scaleOf(Pic::OldGlovePiece1) == 0; }},
    {"PeelTap2", "tap @gloves_old_ani_2_dovel.png", nullptr, 0, 0, Pic::OldGlovePiece2, Left | Right | Above,
     Hint::Tap, 1, [](Targets& t) { return t.scaleOf(Pic::OldGlovePiece2) == 0; }},
    {"PeelTap3", "tap @gloves_old_ani_3_dovel.png", nullptr, 0, 0, Pic::OldGlovePiece3, Left | Right | Above,
     Hint::Tap, 2, [](Targets& t) { return t.scaleOf(Pic::OldGlovePiece3) == 0; }},
    {"OldGloveIntoTheBin", "drag @hand_thumb_dovel.png", "hand_thumb_dovel.png", 0, 0, Pic::BinBack, Right | Above,
     Hint::Drag, 2, [](Targets& t) { return t.opacity(Pic::OldGlove) == 254; }},
    {"IceBagOntoTheSwelling", "drag @ice_bag_thumb_dovel.png", "ice_bag_thumb_dovel.png", 0, 0, Pic::RedHand,
     Left | Right | Above, Hint::Drag, 11, [](Targets& t) { return t.stage() >= hand::kTopOffWait; }},
    // The top comes off to a place no picture marks: the bag sensor's.
    {"TopOff", "drag @ice_bag_top_dovel.png", "ice_bag_top_dovel.png", 0, 0, Pic::BagSensor, Left | Above | Below,
     Hint::Drag, 3, [](Targets& t) { return t.stage() >= hand::kCubes; }},
    {"CubeIntoTheBag", "drag @ice_plate_dovel.png", "ice_plate_dovel.png", 0, 0, Pic::BagFront, kAll, Hint::Drag, 4,
     [](Targets& t) { return t.shown(Pic::BagFrontOver); }},
    {"TopBack", "# -- top back", "ice_bag_top_dovel.png", 0, 0, Pic::BagFront, kAll, Hint::Drag, 5,
     [](Targets& t) { return t.stage() >= hand::kSprayWait; }},
    {"Spray", "down @spray_tool_robbot_dovel.png", "spray_tool_robbot_dovel.png", 1, -161, Pic::SprayStain, kAll,
     Hint::Drag, 6, [](Targets& t) { return t.opacity(Pic::SprayStain) < 255; }},
    {"Pencil", "down @laser_pencil_thumb_dovel.png", "laser_pencil_thumb_dovel.png", -3, 147, Pic::Injury1,
     Left | Right | Above, Hint::Drag, 7, [](Targets& t) { return t.scaleOf(Pic::Injury1) < 1; }},
    {"CutTap", "tap @cut_dovel.png", nullptr, 0, 0, Pic::Cut, kAll, Hint::Tap, 10,
     [](Targets& t) { return t.stage() >= hand::kGerms; }},
    {"GermTap", "tap @germs_1_dovel.png", nullptr, 0, 0, Pic::Germ1, Left | Right, Hint::None, 0,
     [](Targets& t) { return t.germTag(Pic::Germ1) != 0; }},
    {"Stapler", "drag @stepler_thumb_dovel.png", "stepler_thumb_dovel.png", 69, 73, Pic::Cut, Left | Above | Below,
     Hint::Drag, 8, [](Targets& t) { return t.stage() >= hand::kStapleTap; }},
    {"StapleTap", "tap @stepler_front_dovel.png", nullptr, 0, 0, Pic::StaplerFront, kAll, Hint::Tap, 4,
     [](Targets& t) { return t.staples() >= 1; }},
    {"Cotton", "drag @cottorn_thumb_dovel.png", "cottorn_thumb_dovel.png", 0, 0, Pic::Cut, kAll, Hint::Drag, 8,
     [](Targets& t) { return t.stage() == hand::kSettling; }},
    {"Bandage", "drag @bandage_thumb_dovel.png", "bandage_thumb_dovel.png", 0, 0, Pic::Cut, kAll, Hint::Drag, 8,
     [](Targets& t) { return t.stage() >= hand::kBandageOffWait; }},
    {"BandageIntoTheBin", "drag @bandage_usse_dovel.png", "bandage_usse_dovel.png", 0, 0, Pic::BinBack,
     Right | Above, Hint::Drag, 9, [](Targets& t) { return t.opacity(Pic::BandageInHand) == 254; }},
    {"CottonIntoTheBin", "drag @cottorn_use_dovel.png", "cottorn_use_dovel.png", 0, 0, Pic::BinBack, Right | Above,
     Hint::Drag, 9, [](Targets& t) { return t.opacity(Pic::CottonInHand) == 254; }},
    {"NewGlove", "drag @new_glove_thumb_dovel.png", "new_glove_thumb_dovel.png", 0, 0, Pic::PatientHand, Above,
     Hint::Drag, 10, [](Targets& t) { return t.stage() >= hand::kNewGloveTap1; }},
    {"NewGloveTap1", "tap @new_gloves_ani_2_dovel.png", nullptr, 0, 0, Pic::NewGlovePiece2, Left | Right | Above,
     Hint::Tap, 6, [](Targets& t) { return t.stage() >= hand::kNewGloveTap2; }},
    {"NewGloveTap2", "tap @new_gloves_ani_1_dovel.png", nullptr, 0, 0, Pic::NewGlovePiece1, Left | Right | Above,
     Hint::Tap, 7, [](Targets& t) { return t.stage() >= hand::kNewGadgetWait; }},
    {"NewGadget", "tap @new_gadget._thumb_dovel.png", nullptr, 0, 0, Pic::NewGadgetThumb, Right | Above, Hint::Tap,
     3, [](Targets& t) { return !t.shown(Pic::NewGadgetThumb); }},
    {"LeftBelt", "tap @popup_frame_hand_left_belt_open_dovel.png", nullptr, 0, 0, Pic::LeftBeltOpen,
     Left | Right | Above, Hint::Tap, 8, [](Targets& t) { return t.stage() >= hand::kRightBeltTap; }},
    {"RightBelt", "tap @popup_frame_hand_right_belt_open_dovel.png", nullptr, 0, 0, Pic::RightBeltOpen, kAll,
     Hint::Tap, 9, [](Targets& t) { return t.stage() >= hand::kDone; }},
};

TEST_P(Targets, AHitCountsAndAMissFarFromItDoesNot) {
    const TargetCase& c = GetParam();
    reach();
    if (c.pickUp) {
        pickUp();
        const eng::Vec2 held = game.session().finger();
        for (int i = 1; i <= 3; ++i) game.move(held + eng::Vec2(2.0f * i, 2.0f * i));
        EXPECT_FALSE(counted()) << "counted by the first moves after the pick-up";
    }
    for (const eng::Vec2& miss : missPoints()) {
        actAt(miss);
        EXPECT_FALSE(counted()) << "counted 150 points outside the target, at " << miss.x << ", " << miss.y;
    }
    const eng::Rect b = targetBox();
    actAt({b.midX(), b.midY()});
    EXPECT_TRUE(counted()) << "the working point on the target's centre did not count";
}

// A drag hint shows where the tool goes once it is held; a tap hint, where to tap.
TEST_P(Targets, TheHintEndsWhereItCounts) {
    const TargetCase& c = GetParam();
    if (c.hint == Hint::None) GTEST_SKIP() << "the step shows no hint";
    reach();
    if (c.hint == Hint::Tap) {
        game.tap(tapHintPoint(c.hintIndex));
    } else {
        pickUp();
        const eng::Vec2 end = hand::kDragHints[c.hintIndex].to.laidOut();
        game.move(end);
        game.move(end);
    }
    EXPECT_TRUE(counted()) << "following the hint did not count";
}

INSTANTIATE_TEST_SUITE_P(EveryStep, Targets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TargetCase>& row) { return row.param.name; });

}  // namespace
}  // namespace handtest
