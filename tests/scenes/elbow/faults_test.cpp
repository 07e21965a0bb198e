// The faults the elbow surgery mends, each shown by the case that broke it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/scenes/elbow/elbow_fixture.h"
#include "tests/support/surgery_fixture.h"

namespace {

using elbow::Pic;
using elbowtest::ElbowTest;
using namespace elbow;

// --- a placed steel bone, clip or bandage is never taken again ----------------------

struct PlacedCase {
    const char* name;
    const char* step;
    const char* placeFirst;  // script lines that place a piece
    Pic placed;
    float placeX, placeY;    // where the placed piece lies (design space)
    float touchX, touchY;    // a touch that finds its box (or its thumbnail's)
    const char* finish;      // the rest of the step
    int stageAfter;
};

void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }

class PlacedPiece : public ElbowTest, public ::testing::WithParamInterface<PlacedCase> {};

TEST_P(PlacedPiece, StaysWhereItWasPlacedAndTheStepStillEnds) {
    const PlacedCase& c = GetParam();
    game.reachArrived(c.step);
    game.play(c.placeFirst);
    const eng::Vec2 place = layout::point(c.placeX, c.placeY);
    ASSERT_EQ(node(c.placed)->getPosition(), place);
    const int waiting = stage();

    const size_t since = mark();
    game.down(layout::point(c.touchX, c.touchY));
    EXPECT_EQ(stage(), waiting);
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);
    game.move({620, 200});
    game.up({620, 200});
    EXPECT_EQ(node(c.placed)->getPosition(), place);

    game.play(c.finish);
    EXPECT_EQ(stage(), c.stageAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Elbow, PlacedPiece,
    ::testing::Values(
        PlacedCase{"steel_bone", "steel bones", "drag @newbone_steel1tirsa.png @CloseNormaltirsa.png#9\nwait 0.7\n",
                   nth(Pic::SteelBone1, 2), 436, 501, 436, 501,
                   "drag @newbone_steel1tirsa.png @CloseNormaltirsa.png#9\n", kClipWaiting},
        // Taking the placed clip again left the step at the held clip for good.
        PlacedCase{"clip", "clips", "drag @clip1tirsa.png @clip_shadow1tirsa.png\n", Pic::Clip1, 435, 500, 435, 500,
                   "drag @clip2tirsa.png @clip_shadow2tirsa.png\n", kClampCloseWaiting},
        // During the healing wait the second thumbnail's box still answers.
        PlacedCase{"bandage", "bandages",
                   "drag @cottonbandage_panel1tirsa.png @CloseNormaltirsa.png#9\n"
                   "drag @cottonbandage_panel2tirsa.png @CloseNormaltirsa.png#9\n",
                   nth(Pic::Bandage1, 2), 394, 504, 147, 132, "wait 15.1\n", kPatchWaiting}),
    [](const ::testing::TestParamInfo<PlacedCase>& row) { return std::string(row.param.name); });

// --- every throttled sound keeps its own pause ---------------------------------------

struct GateCase {
    const char* name;
    const char* step;
    const char* sound;
    double hold;
    int atLeast;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class SoundGateTest : public ElbowTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SoundGateTest, PlaysThenWaitsItsOwnPause) {
    const GateCase& c = GetParam();
    game.reachArrived(c.step);
    const size_t since = mark();
    game.finish(c.step);
    std::vector<double> times;
    for (const eng::Json& e : testsupport::playsSince(game.trace(), since))
        if (e.value("file", "") == c.sound) times.push_back(e.value("t", 0.0));
    // The wash robot runs its frames all along: a gate that waited for a
    // robot with no action never let the water sound play.
    ASSERT_GE(static_cast<int>(times.size()), c.atLeast);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], c.hold - 1e-3) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Elbow, SoundGateTest,
    ::testing::Values(GateCase{"water_of_the_wash", "wash", "water_pouringSound.mp3", 2.06, 1},
                      GateCase{"towel_of_the_napkin", "napkin", "towel.mp3", 0.65, 5},
                      GateCase{"rub_of_the_skin_cotton", "skin cotton", "rubbing_cream.mp3", 3.24, 2}),
    [](const ::testing::TestParamInfo<GateCase>& row) { return std::string(row.param.name); });

// --- a pick-up during the return flight keeps the tool in hand -------------------------

struct FlightCase {
    const char* name;
    const char* step;
    Pic thumbnail, inHand;
    float offsetX, offsetY;  // the tool in hand beside the finger
    int waiting, held;
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class PickUpDuringReturnFlight : public ElbowTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(PickUpDuringReturnFlight, FlightAndItsCallBackAreCancelled) {
    const FlightCase& c = GetParam();
    game.reachArrived(c.step);
    ASSERT_EQ(stage(), c.waiting);
    const eng::Vec2 thumb = centreOf(c.thumbnail);
    const eng::Vec2 away = layout::point(650, 150);
    game.down(thumb);
    game.move(away);
    game.up(away);
    ASSERT_EQ(stage(), c.waiting);
    game.wait(0.5);

    game.down(thumb);  // the thumbnail is hidden, but its box still answers
    ASSERT_EQ(stage(), c.held);
    game.wait(1.2);  // past the flight's end
    eng::Node* tool = node(c.inHand);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(node(c.thumbnail)->isVisible());
    const eng::Vec2 finger = layout::point(640, 160);
    game.move(finger);
    EXPECT_EQ(tool->getPosition(), finger + eng::Vec2(c.offsetX, c.offsetY));
    game.wait(1.2);
    EXPECT_EQ(tool->getPosition(), finger + eng::Vec2(c.offsetX, c.offsetY));

    game.up(finger);  // an ordinary return still works
    game.wait(1.1);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_TRUE(node(c.thumbnail)->isVisible());
    EXPECT_EQ(stage(), c.waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Elbow, PickUpDuringReturnFlight,
    ::testing::Values(FlightCase{"marker", "outline", Pic::MarkerPanel, Pic::MarkerUse, -10, 70, kMarkerWaiting,
                                 kMarkerHeld},
                      FlightCase{"napkin", "napkin", Pic::NapkinPanel, Pic::NapkinUse, 0, 0, kNapkinWaiting,
                                 kNapkinHeld},
                      FlightCase{"syringe", "syringe", Pic::InjectionPanel, Pic::InjectionUse, 0, 0,
                                 kSyringeWaiting, kSyringeHeld},
                      FlightCase{"sewing_tool", "glove sewing", Pic::SewingToolPanel, Pic::SewingTool, 0, 0,
                                 kSewingToolWaiting, kSewingToolHeld}),
    [](const ::testing::TestParamInfo<FlightCase>& row) { return std::string(row.param.name); });

// --- the napkin stops a drop's opacity at 0 -----------------------------------------------

TEST_F(ElbowTest, NapkinOnADropInItsPauseWipesItInsteadOfWrappingToFull) {
    game.reachArrived("napkin");
    game.down(centreOf(Pic::NapkinPanel));
    ASSERT_EQ(stage(), kNapkinHeld);
    eng::Node* drop = node(Pic::Drop1);
    for (int f = 0; f < 120 && drop->getOpacity() != 0; ++f) game.frames(1);
    ASSERT_EQ(drop->getOpacity(), 0);
    // Only drop 1 under the napkin: its box reaches 120 around the finger.
    const eng::Vec2 finger = drop->getPosition() + eng::Vec2(-110, 110);
    game.move(finger);
    EXPECT_EQ(drop->getScaleX(), 0);
    EXPECT_FALSE(drop->isVisible());
    EXPECT_EQ(scene().stepCount(), 1);
    EXPECT_LE(drop->getOpacity(), 10);
    game.up(finger);
}

// --- one slide of the clamp button per tap ---------------------------------------------------

struct ClampCase {
    const char* name;
    const char* step;
    float endX;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class ClampButtonSlide : public ElbowTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampButtonSlide, EndsWhereTheTapSendsIt) {
    const ClampCase& c = GetParam();
    game.reachArrived(c.step);
    const size_t since = mark();
    game.play("tap @clampbtntirsa.png\n");
    EXPECT_EQ(plays("ParticleSound1.mp3", since), 2);  // both halves of the joint still burst
    game.wait(1.1);  // the slide is over; the button leaves upwards at 1.5 s
    EXPECT_EQ(node(Pic::ClampButton)->getPosition(), layout::point(c.endX, 758));
}

INSTANTIATE_TEST_SUITE_P(Elbow, ClampButtonSlide,
                         ::testing::Values(ClampCase{"opening", "clamp opens", 165},
                                           ClampCase{"closing", "clamp closes", 145}),
                         [](const ::testing::TestParamInfo<ClampCase>& row) { return std::string(row.param.name); });

// --- a bone release resets only the bones still out ------------------------------------------

TEST_F(ElbowTest, OldBoneReleaseLeavesTheBinnedBoneInTheBin) {
    game.reachArrived("old bones");
    game.play("drag @oldbone_1tirsa.png @CloseNormaltirsa.png#7\nwait 1.2\n");
    ASSERT_EQ(stage(), kOldBoneWaiting);
    const eng::Vec2 binned = node(Pic::OldBone1)->getPosition();
    ASSERT_NE(binned, layout::point(436, 501));

    game.down(centreOf(nth(Pic::OldBone1, 2)));
    ASSERT_EQ(stage(), kOldBoneHeld);
    game.move(layout::point(640, 760));
    game.up(layout::point(640, 760));
    EXPECT_EQ(node(nth(Pic::OldBone1, 2))->getPosition(), layout::point(347, 495));
    EXPECT_EQ(node(Pic::OldBone1)->getPosition(), binned);
    EXPECT_EQ(stage(), kOldBoneWaiting);
}

// --- a cancelled touch lets go as a lifted one -------------------------------------------------

TEST_F(ElbowTest, CancelledTouchReturnsTheToolAndFreesTheFinger) {
    game.reachArrived("syringe");
    const eng::Vec2 thumb = centreOf(Pic::InjectionPanel);
    game.down(thumb);
    ASSERT_EQ(stage(), kSyringeHeld);
    const size_t since = mark();
    eng::Director* director = eng::Director::getInstance();
    director->touches().touchCancelled(game.scene(), thumb, director->getOpenGLView()->designToView(thumb));
    game.frames(1);
    EXPECT_EQ(stage(), kSyringeWaiting);
    EXPECT_EQ(plays("item_gone.mp3", since), 1);
    EXPECT_FALSE(node(Pic::CircleRing1)->isVisible());
    game.wait(1.1);
    EXPECT_FALSE(node(Pic::InjectionUse)->isVisible());
    EXPECT_TRUE(node(Pic::InjectionPanel)->isVisible());

    game.down(thumb);  // the next touch drives the scene again
    EXPECT_EQ(stage(), kSyringeHeld);
}

}  // namespace

namespace {

// --- the glove patch's tap pointer waits on the hand ----------------------------------------

struct PatchPointerCase {
    const char* name;
    bool takeInTheWait;  // the patch is taken within the pointer's first second
    bool bounces;        // the pointer is seen 1.5 s after the offer
};

void PrintTo(const PatchPointerCase& c, std::ostream* os) { *os << c.name; }

class GlovePatchPointer : public ElbowTest, public ::testing::WithParamInterface<PatchPointerCase> {};

TEST_P(GlovePatchPointer, BouncesOnlyWhileThePatchWaitsOnThePlate) {
    const PatchPointerCase& c = GetParam();
    game.reach("glove patch");
    game.wait(14.5);
    for (int frame = 0; frame < 60 && stage() != kPatchWaiting; ++frame) game.frames(1);
    ASSERT_EQ(stage(), kPatchWaiting);  // the patch offer and its pointer's wait have just begun
    const double offered = now();
    const eng::Vec2 far{700, 600};  // carried well away from the patch's target
    game.wait(0.75);                 // the thumbnail is sliding down, already on the screen
    if (c.takeInTheWait) {
        game.down(centreOf(Pic::GlovePatchPanel));
        ASSERT_EQ(scene().glovePatchHeld(), 1);
        game.play("glide 700 600 in 0.3");
    }
    game.wait(1.5 - (now() - offered));
    EXPECT_EQ(node(Pic::Hand)->isVisible(), c.bounces);
    if (!c.bounces) {
        EXPECT_EQ(node(Pic::Hand)->getNumberOfRunningActions(), 0);
    }
    if (c.takeInTheWait) {
        game.play("glide 710 610 in 1");  // carried on: still no pointer
        EXPECT_FALSE(node(Pic::Hand)->isVisible());
        game.up(far);
    }
}

INSTANTIATE_TEST_SUITE_P(Elbow, GlovePatchPointer,
                         ::testing::Values(PatchPointerCase{"left_on_the_plate", false, true},
                                           PatchPointerCase{"taken_at_once", true, false}),
                         [](const ::testing::TestParamInfo<PatchPointerCase>& row) { return std::string(row.param.name); });

}  // namespace
