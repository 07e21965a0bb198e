// Where each step of the finger surgery counts, played as a child plays it:
// the tool taken from its place and carried so that its tip (a carried part:
// its centre) lies on the target the player sees counts; the same carry to a
// point 150 or more outside that target's picture does not, nor do the first
// moves after the pick-up; and the end of the step's hint counts too.
#include <gtest/gtest.h>

#include <string>

#include "app/layout.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/finger/finger_common.h"
#include "tests/scenes/finger/finger_fixture.h"
#include "tests/support/target_play.h"

namespace {

using namespace finger;
using fingertest::FingerTest;
using testsupport::distanceOutside;
using testsupport::Snapshot;
using testsupport::StepHand;

constexpr int kNoHint = -1;
constexpr int kRubMoves = 150;

struct Target {
    const char* name;
    const char* before;  // the walkthrough line the step starts with
    Pic take;            // where the finger goes down (None: a tap step)
    Pic tip;             // whose box the step tests
    Pic target;          // what the player sees
    float missX, missY;  // the tip's point for the miss (design)
    int hint;            // drag hint k, or tap pointer k for a tap step
};

void PrintTo(const Target& c, std::ostream* os) { *os << c.name; }

const Target kCarries[] = {
    {"glove_into_the_bin", "drag @jorv_glove_ani_1_pardo.png @jorv_dustbin_back", Pic::GloveAni1, Pic::DustbinGlove,
     Pic::DustbinBack, 440, 150, 0},
    {"water_on_a_drop", "rub @jorv_water_1_pardo.png @jorv_drop_pardo.png#13", Pic::Water1, Pic::WaterTipSensor,
     Pic::Drop13, 30, 600, 1},
    {"towel_on_a_drop", "rub @jorv_towel_thumb_pardo.png @jorv_drop_pardo.png#3", Pic::TowelThumb, Pic::Towel,
     Pic::Drop3, 20, 250, 2},
    {"ointment_on_the_wound", "drag @jorv_ointmant_thmb_pardo.png", Pic::OintmantThmb, Pic::OintmentTipSensor,
     Pic::RedInjury, 400, 373, 3},
    {"cotton_on_the_liquid", "rub @jorv_cotton_pardo.png @jorv_liquied_pardo.png", Pic::Cotton, Pic::Cotton,
     Pic::Liquied, 400, 373, 3},
    {"cotton_on_the_blood", "rub @jorv_cotton_pardo.png @jorv_blood_pardo.png#2", Pic::Cotton, Pic::Cotton,
     Pic::Blood, 230, 700, 4},
    {"remote_to_its_place", "drag @jorv_remot_thmb_pardo.png", Pic::RemotThmb, Pic::Remot, Pic::RemoteSensor, 600,
     300, 5},
    {"cotton_on_a_dirt_spot", "rub @jorv_cotton_pardo.png @jorv_Green_Dirt_pardo.png#1", Pic::Cotton, Pic::Cotton,
     Pic::GreenDirt1, 195, 565, 6},
    {"scissors_on_the_first_cut", "rub @jorv_sciccer_pardo.png @jorv_pulse_cut_1_pardo.png", Pic::Sciccer,
     Pic::ScissorsTipSensor, Pic::PulseCut1, 622, 215, 7},
    {"stapler_on_the_first_staple", "drag @jorv_stepler_thmb_pardo.png", Pic::SteplerThmb, Pic::StaplerTipSensor,
     Pic::Stiching1, 200, 623, 8},
    {"cream_on_the_staples", "drag @jorv_cream_thmb_pardo.png", Pic::CreamThmb, Pic::CreamTipSensor, Pic::Stiching4,
     200, 546, 9},
    {"scanner_to_its_place", "drag @jorv_scanner_thmb_pardo.png", Pic::ScannerThmb, Pic::Scanner, Pic::ScanSensor,
     680, 300, 9},
    {"third_part", "drag @jorv_finger_thmb_3_pardo.png", Pic::FingerThmb3, Pic::FingerPart3, Pic::PartSensor3, 620,
     774, 10},
    {"second_part", "drag @jorv_finger_thmb_2_pardo.png", Pic::FingerThmb2, Pic::FingerPart2, Pic::PartSensor2, 660,
     400, 11},
    {"first_part", "drag @jorv_finger_thmb_1_pardo.png", Pic::FingerThmb1, Pic::FingerPart1, Pic::PartSensor1, 700,
     250, 12},
    {"new_glove_to_its_place", "drag @jorv_glove_thmb_pardo.png", Pic::GloveThmb, Pic::GloveNewAni1, Pic::GloveSensor,
     700, 799, kNewGloveHint},
};

const Target kTaps[] = {
    {"first_glove_tap", "tap @jorv_glove_ani_1_pardo.png", Pic::None, Pic::None, Pic::GloveAni1, -1, -1, 1},
    {"close_up_hand", "tap @jorv_big_hand_pardo.png", Pic::None, Pic::None, Pic::BigHand, -1, -1, 4},
    {"joint_1", "tap @plix_progress_front_pardo.png#1", Pic::None, Pic::None, Pic::Pulse1, 400, 230, 5},
    {"joint_2", "tap @plix_progress_front_pardo.png#2", Pic::None, Pic::None, Pic::Pulse2, 389, 260, 6},
    {"joint_3", "tap @plix_progress_front_pardo.png#3", Pic::None, Pic::None, Pic::Pulse3, 199, 290, 7},
    {"clamp", "tap @jorv_round-indicator_pardo.png#3", Pic::None, Pic::None, Pic::ClampClose, 150, 220, 8},
    {"first_staple", "tap @jorv_stepler_use_pardo.png", Pic::None, Pic::None, Pic::SteplerUse, 100, 200, 11},
    {"scanner_on_button", "tap @jorv_handPointer_pardo.png#2", Pic::None, Pic::None, Pic::OnBtn, 100, 200, 9},
    {"finger_part_1", "tap @jorv_finger_part_1_pardo.png", Pic::None, Pic::None, Pic::FingerPart1, 100, 200, 10},
    {"new_glove_1", "tap @jorv_glove_new_ani_1_pardo.png", Pic::None, Pic::None, Pic::GloveNewAni1, -1, -1, 13},
};

class FingerTargets : public FingerTest {
protected:
    // Everything a counted drop, rub or tap changes: the counters, the
    // meter, and each picture's opacity and rotation (pieces count by them).
    Snapshot snapshot() {
        Finger_Surgery& s = scene();
        Snapshot v{static_cast<float>(s.stage()), static_cast<float>(s.stepCount()),
                   static_cast<float>(s.gloveState()), static_cast<float>(s.scanState()),
                   static_cast<float>(s.partsPlaced()), s.progressBar()->getPercentage()};
        for (int i = 0; i < kPicCount; ++i) {
            const Pic role = static_cast<Pic>(i);
            if (role == Pic::HandPointer || (role >= Pic::TapPointer1 && role <= Pic::TapPointer10)) continue;
            eng::Node* n = node(role);
            v.push_back(static_cast<float>(n->getOpacity()));
            // the rings turn forever
            if (role < Pic::CutRing1 || role > Pic::CutRing3) v.push_back(n->getRotation());
        }
        return v;
    }
    StepHand hand() {
        return StepHand(game, [this] { return snapshot(); });
    }
    // A picture's box in the scene layer's space (the on-button rides on the scanner).
    eng::Rect box(Pic role) {
        eng::Node* n = node(role);
        const eng::Rect local = n->getBoundingBox();
        const auto toScene = [&](eng::Vec2 p) {
            return scene().convertToNodeSpace(n->getParent()->convertToWorldSpace(p));
        };
        const eng::Vec2 lo = toScene({local.minX(), local.minY()}), hi = toScene({local.maxX(), local.maxY()});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    eng::Vec2 centre(Pic role) { return box(role).center(); }
    // Where drag hint k ends: the hint hand's centre after its glide.
    eng::Vec2 dragHintEnd(int k) {
        scene().HandOneWay(k);
        game.wait(1.0);
        return where(Pic::HandPointer);
    }
    void reach(const Target& c) { game.playWalkthroughUntil(c.before); }
};

class FingerCarry : public FingerTargets, public ::testing::WithParamInterface<Target> {};

TEST_P(FingerCarry, CountsOnTheTargetOnlyAfterACarryAndNotFarFromIt) {
    const Target& c = GetParam();
    reach(c);
    const eng::Vec2 miss = layout::point(c.missX, c.missY);
    ASSERT_GE(distanceOutside(box(c.target), miss), 150) << "the miss is too near";
    EXPECT_EQ(hand().missThenHit(centre(c.take), node(c.tip), miss, centre(c.target), kRubMoves),
              testsupport::kCountsOnlyOnTarget);
}

TEST_P(FingerCarry, CountsAtTheEndOfItsHint) {
    const Target& c = GetParam();
    reach(c);
    const eng::Vec2 end = dragHintEnd(c.hint);
    StepHand h = hand();
    h.takeAt(centre(c.take));
    EXPECT_TRUE(h.fingerTo(end, kRubMoves)) << "hint " << c.hint << " ends at " << end.x << ", " << end.y;
}

INSTANTIATE_TEST_SUITE_P(EveryCarry, FingerCarry, ::testing::ValuesIn(kCarries),
                         [](const ::testing::TestParamInfo<Target>& row) { return std::string(row.param.name); });

class FingerTap : public FingerTargets, public ::testing::WithParamInterface<Target> {};

TEST_P(FingerTap, CountsOnTheTargetAndNotFarFromIt) {
    const Target& c = GetParam();
    reach(c);
    StepHand h = hand();
    if (c.missX >= 0) {
        const eng::Vec2 miss = layout::point(c.missX, c.missY);
        ASSERT_GE(distanceOutside(box(c.target), miss), 150) << "the miss is too near";
        EXPECT_FALSE(h.tapAt(miss)) << "a tap far from the target counted";
    }
    EXPECT_TRUE(h.tapAt(centre(c.target)));
}

TEST_P(FingerTap, CountsWhereItsPointerStands) {
    const Target& c = GetParam();
    reach(c);
    EXPECT_TRUE(hand().tapAt(scene().tapPoint(c.hint)));
}

INSTANTIATE_TEST_SUITE_P(EveryTap, FingerTap, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<Target>& row) { return std::string(row.param.name); });

// The knob rides its track: a third or two thirds of the way do not open the
// clamp, the end of the track and the hint arrow's end do.
TEST_F(FingerTargets, ClampKnobOpensOnlyAtTheEndOfItsTrack) {
    game.playWalkthroughUntil("drag @jorv_btn_pardo.png#2");
    StepHand h = hand();
    h.takeAt(centre(Pic::ClampKnob));
    for (float x : {167.f, 200.f, 218.f})
        EXPECT_FALSE(h.fingerTo(layout::point(x, 581), 10)) << "opened at x " << x;
    EXPECT_TRUE(h.fingerTo(layout::point(262, 583), 10)) << "the hint arrow's end does not open it";
}

}  // namespace
