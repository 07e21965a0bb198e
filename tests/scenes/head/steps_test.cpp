// The head surgery's own mechanics: contact moves of the laser, the wipe and
// the spray, the laser's lock after a release, the carrier sent once per
// offer, the texture swaps whose new sizes the hit tests use, the top
// buttons, and every hint's end leading to a hit with the catalog's sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "scenes/head/head_offers.h"
#include "scenes/head/head_steps.h"
#include "tests/scenes/head/head_fixture.h"

namespace headtest {
namespace {

using head::Pic;

const eng::Vec2 kNeutral{700, 150};

// n moves around finger, one pixel apart, each on its own frame.
void wiggle(HeadPlay& game, eng::Vec2 finger, int n) {
    for (int i = 0; i < n; ++i) game.move(finger + eng::Vec2(static_cast<float>(i % 2), 0));
}

float percentage(Head_Surgery& s) { return static_cast<eng::ProgressBar*>(s.picture(Pic::Bar))->getPercentage(); }

// --- contact moves -----------------------------------------------------------------------

TEST_F(HeadTest, LaserBurnsTheCrackOpenOnItsEightyFourthContactMove) {
    game.reachArrived("laser");
    game.down(on(Pic::LaserThumb));
    const eng::Vec2 onCrack = positionOf(Pic::Crack) + eng::Vec2(225, -85);
    wiggle(game, onCrack, 83);
    EXPECT_EQ(pic(Pic::Crack)->getOpacity(), 249);
    EXPECT_EQ(state().laser, head::kHeld);
    EXPECT_TRUE(pic(Pic::LaserBeam)->isVisible());
    game.move(onCrack);
    EXPECT_EQ(state().laser, head::kDone);
    EXPECT_FALSE(pic(Pic::Crack)->isVisible());
    EXPECT_TRUE(pic(Pic::LeftPiece)->isVisible());
    EXPECT_TRUE(pic(Pic::RightPiece)->isVisible());
    EXPECT_FALSE(pic(Pic::TargetRing)->isVisible());
}

TEST_F(HeadTest, LaserOffTheCrackPausesItsSoundAndKeepsTheCrackForLater) {
    game.reachArrived("laser");
    game.down(on(Pic::LaserThumb));
    const unsigned id = state().loopId;
    wiggle(game, positionOf(Pic::Crack) + eng::Vec2(225, -85), 10);
    game.move(kNeutral);
    EXPECT_FALSE(pic(Pic::LaserBeam)->isVisible());
    EXPECT_EQ(positionOf(Pic::Sensor), eng::Vec2(-141.599304f, 72.112907f));
    EXPECT_TRUE(eng::Director::getInstance()->audio().isEffectPaused(id));
    game.up(kNeutral);
    EXPECT_EQ(pic(Pic::Crack)->getOpacity(), 30);
    // Locked until just after the thumbnail is back.
    game.wait(0.55);
    ASSERT_TRUE(pic(Pic::LaserThumb)->isVisible());
    game.tap(on(Pic::LaserThumb));
    EXPECT_EQ(state().laser, head::kLaserLocked);
    game.wait(0.1);
    game.down(on(Pic::LaserThumb));
    EXPECT_EQ(state().laser, head::kHeld);
    EXPECT_TRUE(pic(Pic::TargetRing)->isVisible());
}

TEST_F(HeadTest, WipeTakesTwoHundredFiftyFourContactMovesAndThrottlesItsSound) {
    game.reachArrived("wipe");
    game.down(on(Pic::WipeThumb));
    EXPECT_TRUE(pic(Pic::BarBack)->isVisible());
    EXPECT_FALSE(pic(Pic::Bar)->isVisible());
    const size_t since = mark();
    const eng::Vec2 onBlob = positionOf(Pic::OintmentBlob) + eng::Vec2(88, 81);
    wiggle(game, onBlob, 253);
    EXPECT_EQ(state().wipe, head::kHeld);
    EXPECT_EQ(pic(Pic::OintmentBlob)->getOpacity(), 2);
    EXPECT_LT(percentage(scene()), 99.5f);
    EXPECT_TRUE(pic(Pic::Bar)->isVisible());
    game.move(onBlob);
    EXPECT_EQ(state().wipe, head::kDone);
    EXPECT_EQ(pic(Pic::OintmentBlob)->getOpacity(), 0);

    std::vector<double> towel;
    for (const eng::Json& e : testsupport::playsSince(game.trace(), since))
        if (e.value("file", "") == "towel.mp3") towel.push_back(e.value("t", 0.0));
    ASSERT_GE(towel.size(), 6u);
    for (size_t i = 1; i < towel.size(); ++i) EXPECT_GE(towel[i] - towel[i - 1], 0.65 - 1e-6);
}

TEST_F(HeadTest, SprayCrossFadesTheSkinInOneHundredTwentySevenContactMoves) {
    game.reachArrived("spray");
    game.down(on(Pic::SprayCan));
    const eng::Vec2 onSpot = layout::point(313.5f, 667.5f) + eng::Vec2(45, 132);
    game.move(kNeutral);  // off the spot: the mist follows, nothing fades
    EXPECT_EQ(pic(Pic::SprayParticles)->getPosition(), positionOf(Pic::Sensor));
    EXPECT_EQ(pic(Pic::BackSkin)->getOpacity(), 255);
    wiggle(game, onSpot, 126);
    EXPECT_EQ(state().spray, head::kHeld);
    EXPECT_EQ(pic(Pic::BackSkin)->getOpacity(), 3);
    EXPECT_EQ(pic(Pic::OpenedSkin)->getOpacity(), 252);
    game.move(onSpot);
    EXPECT_EQ(state().spray, head::kDone);
    EXPECT_EQ(pic(Pic::BackSkin)->getOpacity(), 0);
    EXPECT_EQ(pic(Pic::OpenedSkin)->getOpacity(), 255);
    EXPECT_GT(percentage(scene()), 99.5f);
    EXPECT_LT(percentage(scene()), 100.0f);
    game.wait(0.6);
    EXPECT_EQ(percentage(scene()), 0.0f);
}

// --- the flap tweezers: the grab brings the bin, a release keeps the flaps ---------------

TEST_F(HeadTest, GrabbedFlapsStayOnTheTweezersAcrossARelease) {
    game.reachArrived("flaps 1");
    const eng::Vec2 binAway = positionOf(Pic::DustbinFront);
    game.down(on(Pic::FlapThumb));
    game.move(kNeutral);
    EXPECT_EQ(positionOf(Pic::DustbinFront), binAway) << "the bin comes only for the grab";
    // The sensor (finger + (80, -65)) onto the second flap: grabbed and carried at once.
    const eng::Vec2 onFlap = positionOf(Pic::SecondFlap) - eng::Vec2(80, -65);
    game.move(onFlap);
    ASSERT_EQ(state().flap[0], head::kFlapsCarried);
    EXPECT_EQ(state().flapHeld, 1);
    EXPECT_EQ(positionOf(Pic::SecondFlap), positionOf(Pic::Sensor));
    game.up(onFlap);
    game.wait(1.1);
    EXPECT_EQ(state().flap[0], head::kFlapsCarried);
    EXPECT_EQ(positionOf(Pic::DustbinFront), layout::point(head::kBinInFront));
    // The next drag carries them on, into the bin; the bin leaves 2.2 s later.
    game.play("down 500 500\nglide @charecter_quenor.png+-192,-180 by @CloseNormal_quenor.png in 0.8\n"
              "up @charecter_quenor.png+-192,-180\n");
    EXPECT_EQ(state().flap[0], head::kFlapsBinned);
    EXPECT_EQ(state().flapHeld, 0);
    game.wait(1.0);
    EXPECT_EQ(positionOf(Pic::DustbinFront), layout::point(head::kBinInFront));
    game.wait(2.5);
    EXPECT_EQ(positionOf(Pic::DustbinFront), layout::point(head::kBinOutFront));
}

// --- the carrier leaves once per offer --------------------------------------------------

TEST_F(HeadTest, SecondPickUpAfterAReturnLeavesTheCarrierAlone) {
    game.reachArrived("wipe");
    size_t since = mark();
    game.down(on(Pic::WipeThumb));
    EXPECT_EQ(plays("tool_plate_come_go.mp3", since), 1);
    EXPECT_EQ(state().offerState, 2);
    game.up(kNeutral);
    game.wait(1.2);
    const eng::Vec2 carrierAt = positionOf(Pic::Carrier);
    since = mark();
    game.down(on(Pic::WipeThumb));
    game.wait(0.6);
    EXPECT_EQ(plays("tool_plate_come_go.mp3", since), 0);
    EXPECT_EQ(positionOf(Pic::Carrier), carrierAt);
}

TEST_F(HeadTest, FirstOfferLandsTwoSecondsAfterTheSetUp) {
    game.wait(1.9);
    EXPECT_FALSE(state().landed);
    game.tap(on(Pic::LaserThumb));
    EXPECT_EQ(state().laser, head::kReady);
    game.wait(0.15);
    EXPECT_TRUE(state().landed);
    EXPECT_EQ(positionOf(Pic::LaserThumb), layout::point(head::kOnPlate));
    EXPECT_EQ(positionOf(Pic::Carrier), layout::point(head::kHover));
}

// --- texture swaps: the new picture's size is what the hit tests see -------------------

TEST_F(HeadTest, SecondSkinTapSwapsPicturesAndTheirBoxes) {
    game.reachArrived("skin tap 2");
    const eng::Size before = pic(Pic::SecondFlap)->getContentSize();
    game.playStep("skin tap 2");
    auto& catalog = eng::Director::getInstance()->assets();
    EXPECT_EQ(pic(Pic::SecondFlap)->pictureFile(), "back_skin_2_front_quenor.png");
    EXPECT_EQ(pic(Pic::SecondFlap)->getContentSize(), catalog.pictureSize("back_skin_2_front_quenor.png"));
    EXPECT_FALSE(pic(Pic::SecondFlap)->getContentSize() == before);
    EXPECT_EQ(pic(Pic::BackSkin)->getContentSize(), catalog.pictureSize("open_skin_part_quenor.png"));
    EXPECT_EQ(pic(Pic::FirstFlap)->pictureFile(), "back_skin_22_quenor.png");
    // The flaps are back at full size from the bin, ready for the second pass.
    EXPECT_EQ(pic(Pic::SecondFlap)->getScale(), 1.0f);
    EXPECT_TRUE(pic(Pic::SecondFlap)->isVisible());
}

TEST_F(HeadTest, MarkerLineTurnsBlackWhenThePathEnds) {
    game.reachArrived("marker");
    game.playStep("marker");
    EXPECT_EQ(state().marker, head::kDone);
    // A release during the path changes nothing; the path runs its 6 s.
    game.wait(5.5);
    EXPECT_EQ(pic(Pic::MarkerLine)->pictureFile(), "marker_line_quenor.png");
    game.wait(0.6);
    EXPECT_EQ(pic(Pic::MarkerLine)->pictureFile(), "marker_line_black_2_quenor.png");
}

// --- scene buttons -----------------------------------------------------------------------

int popups(Head_Surgery& s) {
    int n = 0;
    for (const eng::NodePtr& child : s.getChildren()) n += child->getLocalZOrder() == 100;
    return n;
}

TEST_F(HeadTest, LevelButtonOpensAPopupOnlyWhileNoneIsOpen) {
    game.wait(0.5);
    open_check = 1;  // as while another popup is up
    size_t since = mark();
    game.tap(on(Pic::LevelButton));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    EXPECT_EQ(popups(scene()), 0);
    open_check = 0;
    since = mark();
    game.tap(on(Pic::LevelButton));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    EXPECT_EQ(popups(scene()), 1);
    EXPECT_EQ(open_check, 1);
}

// --- every hint ends where a finger makes the step's hit ---------------------------------

// The box node would have at `at` with scale k (its own state is kept).
eng::Rect boxAt(eng::Node* node, eng::Vec2 at, float k) {
    const eng::Vec2 keepAt = node->getPosition();
    const float keepX = node->getScaleX(), keepY = node->getScaleY();
    node->setPosition(at);
    node->setScale(k);
    const eng::Rect box = node->getBoundingBox();
    node->setPosition(keepAt);
    node->setScale(keepX, keepY);
    return box;
}

struct HintCase {
    const char* name;
    int hint;
    Pic working;       // what meets the target: the sensor or the tool itself
    float dx, dy, k;   // its offset from the finger and its scale
    Pic target;        // Count: the rectangle below
    float targetScale;
    eng::Rect rect;
    std::optional<eng::Vec2> end{};  // where the hint ends, when not its row's end
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintEnd : public HeadTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintEnd, FingerAtTheHintsEndMakesTheHit) {
    const HintCase& c = GetParam();
    const eng::Vec2 to = layout::point(c.end.value_or(head::kHints[static_cast<size_t>(c.hint)].to));
    const eng::Rect working = boxAt(pic(c.working), to + eng::Vec2(c.dx, c.dy), c.k);
    const eng::Rect target =
        c.target == Pic::Count ? c.rect : boxAt(pic(c.target), positionOf(c.target), c.targetScale);
    EXPECT_TRUE(working.intersectsRect(target));
}

INSTANTIATE_TEST_SUITE_P(
    Head, HintEnd,
    ::testing::Values(HintCase{"laser", 1, Pic::Sensor, -225, 85, 3, Pic::Crack, 1, {}},
                      HintCase{"left_piece", 2, Pic::Sensor, -139, -182, 2, Pic::LeftRing, 2, {}},
                      HintCase{"right_piece", 2, Pic::Sensor, -139, -182, 2, Pic::RightRing, 2, {}, head::kRightPieceHintEnd},
                      HintCase{"ointment", 3, Pic::Sensor, -35, -164, 2, Pic::Wound, 1, {}},
                      HintCase{"wipe", 3, Pic::Sensor, -88, -81, 2, Pic::OintmentBlob, 1, {}},
                      HintCase{"marker", 4, Pic::MarkerInHand, 0, 0, 1, Pic::MarkerLine, 1, {}},
                      HintCase{"laser_pen", 4, Pic::PenInHand, 0, 0, 1, Pic::MarkerLine, 1, {}},
                      HintCase{"flap_tweezers", 4, Pic::Sensor, 80, -65, 2, Pic::SecondFlap, 1, {}},
                      HintCase{"skin_gadget", 4, Pic::GadgetInHand, 0, 0, 1, Pic::BackSkin, 1, {}},
                      HintCase{"piece_1", 7, Pic::Piece1InHand, 0, 0, 1, Pic::Count, 1, {391, 742, 4, 4}},
                      HintCase{"piece_2", 8, Pic::Piece2InHand, 0, 0, 1, Pic::Count, 1, {385, 804, 4, 4}},
                      HintCase{"piece_3", 9, Pic::Piece3InHand, 0, 0, 1, Pic::Count, 1, {380, 613, 4, 4}},
                      HintCase{"piece_4", 10, Pic::Piece4InHand, 0, 0, 1, Pic::Count, 1, {380, 613, 4, 4}}),
    [](const ::testing::TestParamInfo<HintCase>& row) { return std::string(row.param.name); });

TEST_F(HeadTest, HintsStartOnTheirToolAndTheTapPointerLiesOnTheBackSkin) {
    const eng::Vec2 plateStart = layout::point(head::kHints[1].from);
    for (Pic thumb : {Pic::LaserThumb, Pic::WipeThumb, Pic::MarkerThumb, Pic::PenThumb, Pic::FlapThumb,
                      Pic::GadgetThumb, Pic::PieceThumb1, Pic::PieceThumb2, Pic::PieceThumb3, Pic::PieceThumb4})
        EXPECT_TRUE(boxAt(pic(thumb), layout::point(head::kOnPlate), 1).containsPoint(plateStart))
            << static_cast<int>(thumb);
    EXPECT_TRUE(boxAt(pic(Pic::TweezersFront), layout::point(head::kTweezersWait), 1)
                    .containsPoint(layout::point(head::kHints[2].from)));
    EXPECT_TRUE(pic(Pic::BackSkin)->getBoundingBox().containsPoint(layout::point(head::kTapPointer)));
}

}  // namespace
}  // namespace headtest
