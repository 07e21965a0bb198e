// Where each step of the shoulder surgery counts, played as a child plays it:
// the tool taken from its place and carried so that its tip (a carried part:
// its centre) lies on the target the player sees counts; the same carry to a
// point 150 or more outside that target's picture does not, nor do the first
// moves after the pick-up; and the end of the step's hint (the hint hand's
// fingertip) counts too.
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "scenes/shoulder/shoulder_offers.h"
#include "tests/scenes/shoulder/shoulder_fixture.h"
#include "tests/support/target_play.h"

namespace shouldertest {
namespace {

using surgery::Place;
using testsupport::distanceOutside;
using testsupport::Snapshot;
using testsupport::StepHand;

constexpr int kRubMoves = 300;  // a rub needs 246 contact moves; any one shows

struct Target {
    const char* name;
    const char* before;  // the walkthrough line the step starts with
    Pic take;            // where the finger goes down (a tap step: unused)
    Pic tip;             // whose box the step tests
    Pic target;          // what the player sees
    float missX, missY;  // the tip's point for the miss (design); x < 0: none on screen
    Place hintEnd;       // where the hint hand's fingertip shows the drop or tap
};

void PrintTo(const Target& c, std::ostream* os) { *os << c.name; }

const Place& hintTo(int k) { return shoulder::kHintPaths[static_cast<size_t>(k - 1)].to; }

const Target kCarries[] = {
    {"scissors_on_the_wound", "rub @jorv_sciccer_pardo.png @jorv_round-indicator_pardo.png#6", Pic::ScissorsThumb,
     Pic::ScissorsTipSensor, Pic::ZoomInjury, 331, 362, hintTo(1)},
    {"spray_on_the_wound", "drag @plix_spray_tool_robbot_pardo.png", Pic::SprayRobot, Pic::SprayTipSensor,
     Pic::ZoomInjury, 331, 362, hintTo(shoulder::kSprayHint)},
    {"scissors_on_the_liquid", "rub @jorv_sciccer_pardo.png @plix_liquid_use_pardo.png", Pic::ScissorsThumb,
     Pic::ScissorsTipSensor, Pic::Liquid, 317, 376, hintTo(1)},
    {"marker_on_the_line", "drag @plix_marker_thumb_pardo.png", Pic::MarkerThumb, Pic::MarkerTipSensor, Pic::Line,
     328, 340, hintTo(2)},
    {"scalpel_on_the_line", "drag @plix_scalper_thmb_pardo.png", Pic::ScalpelThumb, Pic::ScalpelTipSensor, Pic::Line,
     328, 340, hintTo(2)},
    {"remote_to_its_place", "drag @jorv_remot_thmb_pardo.png", Pic::RemoteThumb, Pic::Remote, Pic::RemoteSensor, 571,
     300, hintTo(3)},
    {"tweezer_on_the_bone", "drag @plix_tweezer_thumb_pardo.png", Pic::TweezerThumb, Pic::TweezerTipSensor,
     Pic::CrackedBone, 325, 380, hintTo(4)},
    {"bone_into_the_bin", "drag @plix_tweezer_2_pardo.png @plix_dustbin_back_pardo.png", Pic::Tweezer, Pic::Tweezer,
     Pic::DustbinBack, 520, 164, shoulder::kTapPoint3},
    {"gadget_into_the_wound", "drag @plix_gajet_thmb_pardo.png", Pic::GadgetThumb, Pic::Gadget, Pic::OpenedWound, 313,
     356, hintTo(4)},
    {"stapler_to_its_place", "drag @jorv_stepler_thmb_pardo.png", Pic::StaplerThumb, Pic::StaplerTipSensor,
     Pic::StaplerSensor, 362, 530, hintTo(5)},
    {"sewing_machine_on_its_ring", "drag @plix_sew_thmb_pardo.png", Pic::SewThumb, Pic::SewTipSensor, Pic::CircleRing,
     403, 560, hintTo(6)},
    {"third_hand_part", "drag @plix_hand_thmb_3_pardo.png", Pic::HandThumb3, Pic::HandPart3, Pic::HandPartSensor3, 600,
     150, hintTo(7)},
    {"second_hand_part", "drag @plix_hand_thmb_2_pardo.png", Pic::HandThumb2, Pic::HandPart2, Pic::HandPartSensor2,
     520, 90, hintTo(8)},
    {"first_hand_part", "drag @plix_hand_thmb_1_pardo.png", Pic::HandThumb1, Pic::HandPart1, Pic::HandPartSensor1, 520,
     121, hintTo(9)},
};

const Target kTaps[] = {
    {"start_marker", "tap @jorv_round-indicator_pardo.png#5", Pic::Count, Pic::Count, Pic::Injury, 420, 288,
     shoulder::kTapPoint1},
    {"clamp", "tap @jorv_round-indicator_pardo.png#17", Pic::Count, Pic::Count, Pic::Clamp, 600, 174,
     shoulder::kTapPoint2},
    {"first_staple", "tap @jorv_stepler_use_pardo.png", Pic::Count, Pic::Count, Pic::Stapler, 100, 300,
     shoulder::kTapPoint4},
    {"first_stitch", "tap @plix_sew_use_pardo.png", Pic::Count, Pic::Count, Pic::Sew, 250, 300, shoulder::kTapPoint6},
};

class ShoulderTargets : public ShoulderTest {
protected:
    // Everything a counted drop, rub or tap changes: the states, the meters
    // and each picture's opacity (the rubs lower them).
    Snapshot snapshot() {
        const shoulder::State& s = state();
        Snapshot v{static_cast<float>(s.stage),        static_cast<float>(s.scissorsState),
                   static_cast<float>(s.sprayState),   static_cast<float>(s.markerState),
                   static_cast<float>(s.scalpelState), static_cast<float>(s.remoteState),
                   static_cast<float>(s.tweezerState), static_cast<float>(s.gadgetState),
                   static_cast<float>(s.staplerState), static_cast<float>(s.sewState),
                   static_cast<float>(s.stepCount),    static_cast<float>(s.handPartState),
                   static_cast<float>(s.partsPlaced)};
        for (Pic m : {Pic::ProgressFront, Pic::Line, Pic::Cut}) v.push_back(scene().meter(m)->getPercentage());
        for (int i = 0; i < shoulder::kPicCount; ++i) {
            const Pic role = static_cast<Pic>(i);
            if (role == Pic::HintHand || (role >= Pic::TapPointer1 && role <= Pic::TapPointer10)) continue;
            v.push_back(static_cast<float>(node(role)->getOpacity()));
        }
        return v;
    }
    StepHand hand() {
        return StepHand(game, [this] { return snapshot(); });
    }
    // Where the hint hand's fingertip (the left edge of its picture) is when
    // the hand stands at `at`.
    eng::Vec2 fingertip(const Place& at) {
        const eng::Vec2 p = at.laidOut();
        const float halfWidth = node(Pic::HintHand)->getContentSize().width * layout::scale() / 2;
        return {p.x - halfWidth + 2, p.y};
    }
    void reach(const Target& c) { game.playWalkthroughUntil(c.before); }
};

class ShoulderCarry : public ShoulderTargets, public ::testing::WithParamInterface<Target> {};

TEST_P(ShoulderCarry, CountsOnTheTargetOnlyAfterACarryAndNotFarFromIt) {
    const Target& c = GetParam();
    reach(c);
    const eng::Vec2 miss = P(c.missX, c.missY);
    ASSERT_GE(distanceOutside(node(c.target)->getBoundingBox(), miss), 150) << "the miss is too near";
    EXPECT_EQ(hand().missThenHit(centreOf(c.take), node(c.tip), miss, centreOf(c.target), kRubMoves),
              testsupport::kCountsOnlyOnTarget);
}

TEST_P(ShoulderCarry, CountsAtTheEndOfItsHint) {
    const Target& c = GetParam();
    reach(c);
    StepHand h = hand();
    h.takeAt(centreOf(c.take));
    const eng::Vec2 end = fingertip(c.hintEnd);
    EXPECT_TRUE(h.fingerTo(end, kRubMoves)) << "the hint ends at " << end.x << ", " << end.y;
}

INSTANTIATE_TEST_SUITE_P(EveryCarry, ShoulderCarry, ::testing::ValuesIn(kCarries),
                         [](const ::testing::TestParamInfo<Target>& row) { return std::string(row.param.name); });

class ShoulderTap : public ShoulderTargets, public ::testing::WithParamInterface<Target> {};

TEST_P(ShoulderTap, CountsOnTheTargetAndNotFarFromIt) {
    const Target& c = GetParam();
    reach(c);
    StepHand h = hand();
    const eng::Vec2 miss = P(c.missX, c.missY);
    ASSERT_GE(distanceOutside(node(c.target)->getBoundingBox(), miss), 150) << "the miss is too near";
    EXPECT_FALSE(h.tapAt(miss)) << "a tap far from the target counted";
    EXPECT_TRUE(h.tapAt(centreOf(c.target)));
}

TEST_P(ShoulderTap, CountsWhereItsPointerPoints) {
    const Target& c = GetParam();
    reach(c);
    EXPECT_TRUE(hand().tapAt(fingertip(c.hintEnd)));
}

INSTANTIATE_TEST_SUITE_P(EveryTap, ShoulderTap, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<Target>& row) { return std::string(row.param.name); });

// The knob rides its track: a third or two thirds of the way do not open the
// clamp, the end of the track and the hint arrow's end do.
TEST_F(ShoulderTargets, ClampKnobOpensOnlyAtTheEndOfItsTrack) {
    game.playWalkthroughUntil("drag @jorv_btn_pardo.png#2");
    StepHand h = hand();
    h.takeAt(centreOf(Pic::Knob));
    for (float x : {560.f, 600.f, 625.f}) EXPECT_FALSE(h.fingerTo(P(x, 615), 10)) << "opened at x " << x;
    EXPECT_TRUE(h.fingerTo(P(653, 615), 10)) << "the hint arrow's end does not open it";
}

}  // namespace
}  // namespace shouldertest
