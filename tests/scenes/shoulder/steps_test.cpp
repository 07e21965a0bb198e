// The shoulder surgery's own mechanics, step by step: the start marker, the
// rub meter and its sound gate, the spray robot's return, the auto paths, the
// tweezer holding the bone, the stapler's and sewing machine's tap series,
// the hand parts and the end, and the carrier's sound once per offer.
#include <ostream>
#include <vector>

#include "tests/scenes/shoulder/shoulder_fixture.h"

namespace shouldertest {
namespace {

using namespace shoulder;

// Simulated times at which FILE was played since mark.
std::vector<double> playTimes(const sim::TraceWriter& trace, size_t since, const std::string& file) {
    std::vector<double> out;
    // An entry without a file name compares as empty and drops out. One without a time comes back
    // as -1 instead of being skipped, so the size of the result still equals the number of plays.
    for (const eng::Json& e : testsupport::playsSince(trace, since))
        if (e.value("file", "") == file) out.push_back(e.value("t", -1.0));
    return out;
}

// --- set-up -------------------------------------------------------------------------------------

TEST_F(ShoulderTest, SetUpLeavesEveryStepWaiting) {
    EXPECT_EQ(scene().getTag(), 400);
    // The zoom view is hidden by zero scale, not by its visible flag, so both axes are checked;
    // the start marker's tap later brings it to scale 1.
    EXPECT_EQ(node(Pic::ZoomShoulder)->getScaleX(), 0);
    EXPECT_EQ(node(Pic::ZoomShoulder)->getScaleY(), 0);
    struct MeterCase {
        Pic meter;
        eng::Vec2 midpoint;
    };
    // The midpoint is checked with the empty fill because the rub meter has its own, while the
    // marker line and the cut share one.
    for (const MeterCase& m : {MeterCase{Pic::ProgressFront, {1, 0}}, MeterCase{Pic::Line, {0, 1}},
                               MeterCase{Pic::Cut, {0, 1}}}) {
        EXPECT_EQ(scene().meter(m.meter)->getPercentage(), 0);
        EXPECT_EQ(scene().meter(m.meter)->getMidpoint(), m.midpoint);
    }
    // The negative x keeps the rub meter off the left edge until a rub needs it.
    // ReleasedRubKeepsItsProgressAndGoesOnFromThere finds its front at x 80, and after the second
    // rub the back stands at -80 again.
    EXPECT_EQ(node(Pic::ProgressBack)->getPosition(), P(-80, 503));
    // Runs flag the pictures not reached yet.
    EXPECT_EQ(node(Pic::Staple1)->getOpacity(), 255);
    // An opacity of 254 looks the same as 255 but can be told apart in code, so only the first
    // staple of the run starts at full opacity.
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(node(nth(Pic::Staple1, k))->getOpacity(), 254) << "staple " << k;
    EXPECT_EQ(node(Pic::Stitch1)->getOpacity(), 255);
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(node(nth(Pic::Stitch1, k))->getOpacity(), 254) << "stitch " << k;
    EXPECT_EQ(node(Pic::HandThumb3)->getGlobalZOrder(), 1);
    // As a child of the robot the bottle moves with it and needs no moves of its own.
    EXPECT_EQ(node(Pic::Iodine)->getParent(), node(Pic::SprayRobot));
    EXPECT_EQ(node(Pic::StaplerHandle)->getAnchorPoint(), eng::Vec2(1, 0.5f));
    // The carrier's two frames run from the start.
    EXPECT_GT(node(Pic::Carrier)->getNumberOfRunningActions(), 0);
    game.wait(0.15);
    EXPECT_EQ(node(Pic::Carrier)->pictureFile(), "jorv_tool_2_pardo.png");
}

// --- start marker and offers ------------------------------------------------------------------

TEST_F(ShoulderTest, StartMarkerOpensTheZoomViewOnce) {
    EXPECT_TRUE(node(Pic::TapPointer1)->isVisible());
    const size_t since = mark();
    game.tap(centreOf(Pic::StartSensor));
    // Stage and pointer are checked before any simulated time passes, so the tap itself must
    // change them; only the zoom is given time to grow.
    EXPECT_EQ(state().stage, kFirstRub);
    EXPECT_FALSE(node(Pic::TapPointer1)->isVisible());
    game.wait(0.6);
    EXPECT_EQ(node(Pic::ZoomShoulder)->getScale(), 1);
    EXPECT_TRUE(node(Pic::ZoomInjury)->isVisible());
    game.tap(centreOf(Pic::StartSensor));  // a second tap finds stage 1
    // Long enough for the scissors' offer to finish, so a second offer set off by the second tap
    // would show up in the sound counts below.
    game.wait(3);
    EXPECT_EQ(plays("12_popup_open.mp3", since), 1);
    EXPECT_EQ(plays("star_flying.mp3", since), 1);  // one offer
    EXPECT_EQ(node(Pic::ScissorsThumb)->getPosition(), P(197, 80));
    EXPECT_EQ(node(Pic::Carrier)->getPosition(), P(202, 218));
}

// Putting a tool back does not start a new offer: the carrier leaves at the first pick-up, and the
// second one must not send it away, or sound it, again.
TEST_F(ShoulderTest, TwoPickUpsInOneOfferPlayTheCarrierSoundOnce) {
    game.reachArrived("MARKER");
    const size_t since = mark();
    const eng::Vec2 thumb = centreOf(Pic::MarkerThumb);
    game.down(thumb);
    game.up(thumb);
    // Leaves time for the marker to get back to its thumbnail, since the second touch goes down at
    // the point measured before the first.
    game.wait(0.6);
    game.down(thumb);
    game.up(thumb);
    game.wait(1);
    EXPECT_EQ(plays("star_flying.mp3", since), 1);
    EXPECT_EQ(node(Pic::Carrier)->getPosition(), P(200, 1500));
}

// The robot is a tool that arrives without the carrier, so picking it up has no carrier to send
// off: no flying sound, and the flag for that sound stays 0.
TEST_F(ShoulderTest, SprayRobotComesDownByItselfAndIsNotSentAwayByItsPickUp) {
    game.reachArrived("SPRAY");
    EXPECT_EQ(node(Pic::SprayRobot)->getPosition(), P(202, 216));
    EXPECT_EQ(node(Pic::Carrier)->getPosition(), P(200, 1500));  // the carrier stayed up
    const size_t since = mark();
    game.down(centreOf(Pic::SprayRobot));
    game.wait(0.5);
    EXPECT_EQ(plays("star_flying.mp3", since), 0);
    EXPECT_EQ(state().traySoundFlag, 0);
}

// --- the rubs ------------------------------------------------------------------------------------

TEST_F(ShoulderTest, RubSoundStartsAtMostOnceEveryPause) {
    game.reachArrived("SCISSORS");
    const size_t since = mark();
    game.down(centreOf(Pic::ScissorsThumb));
    const eng::Vec2 at = fingerForTip(Pic::WoundSensor, -122, 12);
    // The finger swings by one unit so that the tip stays on the wound through all 120 moves. The
    // moves themselves advance simulated time; three sounds at least 0.65 s apart need 1.3 s.
    for (int i = 0; i < 120; ++i) game.move(at + eng::Vec2(static_cast<float>(i % 2), 0));
    const std::vector<double> times = playTimes(game.trace(), since, "towel.mp3");
    // Guards the loop below, which would pass without checking anything if fewer than two sounds
    // had played.
    ASSERT_GE(times.size(), 3u);
    // The small tolerance absorbs the rounding of subtracting two floating-point times.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.65 - 1e-9);
}

TEST_F(ShoulderTest, ReleasedRubKeepsItsProgressAndGoesOnFromThere) {
    game.reachArrived("SCISSORS");
    game.down(centreOf(Pic::ScissorsThumb));
    const eng::Vec2 at = fingerForTip(Pic::WoundSensor, -122, 12);
    for (int i = 0; i < 100; ++i) game.move(at);
    game.up(at);
    const float kept = percentage();
    // Each contact move adds about 0.4081 percent: 100 moves give 40.81, 245 give 99.98, and the
    // 246th passes 100.
    EXPECT_NEAR(kept, 40.81f, 0.01f);
    // Ready, not done, is what lets the scissors be picked up again for the rest of the rub.
    EXPECT_EQ(state().scissorsState, kReady);
    game.wait(1.5);
    EXPECT_EQ(percentage(), kept);
    EXPECT_EQ(node(Pic::ProgressFront)->getPosition(), P(80, 503));
    // Each contact move also takes one step of opacity from the sensor: 255 - 100 = 155.
    EXPECT_EQ(node(Pic::WoundSensor)->getOpacity(), 155);
    // The helper picks the scissors up again by itself. With 100 of 246 moves kept, 146 remain; a
    // meter that had restarted would need all 246.
    EXPECT_EQ(rubUntilDone(kHeld), 146);  // the rest of the 246
}

TEST_F(ShoulderTest, SecondRubFadesTheLiquidAndTheWoundAndParksTheScissors) {
    game.reachArrived("SECOND RUB");
    game.down(centreOf(Pic::ScissorsThumb));
    const eng::Vec2 at = fingerForTip(Pic::Liquid, -122, 12);
    int moves = 0;
    // The cap ends the loop if the tip never touches the liquid, so the count below fails instead
    // of the test hanging.
    while (state().scissorsState == kScissorsSecondHeld && moves < 400) {
        game.move(at);
        ++moves;
    }
    EXPECT_EQ(moves, 246);
    EXPECT_EQ(state().stage, kMarkerStage);
    // Both pictures lose one step of opacity per move, so 246 moves leave each at 9, not at 0.
    EXPECT_EQ(node(Pic::Liquid)->getOpacity(), 255 - 246);
    EXPECT_EQ(node(Pic::ZoomInjury)->getOpacity(), 255 - 246);
    game.up(at);
    game.wait(2.2);
    // Scissors that are finished with are parked far off the scene, where no touch can pick them
    // up, and the meter is emptied and put away with them.
    EXPECT_EQ(node(Pic::ScissorsThumb)->getPosition(), P(1200, 1200));
    EXPECT_EQ(percentage(), 0);
    EXPECT_EQ(node(Pic::ProgressBack)->getPosition(), P(-80, 503));
}

TEST_F(ShoulderTest, SprayRobotDroppedOffTargetGlidesBackAndCanBeTakenAgain) {
    game.reachArrived("SPRAY");
    const size_t since = mark();
    game.down(centreOf(Pic::SprayRobot));
    game.move(P(650, 300));
    game.up(P(650, 300));
    // State and sound change at the release itself; only the glide home needs the wait below.
    EXPECT_EQ(state().sprayState, kReady);
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 1);
    game.wait(0.6);
    EXPECT_EQ(node(Pic::SprayRobot)->getPosition(), P(202, 216));
    EXPECT_TRUE(node(Pic::SprayRobot)->isVisible());
    // The sensors share one picture name and are told apart by drawing order alone, so adding or
    // removing one before these shifts the numbers 8 and 9.
    game.play("drag @plix_spray_tool_robbot_pardo.png " + sensorRef(9) + " by " + sensorRef(8) + "\n");
    EXPECT_EQ(state().sprayState, kDone);
    EXPECT_EQ(state().stage, kSecondRub);
}

// --- auto paths ------------------------------------------------------------------------------------

struct AutoPathCase {
    const char* name;
    // The step's name in the walkthrough, handed to reachArrived.
    const char* step;
    Pic thumbnail, tool, tip;
    // Offset of the tip from the finger in design units. fingerForTip scales it and subtracts it
    // from the target's centre: with factors of 1, the marker's (-78, 203) and a target at (300,
    // 400) put the finger at (378, 197).
    float dx, dy;
    // A pointer to member, so that one test body can read either tool's own state field.
    int State::*state;
    Pic meter;
    const char* sound;
    int nextStage;
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const AutoPathCase& c, std::ostream* os) { *os << c.name; }

// ShoulderTest is a plain fixture without parameters, so GetParam has to come from
// WithParamInterface.
class AutoPath : public ShoulderTest, public ::testing::WithParamInterface<AutoPathCase> {};

TEST_P(AutoPath, DrawsByItselfAndIgnoresTheRelease) {
    const AutoPathCase& c = GetParam();
    game.reachArrived(c.step);
    game.down(centreOf(c.thumbnail));
    const eng::Vec2 at = fingerForTip(Pic::LineStartSensor, c.dx, c.dy);
    const size_t since = mark();
    // One move that brings the tip to the start of the line is enough: the tool is done at once
    // and the drawing runs on without the finger.
    game.move(at);
    // The member access binds first, so this reads the field of the state that c.state points to.
    ASSERT_EQ(state().*c.state, kDone);
    EXPECT_EQ(plays(c.sound, since), 1);
    game.up(at);  // during the path: nothing to return
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 0);
    game.wait(2.1);
    EXPECT_EQ(scene().meter(c.meter)->getPercentage(), 100);
    EXPECT_EQ(plays("Qev_Full_Screen.mp3", since), 1);
    EXPECT_EQ(state().stage, c.nextStage);
    // The tool is put away a little after the path ends, so its visibility is checked only after
    // this extra wait.
    game.wait(0.5);
    EXPECT_FALSE(node(c.tool)->isVisible());
    EXPECT_TRUE(node(c.thumbnail)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Shoulder, AutoPath,
    ::testing::Values(AutoPathCase{"marker", "MARKER", Pic::MarkerThumb, Pic::Marker, Pic::MarkerTipSensor, -78, 203,
                                   &State::markerState, Pic::Line, "paper-rip.mp3", kScalpelStage},
                      AutoPathCase{"scalpel", "SCALPEL", Pic::ScalpelThumb, Pic::Scalpel, Pic::ScalpelTipSensor, -65,
                                   138, &State::scalpelState, Pic::Cut, "maker_knife_cut.mp3", kClampStage}),
    [](const ::testing::TestParamInfo<AutoPathCase>& row) { return std::string(row.param.name); });

// --- tweezer -----------------------------------------------------------------------------------------

TEST_F(ShoulderTest, TweezerLetGoWithTheBoneStaysAndFollowsTheNextMove) {
    game.reachArrived("TWEEZER");
    game.down(centreOf(Pic::TweezerThumb));
    const eng::Vec2 grip = fingerForTip(Pic::BoneSensor, -36, 104);
    game.move(grip);
    // Fatal on purpose: without the bone in its grip the release below would be an ordinary drop,
    // and the later checks would mean nothing.
    ASSERT_EQ(state().tweezerState, kTweezerHoldsBone);
    EXPECT_EQ(node(Pic::Tweezer)->pictureFile(), "plix_tweezer_3_pardo.png");
    const size_t since = mark();
    game.up(grip);
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 0);
    // A return glide would have moved the tweezer by now, so finding it at the grip point shows
    // that none was started.
    game.wait(1);
    EXPECT_EQ(node(Pic::Tweezer)->getPosition(), grip);
    EXPECT_TRUE(node(Pic::TapPointer1)->isVisible());  // the dustbin hint
    const eng::Vec2 elsewhere = P(600, 800);
    // The touch goes down far from the tweezer. While it holds the bone it need not be hit to be
    // carried on, and the next move puts it exactly at the finger.
    game.down(elsewhere);
    game.move(elsewhere);
    EXPECT_EQ(node(Pic::Tweezer)->getPosition(), elsewhere);
    // Reaching the bin during the move finishes the step; no release is needed.
    game.move(centreOf(Pic::DustbinBack));
    EXPECT_EQ(state().tweezerState, kTweezerDone);
    EXPECT_EQ(node(Pic::Tweezer)->pictureFile(), "plix_tweezer_1_pardo.png");
}

// --- clamp tap ---------------------------------------------------------------------------------------

TEST_F(ShoulderTest, ClampTapActsOnceAndItsSensorLeavesForGood) {
    game.reachArrived("GADGET");
    game.play("drag @plix_gajet_thmb_pardo.png " + sensorRef(16) + "\nwait 0.5\n");
    // Measured before the tap, because the tap parks the sensor at (1200, 1200) and the second tap
    // must go to the old place.
    const eng::Vec2 clampAt = centreOf(Pic::ClampTapSensor);
    game.tap(clampAt);
    EXPECT_EQ(node(Pic::ClampTapSensor)->getPosition(), P(1200, 1200));
    EXPECT_TRUE(node(Pic::ClosedWound)->isVisible());
    EXPECT_FALSE(node(Pic::Gadget)->isVisible());
    // Set after the first tap, so that the clamp's own closing sound is not counted against the
    // second one.
    const size_t since = mark();
    game.tap(clampAt);
    game.wait(3);
    EXPECT_EQ(plays("12_popup_open.mp3", since), 0);
    EXPECT_EQ(plays("star_flying.mp3", since), 1);  // the stapler's offer, once
    EXPECT_EQ(node(Pic::StaplerThumb)->getPosition(), P(197, 80));
}

// --- stapler -------------------------------------------------------------------------------------------

class StaplerTest : public ShoulderTest {
protected:
    // Carries the stapler to its place and lets go, so that each test starts with the first staple
    // still to come. A fatal failure in here makes GoogleTest skip the test body.
    void SetUp() override {
        game.reachArrived("STAPLER");
        game.down(centreOf(Pic::StaplerThumb));
        game.move(fingerForTip(Pic::StaplerSensor, -54, 91));
        game.up(fingerForTip(Pic::StaplerSensor, -54, 91));
        ASSERT_EQ(state().staplerState, kTapAwaited);
        setAt = node(Pic::Stapler)->getPosition();
    }
    // Where the stapler stood before the first staple; the shift over the series is measured from
    // it.
    eng::Vec2 setAt;
};

TEST_F(StaplerTest, TapsWithinHalfASecondOfAStapleDoNothing) {
    const size_t since = mark();
    game.tap(centreOf(Pic::Stapler));
    game.wait(0.2);
    // This tap comes 0.2 s after the staple and is dropped. The next comes 0.4 s later, 0.6 s
    // after the staple, and counts. The centre is read anew for each because a staple moves the
    // stapler.
    game.tap(centreOf(Pic::Stapler));
    EXPECT_EQ(state().stepCount, 1);
    EXPECT_EQ(plays("Nail_cut.mp3", since), 1);
    game.wait(0.4);
    game.tap(centreOf(Pic::Stapler));
    EXPECT_EQ(state().stepCount, 2);
}

TEST_F(StaplerTest, TapBesideTheStaplerDoesNothing) {
    const size_t since = mark();
    game.tap(P(700, 150));
    EXPECT_EQ(state().stepCount, 0);
    EXPECT_EQ(plays("Nail_cut.mp3", since), 0);
}

TEST_F(StaplerTest, SixStaplesEndTheSeriesAndEachMovesTheStaplerDownLeft) {
    EXPECT_EQ(node(Pic::TapPointer1)->getPositionX(), P(511, 627).x);
    // Only five taps fit the loop: the sixth sets the count back to 0 and leaves the staple before
    // it visible, so it is checked apart.
    for (int k = 1; k <= 5; ++k) {
        game.tap(centreOf(Pic::Stapler));
        ASSERT_EQ(state().stepCount, k);
        game.wait(0.6);
        EXPECT_TRUE(node(nth(Pic::Staple1, k))->isVisible());
        if (k > 1) {
            EXPECT_FALSE(node(nth(Pic::Staple1, k - 1))->isVisible());
        }
        // A pointer for the first two taps only.
        EXPECT_EQ(node(Pic::TapPointer1)->isVisible(), k == 1) << "after staple " << k;
    }
    // Five staples shift the stapler by (-50, -150) altogether, an average of (-10, -30) each.
    EXPECT_EQ(node(Pic::Stapler)->getPosition(), setAt + eng::Vec2(-50, -150));
    const size_t since = mark();
    game.tap(centreOf(Pic::Stapler));
    // The series hands its counter back at zero; the sewing test expects the same after its own
    // four taps.
    EXPECT_EQ(state().stepCount, 0);
    EXPECT_EQ(state().staplerState, kTapBusy);
    EXPECT_EQ(state().stage, kSewStage);
    EXPECT_TRUE(node(Pic::Staple5)->isVisible());  // the fifth stays under the sixth
    EXPECT_TRUE(node(Pic::Staple6)->isVisible());
    game.wait(1);
    EXPECT_FALSE(node(Pic::Stapler)->isVisible());
    game.tap(centreOf(Pic::Stapler));
    // The mark was set before the sixth tap, so the one sound is that tap's and the seventh stays
    // silent.
    EXPECT_EQ(plays("Nail_cut.mp3", since), 1);
}

// --- sewing machine ---------------------------------------------------------------------------------

TEST_F(ShoulderTest, SewingMachineJumpsAlongTheSeamWhereverItIsTapped) {
    game.reachArrived("SEWING");
    game.down(centreOf(Pic::SewThumb));
    EXPECT_TRUE(node(Pic::CircleRing)->isVisible());
    game.move(fingerForTip(Pic::SewSensor, -127, 139));
    game.up(fingerForTip(Pic::SewSensor, -127, 139));
    ASSERT_EQ(state().sewState, kTapAwaited);
    EXPECT_FALSE(node(Pic::CircleRing)->isVisible());
    // The machine snaps to a fixed place once its tip meets the sensor, wherever the finger is.
    EXPECT_EQ(node(Pic::Sew)->getPosition(), P(529, 653));
    // Where the machine stands after each of the four taps, in order.
    const eng::Vec2 seam[] = {P(553, 529), P(551, 463), P(527, 387), P(448, 294)};
    for (int k = 1; k <= 4; ++k) {
        const eng::Rect box = node(Pic::Sew)->getBoundingBox();
        // Three units inside the corner shows that the whole box answers, not just its middle. The
        // box is read again in each round because every tap moves the machine.
        game.tap({box.minX() + 3, box.maxY() - 3});  // a corner of the machine
        ASSERT_EQ(state().stage, k < 4 ? kSewStage : kHandParts) << "stitch " << k;
        EXPECT_TRUE(node(nth(Pic::Stitch1, k))->isVisible());
        EXPECT_EQ(node(Pic::Sew)->getPosition(), seam[k - 1]) << "stitch " << k;
        game.wait(0.6);
    }
    EXPECT_EQ(state().stepCount, 0);
}

// --- hand parts and the end ----------------------------------------------------------------------------

TEST_F(ShoulderTest, PartDroppedOffItsPlaceReturnsToTheTapPoint) {
    game.reachArrived("HAND PARTS");
    // Off the thumbnail's centre on purpose, so that a return to the tapped point can be told from
    // a return to the centre.
    const eng::Vec2 tapAt = centreOf(Pic::HandThumb3) + eng::Vec2(20, 5);
    const size_t since = mark();
    game.down(tapAt);
    game.move(P(600, 600));
    game.up(P(600, 600));
    EXPECT_EQ(state().handPartState, 0);
    EXPECT_EQ(plays("tool_back_to_place.mp3", since), 1);
    game.wait(0.6);
    EXPECT_EQ(node(Pic::HandPart3)->getPosition(), tapAt);
    EXPECT_FALSE(node(Pic::HandPart3)->isVisible());
    EXPECT_TRUE(node(Pic::HandThumb3)->isVisible());
    EXPECT_EQ(state().partsPlaced, 0);
}

TEST_F(ShoulderTest, PartOnAnotherPartsPlaceIsNotPlaced) {
    game.reachArrived("HAND PARTS");
    // Parts 3 and 2 are placed first, so part 1 is the one left and the place of part 2 is already
    // taken when it gets there.
    game.play("drag @plix_hand_thmb_3_pardo.png " + sensorRef(4) + "\nwait 0.3\ndrag @plix_hand_thmb_2_pardo.png " +
              sensorRef(3) + "\nwait 0.3\n");
    ASSERT_EQ(state().partsPlaced, 2);
    game.down(centreOf(Pic::HandThumb1));
    ASSERT_EQ(state().partIndex, 1);
    game.move(centreOf(Pic::HandPartSensor2));
    EXPECT_EQ(state().handPartState, kHeld);
    // The part is still held after passing the wrong place, so the same touch can carry it on to
    // its own.
    game.move(centreOf(Pic::HandPartSensor1));
    EXPECT_EQ(state().partsPlaced, 3);
}

TEST_F(ShoulderTest, AfterTheThirdPartNothingAnswersAndTheCelebrationComesOnce) {
    game.reachArrived("HAND PARTS");
    game.finish("HAND PARTS");
    ASSERT_EQ(state().handPartState, kAllPartsPlaced);
    EXPECT_EQ(node(Pic::HandThumb1)->getOpacity(), 255);
    const size_t since = mark();
    // Searched over the whole run, since the last part was placed before the mark.
    const double placedAt = lastPlayTime("finger_place.mp3");
    // The spot where the tools' thumbnails are offered.
    game.tap(P(197, 80));
    game.tap(P(197, 80));
    game.wait(3);
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    EXPECT_EQ(plays("cheer.mp3", since), 1);
    // The celebration follows the last part by one second; the tolerance leaves room for the
    // length of a frame.
    EXPECT_NEAR(lastPlayTime("cheer.mp3", since) - placedAt, 1.0, 0.05);
    EXPECT_EQ(node(Pic::NextButton)->getPosition(), P(86, 946));
    ASSERT_NE(scene().celebration(), nullptr);
    for (int k = 2; k <= 10; ++k)
        EXPECT_EQ(node(nth(Pic::TapPointer1, k))->getPosition(), eng::Vec2(2000, 2000)) << "pointer " << k;
}

}  // namespace
}  // namespace shouldertest
