// Touch routing of the hand surgery: a release before the hit sends every held
// tool or item back; the busy stage 100 refuses every tap; only the touch that
// picked a tool up moves or releases it; a binned piece's call-back runs as
// the toss's second half starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenes/hand/hand_fixture.h"

namespace {

using hand::Pic;
using handtest::HandTest;

// Stands for "no picture" in the table. The test compares against it before calling pic(), so it
// never reaches that lookup.
constexpr Pic kNone = Pic::Count;

// One row describes a single pick-up and early release. The finger goes down on pickAt, while item
// is what flies back, and the two differ when a thumbnail gives way to a separate picture in the
// hand: Scanner goes down on ScannerThumb but returns ScannerInHand, whereas OldPart1 plays both
// parts.
struct ReleaseCase {
    const char* name;
    const char* step;   // walkthrough step whose tool has just arrived
    Pic pickAt;         // where the finger goes down
    // The test needs both stages: held proves that the pick-up worked, and waiting that the
    // release undid it.
    int held, waiting;  // stage while held, and after the release
    Pic item;           // what flies back
    // Kept as the position before layout. The test puts it through laidOut() before comparing it
    // with the node, so a new row must not hold an already laid-out point.
    surgery::Place backTo;
    Pic shownAfter;     // thumbnail shown again (kNone: the item is its own thumbnail)
    Pic hiddenAfter;    // tool in hand hidden again
};

// From the pick-up, the finger moves a little away from any target and lifts.
const ReleaseCase kReleases[] = {
    {"Scanner", "scan", Pic::ScannerThumb, hand::kScannerHeld, hand::kScannerWait, Pic::ScannerInHand,
     {150, 80}, Pic::ScannerThumb, Pic::ScannerInHand},
    {"OldPart", "part 1", Pic::OldPart1, hand::kPartHeld, hand::kPartWait, Pic::OldPart1,
     {293.999237f, 208.225494f}, kNone, kNone},
    {"OldGlove", "old glove", Pic::OldGlove, hand::kOldGloveHeld, hand::kOldGloveWait, Pic::OldGlove,
     {406.799164f, 602.140808f}, kNone, kNone},
    {"IceBag", "ice bag", Pic::IceBagThumb, hand::kIceBagHeld, hand::kIceBagWait, Pic::IceBagThumb, {150, 80},
     kNone, kNone},
    {"BagTopOff", "top off", Pic::BagTop, hand::kTopOffHeld, hand::kTopOffWait, Pic::BagTop, {384, 512}, kNone,
     kNone},
    {"BagTopBack", "top back", Pic::BagTop, hand::kTopBackHeld, hand::kTopBackWait, Pic::BagTop,
     {550.799011f, 222.225464f}, kNone, kNone},
    {"SprayRobot", "spray", Pic::SprayRobot, hand::kSprayHeld, hand::kSprayWait, Pic::SprayRobot, {151, 194},
     kNone, kNone},
    {"LaserPencil", "pencil", Pic::PencilThumb, hand::kPencilHeld, hand::kPencilWait, Pic::PencilInHand,
     {150, 80}, Pic::PencilThumb, Pic::PencilInHand},
    {"Stapler", "stapler", Pic::StaplerThumb, hand::kStaplerHeld, hand::kStaplerWait, Pic::StaplerFront,
     {150, 80}, Pic::StaplerThumb, Pic::StaplerFront},
    {"Cotton", "cotton", Pic::CottonThumb, hand::kCottonHeld, hand::kCottonWait, Pic::CottonInHand, {155, 70},
     Pic::CottonThumb, Pic::CottonInHand},
    {"Bandage", "bandage", Pic::BandageThumb, hand::kBandageHeld, hand::kBandageWait, Pic::BandageInHand,
     {153, 65}, Pic::BandageThumb, Pic::BandageInHand},
    {"BandageOff", "bandage off", Pic::BandageInHand, hand::kBandageOffHeld, hand::kBandageOffWait,
     Pic::BandageInHand, {481.199158f, 369.577545f}, kNone, kNone},
    {"CottonOff", "cotton off", Pic::CottonInHand, hand::kCottonOffHeld, hand::kCottonOffWait, Pic::CottonInHand,
     {481.199158f, 369.577545f}, kNone, kNone},
    {"NewGlove", "new glove", Pic::NewGloveThumb, hand::kNewGloveHeld, hand::kNewGloveWait, Pic::NewGloveThumb,
     {148, 60}, kNone, kNone},
};

class ReleaseBeforeTheHit : public HandTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Picks the tool up, moves it 12 points at most on each axis, lets go, and checks the return in
// two parts: stage and sound change at the release itself, while position, visibility and lock are
// read after the flight.
TEST_P(ReleaseBeforeTheHit, SendsTheToolBackAndRestartsItsHint) {
    const ReleaseCase& c = GetParam();
    game.reachArrived(c.step);
    const eng::Vec2 start = centre(c.pickAt);
    game.down(start);
    ASSERT_EQ(state().stage, c.held);
    ASSERT_EQ(state().inputLock, 1);
    game.move(start + eng::Vec2(6, 6));
    game.move(start + eng::Vec2(12, 12));
    // A precondition of the test: if a target lay this close to the pick-up point, the release
    // would come after a hit and the checks below would mean nothing.
    ASSERT_EQ(state().stage, c.held) << "the small move hit the target";
    // Taken after the pick-up and the moves, so the sound count below covers the release alone.
    const size_t before = mark();
    game.up(start + eng::Vec2(12, 12));

    EXPECT_EQ(state().stage, c.waiting);
    EXPECT_EQ(plays("tool_back_to_place.mp3", before), 1);
    EXPECT_EQ(state().inputLock, 1) << "the lock waits for the flight";
    // The flight has to be over within this wait, because the item must then rest within 0.01 of
    // its place and the lock must be back at 0.
    game.wait(0.55);
    const eng::Vec2 back = c.backTo.laidOut();
    EXPECT_NEAR(pic(c.item)->getPositionX(), back.x, 0.01f);
    EXPECT_NEAR(pic(c.item)->getPositionY(), back.y, 0.01f);
    EXPECT_EQ(state().inputLock, 0);
    EXPECT_GT(pic(Pic::HintHand)->getNumberOfRunningActions(), 0) << "drag hint restarted";
    // Rows whose item is its own thumbnail hold kNone here and in hiddenAfter, as there is no
    // second picture to swap back.
    if (c.shownAfter != kNone) {
        EXPECT_TRUE(pic(c.shownAfter)->isVisible());
    }
    if (c.hiddenAfter != kNone) {
        EXPECT_FALSE(pic(c.hiddenAfter)->isVisible());
    }

    // The tool can be picked up again.
    game.down(centre(c.pickAt));
    // Reaching the held stage a second time shows that the release left nothing behind that blocks
    // a new pick-up, neither the lock nor a hidden thumbnail.
    EXPECT_EQ(state().stage, c.held);
    EXPECT_EQ(errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryHeldTool, ReleaseBeforeTheHit, ::testing::ValuesIn(kReleases),
                         [](const ::testing::TestParamInfo<ReleaseCase>& row) { return row.param.name; });

// iceCubeCount rises when a cube is picked up, not when it lands in the bag, so a release has to
// take it back. The count goes 1, 0, 1 here; if it stayed at 1 after the release, the second
// pick-up would not bring it to 1 with cube 1 in the hand.
TEST_F(HandTest, ReleasedIceCubeFliesBackAndIsTheNextOneTaken) {
    game.reachArrived("cubes");
    const eng::Vec2 plate = centre(Pic::IcePlate);
    game.down(plate);
    ASSERT_EQ(state().cubeInHand, 1);
    ASSERT_EQ(state().iceCubeCount, 1);
    game.move(plate + eng::Vec2(10, 0));
    const size_t before = mark();
    game.up(plate + eng::Vec2(10, 0));
    // The cube in hand and the count are cleared at the release, before the flight, while the lock
    // and the pictures are checked once the flight is over.
    EXPECT_EQ(state().cubeInHand, 0);
    EXPECT_EQ(state().iceCubeCount, 0);
    EXPECT_EQ(plays("tool_back_to_place.mp3", before), 1);
    game.wait(0.55);
    EXPECT_EQ(state().inputLock, 0);
    EXPECT_TRUE(pic(Pic::IceCube1)->isVisible());
    EXPECT_FALSE(pic(Pic::CubeInHand1)->isVisible());

    game.down(centre(Pic::IcePlate));
    EXPECT_EQ(state().iceCubeCount, 1) << "cube 1 is taken again";
    EXPECT_TRUE(pic(Pic::CubeInHand1)->isVisible());
}

// Plays the cotton step to its busy stage, touches pictures from the whole surgery, and then lets
// time run on to show that the pending change of stage was neither triggered early nor lost.
TEST_F(HandTest, EveryTapDuringTheBusyStageDoesNothing) {
    game.reach("cotton");
    game.playStep("cotton");
    ASSERT_EQ(state().stage, hand::kSettling);
    ASSERT_EQ(state().stepCounter, 1);

    const Pic targets[] = {
        Pic::ScannerThumb, Pic::OldPart1, Pic::OldPart2, Pic::OldGlovePiece1, Pic::OldGlove,
        Pic::IceBagThumb, Pic::BagTop, Pic::IcePlate, Pic::SprayRobot, Pic::PencilThumb, Pic::Cut,
        Pic::Germ1, Pic::Germ3, Pic::StaplerThumb, Pic::StaplerFront, Pic::CottonThumb,
        Pic::BandageThumb, Pic::BandageInHand, Pic::CottonInHand, Pic::NewGloveThumb,
        Pic::NewGlovePiece1, Pic::NewGlovePiece2, Pic::NewGadgetThumb, Pic::LeftBeltOpen,
        Pic::RightBeltOpen};
    const size_t before = mark();
    // A copy, not a reference, so the comparisons below set the values from before the taps
    // against the live state.
    const hand::State was = state();
    for (Pic target : targets) {
        game.tap(centre(target));
        EXPECT_EQ(state().stage, hand::kSettling) << static_cast<int>(target);
    }
    // Dragging over the wound again drops nothing a second time.
    game.down(centre(Pic::BagSensor));
    game.move(centre(Pic::BagSensor) + eng::Vec2(5, 5));
    game.up(centre(Pic::BagSensor));
    // The mark was set before the first tap, so this one check covers the taps and the drag
    // together.
    EXPECT_EQ(allPlays(before), 0) << "a tap or drag made a sound";
    EXPECT_EQ(state().inputLock, was.inputLock);
    EXPECT_EQ(state().stepCounter, 1);
    EXPECT_EQ(state().stapleCount, was.stapleCount);
    EXPECT_EQ(state().germsRemoved, was.germsRemoved);
    EXPECT_EQ(state().iceCubeCount, was.iceCubeCount);

    // Time has to pass here: the settling ends by itself, and reaching kBandageWait shows that the
    // refused touches did not cancel it.
    game.wait(2.5);
    EXPECT_EQ(state().stage, hand::kBandageWait) << "the cotton settles as usual";
}

TEST_F(HandTest, OnlyTheTouchThatPickedTheToolUpMovesOrReleasesIt) {
    game.reachArrived("scan");
    game.down(centre(Pic::ScannerThumb));
    ASSERT_EQ(state().stage, hand::kScannerHeld);
    // The scene remembers the id of the touch that picked the tool up, and -1 means that no touch
    // holds one.
    const int holder = scene().holdingTouch();
    ASSERT_NE(holder, -1);
    const eng::Vec2 held = pic(Pic::ScannerInHand)->getPosition();

    // Any id other than the holder's would do, and holder + 1 is sure to differ. The touch goes
    // straight to the scene's handlers, leaving the finger that game moves still down on the tool.
    const eng::Touch other = touchAt({500, 500}, holder + 1);
    scene().onTouchMoved(other);
    EXPECT_EQ(pic(Pic::ScannerInHand)->getPosition(), held) << "a second finger moved the tool";
    scene().onTouchEnded(other);
    EXPECT_EQ(state().stage, hand::kScannerHeld) << "a second finger released the tool";

    game.move({300, 300});
    EXPECT_NEAR(pic(Pic::ScannerInHand)->getPositionX(), 300, 0.01f);
    game.up({300, 300});
    EXPECT_EQ(state().stage, hand::kScannerWait);
    // The id must be given up with the release.
    EXPECT_EQ(scene().holdingTouch(), -1);
}

// Times the call-back by watching the stage: the drop sets kPeelTap1 at once, and the stage then
// turns to kPartWait when the call-back runs, with part 2 still to be binned.
TEST_F(HandTest, BinTossCallBackRunsHalfASecondAfterTheDrop) {
    game.reachArrived("part 1");
    game.down(centre(Pic::OldPart1));
    const eng::Vec2 bin = centre(Pic::BinMouth);
    eng::Vec2 finger = centre(Pic::OldPart1);
    // Each move covers a fifth of the distance left, so 100 points become 80, then 64. The loop
    // ends as soon as the drop changes the stage, and the limit of 60 moves keeps a missed bin
    // from looping for ever.
    for (int i = 0; i < 60 && state().stage == hand::kPartHeld; ++i) {
        finger = finger + (bin - finger) * 0.2f;
        game.move(finger);
    }
    ASSERT_EQ(state().stage, hand::kPeelTap1) << "the part never reached the bin";
    const double dropped = now();
    EXPECT_EQ(pic(Pic::OldPart1)->getOpacity(), 254);
    game.up(finger);
    int frames = 0;
    // Steps one frame at a time because the result is compared to within a frame; a longer wait
    // would blur the moment. The limit of 120 frames ends the loop if the call-back does not come.
    while (state().stage != hand::kPartWait && frames < 120) {
        game.frames(1);
        ++frames;
    }
    // Within the frame the drop was delivered in; the second half starts at
    // 0.5 s, not 1 s.
    EXPECT_NEAR(now() - dropped, 0.5, 1.0 / 60 + 1e-6);
    EXPECT_EQ(state().inputLock, 0);
    EXPECT_EQ(state().partsBinned, 1);
}

// Starts from the fixture's set-up without playing any step. The first tap, at 0.5 s, goes to the
// landing place while the thumbnail is not there yet; the second touch, at 1.5 s, goes to wherever
// the falling thumbnail is at that moment.
TEST_F(HandTest, ScannerCannotBeTakenBeforeItComesDownButWhileItFalls) {
    game.wait(0.5);
    game.tap(surgery::Place{158, 80}.laidOut());  // where it will land
    EXPECT_EQ(state().stage, hand::kScannerWait);
    EXPECT_EQ(state().inputLock, 0);
    game.wait(1);  // falling now; the lock is 0 from set-up
    // Makes sure that the fall has begun, otherwise the touch below would not test a moving
    // thumbnail.
    ASSERT_LT(centre(Pic::ScannerThumb).y, 1024);
    game.down(centre(Pic::ScannerThumb));
    EXPECT_EQ(state().stage, hand::kScannerHeld);
}

}  // namespace
