// Where the arm surgery does better than its first description, each shown by
// the case that broke: the staple row is never indexed past its end, a release
// before any grab re-homes nothing, the clamp leaves the screen wholly, remotes
// and tools answer only once they have arrived, the last tap celebrates once,
// delayed hints never start under a held tool, the carrier keeps its frames,
// the second plate's thumbnail keeps its z, a cancelled touch lets go, and a
// tool taken while its flight or return is under way stays in the hand.
#include <set>
#include <string>

#include "app/layout.h"
#include "tests/scenes/arm/arm_fixture.h"

namespace armtest {
namespace {

using arm::Pic;
using namespace arm;

eng::Vec2 P(float x, float y) { return layout::point(x, y); }

// --- the staple row at the clamp's release ------------------------------------------------

TEST_F(ArmTest, AllEightStaplesStayShownAfterTheClampRelease) {
    game.reach("glove stitches");
    game.wait(3);  // the glove has closed over the wound
    ASSERT_EQ(state().stapleCount, 8);
    ASSERT_TRUE(pic(Pic::Gloves1)->isVisible());
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(pic(nth(Pic::Stitch1, k))->isVisible()) << "staple " << k;
    // Drawn beneath the closed glove.
    EXPECT_LT(pic(Pic::Stitch8)->getLocalZOrder(), pic(Pic::Gloves1)->getLocalZOrder());
    EXPECT_EQ(errors(), 0);
}

// --- a plucker release before any grab --------------------------------------------------------

TEST_F(ArmTest, PluckerReleasedBeforeAnyGrabPutsNothingBack) {
    game.reach("old gadgets");
    const eng::Vec2 grip = centre(Pic::PlukerFront) + eng::Vec2(-68, -124);
    game.down(grip);
    game.move(grip + eng::Vec2(0, -10));  // the tip stays above every gadget
    ASSERT_EQ(state().heldGadget, 0);
    const eng::Vec2 backBefore = pic(Pic::PlukerBack)->getPosition();
    game.up(grip);
    EXPECT_EQ(stage(), kPluckerReturning);
    EXPECT_EQ(pic(Pic::PlukerBack)->getPosition(), backBefore) << "the release moved a picture at once";
    game.wait(1.3);
    EXPECT_EQ(stage(), kPluckerWaiting);
    // The picture made before the first gadget is the plucker's back: it flies
    // home, and no gadget left its place.
    EXPECT_EQ(pic(Pic::PlukerBack)->getPosition(), P(492, 849));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(pic(nth(Pic::OldGadget1, k))->getPosition(), kOldGadgetHomes[static_cast<size_t>(k)].laidOut()) << k;
}

// --- the clamp's exit ------------------------------------------------------------------------------

TEST_F(ArmTest, ClosedClampLeavesTheScreenWhole) {
    game.reach("stitch tool");
    game.wait(2);
    const eng::Rect box = pic(Pic::ClampClose)->getBoundingBox();
    EXPECT_GT(box.minY(), 1024) << "a part of the clamp stays on the screen";
    // Straight up: no second move pulls it towards the lower left corner.
    EXPECT_FLOAT_EQ(pic(Pic::ClampClose)->getPositionX(), P(389, 0).x);
}

// --- answers only once the remote or the carrier has arrived ----------------------------------------

TEST_F(ArmTest, RemoteAnswersOnlyOnceItHasComeIn) {
    game.reach("first press");
    game.wait(1);  // the remote is still waiting to slide in
    const size_t since = mark();
    game.tap(centre(Pic::ClampBtnRight));
    EXPECT_EQ(state().clampPresses, 0);
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    EXPECT_EQ(stage(), kArriving);

    game.wait(4);
    ASSERT_EQ(stage(), kRemoteWaiting);
    game.tap(centre(Pic::ClampBtnRight));
    EXPECT_EQ(state().clampPresses, 1);
    // No earlier sequence brings the remote or the clamp back afterwards.
    game.wait(3);
    EXPECT_LT(pic(Pic::ClampRemote)->getBoundingBox().maxX(), 0);
    EXPECT_FALSE(pic(Pic::ClampClose)->isVisible());
}

TEST_F(ArmTest, FirstRemoteAnswersFromWhenItStandsInPlace) {
    game.reach("first press");
    eng::Node* remote = pic(Pic::ClampRemote);
    // Frame by frame until the remote stands in its place.
    float lastScale = -1;
    for (int frame = 0; frame < 600; ++frame) {
        const bool still = remote->isVisible() && remote->getPosition() == P(125, 710) &&
                           remote->getScaleX() == lastScale && lastScale == layout::scale(0.6f);
        if (still) break;
        lastScale = remote->getScaleX();
        game.frames(1);
    }
    ASSERT_EQ(remote->getPosition(), P(125, 710));
    const size_t since = mark();
    game.tap(centre(Pic::ClampBtnRight));
    EXPECT_EQ(state().clampPresses, 1) << "a press on the remote standing in place was lost";
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    game.wait(1.5);  // past the pulse: the pointer does not come back for a press already made
    EXPECT_FALSE(pic(Pic::Link)->isVisible());
}

struct EarlyPickCase {
    const char* name;
    const char* step;  // the step whose tool comes on the carrier
    Pic thumbnail, tray;
    int waiting, held;
};

void PrintTo(const EarlyPickCase& c, std::ostream* os) { *os << c.name; }

class EarlyPickUp : public ArmTest, public ::testing::WithParamInterface<EarlyPickCase> {};

TEST_P(EarlyPickUp, WaitsForTheCarrierAndKeepsTheTrayCopyHidden) {
    const EarlyPickCase& c = GetParam();
    game.reach(c.step);
    game.wait(0.5);
    game.tap(centre(c.thumbnail));
    EXPECT_EQ(stage(), kArriving) << "picked up before the carrier came";

    game.play(testsupport::splitAfterArrival(game.walkthroughStep(c.step)).first);
    ASSERT_EQ(stage(), c.waiting);
    game.down(centre(c.thumbnail));
    EXPECT_EQ(stage(), c.held);
    game.wait(3);
    EXPECT_FALSE(pic(c.tray)->isVisible());
    game.up(game.session().finger());
}

INSTANTIATE_TEST_SUITE_P(
    Arm, EarlyPickUp,
    ::testing::Values(EarlyPickCase{"Pen", "pen", Pic::PanelPen, Pic::TrayPanelPen, kPenWaiting, kPenHeld},
                      EarlyPickCase{"FirstPlate", "first plate", Pic::BoneplatePanel1, Pic::TrayBoneplatePanel1,
                                    kPlate1Waiting, kPlate1Held},
                      EarlyPickCase{"FirstGadget", "first gadget", Pic::NewgadgetPanel1, Pic::TrayNewgadgetPanel1,
                                    kGadget1Waiting, kGadget1Held}),
    [](const ::testing::TestParamInfo<EarlyPickCase>& row) { return std::string(row.param.name); });

// --- the last tap ---------------------------------------------------------------------------------

TEST_F(ArmTest, SecondLastTapDoesNotCelebrateAgain) {
    game.reachArrived("last tap");
    ASSERT_EQ(stage(), kLastTap);
    const size_t since = mark();
    game.tap(centre(Pic::FinalTapSensor));
    game.wait(0.4);
    game.tap(centre(Pic::FinalTapSensor));
    game.wait(3);
    EXPECT_EQ(stage(), kFinished);
    EXPECT_EQ(plays("cheerNew.mp3", since), 1);
    EXPECT_EQ(plays("numberclick.mp3", since), 1);
    int celebrations = 0;
    for (const eng::NodePtr& child : scene().getChildren())
        celebrations += child->madeFrom() == "Zumbel_Fullscreen.plist";
    EXPECT_EQ(celebrations, 1);
    EXPECT_FALSE(pic(Pic::Indicator)->isVisible());
}

// --- delayed hints never start under a held tool -----------------------------------------------------

TEST_F(ArmTest, DragHintAfterAReleaseWaitsNotUnderTheHeldPlucker) {
    game.reach("old gadgets");
    const eng::Vec2 grip = centre(Pic::PlukerFront) + eng::Vec2(-68, -124);
    game.tap(grip);  // picked and released: the hint is due 2 s later
    game.wait(1.3);
    ASSERT_EQ(stage(), kPluckerWaiting);
    game.down(centre(Pic::PlukerFront) + eng::Vec2(-68, -124));
    ASSERT_EQ(stage(), kPluckerHeld);
    game.wait(1.5);
    EXPECT_FALSE(pic(Pic::DistHand)->isVisible());
    EXPECT_EQ(pic(Pic::DistHand)->getNumberOfRunningActions(), 0);
}

TEST_F(ArmTest, DragHintAfterATossWaitsNotUnderTheHeldPlucker) {
    game.reach("old gadgets");
    game.play("down @as_pluker_front.png+-68,-124\nglide @oldgadgets_5.png by @CloseNormal.png#1\n"
              "glide 102 336 by @oldgadgets_5.png\nup 102 336\n");
    ASSERT_EQ(state().oldGadgetsRemoved, 1);
    game.wait(1.72);  // the plucker answers from 1.7 s on; the hint was due at 1.8 s
    game.down(centre(Pic::PlukerFront) + eng::Vec2(-68, -124));
    ASSERT_EQ(stage(), kPluckerHeld);
    game.wait(0.5);
    EXPECT_FALSE(pic(Pic::DistHand)->isVisible());
}

TEST_F(ArmTest, PanelHintAfterAToolReturnWaitsNotUnderTheHeldTool) {
    game.reachArrived("injection");
    game.down(centre(Pic::InjectionPanel));
    game.move(P(300, 500));
    game.up(P(300, 500));
    ASSERT_EQ(stage(), kInjectionWaiting);
    game.wait(0.6);  // the thumbnail is back; the hint is due 1 s after the return
    game.down(centre(Pic::InjectionPanel));
    ASSERT_EQ(stage(), kInjectionHeld);
    game.wait(1);
    EXPECT_FALSE(pic(Pic::PanelHand)->isVisible());
    EXPECT_EQ(pic(Pic::PanelHand)->getNumberOfRunningActions(), 0);
}

// --- the carrier's frames ---------------------------------------------------------------------------

TEST_F(ArmTest, CarrierKeepsItsFramesWhenItGoesBackUp) {
    game.reachArrived("stitch tool");
    game.down(centre(Pic::HandstitchestoolPanel));  // sends the carrier up
    ASSERT_EQ(stage(), kStitchToolHeld);
    std::set<std::string> frames;
    for (int i = 0; i < 30; ++i) {
        game.frames(1);
        frames.insert(sprite(Pic::Tool1)->pictureFile());
    }
    EXPECT_EQ(frames, (std::set<std::string>{"as_tool_1.png", "as_tool_2.png"}));
    game.wait(1);
    EXPECT_EQ(pic(Pic::Tool1)->getPosition(), (surgery::Place{148, 280, 0, 1500}.laidOut()));
}

// --- the second plate's thumbnail keeps its z ---------------------------------------------------------

TEST_F(ArmTest, FirstPlateReturnsSetTheSecondThumbnailsZOnce) {
    game.reachArrived("first plate");
    for (int i = 0; i < 4; ++i) {
        game.down(centre(Pic::BoneplatePanel1));
        ASSERT_EQ(stage(), kPlate1Held);
        game.move(P(600, 700));
        game.up(P(600, 700));
        ASSERT_EQ(stage(), kPlate1Waiting);
        game.wait(0.6);
        EXPECT_EQ(pic(Pic::BoneplatePanel2)->getLocalZOrder(), pic(Pic::BoneplatePanel1)->getLocalZOrder() - 1)
            << "after return " << i + 1;
    }
}

// --- a cancelled touch --------------------------------------------------------------------------------

TEST_F(ArmTest, CancelledTouchReturnsTheHeldTool) {
    game.reachArrived("injection");
    game.down(centre(Pic::InjectionPanel));
    game.move(P(300, 500));
    ASSERT_EQ(stage(), kInjectionHeld);
    const size_t since = mark();
    cancelAt(P(300, 500));
    EXPECT_EQ(stage(), kInjectionWaiting);
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 1);
    // The next touch is a new one and picks the injection up again.
    game.wait(0.6);
    game.down(centre(Pic::InjectionPanel));
    EXPECT_EQ(stage(), kInjectionHeld);
}

// --- a tool taken while it is still on its way ----------------------------------------------------------

TEST_F(ArmTest, PluckerTakenDuringItsFlightStaysUnderTheFinger) {
    game.tap(centre(Pic::PowerBtnLarge));
    game.wait(1.35);  // it answers from 1.2 s on; its flight goes on until 3.2 s
    game.down(centre(Pic::PlukerFront) + eng::Vec2(-68, -124));
    ASSERT_EQ(stage(), kPluckerHeld);
    const eng::Vec2 finger = P(500, 700);
    game.move(finger);
    game.wait(2.5);  // the finger rests
    EXPECT_EQ(pic(Pic::PlukerFront)->getPosition(), finger);
    EXPECT_EQ(pic(Pic::PlukerBack)->getPosition(), finger + eng::Vec2(-170, -170));
}

struct QuickPickCase {
    const char* name;
    const char* step;
    Pic thumbnail, inHand;
    int waiting, held;
};

void PrintTo(const QuickPickCase& c, std::ostream* os) { *os << c.name; }

class QuickPickAfterReturn : public ArmTest, public ::testing::WithParamInterface<QuickPickCase> {};

TEST_P(QuickPickAfterReturn, KeepsTheToolInHandAndOneThumbnail) {
    const QuickPickCase& c = GetParam();
    game.reachArrived(c.step);
    game.down(centre(c.thumbnail));
    ASSERT_EQ(stage(), c.held);
    game.move(P(250, 800));
    game.up(P(250, 800));
    ASSERT_EQ(stage(), c.waiting);
    game.wait(0.2);  // the tool still flies back; its thumbnail shows at 0.5 s
    game.down(centre(c.thumbnail));
    ASSERT_EQ(stage(), c.held);
    const eng::Vec2 finger = P(260, 780);
    game.move(finger);
    game.wait(1);  // the finger rests
    EXPECT_TRUE(pic(c.inHand)->isVisible()) << "the return hid the tool in the hand";
    EXPECT_EQ(pic(c.inHand)->getPosition(), finger);
    EXPECT_FALSE(pic(c.thumbnail)->isVisible()) << "a second copy on the plate";
    game.up(finger);
}

INSTANTIATE_TEST_SUITE_P(
    Arm, QuickPickAfterReturn,
    ::testing::Values(
        QuickPickCase{"Injection", "injection", Pic::InjectionPanel, Pic::UseInjection1, kInjectionWaiting,
                      kInjectionHeld},
        QuickPickCase{"Pen", "pen", Pic::PanelPen, Pic::UsePen, kPenWaiting, kPenHeld},
        QuickPickCase{"Cutter", "cutter", Pic::CutterToolPanel, Pic::CutterToolUse, kCutterWaiting, kCutterHeld},
        QuickPickCase{"FirstPlate", "first plate", Pic::BoneplatePanel1, Pic::Boneplate1, kPlate1Waiting,
                      kPlate1Held},
        QuickPickCase{"StitchTool", "stitch tool", Pic::HandstitchestoolPanel, Pic::Handstitchestool1,
                      kStitchToolWaiting, kStitchToolHeld},
        QuickPickCase{"FirstGadget", "first gadget", Pic::NewgadgetPanel1, Pic::Newgadget1, kGadget1Waiting,
                      kGadget1Held}),
    [](const ::testing::TestParamInfo<QuickPickCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace armtest
