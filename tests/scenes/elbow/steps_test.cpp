// The elbow surgery's own mechanics: the set-up, the timer popup's count, the
// stitch taps, the glove patch without a return, the sewing path and the
// buttons, played in-process and checked on the scene's state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/layout.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "tests/scenes/elbow/elbow_fixture.h"

namespace {

using elbow::Pic;
using elbowtest::ElbowTest;
using namespace elbow;

TEST_F(ElbowTest, SetUpMakesEveryPictureAndStartsTheFirstOffer) {
    for (int r = 0; r < kPicCount; ++r) ASSERT_NE(scene().picture(static_cast<Pic>(r)), nullptr) << r;
    EXPECT_EQ(scene().getTag(), 200);
    EXPECT_EQ(stage(), kGadgetWaiting);
    EXPECT_EQ(scene().bandageIndex(), 1);
    game.wait(0.6);
    EXPECT_EQ(node(Pic::Dustbin)->getPosition(), layout::point(188, 178));
    EXPECT_FALSE(node(Pic::NextButton)->isVisible());
    // From its place the first gadget's sensor stays clear of the bin mouth.
    EXPECT_FALSE(node(Pic::BrokenGadgetSensor1)->getBoundingBox().intersectsRect(
        node(Pic::BinMouthSensor)->getBoundingBox()));
}

// Runs of like pictures are written out one row per role: numbered files take
// the picture's number, places come one each or shared by the run.
TEST(ElbowPictures, RunsAreWrittenOutOnePicturePerRole) {
    // The table is read by role below, so each row has to sit at the index equal to its role's
    // number. Both checks are asserts because a short or shifted table would make the later
    // indexing meaningless.
    const std::vector<PictureRow>& rows = pictureTable();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kPicCount));
    for (int r = 0; r < kPicCount; ++r) ASSERT_EQ(static_cast<int>(rows[static_cast<size_t>(r)].role), r);
    struct Case {
        Pic role;
        const char* file;
        // x and y are in design space. dy is added after layout::point has converted them, so it
        // is not converted itself.
        float x, y, dy;
        bool placed;
    };
    // The sample mixes the ways a run can be written: numbered files with a place each, a file
    // shared by a run (the sensors, the drops), thumbnails that start 1000 above their place, and
    // a picture with no place. nth counts from 1, so nth(Pic::NewGadgetPanel1, 3) is the row with
    // file number 3.
    const Case cases[] = {
        {Pic::BrokenGadget1, "broken_gadget_1tirsa.png", 453, 384, 0, true},
        {Pic::BrokenGadget3, "broken_gadget_3tirsa.png", 519, 717, 0, true},
        {nth(Pic::BrokenGadgetSensor1, 2), "CloseNormaltirsa.png", 284, 576, 0, true},
        {Pic::Drop19, "droptirsa.png", 404, 334, 0, true},
        {nth(Pic::NewGadgetPanel1, 3), "new_gadget_panel_3tirsa.png", 146, 171, 1000, true},
        {Pic::Bandage2, "cotton-bandage2tirsa.png", 0, 0, 0, false},
        {Pic::Clip2, "clip2tirsa.png", 169, 117, 1000, true},
    };
    for (const Case& c : cases) {
        const PictureRow& row = rows[static_cast<size_t>(c.role)];
        SCOPED_TRACE(c.file);
        EXPECT_STREQ(row.look.file, c.file);
        EXPECT_EQ(row.look.placed, c.placed);
        // A row without a place must yield the default vector, so the x, y and dy of such a case
        // are not read.
        const eng::Vec2 want = c.placed ? layout::point(c.x, c.y) + eng::Vec2(0, c.dy) : eng::Vec2();
        EXPECT_EQ(surgery::placeOf(row.look), want);
    }
}

// A duration of -1 makes a system emit until it is stopped; a finite one would run dry while the
// tool is still in use. The pointer cast gives null for a picture of another type, hence the
// assert before the call.
TEST_F(ElbowTest, WaterParticlesRunUntilStopped) {
    for (Pic role : {Pic::CanShower, Pic::WaterPouring}) {
        auto* system = dynamic_cast<eng::ParticleSystem*>(node(role));
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getDuration(), -1);
    }
}

// The smallest move after the pick-up is enough to run the move handling, so a gadget whose sensor
// already touched the bin mouth would be binned here. The mark is taken after the touch, which
// keeps the pick-up's own sounds out of the count. Letting go then puts the gadget back on its
// starting place.
TEST_F(ElbowTest, PickingUpTheFirstGadgetDoesNotBinIt) {
    const eng::Vec2 gadget = centreOf(Pic::BrokenGadget1);
    game.down(gadget);
    ASSERT_EQ(stage(), kGadgetHeld);
    const size_t since = mark();
    game.move(gadget + eng::Vec2(1, 1));
    EXPECT_EQ(stage(), kGadgetHeld);
    EXPECT_EQ(plays("item_dust 11.mp3", since), 0);
    game.up(gadget + eng::Vec2(1, 1));
    EXPECT_EQ(node(Pic::BrokenGadget1)->getPosition(), layout::point(453, 384));
    EXPECT_EQ(stage(), kGadgetWaiting);
}

// One round is a fall of 50 with fading, then a pause, about 1.3 s together. The last two bounds
// guard against drift: if each round started from where the previous one ended, the drop would
// sink another 50 a round and leave the range after the first repeat.
TEST_F(ElbowTest, DropsDripFromTheirPlaceForeverEvenWhileHidden) {
    eng::Node* drop = node(Pic::Drop1);
    const eng::Vec2 top = layout::point(335, 694);
    ASSERT_FALSE(drop->isVisible());
    game.wait(1.0);  // one frame of start-up already ran: the fall is almost done
    EXPECT_NEAR(drop->getPosition().y, top.y - 50, 1);
    EXPECT_LE(drop->getOpacity(), 5);
    game.wait(0.35);  // the pause is over: back on top at full opacity
    EXPECT_NEAR(drop->getPosition().y, top.y, 5);
    game.wait(2.6);  // two more rounds fall to the same point, not lower
    EXPECT_GE(drop->getPosition().y, top.y - 50 - 1e-3);
    EXPECT_LE(drop->getPosition().y, top.y + 1e-3);
}

// A carried gadget is drawn one layer in front of the bin and a returned one a layer behind it. No
// wait follows the release, so the position, the layer and the sound must all change with the
// touch itself, not through a return flight.
TEST_F(ElbowTest, GadgetLetGoBesideTheBinGoesBackAtOnceBehindIt) {
    const eng::Vec2 gadget = centreOf(nth(Pic::BrokenGadget1, 2));
    game.down(gadget);
    game.move(layout::point(600, 800));
    EXPECT_EQ(node(nth(Pic::BrokenGadget1, 2))->getLocalZOrder(), node(Pic::Dustbin)->getLocalZOrder() + 1);
    const size_t since = mark();
    game.up(layout::point(600, 800));
    EXPECT_EQ(node(nth(Pic::BrokenGadget1, 2))->getPosition(), layout::point(284, 576));
    EXPECT_EQ(node(nth(Pic::BrokenGadget1, 2))->getLocalZOrder(), node(Pic::Dustbin)->getLocalZOrder() - 1);
    EXPECT_EQ(plays("item_gone.mp3", since), 1);
    EXPECT_EQ(stage(), kGadgetWaiting);
}

TEST_F(ElbowTest, EarlyCutterPickUpPutsThePlateBackButLeavesItToTheOffersTimer) {
    game.reach("cut");
    eng::Node* plate = node(Pic::ToolPlate);
    eng::Node* thumb = node(Pic::CutterPanel);
    // Only the height matters, since the loop below watches the thumbnail come down from above.
    const float place = layout::point(146, 132).y;
    // The thumbnail drops in and is over its place before the offer shows the plate.
    for (int f = 0; f < 900 && thumb->getPosition().y >= place + 20; ++f) game.frames(1);
    ASSERT_LT(thumb->getPosition().y, place + 20);
    ASSERT_FALSE(plate->isVisible());
    game.down(centreOf(Pic::CutterPanel));
    ASSERT_EQ(stage(), kCutterHeld);
    // Taking the cutter resets the plate's position while the plate is still hidden. Showing it
    // stays with the offer's timer, which is why visibility is checked again after the wait and
    // the position must not have moved.
    EXPECT_EQ(plate->getPosition(), layout::point(151, 129));
    EXPECT_FALSE(plate->isVisible());
    game.wait(0.8);  // the offer's 2 s are over
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(plate->getPosition(), layout::point(151, 129));
}

// The tap lands where the button would be. Both signs of an answer are ruled out: its sound, and
// the end of the surgery, after which surgery() would return null.
TEST_F(ElbowTest, HiddenNextButtonDoesNotAnswer) {
    const size_t since = mark();
    game.tap(layout::point(663, 81));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    ASSERT_NE(game.surgery(), nullptr);
}

TEST_F(ElbowTest, TimerPopupCountsToSixtyThenShowsDoubleZeroAndShrinks) {
    game.reachArrived("skin cotton");
    game.finish("skin cotton");
    ASSERT_EQ(stage(), kBoneMarkerWaiting);
    // Stopping on the very frame of the first tick lines the test up with the counter, so the
    // whole multiples of 9 frames below land on ticks.
    for (int f = 0; f < 600 && scene().timerCount() == 0; ++f) game.frames(1);
    ASSERT_EQ(scene().timerCount(), 1);
    EXPECT_EQ(scene().label(1)->getString(), "1");
    // The count goes from 1 to 11 here, then 49 more ticks bring it to 60. The next tick shows
    // "00" instead of 61 and hides the other label, and the popup has shrunk to nothing about a
    // second later.
    game.frames(9 * 10);  // ten ticks of 0.15 s
    EXPECT_EQ(scene().timerCount(), 11);
    EXPECT_EQ(node(Pic::TimerPopup)->getScaleX(), 1);
    EXPECT_TRUE(scene().label(1)->isVisible());
    game.frames(9 * 49);
    EXPECT_EQ(scene().label(1)->getString(), "60");
    game.frames(9);
    EXPECT_EQ(scene().label(1)->getString(), "00");
    EXPECT_FALSE(scene().label(0)->isVisible());
    game.wait(1.05);
    EXPECT_EQ(node(Pic::TimerPopup)->getScaleX(), 0);
}

// Each accepted tap lowers the tool by 57 in design space and shows one more stitch: 661 becomes
// 604 after the first tap, and 661 - 8 * 57 = 205 after the eighth. The first stitch needs no tap,
// so eight taps give nine stitches.
TEST_F(ElbowTest, StitchTapsWalkTheToolDownTheCutOnePerHalfSecond) {
    game.reachArrived("hand stitches");
    game.play("drag @handstitchestool_paneltirsa.png @stitches1tirsa.png#1 by @CloseNormaltirsa.png#8\n");
    ASSERT_EQ(stage(), kStitchTapWaiting);
    eng::Node* tool = node(Pic::HandStitchTool);
    ASSERT_EQ(tool->getPosition(), layout::point(489, 661));

    game.tap(centreOf(Pic::HandStitchTool));
    EXPECT_EQ(tool->getPosition(), layout::point(489, 604));
    game.tap(centreOf(Pic::HandStitchTool));  // within the half second: ignored
    EXPECT_EQ(tool->getPosition(), layout::point(489, 604));
    EXPECT_TRUE(node(Pic::Stitches1, 2)->isVisible());
    EXPECT_FALSE(node(Pic::Stitches1, 3)->isVisible());
    for (int tap = 2; tap <= 8; ++tap) {
        // Longer than the half-second pause, so that none of these taps is swallowed by it.
        game.wait(0.6);
        game.tap(centreOf(Pic::HandStitchTool));
    }
    EXPECT_EQ(tool->getPosition().y, layout::point(489, 205).y);
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(node(Pic::Stitches1, k)->isVisible()) << k;
    EXPECT_EQ(stage(), kStitchCottonWaiting);
    const size_t since = mark();
    // This wait rules out the pause as the reason for the silence: the ninth tap must be ignored
    // because the stage has moved on to the cotton.
    game.wait(0.6);
    game.tap(centreOf(Pic::HandStitchTool));
    EXPECT_EQ(plays("Nail_cut.mp3", since), 0);
    EXPECT_EQ(stage(), kStitchCottonWaiting);
}

// The thumbnails overlap, so the touch is shifted by 48 to miss the first box. The stage must stay
// put for the second bandage and change for the first, which is the one on offer.
TEST_F(ElbowTest, OnlyTheOfferedBandageAnswers) {
    game.reachArrived("bandages");
    game.down(centreOf(Pic::BandagePanel1) + eng::Vec2(48, 0));  // inside the second thumbnail only
    EXPECT_EQ(stage(), kBandageWaiting);
    game.up(centreOf(Pic::BandagePanel1) + eng::Vec2(48, 0));
    game.down(centreOf(Pic::BandagePanel1));
    EXPECT_EQ(stage(), kBandageHeld);
}

// Unlike tools that fly back to the plate, the patch stays where it is dropped and still counts as
// held, as glovePatchHeld() staying 1 shows.
TEST_F(ElbowTest, GlovePatchLetGoStaysAndFollowsTheNextTouch) {
    game.reachArrived("glove patch");
    game.down(centreOf(Pic::GlovePatchPanel));
    ASSERT_EQ(stage(), kPatchHeld);
    const eng::Vec2 away = layout::point(650, 150);
    game.move(away);
    game.up(away);
    EXPECT_EQ(node(Pic::GlovePatch)->getPosition(), away);
    EXPECT_EQ(scene().glovePatchHeld(), 1);

    // This touch starts far from the patch on purpose: no new pick-up is needed, and the move
    // alone brings the patch along. Reaching the centre sensor snaps it to its final place and
    // clears the held state before the finger lifts.
    game.down(layout::point(660, 880));
    game.move(centreOf(Pic::CentreSensor));
    EXPECT_EQ(node(Pic::GlovePatch)->getPosition(), layout::point(378, 512));
    EXPECT_EQ(scene().glovePatchHeld(), 0);
    game.up(centreOf(Pic::CentreSensor));
    game.wait(2.1);
    EXPECT_EQ(stage(), kSewingToolWaiting);
}

// The seam takes up to 15.5 s and the next part is offered within a further 12.6 s, by which time
// the patch and its stitches are hidden again.
TEST_F(ElbowTest, SewingToolRunsTheWholeSeamThenTheFirstPartComes) {
    game.reachArrived("glove sewing");
    game.finish("glove sewing");
    ASSERT_EQ(stage(), kSewing);
    game.wait(15.5);
    EXPECT_EQ(node(Pic::SewingTool)->getPosition(), layout::point(188, 758));
    for (int k = 1; k <= 20; ++k) EXPECT_TRUE(node(Pic::GloveStitches1, k)->isVisible()) << k;
    // A wobble left repeating would keep an action alive on the tool after the seam is complete.
    EXPECT_EQ(node(Pic::SewingTool)->getNumberOfRunningActions(), 0);  // the wobble ended
    game.wait(12.6);
    EXPECT_EQ(stage(), kFirstPartWaiting);
    EXPECT_FALSE(node(Pic::GlovePatch)->isVisible());
    EXPECT_FALSE(node(Pic::GloveStitches1)->isVisible());
}

// In the finished stage the thumbnail of the first part must no longer be picked up, which the
// missing sound proves. The button's tap is what removes the surgery, so surgery() is null shortly
// after.
TEST_F(ElbowTest, AfterTheLastPartOnlyTheNextButtonLeadsOn) {
    game.reachArrived("next");
    ASSERT_EQ(stage(), kFinished);
    EXPECT_TRUE(node(Pic::NextButton)->isVisible());
    const size_t since = mark();
    game.play("drag @new_gadget_panel_1tirsa.png @CloseNormaltirsa.png#10\n");
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);
    EXPECT_EQ(stage(), kFinished);
    game.play("tap @next_btn.png\nwait 0.1\n");
    EXPECT_EQ(game.surgery(), nullptr);
}

}  // namespace

namespace {

// --- every hint ends on its target, give or take a fingertip -------------------------

constexpr float kFingertip = 60;

// The points are written out in the rows and not read from the running hand; the game supplies
// just the picture's size. A hint or target that moves needs its row changed as well.
struct HintCase {
    const char* name;
    float endX, endY;  // where the hint hand glides to, or the pointer bounces
    Pic target;
    float atX, atY;    // the target's place while the hint runs
    float scale;       // and its scale then
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintTarget : public ElbowTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTarget, EndsWithinAFingertipOfItsTarget) {
    const HintCase& c = GetParam();
    const eng::Size size = node(c.target)->getContentSize();
    // The gap runs from the hint's end to the edge of the target's box, and is negative inside it.
    // For the gadgets' row the centres are 424 - 188 = 236 apart across, so the bin's half width
    // must be at least 176 to pass. The row's scale is applied by hand because the hint is not
    // playing when the size is read.
    const float gapX = std::abs(c.endX - c.atX) - size.width * c.scale / 2;
    const float gapY = std::abs(c.endY - c.atY) - size.height * c.scale / 2;
    EXPECT_LE(gapX, kFingertip);
    EXPECT_LE(gapY, kFingertip);
}

// A picture can appear in several rows with different places, as the clamp button does: it rests
// at 110 before opening and at 205 before closing. Row names become test names, so they must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Elbow, HintTarget,
    ::testing::Values(HintCase{"gadgets_to_the_bin", 424, 274, Pic::Dustbin, 188, 178, 1},
                      HintCase{"robot_to_the_wound", 517, 380, Pic::Injury, 395, 527, 1},
                      HintCase{"old_bones_to_the_bin", 357, 252, Pic::Dustbin, 188, 178, 1},
                      HintCase{"first_steel_bone_to_the_joint", 491, 493, Pic::SurgeryBone, 386, 517, 1},
                      HintCase{"second_steel_bone_to_the_joint", 475, 493, Pic::SurgeryBone, 386, 517, 1},
                      HintCase{"marker_and_sewing_tool_to_the_seam", 270, 803, Pic::CircleRing2, 191, 834, 0.8f},
                      HintCase{"napkin_to_the_drops", 557, 543, nth(Pic::Drop1, 15), 495, 498, 1},
                      HintCase{"skin_cotton_to_the_liquid", 557, 543, Pic::Liquid1, 388, 531, 1},
                      HintCase{"cotton_and_bandages_to_the_cut", 557, 543, Pic::Close4, 386, 517, 1},
                      HintCase{"syringe_to_its_ring", 541, 311, Pic::CircleRing1, 398, 302, 0.8f},
                      HintCase{"bone_marker_and_cutter_to_the_ring", 502, 764, Pic::CircleRing3, 374, 786, 0.8f},
                      HintCase{"first_part_to_its_ghost", 572, 728, Pic::NewGadgetShadow1, 392, 582, 1},
                      HintCase{"second_part_to_its_ghost", 562, 350, nth(Pic::NewGadgetShadow1, 2), 387, 565, 1},
                      HintCase{"third_part_to_its_ghost", 635, 750, nth(Pic::NewGadgetShadow1, 3), 394, 581, 1},
                      HintCase{"fourth_part_to_its_ghost", 525, 699, Pic::NewGadgetShadow4, 394, 583, 1},
                      HintCase{"stitch_tool_to_its_ring", 495, 744, Pic::CircleRing4, 374, 786, 1},
                      HintCase{"pointer_on_the_plate", 343, 134, Pic::ToolPlate, 151, 129, 1},
                      HintCase{"pointer_on_the_spray_robot", 543, 599, Pic::SprayRobot, 373, 813, 1},
                      HintCase{"pointer_on_the_clamp_button_to_open", 215, 757, Pic::ClampButton, 110, 758, 1},
                      HintCase{"pointer_on_the_clamp_button_to_close", 314, 757, Pic::ClampButton, 205, 758, 1}),
    [](const ::testing::TestParamInfo<HintCase>& row) { return std::string(row.param.name); });

}  // namespace
