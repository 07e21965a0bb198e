// The arm surgery's own mechanics: its set-up, the hints ending where a
// finger passes the step's test, the plucker's grab and the dustbin, tool
// returns and the plate, the tap series of the staples, and the next button.
#include <algorithm>
#include <ostream>
#include <string>

#include "app/layout.h"
#include "scenes/arm/arm_hints.h"
#include "tests/scenes/arm/arm_fixture.h"

namespace armtest {
namespace {

using arm::Pic;
using namespace arm;

// Plays the arm surgery with scripted touches and clock waits, then reads back the stage, the
// state's counters, the pictures' places and the sounds played. Many tests first run the game
// forward to a named step: reach can stop while that step's tool is still on its way, reachArrived
// is used where the step must already be waiting. Sounds are counted from a mark taken just before
// the action, so earlier plays do not disturb the count. Expected places are mostly written as
// design coordinates and turned into laid-out points by P.
eng::Vec2 P(float x, float y) { return layout::point(x, y); }

// --- set-up -----------------------------------------------------------------------------------

TEST_F(ArmTest, StartsAtThePowerButtonWithThePluckerNotYetArrived) {
    EXPECT_EQ(scene().getTag(), 500);
    EXPECT_EQ(stage(), kPowerButton);
    // Opacity doubles as a flag: 254 while the plucker does not answer yet, 255 once it does, a
    // difference no eye can see. The same 254 marks a binned gadget and the retired stitch tool in
    // later tests.
    EXPECT_EQ(sprite(Pic::PlukerFront)->getOpacity(), 254);
    EXPECT_EQ(state().clampPresses, 0);
    // Waiting outside the frame: carrier above, plucker top right, dustbin left, next button right.
    EXPECT_GT(pic(Pic::Tool1)->getBoundingBox().minY(), 1024);
    // The edge nearest the frame is compared, so the whole picture must be outside, not just its
    // middle.
    EXPECT_GT(pic(Pic::PlukerFront)->getBoundingBox().minX(), 768);
    EXPECT_LT(pic(Pic::Dustbin)->getBoundingBox().maxX(), 0);
    EXPECT_GT(pic(Pic::NextBtn)->getBoundingBox().minX(), 768);
    // The plate waits left of the frame; the first pick-up of the pen slides it to x = 130.
    EXPECT_EQ(pic(Pic::Plate2)->getPosition(), P(-112, 129));
    for (Pic meter : {Pic::LineBar, Pic::Gloves1Bar, Pic::HandOpen1Bar})
        EXPECT_EQ(static_cast<eng::ProgressBar*>(pic(meter))->getPercentage(), 0);
}

TEST_F(ArmTest, TapPointerRocksOnThePowerButtonFromTheStart) {
    // Both start beyond any real position, so the first frame replaces them.
    float low = 1e9f, high = -1e9f;
    // The 70 frames have to cover a whole swing, since the two ends are compared exactly after the
    // loop.
    for (int i = 0; i < 70; ++i) {
        game.frames(1);
        const eng::Vec2 at = pic(Pic::TapHand)->getPosition();
        ASSERT_TRUE(pic(Pic::TapHand)->isVisible());
        ASSERT_FLOAT_EQ(at.y, 467);
        // Checked on each frame, so a player who taps the pointer itself, wherever it stands,
        // still hits the button.
        ASSERT_TRUE(pic(Pic::PowerBtnLarge)->getBoundingBox().containsPoint(at)) << "the pointer left the button";
        low = std::min(low, at.x);
        high = std::max(high, at.x);
    }
    EXPECT_FLOAT_EQ(low, 423);
    EXPECT_FLOAT_EQ(high, 436);
}

TEST_F(ArmTest, PluckerAnswersOnly1point2SecondsAfterThePowerButton) {
    game.tap(centre(Pic::PowerBtnLarge));
    // The stage changes with the tap itself, but the plucker's opacity follows later; the stage
    // alone does not show that it can be taken.
    ASSERT_EQ(stage(), kPluckerWaiting);
    // The two waits close in on the 1.2 s: no answer yet at 1.15 s, an answer by 1.25 s.
    game.wait(1.15);
    EXPECT_EQ(sprite(Pic::PlukerFront)->getOpacity(), 254);
    game.wait(0.1);
    EXPECT_EQ(sprite(Pic::PlukerFront)->getOpacity(), 255);
    EXPECT_FALSE(pic(Pic::TapHand)->isVisible());
}

// --- every hint ends where a finger passes the step's test ----------------------------------------

struct HintCase {
    const char* name;
    bool panel;         // panel hint, else drag hint
    // Looked up with panelHint or dragHint, depending on `panel`.
    int type;
    Pic carried;        // the picture at the finger; Count: the end lies in `holder`
    Pic holder;
    float x, y;         // the target point (or the 1 x 1 line start)
    // True: the carried picture only has to overlap a small square at the point. False: its box
    // must contain the point itself.
    bool lineStart;
};

// GoogleTest finds this by its name and parameter type, and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

// Each row names either a carried picture or a holder and leaves the other at Count. The pen's
// box, for example, must touch the 1 x 1 square at (392, 603) when the pen stands at the hint's
// end. For the ghosts and the plucker the point is unused and stays 0, 0.
const HintCase kHints[] = {
    {"PluckerToTheGadgets", false, kHintPluckerToGadgets, Pic::Count, Pic::OldGadget7, 0, 0, false},
    {"GadgetToTheDustbin", false, kHintGadgetToBin, Pic::OldGadget5, Pic::Count, 100, 334, true},
    {"InjectionIntoItsRing", true, kHintInjectionRing, Pic::Count, Pic::Indicator, 408, 352, false},
    {"Pen", true, kHintCutLine, Pic::UsePen, Pic::Count, 392, 603, true},
    {"Cutter", true, kHintCutLine, Pic::CutterToolUse, Pic::Count, 392, 603, true},
    {"StitchTool", true, kHintCutLine, Pic::Handstitchestool1, Pic::Count, 389, 562, false},
    {"GloveStitchesTool", true, kHintCutLine, Pic::GlovesStitchesTool, Pic::Count, 392, 601, false},
    {"FirstPlate", true, kHintFirstPlate, Pic::Boneplate1, Pic::Count, 341, 417, false},
    {"SecondPlate", true, kHintSecondPlate, Pic::Boneplate2, Pic::Count, 438, 480, false},
    {"FirstGadgetOntoItsGhost", true, kHintGadget1Ghost, Pic::Count, Pic::NewgadgetGhost1, 0, 0, false},
    {"SecondGadgetOntoItsGhost", true, kHintGadget2Ghost, Pic::Count, Pic::NewgadgetGhost2, 0, 0, false},
    {"ThirdGadgetOntoItsGhost", true, kHintGadget3Ghost, Pic::Count, Pic::NewgadgetGhost3, 0, 0, false},
    {"FourthGadgetOntoItsGhost", true, kHintGadget4Ghost, Pic::Count, Pic::NewgadgetGhost4, 0, 0, false},
};

// The parameter interface is added to ArmTest, which is already a test fixture, so each row gets a
// scene of its own.
class HintEnd : public ArmTest, public ::testing::WithParamInterface<HintCase> {};

// No step is played here. The pictures are put in place by hand and only their boxes are compared
// with the hint's end.
TEST_P(HintEnd, LiesWhereTheStepAnswers) {
    const HintCase& c = GetParam();
    const HintRow* hint = c.panel ? panelHint(c.type) : dragHint(c.type);
    // Must stop the test, because the row is dereferenced on the next line.
    ASSERT_NE(hint, nullptr);
    const eng::Vec2 end = hint->to.laidOut();
    if (c.carried == Pic::Count) {
        eng::Node* holder = pic(c.holder);
        // The ring is shared by several steps and moves between them, so it is first put where the
        // injection step needs it.
        if (c.holder == Pic::Indicator) holder->setPosition(P(c.x, c.y));
        EXPECT_TRUE(holder->getBoundingBox().containsPoint(end));
        return;
    }
    eng::Node* carried = pic(c.carried);
    // Stands the picture at the hint's end, as if a finger had carried it there.
    carried->setPosition(end);
    const eng::Rect box = carried->getBoundingBox();
    const eng::Vec2 target = P(c.x, c.y);
    if (c.lineStart)
        EXPECT_TRUE(box.intersectsRect(eng::Rect(target.x, target.y, c.carried == Pic::OldGadget5 ? 4.f : 1.f,
                                                 c.carried == Pic::OldGadget5 ? 4.f : 1.f)));
    else
        EXPECT_TRUE(box.containsPoint(target));
}

// The row's name becomes part of the test's name, so it must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Arm, HintEnd, ::testing::ValuesIn(kHints),
                         [](const ::testing::TestParamInfo<HintCase>& row) { return std::string(row.param.name); });

TEST_F(ArmTest, FinalTapSensorCoversItsPointerButNotTheTopButtons) {
    game.reachArrived("last tap");
    ASSERT_EQ(stage(), kLastTap);
    const eng::Rect sensor = pic(Pic::FinalTapSensor)->getBoundingBox();
    EXPECT_TRUE(sensor.containsPoint(P(188, 626)));
    EXPECT_TRUE(sensor.containsPoint(P(186, 598)));
    // Tested for any overlap, not just for the middle: a tap on either top button must not also
    // fall inside the sensor.
    EXPECT_FALSE(sensor.intersectsRect(pic(Pic::LevelBtn)->getBoundingBox()));
    EXPECT_FALSE(sensor.intersectsRect(pic(Pic::MoreGamesBtn)->getBoundingBox()));
}

// --- plucker, gadgets and the dustbin -------------------------------------------------------------

TEST_F(ArmTest, OfTwoGadgetsUnderTheTipTheLowerNumberedIsGrabbed) {
    game.reach("old gadgets");
    // Gadgets 1 and 6 overlap at (371, 420); the tip is 204 left of and 192 below the finger.
    game.down(centre(Pic::PlukerFront) + eng::Vec2(-68, -124));
    // Finger (575, 612) minus (204, 192) puts the tip at (371, 420), inside both gadgets.
    game.move(P(371 + 204, 420 + 192));
    EXPECT_EQ(state().heldGadget, 1);
    // heldGadget gives the gadget's number, holdingGadget the state of the grip: 0 for nothing, 1
    // while one hangs on the plucker, 2 during the last toss.
    EXPECT_EQ(state().holdingGadget, 1);
    // Gadget 1 hangs below the tip.
    EXPECT_EQ(pic(Pic::OldGadget1)->getPosition(), P(575, 612) + eng::Vec2(-144, -342));
    // Moving on over gadget 6 grabs nothing more; the release puts gadget 1 home.
    game.move(P(350 + 204, 414 + 192));
    EXPECT_EQ(state().heldGadget, 1);
    game.up(P(554, 606));
    EXPECT_EQ(pic(Pic::OldGadget1)->getPosition(), P(398, 430));
    EXPECT_EQ(state().holdingGadget, 0);
}

TEST_F(ArmTest, DustbinSlidesInOnceAndTheBinnedGadgetIsNeverGrabbedAgain) {
    game.reach("old gadgets");
    const size_t since = mark();
    // Takes the plucker, comes down on gadget 5 from 98 points above it, carries it away and lets
    // go. The closing 1.8 s outlast the 1.7 s toss.
    game.play("down @as_pluker_front.png+-68,-124\nglide @oldgadgets_5.png+0,98 by @CloseNormal.png#1\n"
              "glide @oldgadgets_5.png by @CloseNormal.png#1\nglide @hand-gloves.png+-289,-91 by @oldgadgets_5.png\n"
              "up @hand-gloves.png+-289,-91\nwait 1.8\n");
    ASSERT_EQ(state().oldGadgetsRemoved, 1);
    EXPECT_EQ(sprite(Pic::OldGadget5)->getOpacity(), 254);
    EXPECT_EQ(plays("drop2_as.mp3", since), 1);
    EXPECT_EQ(state().dustbinArrived, 1);
    EXPECT_EQ(pic(Pic::Dustbin)->getPosition(), P(23, 175));
    // The tip over gadget 5's home grabs nothing; a grab of gadget 1 brings no second dustbin.
    const size_t later = mark();
    game.down(centre(Pic::PlukerFront) + eng::Vec2(-68, -124));
    // Finger (601, 744) puts the tip at (397, 552), where gadget 5 used to lie.
    game.move(P(397 + 204, 552 + 192));
    EXPECT_EQ(state().holdingGadget, 0);
    // The 3 s leave time for a second dustbin to be heard, if one came.
    game.play("glide @oldgadgets_1.png by @CloseNormal.png#1\nwait 3\n");
    EXPECT_EQ(state().heldGadget, 1);
    EXPECT_EQ(plays("tool_come.mp3", later), 0);
    // Counted from the first mark, the one slide is still there; together with the zero above,
    // this shows it belongs to the first grab.
    EXPECT_EQ(plays("tool_come.mp3", since), 1);
}

TEST_F(ArmTest, AfterTheSeventhGadgetTheCarrierBringsTheInjection) {
    game.reach("injection");
    // The stop comes while the seventh gadget is still in the air, so the waits below run from
    // that toss.
    EXPECT_EQ(stage(), kLastGadgetTossed);
    EXPECT_EQ(state().holdingGadget, 2);
    game.wait(1.7);
    EXPECT_EQ(stage(), kLastGadgetTossed);  // the toss's own 1.7 s end does not reopen the plucker
    // 3.6 s after the stop in all, by which time the carrier has come down and the injection can
    // be taken.
    game.wait(1.9);
    EXPECT_EQ(stage(), kInjectionWaiting);
    EXPECT_EQ(pic(Pic::Tool1)->getPosition(), P(155, 290));
    EXPECT_TRUE(pic(Pic::Indicator)->isVisible());
    EXPECT_LT(pic(Pic::PlukerFront)->getBoundingBox().maxX(), 0);
    EXPECT_LT(pic(Pic::Dustbin)->getBoundingBox().maxX(), 0);
}

// --- the clamp remote's two presses ------------------------------------------------------------------

TEST_F(ArmTest, FirstPressOpensTheWoundAndSendsTheGameBackToThePen) {
    game.reachArrived("first press");
    ASSERT_EQ(stage(), kRemoteWaiting);
    game.finish("first press");
    EXPECT_EQ(state().clampPresses, 1);
    // The line's meter is emptied but stays in view, ready to be filled by the second pass of the
    // pen.
    EXPECT_EQ(static_cast<eng::ProgressBar*>(pic(Pic::LineBar))->getPercentage(), 0);
    EXPECT_TRUE(pic(Pic::LineBar)->isVisible());
    game.wait(3.9);
    EXPECT_FALSE(pic(Pic::Indicator)->isVisible());  // the ring shows again only 4 s after the press
    game.wait(0.2);
    EXPECT_TRUE(pic(Pic::Indicator)->isVisible());
    EXPECT_EQ(pic(Pic::Indicator)->getPosition(), P(390, 625));
    EXPECT_TRUE(pic(Pic::Gloves4)->isVisible());
    EXPECT_GT(pic(Pic::ClampOpen)->getBoundingBox().minY(), 1024);
    // 4.6 s after the press the second pass can begin: the ring came back first, then the pen.
    game.wait(0.5);
    EXPECT_EQ(stage(), kPenWaiting);
    EXPECT_TRUE(pic(Pic::TrayPanelPen)->isVisible());
}

TEST_F(ArmTest, SecondCutFillsTheArmOpeningAndTheSecondPressOffersBothPlates) {
    game.reachArrived("second press");
    EXPECT_EQ(static_cast<eng::ProgressBar*>(pic(Pic::HandOpen1Bar))->getPercentage(), 100);
    EXPECT_FLOAT_EQ(pic(Pic::UsePen)->getRotation(), 60);  // kept from the first pass
    game.finish("second press");
    EXPECT_EQ(state().clampPresses, 2);
    // Unlike the first press, this one does not lead back to the pen; the stage stays at arriving
    // until the plates are there.
    EXPECT_EQ(stage(), kArriving);
    game.wait(4.8);  // the carrier brings the plates
    EXPECT_EQ(stage(), kPlate1Waiting);
    EXPECT_TRUE(pic(Pic::HandOpen4)->isVisible());
    EXPECT_FALSE(pic(Pic::Gloves4)->isVisible());
    // Both plates lie on the tray, although the stage waits for the first one.
    EXPECT_TRUE(pic(Pic::TrayBoneplatePanel1)->isVisible());
    EXPECT_TRUE(pic(Pic::TrayBoneplatePanel2)->isVisible());
    EXPECT_GT(pic(Pic::ClampOpen)->getBoundingBox().minY(), 1024);
}

// --- tool returns and the tool plate ---------------------------------------------------------------

TEST_F(ArmTest, ReleasedPenGoesBackAndIsPickedUpAgainFromItsThumbnail) {
    game.reachArrived("pen");
    game.down(centre(Pic::PanelPen));
    game.move(P(250, 800));
    // Lets the plate finish its slide from x = -112.
    game.wait(0.7);
    EXPECT_EQ(pic(Pic::Plate2)->getPosition(), P(130, 129));
    const size_t since = mark();
    game.up(P(250, 800));
    // The stage falls back at the release itself, before the pen has flown home.
    EXPECT_EQ(stage(), kPenWaiting);
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 1);
    // The thumbnail is still hidden at 0.45 s and back at 0.55 s. The carried picture must be gone
    // by then, or two pens would show.
    game.wait(0.45);
    EXPECT_FALSE(pic(Pic::PanelPen)->isVisible());
    game.wait(0.1);
    EXPECT_TRUE(pic(Pic::PanelPen)->isVisible());
    EXPECT_EQ(pic(Pic::PanelPen)->getPosition(), P(127, 128));
    EXPECT_FALSE(pic(Pic::UsePen)->isVisible());
    game.wait(0.5);
    EXPECT_TRUE(pic(Pic::PanelHand)->getNumberOfRunningActions() > 0);  // the hint again
    // The plate stayed in; the second pick-up does not slide it again.
    EXPECT_EQ(pic(Pic::Plate2)->getPosition(), P(130, 129));
    const size_t again = mark();
    game.down(centre(Pic::PanelPen));
    EXPECT_EQ(stage(), kPenHeld);
    // A plate sliding in late would still be heard within this second.
    game.wait(1);
    EXPECT_EQ(plays("tool_come.mp3", again), 0);
}

// --- the tap series of the staples ------------------------------------------------------------------

TEST_F(ArmTest, StapleTapsFasterThanThreeTenthsAreIgnored) {
    game.reach("staples");
    ASSERT_EQ(stage(), kStapleTap);
    const eng::Vec2 start = pic(Pic::Handstitchestool1)->getPosition();
    EXPECT_EQ(start, P(441, 523));
    game.tap(centre(Pic::Handstitchestool1));
    // The second tap comes 0.1 s after the first and is dropped. The third, after 0.3 s more, is
    // far enough from the first and counts as staple 2.
    game.wait(0.1);
    game.tap(centre(Pic::Handstitchestool1));
    EXPECT_EQ(state().stapleCount, 1);
    EXPECT_EQ(stage(), kStapleBusy);
    game.wait(0.3);
    game.tap(centre(Pic::Handstitchestool1));
    EXPECT_EQ(state().stapleCount, 2);
    // Two counted staples have moved the tool 2 right and 80 down in all; the ignored tap moved it
    // nowhere.
    EXPECT_EQ(pic(Pic::Handstitchestool1)->getPosition(), start + eng::Vec2(2, -80));
    EXPECT_TRUE(pic(Pic::Stitch1)->isVisible());
    EXPECT_TRUE(pic(Pic::Stitch2)->isVisible());
    EXPECT_FALSE(pic(Pic::Stitch3)->isVisible());
}

TEST_F(ArmTest, EighthStapleRetiresTheToolAndBringsTheSecondRemote) {
    game.reach("clamp release");
    EXPECT_EQ(state().stapleCount, 8);
    EXPECT_EQ(sprite(Pic::Handstitchestool1)->getOpacity(), 254);
    EXPECT_EQ(stage(), kArriving);
    // A ninth tap on the retired tool must leave the count at eight.
    game.tap(centre(Pic::Handstitchestool1));
    EXPECT_EQ(state().stapleCount, 8);
    game.wait(3.1);
    EXPECT_EQ(stage(), kReleaseClampWaiting);
    EXPECT_EQ(pic(Pic::ClampRemote2)->getPosition(), P(125, 710));
    // A running action is how the tests tell that a hint is being shown.
    EXPECT_TRUE(pic(Pic::LinkRev)->getNumberOfRunningActions() > 0);
}

// --- buttons --------------------------------------------------------------------------------------------

TEST_F(ArmTest, NextButtonAnswersOnlyOnceItHasSlidIn) {
    const size_t since = mark();
    game.tap(P(663, 968));  // where it will rest: still off-screen
    // Gives a wrongly accepted tap time to leave the scene, which the next line would notice.
    game.wait(0.2);
    ASSERT_NE(game.surgery(), nullptr);
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
}

}  // namespace
}  // namespace armtest
