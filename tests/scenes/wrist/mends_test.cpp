// The faults the wrist surgery mends, each shown by the case that broke it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/layout.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "tests/scenes/wrist/wrist_fixture.h"

namespace wristtest {
namespace {

using namespace wrist;

// --- shield parts: the second after the first toss takes no input -------------

TEST_F(WristTest, TapOnTheHandRightAfterTheFirstPartDoesNotTurnItOver) {
    game.reach("shield parts");
    game.play("wait 0.6\ndrag @shield_part_1_Tirsa.png @CloseNormal_Tirsa.png#1");
    ASSERT_EQ(stage(), kShieldPartTossed);
    const size_t since = mark();
    game.tap(sensor(kHandTap));
    EXPECT_FALSE(pic(Pic::PatientHand)->isFlippedX());
    EXPECT_FALSE(pic(Pic::Strap1Closed1)->isVisible());
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);
    // Turned over at that tap, the hand would have been turned over again
    // once the stage fell back to the parts.
    game.wait(1.1);
    EXPECT_EQ(stage(), kShieldPartWaiting);
    game.play("drag @shield_part_2_Tirsa.png @CloseNormal_Tirsa.png#1");
    EXPECT_EQ(stage(), kHandFlipTap);
    game.tap(sensor(kHandTap));
    EXPECT_TRUE(pic(Pic::PatientHand)->isFlippedX());
    EXPECT_EQ(stage(), kStrap1Tap);
}

// --- the call-back 12 s after the second bandage --------------------------------

TEST_F(WristTest, ArmTapBeforeThePointerKeepsTheXrayStep) {
    game.reach("bandages");
    game.play("wait 6.2\ndrag @panel_bandage-1_Tirsa.png @injury-2_Tirsa.png\n"
              "drag @panel_bandage-2_Tirsa.png @injury-1_Tirsa.png");
    ASSERT_EQ(stage(), kXrayTap);
    game.tap(sensor(kArmTap2));  // the tap works while the popup counts
    ASSERT_EQ(stage(), kXrayWaiting);
    game.wait(12.5);
    // Set back to the tap, the stage would refuse the x-ray panel for good.
    EXPECT_EQ(stage(), kXrayWaiting);
    game.play("drag @x-ray-panel_Tirsa.png @CloseNormal_Tirsa.png#7\nwait 5.2");
    EXPECT_EQ(stage(), kCottonWaiting);
}

// --- the x-ray panel is spent once it has met its target -------------------------

TEST_F(WristTest, XrayPanelCannotBePickedAgainAfterItsScan) {
    game.reach("x-ray");
    game.playStep("x-ray");
    ASSERT_EQ(scene().dragMode(), kNoDrag);
    const size_t since = mark();
    const eng::Vec2 restsAt = layout::point(382, 409);
    game.wait(0.2);
    game.down(restsAt);
    game.move(restsAt + eng::Vec2(150, 0));
    game.move(restsAt);
    game.up(restsAt);
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);
    EXPECT_EQ(scene().dragMode(), kNoDrag);
    game.wait(8);
    EXPECT_EQ(plays("x_ray_scan.mp3", since), 1);  // the scan of the first hit only
    EXPECT_EQ(stage(), kCottonWaiting);
    EXPECT_EQ(plays("whoosh.mp3", since), 1);  // the cotton is offered once
}

// --- bandages are picked from shown thumbnails only ------------------------------

TEST_F(WristTest, PlacedBandageIsNotTakenOffByItsHiddenThumbnail) {
    game.reach("bandages");
    game.play("wait 6.2\ndrag @panel_bandage-1_Tirsa.png @injury-2_Tirsa.png");
    ASSERT_EQ(stage(), kBandageWaiting);
    const eng::Vec2 onInjury = pic(Pic::Bandage1)->getPosition();
    const size_t since = mark();
    game.down(layout::point(109, 132));  // the first thumbnail's place
    game.move(layout::point(300, 300));
    EXPECT_EQ(stage(), kBandageWaiting);
    EXPECT_EQ(plays("item_pick_up.mp3", since), 0);
    EXPECT_EQ(pic(Pic::Bandage1)->getPosition(), onInjury);
    game.up(layout::point(300, 300));
    game.play("drag @panel_bandage-2_Tirsa.png @injury-1_Tirsa.png");
    EXPECT_EQ(stage(), kXrayTap);
}

// --- broken and new bones ------------------------------------------------------------

class BoneReturnTest : public WristTest {
protected:
    void binFirstBone() {
        game.reachArrived("broken bones");
        game.play("drag @bonesRemove_1_Tirsa.png @CloseNormal_Tirsa.png#1");
        ASSERT_EQ(pic(Pic::BrokenBone1)->getOpacity(), 254);
    }
};

TEST_F(BoneReturnTest, ReleaseSendsOnlyTheHeldBoneHomeAndKeepsOneWiggleEach) {
    binFirstBone();
    game.wait(2);  // the first bone's toss is over: it lies shrunk in the bin
    const eng::Vec2 inBin = pic(Pic::BrokenBone1)->getPosition();
    game.down(centreOf(Pic::BrokenBone2));
    game.move({600, 700});
    game.up({600, 700});
    EXPECT_EQ(pic(Pic::BrokenBone1)->getPosition(), inBin);
    EXPECT_EQ(pic(Pic::BrokenBone2)->getPosition(), surgery::placeOf(rowOf(Pic::BrokenBone2).look));
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ(pic(nth(Pic::BrokenBone1, k))->getNumberOfRunningActions(), 1) << "bone " << k;
    // A second release: still one wiggle each, never two.
    game.down(centreOf(Pic::BrokenBone4));
    game.up(centreOf(Pic::BrokenBone4));
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(pic(nth(Pic::BrokenBone1, k))->getNumberOfRunningActions(), 1);
}

TEST_F(BoneReturnTest, TossBurstStandsOnTheBinnedBoneWhileAnotherIsHeld) {
    binFirstBone();
    game.down(centreOf(Pic::BrokenBone3));  // taken at once, carried away from the bin
    game.move({650, 800});
    game.wait(1.6);
    ASSERT_EQ(scene().selectedBrokenBone(), 3);
    eng::ParticleSystem* burst = scene().successBurst();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPosition(), pic(Pic::BrokenBone1)->getPosition());
    EXPECT_EQ(burst->getPosition(), layout::point(124, 202));
}

TEST_F(WristTest, NewBoneReleaseReturnsTheHeldBoneWithOneSound) {
    game.reachArrived("new bones");
    ASSERT_EQ(stage(), kNewBoneWaiting);
    const size_t since = mark();
    game.down(game.at("bone-panel_1_Tirsa.png"));
    game.move({600, 600});
    game.up({600, 600});
    EXPECT_EQ(plays("item_gone.mp3", since), 1);
    EXPECT_FALSE(pic(Pic::NewBone1)->isVisible());
    EXPECT_TRUE(pic(Pic::BoneThumb1)->isVisible());
    for (int k = 2; k <= 5; ++k) {
        EXPECT_FALSE(pic(nth(Pic::NewBone1, k))->isVisible());
        EXPECT_EQ(pic(nth(Pic::NewBone1, k))->getPosition(), eng::Vec2()) << "new bone " << k << " was moved";
    }
    EXPECT_EQ(stage(), kNewBoneWaiting);
}

// --- a piece still tossing into the bin is not taken again ------------------------

struct TossingCase {
    const char* name;
    const char* step;
    Pic first, second;
    int waiting;
};

void PrintTo(const TossingCase& c, std::ostream* os) { *os << c.name; }

const TossingCase kTossing[] = {
    {"BrokenBone", "broken bones", Pic::BrokenBone1, Pic::BrokenBone2, kBrokenBoneWaiting},
    {"PlasterPiece", "plaster pieces", Pic::PlasterPiece1, Pic::PlasterPiece2, kPlasterPieceWaiting},
};

class TouchOnATossingPiece : public WristTest, public ::testing::WithParamInterface<TossingCase> {
protected:
    std::string binScript(Pic piece) { return std::string("drag @") + rowOf(piece).look.file + " @CloseNormal_Tirsa.png#1"; }
};

TEST_P(TouchOnATossingPiece, LeavesItToTheBinAndTheNextPieceFollows) {
    const TossingCase& c = GetParam();
    game.reachArrived(c.step);
    game.play(binScript(c.first));
    ASSERT_EQ(pic(c.first)->getOpacity(), 254);
    ASSERT_EQ(stage(), c.waiting);
    const size_t since = mark();
    // The finger lands on the piece as it hops over the bin. Held, a binned
    // piece could be neither dropped nor let go, and the step would stop.
    game.down(centreOf(c.first));
    game.move({500, 500});
    game.up({500, 500});
    EXPECT_EQ(stage(), c.waiting);
    game.wait(1.6);
    EXPECT_EQ(pic(c.first)->getScaleX(), 0);  // its toss ran to the end
    EXPECT_EQ(plays("ParticleSound1.mp3", since), 1);
    game.play(binScript(c.second));
    EXPECT_EQ(pic(c.second)->getOpacity(), 254);
}

INSTANTIATE_TEST_SUITE_P(Wrist, TouchOnATossingPiece, ::testing::ValuesIn(kTossing),
                         [](const ::testing::TestParamInfo<TossingCase>& row) { return std::string(row.param.name); });

// --- hint hand and blinking ring at the injection's return -------------------------

TEST_F(WristTest, InjectionReturnLeavesOnePointerAndOneBlink) {
    game.reachArrived("injection");
    ASSERT_EQ(stage(), kInjectionWaiting);
    const eng::Vec2 thumb = game.at("injection_panel_Tirsa.png");
    game.down(thumb);
    game.up(thumb);  // return: a delayed pointer over the thumbnail is started
    game.down(thumb);  // picked again within its 2 s
    ASSERT_EQ(stage(), kInjectionHeld);
    game.wait(2.5);
    eng::Sprite* hand = pic(Pic::HintHand);
    // Only the pointer over the target ring bounces; the parked delay did not start.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
    EXPECT_EQ(hand->getPosition(), layout::point(518, 589));
    EXPECT_EQ(pic(Pic::TargetRing)->getNumberOfRunningActions(), 1);
}

// --- the tool carrier always comes down shown ------------------------------------------

TEST_F(WristTest, CarrierLeftHiddenComesDownShown) {
    // Its set-up flapping (show, two frames, hide) is stopped by the first
    // offer that brings it down; whatever frame that stop met, it comes shown.
    pic(Pic::Carrier)->setVisible(false);
    scene().toolIN(kOfferPlucker);
    game.wait(2.1);
    EXPECT_TRUE(pic(Pic::Carrier)->isVisible());
    EXPECT_EQ(pic(Pic::Carrier)->getPosition(), layout::point(632, 271));
}

// --- a cancelled touch ends like a lifted one -----------------------------------------

TEST_F(WristTest, CancelledTouchReturnsTheHeldPartAndFreesTheFinger) {
    game.reach("shield parts");
    game.wait(0.6);
    const eng::Vec2 home = pic(Pic::ShieldPart1)->getPosition();
    game.down(centreOf(Pic::ShieldPart1));
    game.move({500, 500});
    ASSERT_EQ(stage(), kShieldPartHeld);
    const size_t since = mark();
    cancel({500, 500});
    EXPECT_EQ(stage(), kShieldPartWaiting);
    EXPECT_EQ(pic(Pic::ShieldPart1)->getPosition(), home);
    EXPECT_EQ(plays("item_gone.mp3", since), 1);
    game.play("drag @shield_part_1_Tirsa.png @CloseNormal_Tirsa.png#1");
    EXPECT_EQ(pic(Pic::ShieldPart1)->getOpacity(), 254);
}

// --- the call-back 19 s after the plaster roll ---------------------------------------

class PlasterDustbinTest : public WristTest {
protected:
    void rollThePlaster() {
        game.reach("plaster");
        game.play("wait 4.3\ndrag @plaster-panel_Tirsa.png @CloseNormal_Tirsa.png#8");
        ASSERT_EQ(stage(), kPlasterPieceWaiting);
        rolledAt = now();
    }
    void waitUntilAfterRoll(double seconds) { game.wait(seconds - (now() - rolledAt)); }
    double rolledAt = 0;
};

TEST_F(PlasterDustbinTest, AllPiecesBinnedAndArmTappedBeforeItKeepsTheSceneGoing) {
    rollThePlaster();
    waitUntilAfterRoll(6);
    game.play("drag @plaster1_Tirsa.png @CloseNormal_Tirsa.png#1\ndrag @plaster2_Tirsa.png @CloseNormal_Tirsa.png#1\n"
              "drag @plaster3_Tirsa.png @CloseNormal_Tirsa.png#1\ndrag @plaster4_Tirsa.png @CloseNormal_Tirsa.png#1\n"
              "wait 1.7");
    ASSERT_EQ(stage(), kArmTap);
    game.tap(sensor(kArmTap3));
    ASSERT_EQ(stage(), kNewGloveTap);
    const size_t since = mark();
    waitUntilAfterRoll(20);
    // Set back to the pieces, nothing would be left to take and no tap accepted.
    EXPECT_EQ(stage(), kNewGloveTap);
    EXPECT_LT(pic(Pic::Dustbin)->getPositionX(), 0) << "the dustbin came back for nothing";
    EXPECT_EQ(plays("whoosh.mp3", since), 1);  // only the new glove's offer
    game.play(game.walkthroughStep("new glove") + game.walkthroughStep("shield pieces") +
              game.walkthroughStep("next"));
    EXPECT_EQ(game.surgery(), nullptr);
    EXPECT_EQ(game.scene()->getChildren().empty(), false);
}

TEST_F(PlasterDustbinTest, PieceHeldWhenTheDustbinComesIsLetGo) {
    rollThePlaster();
    waitUntilAfterRoll(18.5);
    game.down(game.at("plaster2_Tirsa.png"));
    game.move({600, 600});
    ASSERT_EQ(stage(), kPlasterPieceHeld);
    waitUntilAfterRoll(19.2);
    EXPECT_EQ(stage(), kPlasterPieceWaiting);
    EXPECT_EQ(pic(Pic::Dustbin)->isVisible(), true);
    game.wait(0.6);
    EXPECT_EQ(pic(Pic::Dustbin)->getPosition(), layout::point(50, 147));
}

}  // namespace
}  // namespace wristtest

namespace wristtest {
namespace {

// --- the glove is carried into the bin, not binned where it was taken ---------------

TEST_F(WristTest, GloveTakenWithItsTipOverTheBinMustBeCarriedOffAndBack) {
    game.reachArrived("glove");
    game.play("tap @oldgloves_0_Tirsa.png\ntap @oldgloves-1_Tirsa.png\ntap @oldgloves-2_Tirsa.png\n");
    game.wait(0.6);  // the bin comes with the last tap; let it stand
    // The last tap low on the glove, so that the glove's tip lies on the bin.
    const eng::Vec2 low = layout::point(250, 250);
    game.tap(low);
    ASSERT_EQ(stage(), kGloveDrag);
    game.wait(0.6);
    game.down(low);
    for (int i = 1; i <= 3; ++i) game.move(low + eng::Vec2(3.0f * i, 2.0f * i));
    EXPECT_EQ(stage(), kGloveDrag) << "binned by the first moves after the tap";
    game.move(layout::point(600, 500));  // off the bin
    EXPECT_EQ(stage(), kGloveDrag);
    game.move(low);  // and back onto it
    EXPECT_EQ(stage(), kInjectionWaiting);
    game.up(low);
}

}  // namespace
}  // namespace wristtest
