// The wrist surgery's own mechanics: the timer popup's count, the cotton rub
// and its meter, the plucker's pieces, the scene buttons, and where each hint
// ends with the catalog's picture sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "app/globals.h"
#include "app/layout.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "tests/scenes/wrist/wrist_fixture.h"

namespace wristtest {
namespace {

using namespace wrist;

// --- the timer popup ---------------------------------------------------------------

class TimerPopupTest : public WristTest {
protected:
    // Plays the bandages step up to the start of the popup's delay. It returns void because a
    // gtest ASSERT leaves by a plain return, and that return ends only this helper, not the test
    // that called it.
    void placeSecondBandage() {
        game.reach("bandages");
        game.play("wait 6.2\ndrag @panel_bandage-1_Tirsa.png @injury-2_Tirsa.png");
        // Marked between the two drags, so that sounds played for the first bandage stay out of
        // the later counts and out of the search for the praise time.
        since = mark();
        game.play("drag @panel_bandage-2_Tirsa.png @injury-1_Tirsa.png");
        ASSERT_EQ(stage(), kXrayTap);
        // The popup's times are measured from the praise in the trace and not from now(), since
        // the drag script itself may take time after the bandage has landed.
        placedAt = lastPlayTime("wonderful-01.mp3", since);  // the second bandage's praise
        ASSERT_GT(placedAt, 0);
    }
    // Waits up to a moment t seconds after the praise, not for t seconds more, so errors do not
    // add up over a row of calls. Calls must go forward in time: with 1.45 s already gone,
    // waitUntil(1.75) waits 0.3 s.
    void waitUntil(double t) { game.wait(t - (now() - placedAt)); }
    std::string count() { return scene().timerLabel(1)->getString(); }
    double placedAt = 0;
    size_t since = 0;
};

// The count starts 1.5 s after the praise and ticks every 0.15 s. Tick 1 falls at 1.65 s, tick 60
// at 10.5 s and tick 61 at 10.65 s. Checks set 0.05 s after a tick leave room for frame rounding
// and still come well before the next one.
TEST_F(TimerPopupTest, CountsOneToSixtyThenShrinksAway) {
    placeSecondBandage();
    waitUntil(1.45);
    EXPECT_EQ(scene().timerHolder()->getScale(), 0);
    EXPECT_EQ(plays("clock_timer.mp3", since), 0);
    waitUntil(1.75);  // scaled in, counting; the labels come 0.3 s after the start
    EXPECT_EQ(plays("pop_up_open.mp3", since), 1);
    EXPECT_EQ(plays("clock_timer.mp3", since), 1);
    EXPECT_FALSE(scene().timerLabel(1)->isVisible());
    // At 1.75 s one tick has passed (1.65 s) and the next is due at 1.8 s, so the text is already
    // 1 while its label is still hidden.
    EXPECT_EQ(count(), "1");
    waitUntil(1.85);
    EXPECT_TRUE(scene().timerLabel(1)->isVisible());
    waitUntil(1.5 + 60 * 0.15 + 0.05);  // the sixtieth tick
    EXPECT_EQ(count(), "60");
    EXPECT_TRUE(scene().timerLabel(0)->isVisible());
    waitUntil(1.5 + 61 * 0.15 + 0.05);  // the sixty-first ends the run
    EXPECT_EQ(count(), "00");
    // The closing tick changes the text to 00 but leaves the counter at 60, so the two must be
    // checked apart.
    EXPECT_EQ(scene().timerCount(), 60);
    for (int i = 0; i < kTimerLabelCount; ++i) EXPECT_FALSE(scene().timerLabel(i)->isVisible());
    for (Pic done : {Pic::Bandage1, Pic::Bandage2, Pic::Injury1, Pic::Injury2}) EXPECT_FALSE(pic(done)->isVisible());
    // The holder is given 1.1 s after the last tick to shrink back to scale 0, the same scale it
    // had before it opened.
    waitUntil(1.5 + 61 * 0.15 + 1.1);
    EXPECT_EQ(scene().timerHolder()->getScale(), 0);
    game.wait(1);
    EXPECT_EQ(count(), "00");  // no tick is left scheduled
}

TEST_F(TimerPopupTest, EndOfTheCountStopsEverySoundPlaying) {
    placeSecondBandage();
    // The closing tick comes at 1.5 + 61 * 0.15 = 10.65 s, so the window from 10.5 to 10.8 s holds
    // that tick and little else.
    waitUntil(10.5);
    size_t before = mark();
    waitUntil(10.8);
    int stops = 0;
    // The mark is an index into the trace's events, so starting there leaves out whatever was
    // stopped earlier in the scene.
    for (size_t i = before; i < game.trace().events().size(); ++i) {
        const eng::Json& e = game.trace().events()[i];
        stops += e.value("ev", "") == "effect" && e.value("op", "") == "stop_all";
    }
    EXPECT_EQ(stops, 1);
}

// --- the cotton rub ----------------------------------------------------------------------

class CottonRubTest : public WristTest {
protected:
    // Leaves the finger down with the cotton in hand. The rub needs this, as the tests then send
    // bare moves without another press.
    void pickCotton() {
        game.reachArrived("cotton");
        ASSERT_EQ(stage(), kCottonWaiting);
        game.down(game.at("cotton-panel_Tirsa.png"));
        ASSERT_EQ(stage(), kCottonHeld);
    }
    // Contact moves on spot k, circling its centre, until it clears; the count.
    int rubSpot(int k) {
        const eng::Vec2 centre = centreOf(nth(Pic::DustSpot1, k));
        eng::Sprite* spot = pic(nth(Pic::DustSpot1, k));
        int moves = 0;
        // The limit of 400 ends the loop when the finger misses the spot or the spot never clears.
        // The caller then sees 400 instead of 245, and the test fails rather than hangs.
        while (spot->getOpacity() != 0 && moves < 400) {
            const float a = static_cast<float>(moves) * 0.5f;
            // Each move turns the finger half a radian on a circle of radius 12, a step of about 6
            // units. The finger keeps moving yet stays close to the centre, so that each move
            // should count as contact.
            game.move(centre + eng::Vec2(12 * std::cos(a), 12 * std::sin(a)));
            ++moves;
        }
        return moves;
    }
};

TEST_F(CottonRubTest, EachSpotTakes245ContactMovesAndTheMeterEndsJustUnderFull) {
    pickCotton();
    const size_t since = mark();
    const double start = now();
    EXPECT_EQ(rubSpot(1), 245);
    EXPECT_EQ(rubSpot(2), 245);
    EXPECT_EQ(rubSpot(3), 245);
    EXPECT_EQ(stage(), kBrokenBoneWaiting);
    const float meter = scene().progressMeter()->getPercentage();
    EXPECT_LT(meter, 100);
    // Three spots at 245 moves make 735 moves, and 735 * 0.136033 is about 99.98. The meter
    // therefore stops just short of 100, and a step that waited for a full meter would not end.
    EXPECT_NEAR(meter, 735 * 0.13603333333333334, 0.01);
    EXPECT_FALSE(pic(Pic::ProgressBack)->isVisible());
    // The rub sound starts at most once every 0.63 s, however fast the finger.
    const double seconds = now() - start;
    // The bounds leave room for a sound at either edge of the measured time. For 10 s of rubbing,
    // 10 / 0.63 is 15.9, so 14 to 17 plays are accepted.
    EXPECT_LE(plays("Wob_cotton_rub.mp3", since), static_cast<int>(std::ceil(seconds / 0.63)) + 1);
    EXPECT_GE(plays("Wob_cotton_rub.mp3", since), static_cast<int>(seconds / 0.63) - 1);
}

TEST_F(CottonRubTest, EarlyReleaseKeepsTheRubAndShowsOnlyUntouchedRings) {
    pickCotton();
    const eng::Vec2 centre = centreOf(Pic::DustSpot1);
    // The finger swaps between the centre and 5 units beside it, giving ten contact moves that are
    // far too few to clear the spot.
    for (int i = 0; i < 10; ++i) game.move(centre + eng::Vec2(static_cast<float>(i % 2) * 5, 0));
    const float meter = scene().progressMeter()->getPercentage();
    const int z = pic(Pic::CottonInHand)->getLocalZOrder();
    EXPECT_EQ(z, 6 + 10 * 10);  // raised on every move of the rub
    game.up(centre);
    EXPECT_EQ(stage(), kCottonWaiting);
    // Ten moves have taken ten points of opacity from the full 255, and the release does not give
    // them back.
    EXPECT_EQ(pic(Pic::DustSpot1)->getOpacity(), 245);
    game.down(game.at("cotton-panel_Tirsa.png"));
    // Picking the cotton up again must carry on from the old meter value. A reset here would leave
    // the meter short once all three spots are clear.
    EXPECT_EQ(scene().progressMeter()->getPercentage(), meter);
    // Ring 1's spot was touched: shown again, but parked out of sight.
    EXPECT_EQ(pic(Pic::DustRing1)->getPosition(), layout::point(2000, 2000));
    EXPECT_TRUE(pic(Pic::DustRing2)->isVisible());
    EXPECT_TRUE(pic(Pic::DustRing3)->isVisible());
}

// --- the plucker's pieces -------------------------------------------------------------------

TEST_F(WristTest, PluckerCarriesPieceOneWithoutPointerAndNeverRetakesADroppedPiece) {
    game.reachArrived("plucker");
    game.down(game.at("plucker-panel_Tirsa.png"));
    game.play("glide @shield_skin-part-1_Tirsa.png by @CloseNormal_Tirsa.png#3");
    ASSERT_EQ(stage(), kPluckerLoaded);
    EXPECT_FALSE(pic(Pic::HintHand)->isVisible());
    game.play("glide @CloseNormal_Tirsa.png#1 by @shield_skin-part-1_Tirsa.png");
    ASSERT_EQ(stage(), kPluckerHeld);
    // Piece 1 has been let go over the bin, and the plucker is empty but still held.
    EXPECT_EQ(pic(Pic::SkinPiece1)->getOpacity(), 250);
    // Back over the bin where piece 1 shrinks: nothing to take there.
    game.move(sensor(kBinMouth));
    // Time for the dropped piece to shrink with the plucker's tip still over it. Had it been taken
    // again, the stage would be loaded, and a second drop would have raised the counter past 1.
    game.wait(1.2);
    EXPECT_EQ(stage(), kPluckerHeld);
    EXPECT_EQ(scene().firstStepCounter(), 1);
    game.play("glide @shield_skin-part-2_Tirsa.png by @CloseNormal_Tirsa.png#3");
    EXPECT_EQ(stage(), kPluckerLoaded);
    EXPECT_TRUE(pic(Pic::HintHand)->isVisible());  // piece 2 goes with the pointer over the bin
}

// --- scene buttons ---------------------------------------------------------------------------

TEST_F(WristTest, NextButtonAnswersOnlyOnceShown) {
    const size_t since = mark();
    // Sent at the very start of the scene, where the button is not yet shown. Both signs of an
    // answer are checked: its sound, and the surgery scene being left.
    game.tap(layout::point(663, 81));
    EXPECT_EQ(plays("button_tap_new.mp3", since), 0);
    EXPECT_NE(game.surgery(), nullptr);
}

TEST_F(WristTest, LevelButtonWhilePopupIsOpenOnlyPlaysItsSound) {
    // This is a global that outlives the test, so it is put back to 0 right after the tap, before
    // the checks, to keep later tests from starting with a popup marked as open.
    open_check = 1;
    const size_t since = mark();
    game.tap(game.at("level_btn.png"));
    open_check = 0;
    EXPECT_EQ(plays("button_tap_new.mp3", since), 1);
    // The sound alone would not show that the tap was otherwise ignored, so the scene is also
    // searched for a direct child at z order 100, which would mean a popup had been added.
    for (const eng::NodePtr& child : scene().getChildren()) EXPECT_NE(child->getLocalZOrder(), 100);
}

// --- where the hints end ----------------------------------------------------------------------

// The box node would have at `at` with scale (sx, sy) (its own state is kept).
eng::Rect boxAt(eng::Node* node, eng::Vec2 at, float sx, float sy) {
    const eng::Vec2 keepAt = node->getPosition();
    const float keepX = node->getScaleX(), keepY = node->getScaleY();
    node->setPosition(at);
    node->setScale(sx, sy);
    const eng::Rect box = node->getBoundingBox();
    node->setPosition(keepAt);
    node->setScale(keepX, keepY);
    return box;
}

// One row says which box must meet the target when the finger stands where the hint ends. The tip
// sensor serves several tools, each with its own offset and scale, so both are given per row: the
// plucker's tip lies at (-69, -73) with scale 1, the glove's at (50, -100) with scale 5 by 3.
struct DragEndCase {
    const char* name;
    int hint;
    Pic working;         // what meets the target: the tool or piece itself, or the tip
    float dx, dy;        // its offset from the finger
    float sx, sy;        // its scale (0: the layout scale)
    Pic target;
};

// gtest finds this by argument lookup, so it must stay in the namespace of the struct. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const DragEndCase& c, std::ostream* os) { *os << c.name; }

// The ointment and the bandage share one hint, so moving its end must suit both rows. Names go
// into the gtest test names and must be unique, with letters and digits only.
const DragEndCase kDragEnds[] = {
    {"ShieldPart1", kHintShieldPart1IntoBin, Pic::ShieldPart1, 0, 0, 0, 0, Pic::BinMouth},
    {"ShieldPart2", kHintShieldPart2IntoBin, Pic::ShieldPart2, 0, 0, 0, 0, Pic::BinMouth},
    {"Plucker", kHintPluckerOntoSkin, Pic::TipSensor, -69, -73, 1, 1, Pic::SkinPiece1},
    {"Glove", kHintGloveIntoBin, Pic::TipSensor, 50, -100, 5, 3, Pic::BinMouth},
    {"PlasterPiece", kHintPlasterPieceIntoBin, Pic::PlasterPiece2, 0, 0, 0, 0, Pic::BinMouth},
    {"Ointment", kHintOntoInjury, Pic::TipSensor, -5, -97, 5, 3, Pic::Injury1},
    {"Bandage", kHintOntoInjury, Pic::Bandage1, 0, 0, 0, 0, Pic::Injury1},
    {"Cotton", kHintCottonOntoDust, Pic::CottonInHand, 0, 0, 0, 0, Pic::DustSpot3},
    {"ShieldPiece", kHintShieldPieceOntoHand, Pic::TipSensor, 10, 50, 5, 3, Pic::ShieldTarget},
    {"XrayPanel", kHintXrayPanelOntoArm, Pic::XrayPanel, 0, 0, 0, 0, Pic::XrayTarget},
    {"PlasterRoll", kHintPlasterRollOntoArm, Pic::PlasterRoll, 0, 0, 0, 0, Pic::PlasterTarget},
};

class DragHintEnds : public WristTest, public ::testing::WithParamInterface<DragEndCase> {};

TEST_P(DragHintEnds, FingerAtTheHintsEndMeetsTheTarget) {
    const DragEndCase& c = GetParam();
    scene().handoneway(c.hint);
    game.wait(2.2);  // a second's wait, then a second's glide
    const eng::Vec2 end = pic(Pic::HintHand)->getPosition();
    // Zero stands for the layout scale, which is known only at run time and so cannot be written
    // in the table.
    const float sx = c.sx == 0 ? layout::scale() : c.sx, sy = c.sy == 0 ? layout::scale() : c.sy;
    const eng::Rect working = boxAt(pic(c.working), end + layout::point(c.dx, c.dy), sx, sy);
    // An overlap of the boxes is enough; the working box need not be centred on the target.
    EXPECT_TRUE(working.intersectsRect(pic(c.target)->getBoundingBox()));
}

INSTANTIATE_TEST_SUITE_P(Wrist, DragHintEnds, ::testing::ValuesIn(kDragEnds),
                         [](const ::testing::TestParamInfo<DragEndCase>& row) { return row.param.name; });

struct TapPointCase {
    const char* name;
    int pointer;
    Pic target;
};

void PrintTo(const TapPointCase& c, std::ostream* os) { *os << c.name; }

// The three glove pointers appear twice, once for the old glove's pieces and once for the new
// glove's. Each must therefore stand on a point that lies in both pictures.
const TapPointCase kTapPoints[] = {
    {"TurnTheHand", kTapHandToTurn, Pic::HandTapSensor},
    {"Strap1", kTapStrap1, Pic::Strap1Closed1},
    {"Strap2", kTapStrap2, Pic::Strap2Closed1},
    {"Strap3", kTapStrap3, Pic::Strap3Closed1},
    {"RemoveStraps", kTapStraps, Pic::Strap2Open1},
    {"UncoverSkin", kTapHandToUncover, Pic::HandTapSensor},
    {"OldGlove", kTapOldGlove, Pic::OldGlove},
    {"GlovePiece1", kTapGlove1, Pic::GlovePiece1},
    {"GlovePiece2", kTapGlove2, Pic::GlovePiece2},
    {"GlovePiece3", kTapGlove3, Pic::GlovePiece3},
    {"XrayArmTap", kTapArmForXray, Pic::ArmTapSensor2},
    {"PlasterArmTap", kTapArmAfterPlaster, Pic::ArmTapSensor3},
    {"NewGlove3", kTapGlove3, Pic::NewGlove3},
    {"NewGlove2", kTapGlove2, Pic::NewGlove2},
    {"NewGlove1", kTapGlove1, Pic::NewGlove1},
};

class TapPointers : public WristTest, public ::testing::WithParamInterface<TapPointCase> {};

TEST_P(TapPointers, BounceOnTheirTarget) {
    const TapPointCase& c = GetParam();
    scene().arrowjump(c.pointer);
    // By now the hand is placed and bouncing, so the check reads its position at one moment of the
    // bounce, not at rest.
    game.wait(0.6);
    EXPECT_TRUE(pic(c.target)->getBoundingBox().containsPoint(pic(Pic::HintHand)->getPosition()));
}

INSTANTIATE_TEST_SUITE_P(Wrist, TapPointers, ::testing::ValuesIn(kTapPoints),
                         [](const ::testing::TestParamInfo<TapPointCase>& row) { return row.param.name; });

}  // namespace
}  // namespace wristtest

namespace wristtest {
namespace {

// --- the end -------------------------------------------------------------------------------

TEST_F(WristTest, AtTheEndEveryNewPieceIsInPlaceAndOnlyTheButtonsAnswer) {
    // Everything before the last step is played, but the next button is not pressed, so the scene
    // is still there to be looked at.
    game.reach("next");
    game.wait(2.5);
    ASSERT_EQ(stage(), kFinished);
    for (int k = 1; k <= 4; ++k) {
        // All four pieces share one position, so their pictures together make up the whole shield.
        EXPECT_EQ(pic(nth(Pic::NewShield1, k))->getPosition(), layout::point(387, 516)) << "piece " << k;
        EXPECT_TRUE(pic(nth(Pic::NewShield1, k))->isVisible());
        EXPECT_FALSE(pic(nth(Pic::ShieldGhost1, k))->isVisible());
    }
    EXPECT_EQ(pic(Pic::ShieldGhost2)->getLocalZOrder(), 7);
    EXPECT_EQ(pic(Pic::ShieldGhost4)->getLocalZOrder(), 9);
    EXPECT_TRUE(pic(Pic::NewGlove0)->isVisible());
    EXPECT_TRUE(pic(Pic::NextButton)->isVisible());
    EXPECT_EQ(pic(Pic::PatientHand)->getPosition(), layout::point(356, 399));
    // Counted over the whole run without a mark, so a second cheer at an earlier step would fail
    // here too.
    EXPECT_EQ(plays("Claping.mp3"), 1);
    // A drag over the hand changes nothing now.
    const size_t since = mark();
    // The drag starts on the scene and ends on a sensor that served an earlier step. Any sound at
    // all, or a change of stage, would show that a finished step still takes touches.
    game.play("drag 300 300 @CloseNormal_Tirsa.png#4");
    EXPECT_EQ(allPlays(since), 0);
    EXPECT_EQ(stage(), kFinished);
}

}  // namespace
}  // namespace wristtest
