// The catalog's sizes against the hints: the end of every drag hint is a hit
// for the tool it shows, and every tap pointer stands inside what it asks to
// be tapped. The hints are read from the scene itself (the hint hand's glide,
// the tap points), the boxes from the pictures as the catalog sizes them.
#include <gtest/gtest.h>

#include <string>

#include "app/layout.h"
#include "engine/sprite.h"
#include "scenes/finger/finger_common.h"
#include "tests/scenes/finger/finger_fixture.h"

namespace {

using namespace finger;
using fingertest::FingerTest;

struct DragCase {
    const char* name;
    int hint;
    Pic tool;
    Pic sensor;  // None: the tool's own box
    float dx, dy;
    Pic target;
    float targetX, targetY;  // where the target stands in its step (design)
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragHintEnd : public FingerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragHintEnd, IsAHit) {
    const DragCase& c = GetParam();
    scene().HandOneWay(c.hint);
    game.wait(1.0);  // the glide's end
    const eng::Vec2 end = where(Pic::HandPointer);
    node(c.tool)->setPosition(end);
    const Pic tip = c.sensor == Pic::None ? c.tool : c.sensor;
    node(tip)->setPosition(end + eng::Vec2(c.dx, c.dy));
    node(c.target)->setPosition(layout::point(c.targetX, c.targetY));
    EXPECT_TRUE(node(tip)->getBoundingBox().intersectsRect(node(c.target)->getBoundingBox()))
        << "hint " << c.hint << " ends at " << end.x << ", " << end.y;
}

INSTANTIATE_TEST_SUITE_P(
    Finger, DragHintEnd,
    ::testing::Values(
        DragCase{"glove_into_the_bin", 0, Pic::DustbinGlove, Pic::None, 0, 0, Pic::DustbinBack, 151, 123},
        DragCase{"water_on_a_drop", 1, Pic::Water1, Pic::WaterTipSensor, 4, -166, Pic::Drop12, 500, 133},
        DragCase{"towel_on_a_drop", 2, Pic::Towel, Pic::None, 0, 0, Pic::Drop7, 460, 475},
        DragCase{"ointment_on_the_wound", 3, Pic::OintmantUse, Pic::OintmentTipSensor, -53, -77, Pic::RedInjury, 646,
                 373},
        DragCase{"cotton_on_the_liquid", 3, Pic::Cotton, Pic::None, 0, 0, Pic::Liquied, 646, 373},
        DragCase{"cotton_on_the_blood", 4, Pic::Cotton, Pic::None, 0, 0, Pic::Blood, 482, 493},
        DragCase{"remote_to_its_place", 5, Pic::Remot, Pic::None, 0, 0, Pic::RemoteSensor, 184, 571},
        DragCase{"cotton_on_a_dirt_spot", 6, Pic::Cotton, Pic::None, 0, 0, Pic::GreenDirt2, 463, 532},
        DragCase{"new_glove_to_its_place", kNewGloveHint, Pic::GloveNewAni1, Pic::None, 0, 0, Pic::GloveSensor, 415,
                 799},
        DragCase{"scissors_on_the_first_cut", 7, Pic::SciccerUse, Pic::ScissorsTipSensor, -5, -119, Pic::PulseCut1,
                 622, 425},
        DragCase{"stapler_on_the_first_staple", 8, Pic::SteplerUse, Pic::StaplerTipSensor, -60, 76, Pic::Stiching1,
                 406, 623},
        DragCase{"cream_on_the_fourth_staple", 9, Pic::CreamUse, Pic::CreamTipSensor, -112, -75, Pic::Stiching4, 430,
                 546},
        DragCase{"scanner_to_its_place", 9, Pic::Scanner, Pic::None, 0, 0, Pic::ScanSensor, 413, 605},
        DragCase{"third_part", 10, Pic::FingerPart3, Pic::None, 0, 0, Pic::PartSensor3, 355, 774},
        DragCase{"second_part", 11, Pic::FingerPart2, Pic::None, 0, 0, Pic::PartSensor2, 397, 647},
        DragCase{"first_part", 12, Pic::FingerPart1, Pic::None, 0, 0, Pic::PartSensor1, 443, 507}),
    [](const ::testing::TestParamInfo<DragCase>& row) { return std::string(row.param.name); });

struct TapCase {
    const char* name;
    int point;
    Pic target;
    float targetX, targetY;  // where the target stands when the pointer shows it (design)
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapPointer : public FingerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapPointer, StandsInsideItsTarget) {
    const TapCase& c = GetParam();
    node(c.target)->setPosition(layout::point(c.targetX, c.targetY));
    EXPECT_TRUE(node(c.target)->getBoundingBox().containsPoint(scene().tapPoint(c.point)));
}

INSTANTIATE_TEST_SUITE_P(
    Finger, TapPointer,
    ::testing::Values(TapCase{"glove_tap_1", 1, Pic::GloveAni1, 400, 476},
                      TapCase{"glove_tap_2", 2, Pic::GloveAni1, 400, 476},
                      TapCase{"glove_tap_3", 3, Pic::GloveAni1, 400, 476},
                      TapCase{"close_up_hand", 4, Pic::BigHand, 410, 487},
                      TapCase{"joint_1", 5, Pic::JointSensor1, 650, 401},
                      TapCase{"joint_2", 6, Pic::JointSensor2, 397, 669},
                      TapCase{"joint_3", 7, Pic::JointSensor3, 158, 535},
                      TapCase{"clamp", 8, Pic::ClampTapSensor, 494, 400},
                      TapCase{"first_part", 10, Pic::FingerPart1, 443, 507},
                      TapCase{"new_glove_1", 13, Pic::GloveNewAni1, 400, 476},
                      TapCase{"new_glove_2", 14, Pic::GloveNewAni1, 400, 476}),
    [](const ::testing::TestParamInfo<TapCase>& row) { return std::string(row.param.name); });

// The scanner at its place carries its on-button onto the pointer's point.
TEST_F(FingerTest, OnButtonPointerStandsOnTheScannersButton) {
    node(Pic::Scanner)->setPosition(layout::point(424, 546));
    const eng::Vec2 local = node(Pic::Scanner)->convertToNodeSpace(scene().convertToWorldSpace(scene().tapPoint(9)));
    EXPECT_TRUE(node(Pic::OnBtn)->getBoundingBox().containsPoint(local));
}

// The stapler stays where its tip first meets the first staple along its
// hint; both staple pointers stand on it there (the second after one nudge).
TEST_F(FingerTest, StaplePointersStandOnTheStapler) {
    scene().HandOneWay(8);
    game.frames(1);
    eng::Node* stapler = node(Pic::SteplerUse);
    eng::Node* tip = node(Pic::StaplerTipSensor);
    bool met = false;
    for (int f = 0; f < 60 && !met; ++f) {
        game.frames(1);
        const eng::Vec2 finger = where(Pic::HandPointer);
        stapler->setPosition(finger);
        tip->setPosition(finger + eng::Vec2(-60, 76));
        met = tip->getBoundingBox().intersectsRect(node(Pic::Stiching1)->getBoundingBox());
    }
    ASSERT_TRUE(met);
    EXPECT_TRUE(stapler->getBoundingBox().containsPoint(scene().tapPoint(11)));
    stapler->setPosition(stapler->getPosition() + eng::Vec2(5, -20));
    EXPECT_TRUE(stapler->getBoundingBox().containsPoint(scene().tapPoint(12)));
}

}  // namespace
