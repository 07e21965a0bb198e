// Where the palm surgery does better than its first description: pictures at
// scale 0 answer no touch, one move squeezes one spot and covers one dab, a
// second finger never moves or drops the held tool, and the ointment thumbnail
// showing briefly after the last squeeze cannot be picked up again.
#include <ostream>

#include "engine/touch.h"
#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

using palm::Pic;

struct ClosedPicture {
    const char* name;
    Pic role;
};

const ClosedPicture kClosed[] = {
    {"PeeledGlove", Pic::PeeledGlove}, {"Dab1", Pic::Dab1},     {"Dab2", Pic::Dab2},
    {"Cream1", Pic::Cream1},           {"Cream2", Pic::Cream2}, {"ClockLayer", Pic::ClockLayer},
};

void PrintTo(const ClosedPicture& c, std::ostream* os) { *os << c.name; }

class ScaleZeroPicture : public PalmTest, public ::testing::WithParamInterface<ClosedPicture> {};

TEST_P(ScaleZeroPicture, HasAnEmptyBox) {
    eng::Node* node = pic(GetParam().role);
    const eng::Rect box = node->getBoundingBox();
    EXPECT_FALSE(box.containsPoint(node->getPosition()));
    EXPECT_FALSE(box.intersectsRect(pic(Pic::Background)->getBoundingBox()));
}

INSTANTIATE_TEST_SUITE_P(AtSetUp, ScaleZeroPicture, ::testing::ValuesIn(kClosed),
                         [](const ::testing::TestParamInfo<ClosedPicture>& row) { return row.param.name; });

// Puts the finger so that the ointment's tip sits on spot 1's centre.
eng::Vec2 fingerForTipOnSpot1(palmSurgery& s) { return s.picture(Pic::Spot1)->getPosition() + eng::Vec2(56, 85); }

TEST_F(PalmTest, OneMoveSqueezesOneSpotEvenWhenItMeetsBoth) {
    game.reachArrived("ointment");
    pic(Pic::Spot2)->setScale(4);  // now spot 2 lies under spot 1 too
    const size_t before = mark();
    game.down(game.at("ointmentpanel_dovel.png"));
    game.move(fingerForTipOnSpot1(scene()));
    EXPECT_EQ(plays("cream_squeez.mp3", before), 1);
    EXPECT_EQ(pic(Pic::Spot1)->getOpacity(), 254);
    EXPECT_EQ(pic(Pic::Spot2)->getOpacity(), 255);
    game.up(fingerForTipOnSpot1(scene()));

    pic(Pic::Spot2)->setScale(1);
    game.wait(1.8);
    game.play("drag @ointmentpanel_dovel.png @gadget-injury-2_dovel.png by @Indicator_use_dovel.png#1 in 0.5\n");
    game.wait(3);
    EXPECT_EQ(state().toolStep, 9);
    EXPECT_FLOAT_EQ(pic(Pic::Dab1)->getScale(), 1);
    EXPECT_FLOAT_EQ(pic(Pic::Dab2)->getScale(), 1) << "a dab was left unmade";
}

TEST_F(PalmTest, OneMoveCoversOneDabEvenWhenThePanelMeetsBoth) {
    game.reachArrived("bandages");
    pic(Pic::Dab2)->setScale(4);  // now dab 2 lies under dab 1 too
    const size_t before = mark();
    game.down(game.at("bandage-1panel_dovel.png"));
    game.move(pic(Pic::Dab1)->getPosition());
    EXPECT_EQ(plays("bandage.mp3", before), 1);
    EXPECT_TRUE(pic(Pic::BandagePad1)->isVisible());
    EXPECT_FALSE(pic(Pic::BandagePad2)->isVisible());
    game.up(pic(Pic::Dab1)->getPosition());

    pic(Pic::Dab2)->setScale(1);
    game.wait(1.2);
    EXPECT_EQ(state().bandageIndex, 2);
    game.play("drag @bandage-2panel_dovel.png @ointment-cream-2use_dovel.png in 0.5\n");
    EXPECT_EQ(state().toolStep, 10);
    EXPECT_FALSE(pic(Pic::BandagePanel2)->isVisible()) << "the second panel was left on the plate";
}

// A touch as the engine would deliver it, id and point chosen here.
eng::Touch touchAt(int id, eng::Vec2 design) {
    eng::Touch t;
    t.id = id;
    t.location = design;
    t.locationInView = {design.x, 1024 - design.y};
    return t;
}

TEST_F(PalmTest, ASecondFingerNeitherMovesNorDropsTheHeldTool) {
    game.reachArrived("towel");
    game.down(game.at("cottonpanel_dovel.png"));
    game.move({400, 300});
    const eng::TouchListener& listener = *scene().touchListeners().front();
    const eng::Touch other = touchAt(9999, {600, 150});
    const size_t before = mark();
    EXPECT_FALSE(listener.onTouchBegan(other));
    listener.onTouchMoved(other);
    listener.onTouchEnded(other);
    EXPECT_EQ(pic(Pic::TowelInHand)->getPosition(), eng::Vec2(400, 300));
    EXPECT_EQ(tool(palm::Towel), palm::kHeld);
    EXPECT_EQ(plays("tool_back_to_place.mp3", before), 0);
    // The finger that picked it up still leads it and drops it.
    game.move({410, 300});
    EXPECT_EQ(pic(Pic::TowelInHand)->getPosition(), eng::Vec2(410, 300));
    game.up({410, 300});
    EXPECT_EQ(plays("tool_back_to_place.mp3", before), 1);
}

TEST_F(PalmTest, OintmentCannotBePickedAgainOnceBothSpotsAreDone) {
    game.reach("ointment");
    game.playStep("ointment");
    for (int i = 0; i < 240 && state().toolStep != 9; ++i) game.frames(1);
    ASSERT_EQ(state().toolStep, 9);
    // The thumbnail stands on the plate for a moment with the lock open.
    ASSERT_EQ(state().stage, 19);
    ASSERT_EQ(state().inputLock, 0);
    const size_t before = mark();
    game.tap(game.at("ointmentpanel_dovel.png"));
    EXPECT_EQ(plays("pick_up_tool.mp3", before), 0);
    EXPECT_EQ(state().stage, 19);
    game.wait(3.2);
    EXPECT_EQ(state().stage, 21) << "the bandage offer did not take over";
}

}  // namespace
}  // namespace palmtest
