// Every step of the wrist surgery takes what is brought onto the target the
// player sees, and only that: a tool's tip (a carried piece's centre) on the
// target counts, the same 150 points outside the target's picture does not,
// the first moves after a pick-up place nothing, and the finger at the end of
// the step's hint counts.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/layout.h"
#include "tests/scenes/wrist/wrist_fixture.h"

namespace wristtest {
namespace {

using namespace wrist;

enum class Hint { None, Drag, Tap };
// Which side of the target's picture the miss lies on.
enum class Side { Right, Left, Above, Below };
// What shows that the step took the action.
enum class Sign { Stage, Meter, DragMode };

struct TargetCase {
    const char* name;
    const char* step;     // the walkthrough step, played until its tool is there
    const char* before;   // script lines played first (earlier pieces of the step)
    const char* pick;     // the picture taken up; "" for a tap, or a tool already in hand
    float dx, dy;         // the working point from the finger (design points)
    Pic target;           // the picture the player aims at
    Pic aim;              // where on it a hit is brought (Pic::Count: its centre)
    Side miss;
    Hint hint;
    int hintNumber;
    Sign sign;
    bool verticalFirst = false;  // the way to the miss goes straight up or down first
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

constexpr Pic kCentre = Pic::Count;
constexpr float kMissBy = 150;

const char* const kShieldPart1 = "drag @shield_part_1_Tirsa.png @CloseNormal_Tirsa.png#1\nwait 1.2\n";
const char* const kFlipAndOpen =
    "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\ntap @belt2Close_1_Tirsa.png\n"
    "tap @belt3Close_1_Tirsa.png\n";
const char* const kPiece1Taken = "down @plucker-panel_Tirsa.png\nglide @shield_skin-part-1_Tirsa.png by @CloseNormal_Tirsa.png#3\n";
const char* const kPiece2Taken =
    "down @plucker-panel_Tirsa.png\nglide @shield_skin-part-1_Tirsa.png by @CloseNormal_Tirsa.png#3\n"
    "glide @CloseNormal_Tirsa.png#1 by @shield_skin-part-1_Tirsa.png\n"
    "glide @shield_skin-part-2_Tirsa.png by @CloseNormal_Tirsa.png#3\n";
const char* const kPiece3Taken = "down @magnet-tool_Tirsa.png\nglide @shield_skin-part-3_Tirsa.png by @CloseNormal_Tirsa.png#3\n";
const char* const kGloveTaps =
    "tap @oldgloves_0_Tirsa.png\ntap @oldgloves-1_Tirsa.png\ntap @oldgloves-2_Tirsa.png\ntap @oldgloves-3_Tirsa.png\n";
const char* const kInjury2Treated = "drag @tool-panel_ointment_Tirsa.png @injury-2_Tirsa.png by @CloseNormal_Tirsa.png#3\nwait 1.7\n";
const char* const kBandage1 = "drag @panel_bandage-1_Tirsa.png @injury-2_Tirsa.png\n";
const char* const kSpots1And2 =
    "rub @cotton-panel_Tirsa.png @bonedust-1_Tirsa.png for 4.5\nrub @cotton-panel_Tirsa.png @bonedust-2_Tirsa.png for 4.5\n";
const char* const kPlasterPieces =
    "drag @plaster1_Tirsa.png @CloseNormal_Tirsa.png#1\ndrag @plaster2_Tirsa.png @CloseNormal_Tirsa.png#1\n"
    "drag @plaster3_Tirsa.png @CloseNormal_Tirsa.png#1\ndrag @plaster4_Tirsa.png @CloseNormal_Tirsa.png#1\nwait 1.7\n";
const char* const kShieldPieces1To3 =
    "drag @panel_1_Tirsa.png @CloseNormal_Tirsa.png#4 by @CloseNormal_Tirsa.png#3\nwait 3.7\n"
    "drag @panel_2_Tirsa.png @CloseNormal_Tirsa.png#4 by @CloseNormal_Tirsa.png#3\nwait 3.2\n"
    "drag @panel_3_Tirsa.png @CloseNormal_Tirsa.png#4 by @CloseNormal_Tirsa.png#3\nwait 3.7\n";

// clang-format off
const TargetCase kCases[] = {
    {"ShieldPart1", "shield parts", "", "shield_part_1_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::Drag, 1, Sign::Stage},
    {"ShieldPart2", "shield parts", kShieldPart1, "shield_part_2_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::Drag, 2, Sign::Stage},
    {"TurnTheHand", "straps", "", "", 0, 0, Pic::PatientHand, kCentre, Side::Right, Hint::Tap, 2, Sign::Stage},
    {"Strap1", "straps", "tap @CloseNormal_Tirsa.png#2\n", "", 0, 0, Pic::Strap1Closed1, kCentre, Side::Below, Hint::Tap, 3, Sign::Stage},
    {"Strap2", "straps", "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\n", "", 0, 0, Pic::Strap2Closed1, kCentre, Side::Below, Hint::Tap, 4, Sign::Stage},
    {"Strap3", "straps", "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\ntap @belt2Close_1_Tirsa.png\n", "", 0, 0, Pic::Strap3Closed1, kCentre, Side::Below, Hint::Tap, 5, Sign::Stage},
    {"RemoveStraps", "straps", kFlipAndOpen, "", 0, 0, Pic::Strap2Open1, kCentre, Side::Below, Hint::Tap, 6, Sign::Stage},
    {"UncoverSkin", "straps", "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\ntap @belt2Close_1_Tirsa.png\ntap @belt3Close_1_Tirsa.png\ntap @belt2Open_1_Tirsa.png\nwait 1.2\n", "", 0, 0, Pic::PatientHand, kCentre, Side::Right, Hint::Tap, 7, Sign::Stage},
    {"PluckerOnPiece1", "plucker", "", "plucker-panel_Tirsa.png", -69, -73, Pic::SkinPiece1, kCentre, Side::Below, Hint::Drag, 3, Sign::Stage},
    {"Piece1IntoTheBin", "plucker", kPiece1Taken, "", -69, -73, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::None, 0, Sign::Stage},
    {"Piece2IntoTheBin", "plucker", kPiece2Taken, "", -69, -73, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::Tap, 1, Sign::Stage},
    {"MagnetOnPiece3", "magnet", "", "magnet-tool_Tirsa.png", 15, -150, Pic::SkinPiece3, kCentre, Side::Right, Hint::Drag, 4, Sign::Stage},
    {"Piece3IntoTheBin", "magnet", kPiece3Taken, "", 15, -150, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::Tap, 1, Sign::Stage},
    {"GloveTap1", "glove", "", "", 0, 0, Pic::OldGlove, kCentre, Side::Right, Hint::Tap, 11, Sign::Stage},
    {"GloveTap2", "glove", "tap @oldgloves_0_Tirsa.png\n", "", 0, 0, Pic::GlovePiece1, kCentre, Side::Right, Hint::Tap, 12, Sign::Stage},
    {"GloveTap3", "glove", "tap @oldgloves_0_Tirsa.png\ntap @oldgloves-1_Tirsa.png\n", "", 0, 0, Pic::GlovePiece2, kCentre, Side::Right, Hint::Tap, 13, Sign::Stage},
    {"GloveTap4", "glove", "tap @oldgloves_0_Tirsa.png\ntap @oldgloves-1_Tirsa.png\ntap @oldgloves-2_Tirsa.png\n", "", 0, 0, Pic::GlovePiece3, kCentre, Side::Right, Hint::Tap, 14, Sign::Stage},
    {"GloveIntoTheBin", "glove", kGloveTaps, "oldgloves-3_Tirsa.png", 50, -100, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::Drag, 5, Sign::Stage},
    {"InjectionOnTheRing", "injection", "", "injection_panel_Tirsa.png", 0, 0, Pic::TargetRing, kCentre, Side::Right, Hint::Tap, 15, Sign::Stage},
    {"OintmentOnInjury2", "ointment", "", "tool-panel_ointment_Tirsa.png", -5, -97, Pic::Injury2, kCentre, Side::Right, Hint::None, 0, Sign::Stage},
    {"OintmentOnInjury1", "ointment", kInjury2Treated, "tool-panel_ointment_Tirsa.png", -5, -97, Pic::Injury1, kCentre, Side::Right, Hint::Drag, 7, Sign::Stage},
    {"Bandage1", "bandages", "", "panel_bandage-1_Tirsa.png", 0, 0, Pic::Injury2, kCentre, Side::Left, Hint::Drag, 7, Sign::Stage},
    {"Bandage2", "bandages", kBandage1, "panel_bandage-2_Tirsa.png", 0, 0, Pic::Injury1, kCentre, Side::Left, Hint::Drag, 7, Sign::Stage},
    {"XrayArmTap", "x-ray", "", "", 0, 0, Pic::PatientHand, kCentre, Side::Right, Hint::Tap, 12, Sign::Stage},
    {"XrayPanel", "x-ray", "tap @CloseNormal_Tirsa.png#5\nwait 2.2\n", "x-ray-panel_Tirsa.png", 0, 0, Pic::PatientHand, Pic::XrayTarget, Side::Below, Hint::Drag, 13, Sign::DragMode, true},
    {"CottonOnSpot1", "cotton", "", "cotton-panel_Tirsa.png", 0, 0, Pic::DustSpot1, kCentre, Side::Left, Hint::None, 0, Sign::Meter},
    {"CottonOnSpot3", "cotton", kSpots1And2, "cotton-panel_Tirsa.png", 0, 0, Pic::DustSpot3, kCentre, Side::Left, Hint::Drag, 8, Sign::Meter},
    {"BrokenBone", "broken bones", "", "bonesRemove_1_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::Drag, 9, Sign::Stage},
    {"NewBone", "new bones", "", "bone-panel_1_Tirsa.png", 0, 0, Pic::BoneOutline1, kCentre, Side::Above, Hint::Drag, 10, Sign::Stage},
    {"PlasterRoll", "plaster", "", "plaster-panel_Tirsa.png", 0, 0, Pic::PatientHand, Pic::PlasterTarget, Side::Below, Hint::Drag, 14, Sign::Stage},
    {"PlasterPiece", "plaster pieces", "", "plaster1_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, Hint::Drag, 6, Sign::Stage},
    {"PlasterArmTap", "plaster pieces", kPlasterPieces, "", 0, 0, Pic::PatientHand, kCentre, Side::Right, Hint::Tap, 13, Sign::Stage},
    {"NewGlove3", "new glove", "tap @newglovespanel_Tirsa.png\n", "", 0, 0, Pic::NewGlove3, kCentre, Side::Right, Hint::Tap, 14, Sign::Stage},
    {"NewGlove2", "new glove", "tap @newglovespanel_Tirsa.png\ntap @gloves3_Tirsa.png\n", "", 0, 0, Pic::NewGlove2, kCentre, Side::Right, Hint::Tap, 13, Sign::Stage},
    {"NewGlove1", "new glove", "tap @newglovespanel_Tirsa.png\ntap @gloves3_Tirsa.png\ntap @gloves2_Tirsa.png\n", "", 0, 0, Pic::NewGlove1, kCentre, Side::Right, Hint::Tap, 12, Sign::Stage},
    {"ShieldPiece1", "shield pieces", "", "panel_1_Tirsa.png", 0, 0, Pic::ShieldGhost1, kCentre, Side::Above, Hint::Drag, 11, Sign::Stage, true},
    {"ShieldPiece4", "shield pieces", kShieldPieces1To3, "panel_4_Tirsa.png", 0, 0, Pic::ShieldGhost4, kCentre, Side::Above, Hint::Drag, 11, Sign::Stage, true},
};
// clang-format on

class Targets : public WristTest, public ::testing::WithParamInterface<TargetCase> {
protected:
    void SetUp() override {
        const TargetCase& c = GetParam();
        game.reachArrived(c.step);
        game.play(c.before);
        game.wait(0.6);  // a dustbin called by the last line is in place
    }
    bool isTap() const { return std::string(GetParam().pick).empty() && !holding(); }
    bool holding() const { return std::string(GetParam().before).find("down ") != std::string::npos; }
    // The finger that brings the working point to `point`.
    eng::Vec2 fingerFor(eng::Vec2 point) const {
        const TargetCase& c = GetParam();
        return point - eng::Vec2(c.dx * layout::factorX(), c.dy * layout::factorY());
    }
    eng::Vec2 hitPoint() {
        const TargetCase& c = GetParam();
        return c.aim == kCentre ? centreOf(c.target) : pic(c.aim)->getPosition();
    }
    eng::Vec2 missPoint() {
        const TargetCase& c = GetParam();
        const eng::Rect box = pic(c.target)->getBoundingBox();
        switch (c.miss) {
        case Side::Right: return {box.maxX() + kMissBy, box.midY()};
        case Side::Left: return {box.minX() - kMissBy, box.midY()};
        case Side::Above: return {box.midX(), box.maxY() + kMissBy};
        case Side::Below: return {box.midX(), box.minY() - kMissBy};
        }
        return {};
    }
    float sign() {
        if (GetParam().sign == Sign::Meter) return scene().progressMeter()->getPercentage();
        if (GetParam().sign == Sign::DragMode) return static_cast<float>(scene().dragMode());
        return static_cast<float>(stage());
    }
    // Takes the tool up (or keeps the one in hand) and moves it a little at
    // once, as a child does; the finger's point.
    eng::Vec2 takeUp() {
        const TargetCase& c = GetParam();
        eng::Vec2 at = finger_;
        if (!holding()) {
            at = game.at(c.pick);
            game.down(at);
        }
        for (int i = 1; i <= 3; ++i) game.move(at + eng::Vec2(4.0f * i, 3.0f * i));
        finger_ = at + eng::Vec2(12, 9);
        return finger_;
    }
    void glideTo(eng::Vec2 to) {
        constexpr int kMoves = 16;
        const eng::Vec2 from = finger_;
        for (int i = 1; i <= kMoves; ++i) game.move(from + (to - from) * (static_cast<float>(i) / kMoves));
        finger_ = to;
    }
    // Where the step's hint shows the finger: the hand at the hint's end.
    eng::Vec2 hintEnd() {
        const TargetCase& c = GetParam();
        if (c.hint == Hint::Drag) {
            scene().handoneway(c.hintNumber);
            game.wait(2.05);  // its wait, then its glide
        } else {
            pic(Pic::HintHand)->stopAllActions();  // the step's own pointer, started earlier
            scene().arrowjump(c.hintNumber);
            game.wait(0.5);  // its first jump
        }
        return pic(Pic::HintHand)->getPosition();
    }
    // The finger of a tool held by an earlier script line.
    void SetUpHeldFinger() {
        if (holding()) finger_ = lastFinger();
    }
    eng::Vec2 lastFinger() {
        const TargetCase& c = GetParam();
        return pic(c.dx == 15 ? Pic::Magnet : Pic::PluckerInHand)->getPosition();
    }
    eng::Vec2 finger_;
};

TEST_P(Targets, MissFarOutsideDoesNotCountAndAHitOnTheTargetDoes) {
    const TargetCase& c = GetParam();
    SetUpHeldFinger();
    if (isTap()) {
        const float before = sign();
        game.tap(missPoint());
        EXPECT_EQ(sign(), before) << "a tap 150 outside the target counted";
        game.tap(hitPoint());
        EXPECT_NE(sign(), before) << "a tap on the target did not count";
        return;
    }
    takeUp();
    const float held = sign();
    const eng::Vec2 miss = fingerFor(missPoint());
    if (c.verticalFirst) glideTo({finger_.x, miss.y});
    glideTo(miss);
    EXPECT_EQ(sign(), held) << "brought 150 outside " << c.name << "'s target, it counted";
    glideTo(fingerFor(hitPoint()));
    EXPECT_NE(sign(), held) << "brought onto the target, it did not count";
}

TEST_P(Targets, FirstMovesAfterThePickUpPlaceNothing) {
    if (isTap() || holding()) GTEST_SKIP() << "nothing is picked up here";
    game.down(game.at(GetParam().pick));
    const float held = sign();
    const eng::Vec2 at = game.at(GetParam().pick);
    for (int i = 1; i <= 3; ++i) game.move(at + eng::Vec2(4.0f * i, 3.0f * i));
    EXPECT_EQ(sign(), held) << "placed by the first moves after its pick-up";
}

TEST_P(Targets, TheHintEndsWhereTheActionCounts) {
    const TargetCase& c = GetParam();
    if (c.hint == Hint::None) GTEST_SKIP() << "no hint of its own";
    SetUpHeldFinger();
    if (isTap()) {
        const eng::Vec2 end = hintEnd();
        const float before = sign();
        game.tap(end);
        EXPECT_NE(sign(), before) << "a tap where the pointer bounces did not count";
        return;
    }
    takeUp();
    const float held = sign();
    const eng::Vec2 end = hintEnd();
    glideTo(end);
    EXPECT_NE(sign(), held) << "the finger at the hint's end did not count";
}

INSTANTIATE_TEST_SUITE_P(Wrist, Targets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TargetCase>& row) { return row.param.name; });

}  // namespace
}  // namespace wristtest
