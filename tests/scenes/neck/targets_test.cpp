// Every carry of the neck surgery takes what is brought onto the target the
// player sees, and only that: the tool taken from its plate and carried so
// that its tip (a carried part: its middle) lies on the blister, plate, ring,
// spot or wound counts; the same carry ending 150 points or more outside that
// picture does not; a finger that follows the step's hint to where the hint
// ends counts.
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "app/layout.h"
#include "tests/scenes/neck/neck_fixture.h"

namespace necktest {
namespace {

struct TargetCase {
    const char* name;
    const char* step;
    Pic thumbnail;  // where the tool is taken
    Pic tip;        // the picture whose middle must lie on the target
    Pic target;     // what the player sees as the target; Count: the place (x, y, w, h)
    Pic hint;       // the hand or pointer that shows the step; Count: none
    Tool tool;
    int neck::State::*count;  // what a hit adds to; nullptr: the tool is done
    float x = 0, y = 0, w = 0, h = 0;
    Pic firstOfStep = Pic::Count;  // every target of the step: firstOfStep and the next ones
    int targetsOfStep = 0;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

const TargetCase kTargets[] = {
    {"Syringe", "syringe", Pic::SyringeThumb, Pic::SyringeTip, Pic::Blister2, Pic::SyringeHint, Tool::Syringe, nullptr},
    {"LabSyringe", "lab", Pic::LabThumb, Pic::LabTip, Pic::GlassPlate, Pic::LabHint, Tool::LabSyringe, nullptr},
    {"Slide", "slide", Pic::Slide, Pic::Slide, Pic::Microscope, Pic::LabHint, Tool::Slide, nullptr},
    // The scanner's place on the neck has no picture of its own.
    {"Scanner", "scanner", Pic::ScannerThumb, Pic::ScannerInHand, Pic::Count, Pic::ScannerHint, Tool::Scanner, nullptr,
     410, 252, 100, 100},
    {"GreenLiquid", "green liquid", Pic::GreenTool, Pic::SharedTip, Pic::Green1, Pic::Count, Tool::GreenLiquid,
     &neck::State::spotCount, 0, 0, 0, 0, Pic::Green1, 4},
    {"Bladder", "bladder", Pic::BladderThumb, Pic::SharedTip, Pic::Bladder2, Pic::Count, Tool::Bladder,
     &neck::State::bladderCount, 0, 0, 0, 0, Pic::Bladder1, 5},
    {"Ointment", "ointment", Pic::OintmentThumb, Pic::SharedTip, Pic::Wound2, Pic::Count, Tool::Ointment,
     &neck::State::ointmentCount, 0, 0, 0, 0, Pic::Wound1, 5},
    {"LaserPen", "laser pen", Pic::LaserPenThumb, Pic::LaserPen, Pic::StartRing, Pic::NeckPointer, Tool::LaserPen,
     nullptr},
    {"UseTool", "use tool", Pic::UseThumb, Pic::UseTool, Pic::StartRing, Pic::NeckPointer, Tool::UseTool, nullptr},
    {"Pump", "pump", Pic::PumpThumb, Pic::SharedTip, Pic::Dirt2, Pic::Count, Tool::Pump, &neck::State::dirtCount, 0, 0, 0, 0,
     Pic::Dirt1, 3},
    {"CurrentTool", "current tool", Pic::CurrentThumb, Pic::SharedTip, Pic::Current2, Pic::Count, Tool::Current,
     &neck::State::currentCount, 0, 0, 0, 0, Pic::Current1, 3},
    {"SecondLaser", "second laser", Pic::Laser2Thumb, Pic::SharedTip, Pic::Burn2, Pic::Count, Tool::Laser2,
     &neck::State::laser2Count, 0, 0, 0, 0, Pic::Burn1, 5},
    {"BloodRemover", "blood remover", Pic::BloodThumb, Pic::SharedTip, Pic::Blood2, Pic::Count, Tool::BloodRemover,
     &neck::State::bloodCount, 0, 0, 0, 0, Pic::Blood1, 5},
    {"ScannerLaser", "scanner laser", Pic::ScanLaserThumb, Pic::ScanLaser, Pic::Red2, Pic::Count, Tool::ScanLaser,
     &neck::State::markCount, 0, 0, 0, 0, Pic::Red1, 5},
    // The final tool goes onto the healed blisters' place, where its hint points.
    {"FinalTool", "final tool", Pic::FinalThumb, Pic::FinalTool, Pic::Count, Pic::FinalHint, Tool::Final, nullptr, 395,
     256, 40, 40},
};

// How far p lies outside the box (0 inside).
float outside(const eng::Rect& box, eng::Vec2 p) {
    const float dx = std::max({box.minX() - p.x, 0.f, p.x - box.maxX()});
    const float dy = std::max({box.minY() - p.y, 0.f, p.y - box.maxY()});
    return std::hypot(dx, dy);
}

class NeckTarget : public NeckTest, public ::testing::WithParamInterface<TargetCase> {
protected:
    eng::Vec2 grip_;  // the tip's place relative to the finger

    eng::Vec2 centre(Pic role) { return node(role)->getBoundingBox().center(); }
    eng::Rect targetBox() {
        const TargetCase& c = GetParam();
        if (c.target != Pic::Count) return node(c.target)->getBoundingBox();
        const eng::Vec2 corner = layout::point(c.x, c.y);
        return eng::Rect(corner.x, corner.y, c.w, c.h);
    }
    int progress() {
        const TargetCase& c = GetParam();
        return c.count ? state().*c.count : tool(c.tool) == neck::kDone;
    }
    // How far p lies from the nearest target of the step.
    float fromTargets(eng::Vec2 p) {
        const TargetCase& c = GetParam();
        float nearest = outside(targetBox(), p);
        for (int i = 0; i < c.targetsOfStep; ++i)
            nearest = std::min(nearest, outside(node(neck::nth(c.firstOfStep, i))->getBoundingBox(), p));
        return nearest;
    }
    // Takes the tool and moves once, so that the tip follows the finger.
    eng::Vec2 take() {
        const eng::Vec2 start = centre(GetParam().thumbnail);
        game.down(start);
        game.move(start);
        grip_ = centre(GetParam().tip) - start;
        return start;
    }
    // Ten moves from `from` to `to`, as a carrying finger makes them.
    void carry(eng::Vec2 from, eng::Vec2 to) {
        for (int i = 1; i <= 10; ++i) game.move(from + (to - from) * (static_cast<float>(i) / 10));
    }
    // Where the hint's hand rests last before it hides (or, for a pointer
    // that pulses in place, where it stands), watched for up to 6 s.
    std::optional<eng::Vec2> hintEnd(Pic hint) {
        eng::Node* hand = node(hint);
        std::optional<eng::Vec2> last;
        for (int frame = 0; frame < 360; ++frame) {
            if (hand->isVisible()) last = hand->getPosition();
            else if (last) return last;
            game.frames(1);
        }
        return last;
    }
};

TEST_P(NeckTarget, TipOnTheVisibleTargetCounts) {
    const TargetCase& c = GetParam();
    arriveAt(c.step);
    ASSERT_EQ(tool(c.tool), neck::kReady);
    if (c.target != Pic::Count) {
        ASSERT_TRUE(node(c.target)->isVisible()) << "the player sees no target";
    }
    const int before = progress();
    const eng::Vec2 start = take();
    EXPECT_EQ(progress(), before) << "taken and done at once";
    const eng::Vec2 finger = targetBox().center() - grip_;
    carry(start, finger);
    EXPECT_NE(progress(), before) << "the tool on its target was not taken";
    game.up(finger);
}

TEST_P(NeckTarget, TipFarOutsideTheTargetDoesNotCount) {
    const TargetCase& c = GetParam();
    arriveAt(c.step);
    const int before = progress();
    const eng::Rect box = targetBox();
    const eng::Vec2 start = take();
    // From the target back towards where the tool was taken, until 150
    // points outside the target's picture.
    const eng::Vec2 back = start + grip_ - box.center();
    const eng::Vec2 dir = back * (1 / std::hypot(back.x, back.y));
    eng::Vec2 miss = box.center();
    while (outside(box, miss) < 155) miss = miss + dir;
    carry(start, miss - grip_);
    EXPECT_EQ(progress(), before) << "counted " << outside(box, centre(c.tip)) << " points outside the target";
    game.up(miss - grip_);
}

// The same from each side: the tip jumps far out on that side of the target,
// then comes in to 155 points outside it (a side whose way passes near
// another target of the step is left out); the tool is let go and flies back
// before the next side.
TEST_P(NeckTarget, TipBesideTheTargetOnAnySideDoesNotCount) {
    const TargetCase& c = GetParam();
    arriveAt(c.step);
    const eng::Rect screen(0, 0, layout::point(768, 1024).x, layout::point(768, 1024).y);
    const eng::Vec2 sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int tried = 0;
    for (const eng::Vec2& side : sides) {
        const int before = progress();
        const eng::Rect box = targetBox();
        const float reach = side.x != 0 ? box.size.width / 2 : box.size.height / 2;
        const eng::Vec2 miss = box.center() + side * (reach + 155);
        eng::Vec2 far = box.center() + side * (reach + 400);
        const eng::Vec2 start = take();
        for (float out = 400; out > 155 && !(screen.containsPoint(far) && screen.containsPoint(far - grip_)); out -= 5)
            far = box.center() + side * (reach + out);  // as far out as the screen allows
        bool clear = screen.containsPoint(miss) && screen.containsPoint(miss - grip_);
        for (int i = 0; i <= 10 && clear; ++i) clear = fromTargets(far + (miss - far) * (i / 10.f)) >= 150;
        if (clear) {
            ++tried;
            game.move(far - grip_);
            carry(far - grip_, miss - grip_);
            EXPECT_EQ(progress(), before) << "counted with the tip at (" << miss.x << ", " << miss.y << "), "
                                          << outside(box, centre(c.tip)) << " points beside the target";
        }
        game.up(clear ? miss - grip_ : start);
        game.wait(2.5);  // back on the plate
        if (progress() != before) return;
    }
    EXPECT_GT(tried, 0) << "no side of the target is clear of the others";
}

TEST_P(NeckTarget, TheHintEndsWhereTheDropCounts) {
    const TargetCase& c = GetParam();
    if (c.hint == Pic::Count) GTEST_SKIP() << "the step shows no hint";
    arriveAt(c.step);
    const std::optional<eng::Vec2> end = hintEnd(c.hint);
    ASSERT_TRUE(end) << "the hint never shows";
    const int before = progress();
    const eng::Vec2 start = take();
    carry(start, *end);
    EXPECT_NE(progress(), before) << "a finger at the hint's end (" << end->x << ", " << end->y << ") does not count";
    game.up(*end);
}

INSTANTIATE_TEST_SUITE_P(Neck, NeckTarget, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TargetCase>& row) { return std::string(row.param.name); });

// The on-button's tap pointer stands where a tap presses the button.
TEST_F(NeckTest, ATapOnTheOnButtonsPointerPressesIt) {
    arriveAt("scanner");
    game.play("drag @Neck_scanner_panel.png 460 302\nwait 1.5\n");
    eng::Node* pointer = node(Pic::ScannerHint);
    ASSERT_TRUE(pointer->isVisible());
    game.tap(pointer->getPosition());
    EXPECT_EQ(state().onButtonTaps, 1) << "a tap on the pointer at (" << pointer->getPosition().x << ", "
                                       << pointer->getPosition().y << ") missed the button";
}

// The cotton bud needs many rubbing moves over a wound; only moves whose tip
// lies on the wound raise its liquid.
TEST_F(NeckTest, CottonRubCountsOnlyMovesOverTheWound) {
    arriveAt("cotton bud");
    eng::Node* wound = node(Pic::CottonWound1);
    eng::Node* liquid = node(Pic::CottonLiquid1);
    ASSERT_TRUE(wound->isVisible());
    const eng::Vec2 start = node(Pic::CottonThumb)->getBoundingBox().center();
    game.down(start);
    game.move(start);
    const eng::Vec2 grip = node(Pic::SharedTip)->getPosition() - start;
    const eng::Rect box = wound->getBoundingBox();
    // Rubbing 150 points and more beside the wound, on the side of the plate.
    const eng::Vec2 beside = eng::Vec2(box.minX() - 175, box.center().y);  // the wiggle keeps it 155 away
    const int liquidBefore = liquid->getOpacity();
    for (int i = 0; i < 30; ++i) game.move(beside - grip + eng::Vec2(i % 2 ? 20.f : -20.f, 0));
    EXPECT_EQ(liquid->getOpacity(), liquidBefore) << "rubbing beside the wound raised its liquid";
    for (int i = 0; i < 30; ++i) game.move(box.center() - grip + eng::Vec2(i % 2 ? 8.f : -8.f, 0));
    EXPECT_GE(liquid->getOpacity(), liquidBefore + 25) << "rubbing on the wound did not raise its liquid";
    game.up(box.center() - grip);
}

// The plucker's tip takes a glass piece it lies on and none far from all of
// them; the piece goes into the bin the player sees, and not beside it.
TEST_F(NeckTest, PluckerTakesAPieceAndBinsItOnlyOverTheBin) {
    arriveAt("plucker");
    const eng::Vec2 start = node(Pic::PluckerThumb)->getBoundingBox().center();
    game.down(start);
    game.move(start);
    eng::Vec2 finger = start;
    auto fingerTo = [&](eng::Vec2 to) {
        for (int i = 1; i <= 10; ++i) game.move(finger + (to - finger) * (static_cast<float>(i) / 10));
        finger = to;
    };
    const eng::Vec2 grip = node(Pic::SharedTip)->getPosition() - start;
    const eng::Rect piece = node(Pic::Piece4)->getBoundingBox();
    fingerTo(eng::Vec2(piece.center().x, piece.maxY() + 160) - grip);
    EXPECT_EQ(state().carrying, 0) << "took a piece 150 points away";
    fingerTo(piece.center() - grip);
    ASSERT_EQ(state().heldPiece, 4);
    game.wait(1);  // the bin has come in
    const eng::Rect bin = node(Pic::Dustbin)->getBoundingBox();
    const eng::Vec2 hang = node(Pic::Piece4)->getBoundingBox().center() - finger;
    fingerTo(eng::Vec2(bin.minX() - 160, bin.center().y) - hang);
    EXPECT_EQ(state().binCount, 0) << "binned beside the bin";
    fingerTo(bin.center() - hang);
    EXPECT_EQ(state().binCount, 1) << "a piece over the bin was not binned";
    game.up(finger);
}

}  // namespace
}  // namespace necktest
