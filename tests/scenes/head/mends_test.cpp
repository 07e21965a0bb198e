// The faults the head surgery mends, each shown by the case that broke it:
// pick-ups taken only from the offer in progress once its tool has arrived,
// the tube and the can refusing taps once done, released tools ready again
// (a drag elsewhere moves nothing), the hint after either helmet piece's
// release, piece 3's sparkle on piece 3, thumbnails clear of the top buttons
// and cancelled touches ending like lifted ones.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/particles.h"
#include "scenes/head/head_offers.h"
#include "tests/scenes/head/head_fixture.h"

namespace headtest {
namespace {

using head::Pic;

// A spot where no tool meets any target and nothing answers a tap.
const eng::Vec2 kNeutral{700, 150};

// --- a pick-up needs the offer in progress, arrived, and its tool ready ------------------

struct EarlyTapCase {
    const char* name;
    const char* step;   // walkthrough step reached (its arrival wait not played)
    float wait;         // then this long: the tool is on its way
    Pic tapped;         // what the player taps while it comes or leaves
    const char* what;   // the field that must not change
    int (*field)(const head::State&);
};

void PrintTo(const EarlyTapCase& c, std::ostream* os) { *os << c.name; }

class EarlyOrLateTap : public HeadTest, public ::testing::WithParamInterface<EarlyTapCase> {};

// The case that broke it: the tap read the previous cut's number (or pass),
// set that finished cut's state back to held and ran it again with its own
// ending; the tube and the can took a tap on their way out and followed the
// finger again.
TEST_P(EarlyOrLateTap, IsRefusedAndChangesNothing) {
    const EarlyTapCase& c = GetParam();
    game.reach(c.step);
    game.wait(c.wait);
    const int before = c.field(state());
    const size_t since = mark();
    game.down(on(c.tapped));
    game.move(on(Pic::MarkerLine));
    game.up(on(Pic::MarkerLine));
    EXPECT_EQ(c.field(state()), before) << c.what;
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    EXPECT_EQ(plays("x_ray_scan.mp3", since), 0);
    EXPECT_NE(positionOf(c.tapped), on(Pic::MarkerLine)) << "the tool followed the finger";
}

INSTANTIATE_TEST_SUITE_P(
    Head, EarlyOrLateTap,
    ::testing::Values(
        EarlyTapCase{"pen_before_cut_1_lands", "cut 1", 1.6f, Pic::PenThumb, "first-cut state",
                     [](const head::State& s) { return s.cut[0]; }},
        EarlyTapCase{"pen_before_cut_2_lands", "cut 2", 4.7f, Pic::PenThumb, "first-cut state",
                     [](const head::State& s) { return s.cut[0]; }},
        EarlyTapCase{"pen_before_cut_3_lands", "cut 3", 1.6f, Pic::PenThumb, "second-cut state",
                     [](const head::State& s) { return s.cut[1]; }},
        EarlyTapCase{"flap_tweezers_before_pass_2_lands", "flaps 2", 1.5f, Pic::FlapThumb, "first flap state",
                     [](const head::State& s) { return s.flap[0]; }},
        EarlyTapCase{"tube_on_its_way_out", "wipe", 0.2f, Pic::OintmentTube, "ointment state",
                     [](const head::State& s) { return s.ointment; }},
        EarlyTapCase{"can_on_its_way_out", "gadget", 0.1f, Pic::SprayCan, "spray state",
                     [](const head::State& s) { return s.spray; }}),
    [](const ::testing::TestParamInfo<EarlyTapCase>& row) { return std::string(row.param.name); });

TEST_F(HeadTest, PenTakenOnceLandedRunsTheCutOfThatOffer) {
    game.reach("cut 2");
    game.wait(4.7);
    game.tap(on(Pic::PenThumb));  // refused: still coming down
    game.wait(1);
    ASSERT_EQ(state().cutNumber, 2);
    game.playStep("cut 2");
    EXPECT_EQ(state().cut[0], head::kSkinTapped);
    EXPECT_EQ(state().cut[1], head::kDone);
    game.wait(7.5);
    EXPECT_EQ(state().cut[0], head::kSkinTapAwaited);
    EXPECT_EQ(state().skinTapStep, 2);
}

// --- a released tool is ready again; a drag elsewhere moves nothing ---------------------

struct ReleaseCase {
    const char* name;
    const char* step;
    Pic taken;      // tapped to pick the tool up
    Pic inHand;     // what follows the finger
    Pic thumbnail;  // shown again on the plate (Count: the tool itself waits)
    int (*field)(const head::State&);
    int ready;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleasedTool : public HeadTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The case that broke it: the tool stayed held while hidden, so a drag begun
// anywhere pulled the unseen tool back under the finger and went on working.
TEST_P(ReleasedTool, IsReadyAgainAndADragElsewhereMovesNothing) {
    const ReleaseCase& c = GetParam();
    game.reachArrived(c.step);
    game.down(on(c.taken));
    ASSERT_EQ(c.field(state()), c.ready + 1) << "not picked up";
    game.move(kNeutral);
    game.up(kNeutral);
    game.wait(0.7);
    EXPECT_EQ(c.field(state()), c.ready);
    if (c.thumbnail != Pic::Count) {
        EXPECT_TRUE(pic(c.thumbnail)->isVisible());
        EXPECT_FALSE(pic(c.inHand)->isVisible());
    }
    const eng::Vec2 resting = positionOf(c.inHand);
    game.down({600, 420});
    game.move({500, 330});
    game.up({500, 330});
    EXPECT_EQ(positionOf(c.inHand), resting);
    EXPECT_EQ(c.field(state()), c.ready);
    // And the tool can be taken again where it waits.
    game.down(on(c.taken));
    EXPECT_EQ(c.field(state()), c.ready + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Head, ReleasedTool,
    ::testing::Values(
        ReleaseCase{"laser", "laser", Pic::LaserThumb, Pic::LaserInHand, Pic::LaserThumb,
                    [](const head::State& s) { return s.laser; }, 0},
        ReleaseCase{"helmet_tweezers", "helmet tweezers", Pic::TweezersFront, Pic::TweezersFront, Pic::Count,
                    [](const head::State& s) { return s.tweezers; }, 0},
        ReleaseCase{"ointment_tube", "ointment", Pic::OintmentTube, Pic::OintmentTube, Pic::Count,
                    [](const head::State& s) { return s.ointment; }, 0},
        ReleaseCase{"scissors_and_cotton", "wipe", Pic::WipeThumb, Pic::WipeInHand, Pic::WipeThumb,
                    [](const head::State& s) { return s.wipe; }, 0},
        ReleaseCase{"marker", "marker", Pic::MarkerThumb, Pic::MarkerInHand, Pic::MarkerThumb,
                    [](const head::State& s) { return s.marker; }, 0},
        ReleaseCase{"laser_pen", "cut 1", Pic::PenThumb, Pic::PenInHand, Pic::PenThumb,
                    [](const head::State& s) { return s.cut[0]; }, 0},
        ReleaseCase{"flap_tweezers", "flaps 1", Pic::FlapThumb, Pic::FlapFront, Pic::FlapThumb,
                    [](const head::State& s) { return s.flap[0]; }, 0},
        ReleaseCase{"spray_can", "spray", Pic::SprayCan, Pic::SprayCan, Pic::Count,
                    [](const head::State& s) { return s.spray; }, 0},
        ReleaseCase{"skin_gadget", "gadget", Pic::GadgetThumb, Pic::GadgetInHand, Pic::GadgetThumb,
                    [](const head::State& s) { return s.gadget; }, 0},
        ReleaseCase{"helmet_piece", "helmet pieces", Pic::PieceThumb1, Pic::Piece1InHand, Pic::PieceThumb1,
                    [](const head::State& s) { return s.piece[0]; }, 0}),
    [](const ::testing::TestParamInfo<ReleaseCase>& row) { return std::string(row.param.name); });

TEST_F(HeadTest, SprayReleasedStopsItsSoundAndTheNextPickUpStartsANewOne) {
    game.reachArrived("spray");
    const size_t since = mark();
    game.down(on(Pic::SprayCan));
    const unsigned first = state().loopId;
    game.move(kNeutral);
    game.up(kNeutral);
    EXPECT_FALSE(pic(Pic::SprayParticles)->isVisible());
    EXPECT_EQ(positionOf(Pic::Sensor), eng::Vec2(-200, 100));
    game.wait(0.6);
    game.down(on(Pic::SprayCan));
    EXPECT_NE(state().loopId, first);
    EXPECT_EQ(plays("spray.mp3", since), 2);
    EXPECT_TRUE(pic(Pic::SprayParticles)->isVisible());
}

// --- the right piece's release restarts its hint too ----------------------------------

class TweezersRelease : public HeadTest, public ::testing::WithParamInterface<int> {};

TEST_P(TweezersRelease, RestartsTheTweezersHint) {
    game.reachArrived("helmet tweezers");
    if (GetParam() == 1) {
        game.play(kLeftPieceIntoBin);
        ASSERT_EQ(state().tweezers, head::kTweezersLeftBinned);
    }
    game.down(on(Pic::TweezersFront));
    ASSERT_EQ(state().tweezers, GetParam() == 0 ? head::kTweezersLeft : head::kTweezersRight);
    game.move(kNeutral);
    game.up(kNeutral);
    EXPECT_EQ(state().nextPiece, GetParam());
    // The hint hand waits 2 s, then glides from the tweezers to the piece.
    eng::Node* hand = pic(Pic::HintHand);
    EXPECT_EQ(positionOf(Pic::HintHand), layout::point(head::kHints[2].from));
    game.wait(2.5);
    EXPECT_TRUE(hand->isVisible());
    game.wait(0.6);
    EXPECT_EQ(positionOf(Pic::HintHand),
              layout::point(GetParam() == 0 ? head::kHints[2].to : head::kRightPieceHintEnd));
}

INSTANTIATE_TEST_SUITE_P(Head, TweezersRelease, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return std::string(row.param == 0 ? "left_piece" : "right_piece");
                         });

// --- piece 3's sparkle is on piece 3 --------------------------------------------------

TEST_F(HeadTest, PieceThreeSparklesWhereItIsPlaced) {
    game.reachArrived("helmet pieces");
    game.play("drag @1_quenor.png @new_helmet_1_quenor.png#1 in 0.6\nwait 2.3\n"
              "drag @2_quenor.png @new_helmet_2_quenor.png#1 in 0.6\nwait 2.3\n"
              "drag @3_quenor.png @new_helmet_3_quenor.png#1 in 0.6\n");
    ASSERT_EQ(state().piece[2], head::kDone);
    eng::ParticleSystem* sparkle = scene().lastBurst();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->madeFrom(), "bigSparkles.plist");
    EXPECT_EQ(sparkle->getPosition(), positionOf(Pic::Piece3InHand));
}

// --- waiting thumbnails stay clear of the top buttons ---------------------------------

TEST_F(HeadTest, ThumbnailsAboveTheScreenStayClearOfTheTopButtons) {
    const Pic thumbnails[] = {Pic::LaserThumb,  Pic::WipeThumb,   Pic::MarkerThumb, Pic::FlapThumb,
                              Pic::GadgetThumb, Pic::PenThumb,    Pic::PieceThumb1, Pic::PieceThumb2,
                              Pic::PieceThumb3, Pic::PieceThumb4};
    game.frames(1);
    for (Pic thumb : thumbnails) {
        if (thumb == Pic::LaserThumb) continue;  // already on its way down
        for (Pic button : {Pic::LevelButton, Pic::MoreButton})
            EXPECT_FALSE(pic(thumb)->getBoundingBox().intersectsRect(pic(button)->getBoundingBox()))
                << static_cast<int>(thumb) << " overlaps button " << static_cast<int>(button);
    }
    // A tap on a button's top edge opens the popup and picks nothing up.
    const eng::Rect level = pic(Pic::LevelButton)->getBoundingBox();
    const size_t since = mark();
    game.tap({level.midX(), level.maxY() - 1});
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    EXPECT_EQ(state().marker, 0);
    EXPECT_EQ(state().wipe, 0);
}

// --- a cancelled touch ends like a lifted one -------------------------------------------

TEST_F(HeadTest, CancelledTouchReturnsTheToolAndFreesTheFinger) {
    game.reachArrived("wipe");
    game.down(on(Pic::WipeThumb));
    game.move(kNeutral);
    ASSERT_EQ(state().wipe, head::kHeld);
    cancel(kNeutral);
    EXPECT_EQ(state().wipe, head::kReady);
    game.wait(0.6);
    EXPECT_TRUE(pic(Pic::WipeThumb)->isVisible());
    // The scene answers the next finger.
    game.down(on(Pic::WipeThumb));
    EXPECT_EQ(state().wipe, head::kHeld);
}

TEST_F(HeadTest, CancelledLaserIsLockedAsALiftedOne) {
    game.reachArrived("laser");
    game.down(on(Pic::LaserThumb));
    cancel(kNeutral);
    EXPECT_EQ(state().laser, head::kLaserLocked);
    game.wait(0.7);
    EXPECT_EQ(state().laser, head::kReady);
}

}  // namespace
}  // namespace headtest
