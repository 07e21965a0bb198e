// Focused mechanics of the finger surgery's steps: the timer popup's digits,
// the carrier's sound once per offer, the glove peel's order, the joints,
// the staple taps, the knob's track and the exit popup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/layout.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "tests/scenes/finger/finger_fixture.h"

namespace {

using namespace finger;
using fingertest::FingerTest;

// --- timer popup ----------------------------------------------------------------------------

TEST_F(FingerTest, TimerPopupCarriesAfterEightAndClosesAfterTheFinalDigits) {
    // Plays the step only up to its long wait, so that the test can watch the popup count in small
    // slices instead of sleeping through it. The script's "wait 8" is the cutting point: if that
    // text changes, find returns npos and the whole step is played before the sampling starts.
    game.reach("cream and the timer popup");
    const std::string step = game.walkthroughStep("cream and the timer popup");
    game.play(step.substr(0, step.find("wait 8")));
    std::vector<std::string> shown;
    // Samples for at most 140 times 0.1, or 14 seconds, and stops early once the scanner step
    // begins.
    for (int i = 0; i < 140 && stage() != kScannerWaiting; ++i) {
        game.wait(0.1);
        const std::string text = scene().label(Pic::ClockLabel)->getString();
        // Keeps a text only when it differs from the one before, so the list holds one entry per
        // visible change however many samples fall within a tick.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    ASSERT_EQ(stage(), kScannerWaiting);
    // The right digit runs from 0 to 8, which gives nine texts for each left digit. Five left
    // digits would give about 45, so fifty entries show that the count went on into a sixth.
    ASSERT_GE(shown.size(), 50u);
    // One step per tick: 1 to 8, then the left digit goes up and the right one restarts at 0.
    EXPECT_EQ(shown[1], "0 0 : 0 1");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "0 0 : 0 8"), shown.end());
    const auto carried = std::find(shown.begin(), shown.end(), "0 0 : 0 8") + 1;
    ASSERT_NE(carried, shown.end());
    EXPECT_EQ(*carried, "0 0 : 1 0");
    // The digits are set apart by spaces, so a search for a space and a 9 finds a 9 in any place
    // but the first.
    for (const std::string& t : shown) EXPECT_EQ(t.find(" 9"), std::string::npos) << t;
    EXPECT_EQ(scene().label(Pic::ClockLabel2)->getString(), "0 1 : 0 0");
    EXPECT_FALSE(node(Pic::ClockLayer)->isVisible());
    EXPECT_FALSE(node(Pic::Stiching1)->isVisible());
    // The left digit had been counted up, so a zero here shows that the counter was reset when the
    // popup closed.
    EXPECT_EQ(scene().clockTens(), 0);
    EXPECT_EQ(plays("Clock Treeing.mp3"), 1);
}

TEST_F(FingerTest, TimerPausesWithTheExitPopupAndGoesOnWhereItStopped) {
    game.reach("cream and the timer popup");
    const std::string step = game.walkthroughStep("cream and the timer popup");
    // Swaps the script's own wait for a shorter one that ends while the popup is still counting.
    game.play(step.substr(0, step.find("wait 8")) + "wait 6");
    const int units = scene().clockUnits(), tens = scene().clockTens();
    // A timer that had not started would also stand still, so the pause proves something only if a
    // digit has already moved.
    ASSERT_GT(units + tens, 0);
    game.keyBack();
    ASSERT_EQ(open_check, 1);
    // Long enough for a running timer to tick several times, as the full count fits into 14
    // seconds.
    game.wait(3);
    EXPECT_EQ(scene().clockUnits(), units);
    EXPECT_EQ(scene().clockTens(), tens);
}

// --- the carrier's sound ---------------------------------------------------------------------

TEST_F(FingerTest, CarrierSoundPlaysOncePerOffer) {
    // The sound count goes 1 after two calls of plateBack, 2 after the new offer and 3 after the
    // next plateBack. The second call adds nothing because the current offer has already had its
    // sound, and plateCome makes the sound available again.
    game.reachArrived("towel");
    const size_t since = mark();
    scene().plateBack();
    scene().plateBack();
    EXPECT_EQ(plays("star_flying.mp3", since), 1);
    EXPECT_EQ(scene().offerState(), 1);
    // An offer at a stage without a tool still plays its sound and opens a new offer.
    scene().plateCome(999);
    EXPECT_EQ(plays("star_flying.mp3", since), 2);
    scene().plateBack();
    EXPECT_EQ(plays("star_flying.mp3", since), 3);
}

// --- glove peel ------------------------------------------------------------------------------------

TEST_F(FingerTest, GlovePeelTakesItsTapsInOrderAndWaitsForTheShrink) {
    // The fresh scene already waits for the peel, so no earlier step is played. The spot is read
    // once and used for all the taps, including the touch after the glove has shrunk.
    const eng::Vec2 glove = game.at("jorv_glove_ani_1_pardo.png");
    // The pointer bounces in place: its x shows where it stands.
    EXPECT_EQ(where(Pic::TapPointer1).x, layout::point(598, 141).x);
    game.tap(glove);
    EXPECT_EQ(scene().gloveState(), kGlovePeel1);
    EXPECT_EQ(where(Pic::TapPointer1).x, layout::point(605, 307).x);
    game.tap(glove);
    game.tap(glove);
    EXPECT_EQ(scene().gloveState(), kGloveShrinking);
    // The fourth tap before the shrink has ended does nothing.
    game.tap(glove);
    EXPECT_EQ(scene().gloveState(), kGloveShrinking);
    EXPECT_FALSE(node(Pic::DustbinGlove)->isVisible());
    // The wait outlasts the shrink, and only then does the same spot pick up the loose glove.
    game.wait(1.1);
    EXPECT_EQ(scene().gloveState(), kGloveLoose);
    game.down(glove);
    EXPECT_EQ(scene().gloveState(), kGloveDragged);
    // Checked before the finger moves: the touch alone puts the glove at this fixed point.
    EXPECT_EQ(where(Pic::DustbinGlove), layout::point(426, 548));
}

// --- joints ------------------------------------------------------------------------------------------

TEST_F(FingerTest, EachJointCountsOnceAndTheThirdOffersTheScissors) {
    game.reachArrived("joints");
    ASSERT_EQ(stage(), kJointsWaiting);
    ASSERT_TRUE(node(Pic::Joint)->isVisible());
    // Stored because the same spot is tapped again after the joint has been counted.
    const eng::Vec2 first = game.at("plix_progress_front_pardo.png", 1);
    game.tap(first);
    EXPECT_EQ(scene().stepCount(), 1);
    EXPECT_EQ(stage(), kJointsWaiting);
    EXPECT_TRUE(node(Pic::PulseCut1)->isVisible());
    game.tap(first);  // its sensor is gone: nothing
    game.tap({700, 900});
    EXPECT_EQ(scene().stepCount(), 1);
    game.tap(game.at("plix_progress_front_pardo.png", 2));
    // Only a press, not a full tap, so the checks below show that the third joint counts when the
    // finger lands. The step count is back at 0 for the scissors, and the later release must not
    // disturb the new stage.
    game.down(game.at("plix_progress_front_pardo.png", 3));
    EXPECT_EQ(stage(), kScissorsWaiting);
    EXPECT_EQ(scene().stepCount(), 0);
    game.up(game.at("plix_progress_front_pardo.png", 3));
    EXPECT_EQ(stage(), kScissorsWaiting);
    // Gives the scissors time to arrive. Low y values are near the bottom of the screen, so the
    // last check shows that they came to rest there.
    game.wait(2.1);
    EXPECT_TRUE(node(Pic::Sciccer)->getBoundingBox().containsPoint(game.at("jorv_sciccer_pardo.png")));
    EXPECT_LT(where(Pic::Sciccer).y, 200);
}

// --- staples -------------------------------------------------------------------------------------------

TEST_F(FingerTest, StapleTapsAnswerHalfASecondApartAndWalkTheStapler) {
    game.reachArrived("staples");
    ASSERT_EQ(stage(), kStapleTap);
    // Kept to measure the walk: one answered tap must move the stapler by exactly 5 to the right
    // and 20 down.
    const eng::Vec2 before = where(Pic::SteplerUse);
    const size_t since = mark();
    game.tap(game.at("jorv_stepler_use_pardo.png"));
    // Comes while the first staple is still being set, so it adds neither a sound nor a further
    // move.
    game.tap(game.at("jorv_stepler_use_pardo.png"));  // still busy
    EXPECT_EQ(plays("Nail_cut.mp3", since), 1);
    EXPECT_EQ(stage(), kStapling);
    game.tap({700, 900});
    // After half a second the stapler takes taps again, with the first staple showing and the
    // second still hidden.
    game.wait(0.5);
    EXPECT_EQ(stage(), kStapleTap);
    EXPECT_EQ(where(Pic::SteplerUse), before + eng::Vec2(5, -20));
    EXPECT_TRUE(node(Pic::Stiching1)->isVisible());
    EXPECT_FALSE(node(Pic::Stiching2)->isVisible());
    // Beside the stapler: nothing.
    game.tap({700, 900});
    EXPECT_EQ(plays("Nail_cut.mp3", since), 1);
}

// --- clamp knob ----------------------------------------------------------------------------------------

TEST_F(FingerTest, KnobStaysOnItsTrackWhereverTheFingerGoes) {
    game.reachArrived("clamp knob");
    ASSERT_EQ(stage(), kKnob);
    // Moves the sensor away so that the knob cannot meet it and end the step during the moves.
    node(Pic::KnobSensor)->setPosition({2000, 2000});
    game.down({500, 100});
    // The points lie left of the track, above it, below it and on it. Their x stays under 233,
    // because a finger at that end opens the clamp even with the sensor out of reach. A finger at
    // x 20 must leave the knob at 134 or more, with its y still 581.
    for (eng::Vec2 p : {eng::Vec2{20, 900}, eng::Vec2{180, 40}, eng::Vec2{160, 581}, eng::Vec2{100, 700}}) {
        game.move(p);
        const eng::Vec2 knob = where(Pic::ClampKnob);
        EXPECT_GE(knob.x, 134);
        EXPECT_LE(knob.x, 233);
        EXPECT_EQ(knob.y, 581);
    }
    EXPECT_FALSE(node(Pic::HintArrow)->isVisible());
    EXPECT_EQ(stage(), kKnob);
}

// --- exit popup ------------------------------------------------------------------------------------------

int popups(eng::Node* view) {
    // Counts direct children only, adding 1 for each child whose type name matches and 0 for the
    // others.
    int n = 0;
    for (const auto& child : view->getChildren()) n += child->typeName() == "Exit_PopUp_Ad_View";
    return n;
}

// The second back key must find the popup already open and add no other, and the level button must
// then give its tap sound without opening one either.
TEST_F(FingerTest, TwoBackKeysOpenOnePopupAndTheLevelButtonThenOnlyTaps) {
    game.keyBack();
    game.keyBack();
    EXPECT_EQ(popups(&scene()), 1);
    EXPECT_EQ(open_check, 1);
    const size_t since = mark();
    // Calls the scene's handler directly, so the touch reaches it whatever the open popup would do
    // with it. Since the normal touch path is skipped, both positions are filled in by hand, the
    // view one converted from the design one.
    scene().onTouchBegan([&] {
        eng::Touch t;
        t.id = 42;
        t.locationInView = eng::Director::getInstance()->getOpenGLView()->designToView(where(Pic::LevelBtn));
        t.location = where(Pic::LevelBtn);
        return t;
    }());
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    EXPECT_EQ(popups(&scene()), 1);
}

}  // namespace
