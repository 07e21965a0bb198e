// Every step of the head surgery takes what is brought onto the target the
// player sees, and only that: the tool's tip (a carried picture's centre, a
// tap's point) on the target counts, the same 150 points outside the target's
// picture does not, the first small moves after a pick-up do nothing, and a
// finger stopped where the step's hint ends makes the step's hit.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenes/head/head_fixture.h"
#include "tests/support/target_checks.h"

namespace {

using head::Pic;
using headtest::HeadTest;
using headtest::kLeftPieceIntoBin;
using namespace testsupport;

enum class Act {
    Tip,    // steered by the sensor at the tool's tip
    Laser,  // its sensor is put aside off the crack: aimed by the tip's offset
    Carry,  // the tool or piece carried by its centre
    Tap,
};

// How far the step has got: rises with every contact that counts.
using Progress = int (*)(const head::State&, const Head_Surgery&);

constexpr Pic kHeld = Pic::Count;  // the script before the row already holds the tool

struct TargetCase {
    const char* name;
    const char* step;    // walkthrough step, reached with its tool arrived
    const char* before;  // script played first ("" for none)
    Act act;
    Pic pickUp;
    Pic target;          // the picture the player aims at
    Progress progress;
    eng::Vec2 missDir;   // where the far miss lies, seen from the target
    bool hinted;         // the step's own hint runs at its start
    int moves = 1;       // moves that bring it there: a piece held by its ring follows a drag only
};

const eng::Vec2 kLaserTip{-225, 85};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

constexpr float kMiss = 150;
constexpr float kNearEdge = 0.8f;
const eng::Vec2 kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1};

int fadedIn(const Head_Surgery& s, Pic p) { return s.picture(p)->getOpacity(); }
int fadedOut(const Head_Surgery& s, Pic p) { return 255 - s.picture(p)->getOpacity(); }
bool past(int state) { return state != head::kReady && state != head::kHeld; }

const Progress kCrackBurnt = [](const head::State&, const Head_Surgery& s) { return fadedIn(s, Pic::Crack); };
const Progress kLeftTaken = [](const head::State&, const Head_Surgery& s) {
    return static_cast<int>(s.picture(Pic::LeftCopy)->isVisible());
};
const Progress kRightTaken = [](const head::State&, const Head_Surgery& s) {
    return static_cast<int>(s.picture(Pic::RightCopy)->isVisible());
};
const Progress kTweezersStep = [](const head::State& st, const Head_Surgery&) { return st.tweezers; };
const Progress kOintment = [](const head::State& st, const Head_Surgery&) { return st.ointment; };
const Progress kWiped = [](const head::State&, const Head_Surgery& s) { return fadedOut(s, Pic::OintmentBlob); };
const Progress kMarked = [](const head::State& st, const Head_Surgery&) { return st.marker; };
template <int I>
int cutMade(const head::State& st, const Head_Surgery&) {
    return static_cast<int>(past(st.cut[I]));
}
const Progress kSkinTapped = [](const head::State& st, const Head_Surgery&) {
    return static_cast<int>(st.cut[0] == head::kSkinTapped);
};
template <int I>
int flapStep(const head::State& st, const Head_Surgery&) {
    return st.flap[I];
}
const Progress kSprayed = [](const head::State&, const Head_Surgery& s) { return fadedOut(s, Pic::BackSkin); };
const Progress kGadget = [](const head::State& st, const Head_Surgery&) { return st.gadget; };
template <int I>
int piecePlaced(const head::State& st, const Head_Surgery&) {
    return st.piece[I];
}

class Targets : public HeadTest, public ::testing::WithParamInterface<TargetCase> {
protected:
    void SetUp() override {
        game.reachArrived(GetParam().step);
        game.play(GetParam().before);
    }

    eng::Rect targetBox() { return pic(GetParam().target)->getBoundingBox(); }
    int progress() { return GetParam().progress(state(), scene()); }

    void act(eng::Vec2 point) {
        if (GetParam().act == Act::Tap) {
            game.tap(point);
            return;
        }
        sim::SensorProbe tip;
        if (GetParam().act == Act::Laser)
            tip = [this]() -> std::optional<eng::Vec2> { return game.session().finger() + kLaserTip; };
        if (GetParam().act == Act::Tip) tip = [this]() -> std::optional<eng::Vec2> { return positionOf(Pic::Sensor); };
        ASSERT_TRUE(bringOnto(game, point, tip, GetParam().moves))
            << "the finger would leave the screen, bringing it onto " << point.x << ", " << point.y;
    }
};

TEST_P(Targets, OnlyTheVisibleTargetCounts) {
    const TargetCase& c = GetParam();
    if (c.act != Act::Tap && c.pickUp != kHeld) {
        game.down(on(c.pickUp));
        smallMoves(game);
    }
    const int start = progress();
    act(pointOutside(targetBox(), c.missDir, kMiss));
    EXPECT_EQ(progress(), start) << "counted " << kMiss << " points outside the target";
    act(pointInside(targetBox(), c.missDir, kNearEdge));  // on the target, near the same side
    EXPECT_GT(progress(), start) << "not counted on the target";
}

using Hints = Targets;

TEST_P(Hints, TheHintEndsWhereTheStepCounts) {
    const TargetCase& c = GetParam();
    const std::optional<eng::Vec2> end = hintRest(game, pic(Pic::HintHand), 6);
    ASSERT_TRUE(end) << "no hint shown";
    const int start = progress();
    if (c.act == Act::Tap) {
        game.tap(*end);
    } else {
        game.down(on(c.pickUp));
        game.move(*end);  // the finger where the hand stopped
    }
    EXPECT_GT(progress(), start) << "the hint ends at " << end->x << ", " << end->y;
}

const char* const kLeftHeld =
    "down @pluker_front_quenor.png\nglide @Indicator_quenor.png#1 by @CloseNormal_quenor.png in 0.5\n";
const std::string kRightHeld = std::string(kLeftPieceIntoBin) +
                               "down @pluker_front_quenor.png\n"
                               "glide @Indicator_quenor.png#2 by @CloseNormal_quenor.png in 0.5\n";
// The flap grabbed; the bin comes in meanwhile.
const char* const kFlapHeld =
    "down @plucker_thumb_quenor.png\nglide @top_skin_2_quenor.png by @CloseNormal_quenor.png in 0.6\nwait 1\n";
const char* const kPiece1 = "drag @1_quenor.png @new_helmet_1_quenor.png#1 in 0.6\nwait 2.3\n";
const char* const kPiece2 =
    "drag @1_quenor.png @new_helmet_1_quenor.png#1 in 0.6\nwait 2.3\n"
    "drag @2_quenor.png @new_helmet_2_quenor.png#1 in 0.6\nwait 2.3\n";
const char* const kPiece3 =
    "drag @1_quenor.png @new_helmet_1_quenor.png#1 in 0.6\nwait 2.3\n"
    "drag @2_quenor.png @new_helmet_2_quenor.png#1 in 0.6\nwait 2.3\n"
    "drag @3_quenor.png @new_helmet_3_quenor.png#1 in 0.6\nwait 2.3\n";

const TargetCase kSteps[] = {
    {"laser", "laser", "", Act::Laser, Pic::LaserThumb, Pic::Crack, kCrackBurnt, kLeft, true},
    {"left_piece", "helmet tweezers", "", Act::Tip, Pic::TweezersFront, Pic::LeftRing, kLeftTaken, kDown, true},
    {"left_piece_into_bin", "helmet tweezers", kLeftHeld, Act::Tip, kHeld, Pic::DustbinBack, kTweezersStep, kRight,
     false, 20},
    {"right_piece", "helmet tweezers", kLeftPieceIntoBin, Act::Tip, Pic::TweezersFront, Pic::RightRing, kRightTaken,
     kLeft, false},
    {"right_piece_into_bin", "helmet tweezers", kRightHeld.c_str(), Act::Tip, kHeld, Pic::DustbinBack, kTweezersStep,
     kRight, false, 20},
    {"ointment", "ointment", "", Act::Tip, Pic::OintmentTube, Pic::Wound, kOintment, kRight, true},
    {"wipe", "wipe", "", Act::Tip, Pic::WipeThumb, Pic::OintmentBlob, kWiped, kRight, true},
    {"marker", "marker", "", Act::Carry, Pic::MarkerThumb, Pic::MarkerLine, kMarked, kRight, true},
    {"cut_1", "cut 1", "", Act::Carry, Pic::PenThumb, Pic::MarkerLine, cutMade<0>, kRight, true},
    {"skin_tap_1", "skin tap 1", "", Act::Tap, Pic::BackSkin, Pic::BackSkin, kSkinTapped, kRight, true},
    {"flaps_1", "flaps 1", "", Act::Tip, Pic::FlapThumb, Pic::SecondFlap, flapStep<0>, kRight, true},
    {"flaps_1_into_bin", "flaps 1", kFlapHeld, Act::Tip, kHeld, Pic::DustbinBack, flapStep<0>, kRight, false},
    {"cut_2", "cut 2", "", Act::Carry, Pic::PenThumb, Pic::MarkerLine, cutMade<1>, kRight, true},
    {"skin_tap_2", "skin tap 2", "", Act::Tap, Pic::BackSkin, Pic::BackSkin, kSkinTapped, kRight, true},
    {"flaps_2", "flaps 2", "", Act::Tip, Pic::FlapThumb, Pic::SecondFlap, flapStep<1>, kRight, true},
    {"flaps_2_into_bin", "flaps 2", kFlapHeld, Act::Tip, kHeld, Pic::DustbinBack, flapStep<1>, kRight, false},
    {"spray", "spray", "", Act::Tip, Pic::SprayCan, Pic::BackSkin, kSprayed, kRight, true},
    {"gadget", "gadget", "", Act::Carry, Pic::GadgetThumb, Pic::OpenedSkin, kGadget, kRight, true},
    {"cut_3", "cut 3", "", Act::Carry, Pic::PenThumb, Pic::MarkerLine, cutMade<2>, kRight, true},
    {"piece_1", "helmet pieces", "", Act::Carry, Pic::PieceThumb1, Pic::Ghost1, piecePlaced<0>, kRight, true},
    {"piece_2", "helmet pieces", kPiece1, Act::Carry, Pic::PieceThumb2, Pic::Ghost2, piecePlaced<1>, kRight, true},
    {"piece_3", "helmet pieces", kPiece2, Act::Carry, Pic::PieceThumb3, Pic::Ghost3, piecePlaced<2>, kRight, true},
    {"piece_4", "helmet pieces", kPiece3, Act::Carry, Pic::PieceThumb4, Pic::Ghost4, piecePlaced<3>, kRight, true},
};

INSTANTIATE_TEST_SUITE_P(Head, Targets, ::testing::ValuesIn(kSteps), testsupport::RowName());
INSTANTIATE_TEST_SUITE_P(Head, Hints, ::testing::ValuesIn(testsupport::hintedRows(kSteps)), testsupport::RowName());

}  // namespace
