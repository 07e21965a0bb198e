// Every step of the arm surgery takes what is brought onto the target the
// player sees, and only that: a tool carried from its plate so that its tip
// (a carried part: its middle) lies on the ring, ghost or marked place counts;
// the same carry ending 150 points or more outside that picture does not, and
// the tool flies back; a finger that follows the step's hint to its end counts.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/layout.h"
#include "scenes/arm/arm_hints.h"
#include "tests/scenes/arm/arm_fixture.h"

namespace armtest {
namespace {

using arm::Pic;
using namespace arm;

eng::Vec2 P(float x, float y) { return layout::point(x, y); }

struct TargetCase {
    const char* name;
    const char* step;
    Pic thumbnail;  // where the tool is taken
    Pic tip;        // the picture whose middle must lie on the target
    Pic target;     // what the player sees as the target; Count: the marked place at (x, y)
    int hint;       // the step's panel hint
    int waiting, held;
    float x = 0, y = 0;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

const TargetCase kTargets[] = {
    {"Injection", "injection", Pic::InjectionPanel, Pic::InjectionTipSensor, Pic::Indicator, kHintInjectionRing,
     kInjectionWaiting, kInjectionHeld},
    {"Pen", "pen", Pic::PanelPen, Pic::UsePen, Pic::Indicator, kHintCutLine, kPenWaiting, kPenHeld},
    {"Cutter", "cutter", Pic::CutterToolPanel, Pic::CutterToolUse, Pic::Indicator, kHintCutLine, kCutterWaiting,
     kCutterHeld},
    {"SecondPen", "second pen", Pic::PanelPen, Pic::UsePen, Pic::Indicator, kHintCutLine, kPenWaiting, kPenHeld},
    {"SecondCutter", "second cutter", Pic::CutterToolPanel, Pic::CutterToolUse, Pic::Indicator, kHintCutLine,
     kCutterWaiting, kCutterHeld},
    {"StitchTool", "stitch tool", Pic::HandstitchestoolPanel, Pic::Handstitchestool1, Pic::Indicator, kHintCutLine,
     kStitchToolWaiting, kStitchToolHeld},
    {"GloveStitchesTool", "glove stitches", Pic::GlovesStitchesToolPanel, Pic::GlovesStitchesTool, Pic::Indicator,
     kHintCutLine, kGloveToolWaiting, kGloveToolHeld},
    // The bone plates go onto the bone, a marked place with no picture of its own.
    {"FirstPlate", "first plate", Pic::BoneplatePanel1, Pic::Boneplate1, Pic::Count, kHintFirstPlate, kPlate1Waiting,
     kPlate1Held, 341, 417},
    {"SecondPlate", "second plate", Pic::BoneplatePanel2, Pic::Boneplate2, Pic::Count, kHintSecondPlate,
     kPlate2Waiting, kPlate2Held, 438, 480},
    {"FirstGadget", "first gadget", Pic::NewgadgetPanel1, Pic::Newgadget1, Pic::NewgadgetGhost1, kHintGadget1Ghost,
     kGadget1Waiting, kGadget1Held},
    {"SecondGadget", "second gadget", Pic::NewgadgetPanel2, Pic::Newgadget2, Pic::NewgadgetGhost2, kHintGadget2Ghost,
     kGadget2Waiting, kGadget2Held},
    {"ThirdGadget", "third gadget", Pic::NewgadgetPanel3, Pic::Newgadget3, Pic::NewgadgetGhost3, kHintGadget3Ghost,
     kGadget3Waiting, kGadget3Held},
    {"FourthGadget", "fourth gadget", Pic::NewgadgetPanel4, Pic::Newgadget4, Pic::NewgadgetGhost4, kHintGadget4Ghost,
     kGadget4Waiting, kGadget4Held},
};

// How far p lies outside the box (0 inside).
float outside(const eng::Rect& box, eng::Vec2 p) {
    const float dx = std::max({box.minX() - p.x, 0.f, p.x - box.maxX()});
    const float dy = std::max({box.minY() - p.y, 0.f, p.y - box.maxY()});
    return std::hypot(dx, dy);
}

class ArmTarget : public ArmTest, public ::testing::WithParamInterface<TargetCase> {
protected:
    eng::Vec2 grip_;  // the tip's place relative to the finger

    eng::Rect targetBox() {
        const TargetCase& c = GetParam();
        if (c.target != Pic::Count) return pic(c.target)->getBoundingBox();
        const eng::Vec2 at = P(c.x, c.y);
        return eng::Rect(at.x, at.y, 1, 1);
    }

    // Takes the tool and carries it so that its tip ends at `tipAt`, in ten
    // moves; returns the finger's end point.
    eng::Vec2 carryTipTo(eng::Vec2 tipAt) {
        const TargetCase& c = GetParam();
        const eng::Vec2 start = centre(c.thumbnail);
        game.down(start);
        game.move(start);
        grip_ = centre(c.tip) - start;
        return carryFingerTo(start, tipAt - grip_);
    }
    eng::Vec2 carryFingerTo(eng::Vec2 from, eng::Vec2 to) {
        for (int i = 1; i <= 10; ++i) game.move(from + (to - from) * (static_cast<float>(i) / 10));
        return to;
    }
};

TEST_P(ArmTarget, TipOnTheVisibleTargetCounts) {
    const TargetCase& c = GetParam();
    game.reachArrived(c.step);
    ASSERT_EQ(stage(), c.waiting);
    const eng::Vec2 start = centre(c.thumbnail);
    game.down(start);
    game.move(start);
    grip_ = centre(c.tip) - start;
    ASSERT_EQ(stage(), c.held) << "taken and placed at once";
    if (c.target != Pic::Count) {
        ASSERT_TRUE(pic(c.target)->isVisible()) << "the player sees no target";  // a ghost blinks from the pick-up on
    }
    const eng::Vec2 finger = carryFingerTo(start, targetBox().center() - grip_);
    EXPECT_NE(stage(), c.held) << "the tool on its target was not taken";
    game.up(finger);
}

TEST_P(ArmTarget, TipFarOutsideTheTargetDoesNotCount) {
    const TargetCase& c = GetParam();
    game.reachArrived(c.step);
    const eng::Rect box = targetBox();
    // From the target back towards the plate, until 150 points outside the
    // target's picture (the carry does not pass over the target).
    const eng::Vec2 towardsPlate = centre(c.thumbnail) - box.center();
    const eng::Vec2 dir = towardsPlate * (1 / std::hypot(towardsPlate.x, towardsPlate.y));
    eng::Vec2 miss = box.center();
    while (outside(box, miss) < 155) miss = miss + dir;
    const eng::Vec2 finger = carryTipTo(miss);
    EXPECT_EQ(stage(), c.held) << "counted " << outside(box, centre(c.tip)) << " points outside the target";
    game.up(finger);
    game.wait(1.5);
    EXPECT_EQ(stage(), c.waiting);
}

// From each side of the target in turn, coming in from far out on that side;
// the tool is let go and flies back before the next side.
TEST_P(ArmTarget, TipBesideTheTargetOnAnySideDoesNotCount) {
    const TargetCase& c = GetParam();
    game.reachArrived(c.step);
    const eng::Rect screen(0, 0, P(768, 1024).x, P(768, 1024).y);
    int tried = 0;
    for (const eng::Vec2& side : {eng::Vec2(-1, 0), eng::Vec2(1, 0), eng::Vec2(0, -1), eng::Vec2(0, 1)}) {
        const eng::Rect box = targetBox();
        const float reach = side.x != 0 ? box.size.width / 2 : box.size.height / 2;
        const eng::Vec2 miss = box.center() + side * (reach + 155);
        eng::Vec2 far = box.center() + side * (reach + 400);
        const eng::Vec2 start = centre(c.thumbnail);
        game.down(start);
        game.move(start);
        grip_ = centre(c.tip) - start;
        const bool onScreen = screen.containsPoint(miss) && screen.containsPoint(miss - grip_);
        if (onScreen) {
            ++tried;
            game.move(far - grip_);
            carryFingerTo(far - grip_, miss - grip_);
            EXPECT_EQ(stage(), c.held) << "counted with the tip at (" << miss.x << ", " << miss.y << ")";
        }
        game.up(onScreen ? miss - grip_ : start);
        game.wait(2.5);  // back on the plate
        if (stage() != c.waiting) return;
    }
    EXPECT_GT(tried, 0) << "no side of the target lies on the screen";
}

TEST_P(ArmTarget, TheHintEndsWhereTheDropCounts) {
    const TargetCase& c = GetParam();
    game.reachArrived(c.step);
    const HintRow* hint = panelHint(c.hint);
    ASSERT_NE(hint, nullptr);
    const eng::Vec2 start = centre(c.thumbnail);
    game.down(start);
    game.move(start);
    const eng::Vec2 finger = carryFingerTo(start, hint->to.laidOut());
    EXPECT_NE(stage(), c.held) << "a finger at the hint's end does not place the tool";
    game.up(finger);
}

INSTANTIATE_TEST_SUITE_P(Arm, ArmTarget, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TargetCase>& row) { return std::string(row.param.name); });

// --- taps ------------------------------------------------------------------------------------------

struct TapCase {
    const char* name;
    const char* step;
    Pic seen;  // the button or tool the player taps
    int waiting;
    Pic pointer = Pic::Count;  // the tap pointer that shows it; Count: none
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

const TapCase kTaps[] = {
    {"PowerButton", "power", Pic::PowerBtnLarge, kPowerButton, Pic::TapHand},
    {"FirstRemote", "first press", Pic::ClampRemoteBtn, kRemoteWaiting, Pic::Link},
    {"FirstRemoteAgain", "second press", Pic::ClampRemoteBtn, kRemoteWaiting},
    {"SecondRemoteCloses", "clamp closing", Pic::ClampRemoteBtn2, kCloseClampWaiting},
    {"Staple", "staples", Pic::Handstitchestool1, kStapleTap},
    {"SecondRemoteReleases", "clamp release", Pic::ClampRemoteBtn2, kReleaseClampWaiting},
    {"LastTapOnThePointer", "last tap", Pic::TapHand, kLastTap, Pic::TapHand},
};

class ArmTapTarget : public ArmTest, public ::testing::WithParamInterface<TapCase> {
protected:
    // The picture's box in the layer's space (a button rides on its remote).
    eng::Rect seenBox(Pic role) {
        eng::Node* node = pic(role);
        const eng::Rect box = node->getBoundingBox();
        eng::Node* parent = node->getParent();
        eng::Node* layer = &scene();
        if (parent == layer) return box;
        const eng::Vec2 lo = layer->convertToNodeSpace(parent->convertToWorldSpace({box.minX(), box.minY()}));
        const eng::Vec2 hi = layer->convertToNodeSpace(parent->convertToWorldSpace({box.maxX(), box.maxY()}));
        return eng::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }
};

TEST_P(ArmTapTarget, ATapOnWhatThePlayerSeesCounts) {
    const TapCase& c = GetParam();
    game.reachArrived(c.step);
    ASSERT_EQ(stage(), c.waiting);
    ASSERT_TRUE(pic(c.seen)->isVisibleInTree());
    game.tap(seenBox(c.seen).center());
    EXPECT_NE(stage(), c.waiting) << "the tap on the button did not count";
}

TEST_P(ArmTapTarget, ATapFarBesideItDoesNot) {
    const TapCase& c = GetParam();
    game.reachArrived(c.step);
    const eng::Rect box = seenBox(c.seen);
    const eng::Rect screen(0, 0, P(768, 1024).x, P(768, 1024).y);
    // Left, right, below and above, 155 points outside the picture, where on the screen.
    const eng::Vec2 mid = box.center();
    const eng::Vec2 misses[] = {{box.minX() - 155, mid.y}, {box.maxX() + 155, mid.y}, {mid.x, box.minY() - 155},
                                {mid.x, box.maxY() + 155}};
    for (const eng::Vec2& miss : misses) {
        if (!screen.containsPoint(miss)) continue;
        game.tap(miss);
        EXPECT_EQ(stage(), c.waiting) << "a tap at (" << miss.x << ", " << miss.y << ") beside it counted";
        if (stage() != c.waiting) return;
    }
}

// Wherever the pointer stands while it shows, a tap there counts.
TEST_P(ArmTapTarget, ATapWhereThePointerShowsCounts) {
    const TapCase& c = GetParam();
    if (c.pointer == Pic::Count) GTEST_SKIP() << "no tap pointer";
    game.reachArrived(c.step);
    eng::Node* pointer = pic(c.pointer);
    std::vector<eng::Vec2> shown;
    for (int frame = 0; frame < 240; ++frame) {
        if (pointer->isVisible()) shown.push_back(pointer->getPosition());
        game.frames(1);
    }
    ASSERT_FALSE(shown.empty()) << "the pointer never shows";
    // Its place farthest from what it points at.
    const eng::Vec2 mid = seenBox(c.seen).center();
    const eng::Vec2 worst = *std::max_element(shown.begin(), shown.end(), [mid](eng::Vec2 a, eng::Vec2 b) {
        return std::hypot(a.x - mid.x, a.y - mid.y) < std::hypot(b.x - mid.x, b.y - mid.y);
    });
    game.tap(worst);
    EXPECT_NE(stage(), c.waiting) << "a tap on the pointer at (" << worst.x << ", " << worst.y << ") did not count";
}

INSTANTIATE_TEST_SUITE_P(Arm, ArmTapTarget, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<TapCase>& row) { return std::string(row.param.name); });

// --- the plucker and the old gadgets ---------------------------------------------------------------

class PluckerTargets : public ArmTest {
protected:
    eng::Vec2 grip_;  // the tip sensor's place relative to the finger

    void takePlucker() {
        game.reachArrived("old gadgets");
        const eng::Vec2 start = game.at("as_pluker_front.png") + eng::Vec2(-68, -124);
        game.down(start);
        game.move(start);
        finger_ = start;
        grip_ = pic(Pic::PlukerTipSensor)->getPosition() - start;
    }
    void tipTo(eng::Vec2 tip) { fingerTo(tip - grip_); }
    void fingerTo(eng::Vec2 to) {
        for (int i = 1; i <= 10; ++i) game.move(finger_ + (to - finger_) * (static_cast<float>(i) / 10));
        finger_ = to;
    }
    float nearestGadget(eng::Vec2 p) {
        float nearest = 1e9f;
        for (int k = 1; k <= 7; ++k) nearest = std::min(nearest, outside(pic(nth(Pic::OldGadget1, k))->getBoundingBox(), p));
        return nearest;
    }
    eng::Vec2 finger_;
};

TEST_F(PluckerTargets, TheTipOnAGadgetGrabsItAndFarFromAllGrabsNone) {
    takePlucker();
    const eng::Vec2 gadget = centre(Pic::OldGadget5);
    const eng::Vec2 away = gadget + eng::Vec2(0, 400);
    ASSERT_GE(nearestGadget(away), 150);
    tipTo(away);
    EXPECT_EQ(state().holdingGadget, 0) << "grabbed a gadget " << nearestGadget(away) << " points away";
    tipTo(gadget);
    EXPECT_EQ(state().holdingGadget, 1);
    EXPECT_EQ(state().heldGadget, 5);
    game.up(finger_);
}

TEST_F(PluckerTargets, AGadgetOverTheBinGoesInAndBesideItDoesNot) {
    takePlucker();
    tipTo(centre(Pic::OldGadget5) + eng::Vec2(0, 98));
    tipTo(centre(Pic::OldGadget5));
    ASSERT_EQ(state().heldGadget, 5);
    game.wait(1);  // the bin comes in
    const eng::Rect bin = pic(Pic::Dustbin)->getBoundingBox();
    const eng::Vec2 hang = centre(Pic::OldGadget5) - finger_;
    const eng::Vec2 beside(bin.maxX() + 160, bin.center().y);
    fingerTo(beside - hang);
    EXPECT_EQ(state().oldGadgetsRemoved, 0) << "binned " << outside(bin, centre(Pic::OldGadget5)) << " points beside";
    // The middle of the bin's part on the screen.
    fingerTo(eng::Vec2((std::max(bin.minX(), 0.f) + bin.maxX()) / 2, bin.center().y) - hang);
    EXPECT_EQ(state().oldGadgetsRemoved, 1) << "a gadget over the bin was not binned";
    game.up(finger_);
}

}  // namespace
}  // namespace armtest
