// The counts and waits of the hand surgery's steps: how many contact moves the
// x-ray, the spray and the laser pencil take (and that a released rub keeps
// its progress), the stapler's one staple a second, the input lock's waits
// between taps, and the timer popup's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label.h"
#include "tests/scenes/hand/hand_fixture.h"

namespace {

using hand::Pic;
using handtest::HandTest;

// Drives the hand scene move by move and checks the exact count or delay at which a step changes.
// A test first plays the script up to a named step, then touches the pictures directly and reads
// the stage, counters, opacity or scale. Sounds are counted from a mark() taken just before the
// action, so earlier steps do not add to them. fingerFor and moveUntil serve the carried tools,
// whose working tip lies away from the finger.
class HandSteps : public HandTest {
protected:
    // The finger point that puts the tip sensor's centre on target, for a tip
    // kept at offset from the finger.
    static eng::Vec2 fingerFor(eng::Vec2 target, eng::Vec2 offset) { return target - offset; }

    // Moves the finger to p until done() or limit moves; returns the moves made.
    template <class Done>
    int moveUntil(eng::Vec2 p, int limit, Done done) {
        // done() is asked before each move, so the count includes the move that finished the step,
        // and is 0 if it was finished already. A step that never finishes returns limit, so limit
        // must lie above the expected count.
        int moves = 0;
        while (moves < limit && !done()) {
            game.move(p);
            ++moves;
        }
        return moves;
    }
};

TEST_F(HandSteps, XrayRevealsOnThe235thContactMoveAndKeepsAReleasedScan) {
    game.reachArrived("scan");
    // The scanner's tip is 259 left of the finger and 46 above it, so the finger goes 259 right of
    // the gadget's centre and 46 below.
    const eng::Vec2 finger = fingerFor(centre(Pic::Gadget), {-259, 46});
    game.down(centre(Pic::ScannerThumb));
    for (int i = 0; i < 100; ++i) game.move(finger);
    // One step of opacity per contact move: 100 moves give 100, and the 135 after the second
    // pick-up complete the 235.
    EXPECT_EQ(pic(Pic::GadgetXray)->getOpacity(), 100);
    EXPECT_EQ(pic(Pic::OldPart1)->getScale(), 0);
    game.up(finger);
    ASSERT_EQ(state().stage, hand::kScannerWait);
    game.wait(0.6);

    game.down(centre(Pic::ScannerThumb));
    const int more = moveUntil(finger, 300, [&] { return state().stage != hand::kScannerHeld; });
    EXPECT_EQ(more, 135);
    EXPECT_EQ(state().stage, hand::kPartWait);
    EXPECT_EQ(pic(Pic::OldPart1)->getScale(), 1);
    EXPECT_EQ(pic(Pic::OldPart2)->getScale(), 1);
    EXPECT_EQ(pic(Pic::Gadget)->getOpacity(), 0);
}

// Contact, not movement, drives the scan: with the finger far from the gadget, 30 moves leave
// picture, sound and beam untouched.
TEST_F(HandSteps, ScanOffTheGadgetChangesNothing) {
    game.reachArrived("scan");
    const size_t before = mark();
    game.down(centre(Pic::ScannerThumb));
    for (int i = 0; i < 30; ++i) game.move({700, 900});
    EXPECT_EQ(pic(Pic::GadgetXray)->getOpacity(), 0);
    EXPECT_EQ(plays("x_ray_scan.mp3", before), 0);
    EXPECT_FALSE(pic(Pic::Beam)->isVisible());
}

TEST_F(HandSteps, SprayEndsOnThe236thContactMove) {
    game.reachArrived("spray");
    const size_t before = mark();
    game.down(centre(Pic::SprayRobot));
    // Checked before the first move, because the sound belongs to the pick-up and not to the
    // contact.
    EXPECT_EQ(plays("spray.mp3", before), 1);
    const eng::Vec2 finger = fingerFor(centre(Pic::SprayStain), {1, -161});
    const int moves = moveUntil(finger, 400, [&] { return state().stage != hand::kSprayHeld; });
    EXPECT_EQ(moves, 236);
    EXPECT_EQ(state().stage, hand::kPencilWait);
    EXPECT_EQ(pic(Pic::SprayStain)->getOpacity(), 0);
}

// The first two injuries take 96 shrinks each, which leaves 271 - 192 = 79 for the third before
// the stage changes.
TEST_F(HandSteps, LaserPencilTakesAllThreeInjuriesAnd271Shrinks) {
    game.reachArrived("pencil");
    game.down(centre(Pic::PencilThumb));
    ASSERT_EQ(state().stage, hand::kPencilHeld);
    const eng::Vec2 tip{-3, 147};
    int shrinks[3] = {0, 0, 0};
    for (int k = 1; k <= 3 && state().stage == hand::kPencilHeld; ++k) {
        eng::Node* injury = pic(hand::nth(Pic::Injury1, k));
        const eng::Vec2 finger = fingerFor(centre(hand::nth(Pic::Injury1, k)), tip);
        // 130 moves exceed the 96 needed, so the surplus also shows that a finished injury shrinks
        // no further.
        for (int i = 0; i < 130 && state().stage == hand::kPencilHeld; ++i) {
            const float was = injury->getScale();
            game.move(finger);
            // The move that ends the stage is left to the next line, so it is counted once
            // whatever the scale reads afterwards.
            if (state().stage == hand::kPencilHeld && injury->getScale() < was) ++shrinks[k - 1];
            if (state().stage != hand::kPencilHeld) ++shrinks[k - 1];  // the ending shrink
        }
        // The third injury is left out because the step ends during its turn.
        if (k < 3) {
            EXPECT_LE(injury->getScale(), 0.05f) << "injury " << k;
            EXPECT_EQ(pic(hand::nth(Pic::Ring1, k))->getScale(), 0) << "ring " << k;
        }
    }
    EXPECT_EQ(shrinks[0], 96);
    EXPECT_EQ(shrinks[1], 96);
    EXPECT_EQ(shrinks[0] + shrinks[1] + shrinks[2], 271);
    EXPECT_EQ(state().stage, hand::kCutTap);
    EXPECT_EQ(percentage(), 100);
}

TEST_F(HandSteps, ReleasedPencilKeepsTheBarAndAFullBarStartsAgain) {
    game.reachArrived("pencil");
    game.down(centre(Pic::PencilThumb));
    const eng::Vec2 finger = fingerFor(centre(Pic::Injury2), {-3, 147});
    for (int i = 0; i < 30; ++i) game.move(finger);
    const float kept = percentage();
    // 30 moves of 0.3333 make 9.999, which also shows that this pick-up began from an empty bar.
    // The tolerance absorbs float rounding.
    EXPECT_NEAR(kept, 30 * 0.3333f, 1e-3f);
    game.up(finger);
    game.wait(0.6);
    game.down(centre(Pic::PencilThumb));
    EXPECT_EQ(percentage(), kept) << "a pick-up resets only a full bar";
}

TEST_F(HandSteps, StaplerPlacesOneStapleASecondAndLeavesWithTheFourth) {
    game.reach("staples");
    ASSERT_EQ(state().stage, hand::kStapleTap);
    game.tap(centre(Pic::StaplerFront));
    EXPECT_EQ(state().stapleCount, 1);
    EXPECT_EQ(pic(Pic::Staple1)->getScale(), 0.5f);

    game.wait(0.5);
    size_t before = mark();
    game.tap(centre(Pic::StaplerFront));
    EXPECT_EQ(state().stapleCount, 1) << "a tap within a second placed a staple";
    EXPECT_EQ(plays("Xbutton.mp3", before), 0) << "the stage between staples tests no stapler";

    // 1.05 s clears the one-second pause. The mark is renewed per tap, so after the loop it still
    // stands just before the fourth tap, which the x_info.mp3 check relies on.
    for (int n = 2; n <= 4; ++n) {
        game.wait(1.05);
        before = mark();
        game.tap(centre(Pic::StaplerFront));
        EXPECT_EQ(state().stapleCount, n);
        EXPECT_EQ(plays("Xbutton.mp3", before), 2);
    }
    EXPECT_EQ(state().stage, hand::kCottonWait);
    EXPECT_EQ(state().inputLock, 0);
    EXPECT_EQ(plays("x_info.mp3", before), 1) << "the stapler leaves with the fourth tap";
}

// The same tap is tried too early and again after a wait, so a refusal is put down to the lock and
// not to a missed picture.
TEST_F(HandSteps, LockWaitsBetweenGloveTaps) {
    game.reach("peel");
    game.wait(1.0);  // the second part has landed; the lock holds for 2 s
    ASSERT_EQ(state().stage, hand::kPeelTap1);
    game.tap(centre(Pic::OldGlovePiece1));
    EXPECT_EQ(state().stage, hand::kPeelTap1) << "tap accepted while the lock holds";
    game.wait(1.6);
    game.tap(centre(Pic::OldGlovePiece1));
    ASSERT_EQ(state().stage, hand::kPeelTap2);
    game.tap(centre(Pic::OldGlovePiece2));
    EXPECT_EQ(state().stage, hand::kPeelTap2) << "second tap within 0.5 s";
    game.wait(0.5);
    game.tap(centre(Pic::OldGlovePiece2));
    ASSERT_EQ(state().stage, hand::kPeelTap3);
    game.tap(centre(Pic::OldGlovePiece3));
    EXPECT_EQ(state().stage, hand::kOldGloveWait) << "the third tap is taken at once";
}

// The plate refuses taps at both ends of its use: before it has arrived, and after five cubes have
// gone into the bag.
TEST_F(HandSteps, IcePlateGivesCubesOnlyWhileItHasThem) {
    game.reach("top off");
    game.playStep("top off");
    ASSERT_EQ(state().stage, hand::kCubes);
    game.tap(centre(Pic::IcePlate));  // still sliding in, mode 0
    EXPECT_EQ(state().iceCubeCount, 0);
    game.reachArrived("top back");
    ASSERT_EQ(state().cubesInBag, 5);
    EXPECT_EQ(state().icePlateMode, hand::kPlateEmpty);
    game.tap(centre(Pic::IcePlate));
    EXPECT_EQ(state().iceCubeCount, 5);
    EXPECT_EQ(state().cubeInHand, 0);
}

TEST_F(HandSteps, BeltsCloseOnlyOnceOpenAndInTheirOrder) {
    game.reachArrived("new gadget");
    game.tap(centre(Pic::NewGadgetThumb));
    ASSERT_EQ(state().stage, hand::kLeftBeltTap);
    game.tap(centre(Pic::LeftBeltOpen));  // the close-up is still opening
    EXPECT_EQ(state().stage, hand::kLeftBeltTap);
    game.wait(2.6);
    // Tapped once the close-up is open, so only the order of the belts can refuse it.
    game.tap(centre(Pic::RightBeltOpen));
    EXPECT_EQ(state().stage, hand::kLeftBeltTap) << "right belt before the left one";
    game.tap(centre(Pic::LeftBeltOpen));
    EXPECT_EQ(state().stage, hand::kRightBeltTap);
}

// The ring comes one tick after the last text: 54 ticks lead from "0 0 : 00" to "0 0 : 6 0", and
// the 55th, at 0.1 s a tick, rings at 5.5 s.
TEST_F(HandSteps, TimerPopupCountsToSixAndRingsOnItsFiftyFifthTick) {
    game.reach("spray");  // the bag top is back; the popup opens 2 s later
    auto* label = scene().clock().label();
    std::vector<std::string> shown;
    double opened = -1, rang = -1;
    size_t seen = mark();
    for (int f = 0; f < 600 && rang < 0; ++f) {
        game.frames(1);
        const auto& events = game.trace().events();
        // seen carries over between frames, so each event is examined once and gets the time of
        // the frame it appeared in.
        for (; seen < events.size(); ++seen) {
            const std::string file = events[seen].value("file", "");
            if (events[seen].value("op", "") != "play") continue;
            if (file == "pop_up_open.mp3") opened = now();
            if (file == "Clock Treeing.mp3") rang = now();
        }
        if (opened >= 0 && (shown.empty() || shown.back() != label->getString())) shown.push_back(label->getString());
    }
    ASSERT_GE(opened, 0);
    EXPECT_NEAR(rang - opened, 5.5, 1e-6);
    ASSERT_GE(shown.size(), 55u);
    EXPECT_EQ(shown[0], "0 0 : 00");
    EXPECT_EQ(shown[8], "0 0 : 0 8");
    // The last digit runs from 0 to 8, so each ten takes nine texts: index 9 is already "1 0", and
    // index 6 * 9 = 54 is "6 0".
    EXPECT_EQ(shown[9], "0 0 : 1 0");
    EXPECT_EQ(shown.back(), "0 0 : 6 0");
    for (const std::string& text : shown) EXPECT_EQ(text.find(" 9"), std::string::npos) << text;
    EXPECT_EQ(scene().clock().seconds(), 0);
    EXPECT_EQ(scene().clock().face()->getOpacity(), 255);

    // The second popup starts again from 0 0 : 0 1.
    game.reach("bandage");
    game.playStep("bandage");
    // The label keeps the first popup's final text until the second one ticks, so the loop waits
    // for a change, for at most 200 frames.
    for (int f = 0; f < 200 && label->getString() == "0 0 : 6 0"; ++f) game.frames(1);
    EXPECT_EQ(label->getString(), "0 0 : 0 1");
}

}  // namespace
