// Close-ups and boxes: a close-up's children are hit by their boxes in the
// layer's own coordinates, also while the layer is closed at scale 0 (the
// cotton and the bandage land on the ice-bag close-up's sensor); pictures at
// scale 0 have empty boxes; every tap hint points inside what it asks for.
#include <gtest/gtest.h>

#include "tests/scenes/hand/hand_fixture.h"

namespace {

using hand::Pic;
using handtest::HandTest;

TEST_F(HandTest, ClosedIceCloseUpStillHoldsTheWoundTarget) {
    game.reachArrived("cotton");
    eng::Node* closeUp = pic(Pic::IceCloseUp);
    eng::Node* sensor = pic(Pic::BagSensor);
    ASSERT_EQ(closeUp->getScale(), 0);
    ASSERT_EQ(sensor->getParent(), closeUp);
    EXPECT_TRUE(closeUp->getBoundingBox().empty());

    // On screen the closed layer squeezes its sensor into the centre, but the
    // box the game tests is the sensor's own, in the layer's coordinates.
    const eng::Vec2 onScreen = sensor->convertToWorldSpace({75, 75});
    EXPECT_NEAR(onScreen.x, 384, 0.01f);
    EXPECT_NEAR(onScreen.y, 512, 0.01f);
    const eng::Vec2 wound = hand::kCutPlace.laidOut();
    EXPECT_TRUE(sensor->getBoundingBox().containsPoint(wound));

    game.down(centre(Pic::CottonThumb));
    ASSERT_EQ(state().stage, hand::kCottonHeld);
    game.move(wound + eng::Vec2(170, 0));  // tip sensor beside the wound: no contact yet
    EXPECT_EQ(state().stage, hand::kCottonHeld);
    const size_t before = mark();
    game.move(wound);
    EXPECT_EQ(state().stage, hand::kSettling);
    EXPECT_EQ(plays("bandage.mp3", before), 1);
    EXPECT_EQ(closeUp->getScale(), 0) << "the close-up stayed closed";
}

TEST_F(HandTest, OpenCloseUpChildrenAreHitWhereTheyAreDrawn) {
    game.reachArrived("top off");
    ASSERT_EQ(pic(Pic::IceCloseUp)->getScale(), 1);
    const eng::Vec2 top = pic(Pic::BagTop)->getPosition();
    game.down(top);
    EXPECT_EQ(state().stage, hand::kTopOffHeld);
}

struct ZeroScaleCase {
    const char* name;
    Pic role;
};

const ZeroScaleCase kZeroScale[] = {
    {"Staple1", Pic::Staple1},         {"Staple4", Pic::Staple4},
    {"OldPart1", Pic::OldPart1},       {"OldPart2", Pic::OldPart2},
    {"PeeledGlove", Pic::OldGlove},    {"IceCloseUp", Pic::IceCloseUp},
    {"ClockLayer", Pic::ClockLayer},   {"GermCloseUp", Pic::GermCloseUp},
    {"GadgetCloseUp", Pic::GadgetCloseUp},
};

class ZeroScaleBox : public HandTest, public ::testing::WithParamInterface<ZeroScaleCase> {};

TEST_P(ZeroScaleBox, ContainsNotEvenItsOwnPlace) {
    eng::Node* node = pic(GetParam().role);
    ASSERT_EQ(node->getScaleX(), 0);
    const eng::Rect box = node->getBoundingBox();
    EXPECT_TRUE(box.empty());
    EXPECT_FALSE(box.containsPoint(node->getPosition()));
    EXPECT_FALSE(box.intersectsRect(pic(Pic::Background)->getBoundingBox()));
}

INSTANTIATE_TEST_SUITE_P(AtSetUp, ZeroScaleBox, ::testing::ValuesIn(kZeroScale),
                         [](const ::testing::TestParamInfo<ZeroScaleCase>& row) { return row.param.name; });

TEST_F(HandTest, ShrunkInjuriesTakeNoMoreContact) {
    game.reach("cut");
    for (int k = 1; k <= 3; ++k) {
        eng::Node* injury = pic(hand::nth(Pic::Injury1, k));
        EXPECT_EQ(injury->getScale(), 0);
        EXPECT_FALSE(injury->getBoundingBox().intersectsRect(pic(Pic::Background)->getBoundingBox()));
    }
}

struct TapHintCase {
    const char* name;
    int k;
    Pic target;
    bool placeAtStep;     // move the target where it waits at its step first
    surgery::Place step;  // that place
};

// Each tap hint and the picture its tap is tested against.
const TapHintCase kTapHints[] = {
    {"PeelTap1", 0, Pic::OldGlovePiece1, false, {}},
    {"PeelTap2", 1, Pic::OldGlovePiece2, false, {}},
    {"PeelTap3", 2, Pic::OldGlovePiece3, false, {}},
    {"NewGadgetThumb", 3, Pic::NewGadgetThumb, true, {155, 75}},
    {"StaplerOnCut", 4, Pic::StaplerFront, true, {414.39917f, 241.577606f}},
    {"NewGloveTap1", 6, Pic::NewGlovePiece2, false, {}},
    {"NewGloveTap2", 7, Pic::NewGlovePiece1, false, {}},
    {"LeftBelt", 8, Pic::LeftBeltOpen, false, {}},
    {"RightBelt", 9, Pic::RightBeltOpen, false, {}},
    {"Cut", 10, Pic::Cut, false, {}},
};

class TapHintPoint : public HandTest, public ::testing::WithParamInterface<TapHintCase> {};

TEST_P(TapHintPoint, LiesInsideItsTarget) {
    const TapHintCase& c = GetParam();
    if (c.placeAtStep) pic(c.target)->setPosition(c.step.laidOut());
    scene().HandIndication(c.k);
    const eng::Vec2 pointer = pic(Pic::TapPointer)->getPosition();
    EXPECT_TRUE(pic(c.target)->getBoundingBox().containsPoint(pointer))
        << "hint at (" << pointer.x << ", " << pointer.y << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryTapHint, TapHintPoint, ::testing::ValuesIn(kTapHints),
                         [](const ::testing::TestParamInfo<TapHintCase>& row) { return row.param.name; });

TEST_F(HandTest, GermsWanderWhileTheirCloseUpIsClosed) {
    eng::Vec2 start[5];
    for (int k = 1; k <= 5; ++k) start[k - 1] = pic(hand::nth(Pic::Germ1, k))->getPosition();
    game.wait(0.5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NE(pic(hand::nth(Pic::Germ1, k))->getPosition(), start[k - 1]) << "germ " << k;
        EXPECT_EQ(pic(hand::nth(Pic::Germ1, k))->getTag(), 0);
    }
    EXPECT_EQ(pic(Pic::GermCloseUp)->getScale(), 0);
}

TEST_F(HandTest, GermTapsWaitForTheirCloseUpAndCountEachGermOnce) {
    game.reachArrived("cut");
    game.tap(centre(Pic::Cut));
    ASSERT_EQ(state().stage, hand::kGerms);
    const size_t before = mark();
    game.tap(centre(Pic::Germ1));  // the close-up is still opening
    EXPECT_EQ(state().germsRemoved, 0);
    EXPECT_EQ(plays("germs_out_1 2.mp3", before), 0);

    game.wait(1.6);
    ASSERT_EQ(state().germViewState, hand::kGermsOpen);
    const eng::Vec2 first = centre(Pic::Germ1);
    game.tap(first);
    EXPECT_EQ(state().germsRemoved, 1);
    EXPECT_EQ(pic(Pic::Germ1)->getTag(), 1);
    game.tap(first);  // shrinking already
    EXPECT_EQ(state().germsRemoved, 1);
    EXPECT_EQ(plays("germs_out_1 2.mp3", before), 1);
    const eng::Color4F burst = static_cast<eng::ParticleSystem*>(pic(Pic::GermBurst))->config().startColor;
    EXPECT_EQ(burst.r, 1);
    EXPECT_EQ(burst.g, 1);
    EXPECT_EQ(burst.b, 0) << "germ 1 bursts yellow";
}

}  // namespace
