// Every step of the wrist surgery takes what is brought onto the target the
// player sees, and only that (the table's rules: tests/support/target_table.h).
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "tests/scenes/wrist/wrist_fixture.h"
#include "tests/support/target_table.h"

namespace wristtest {
namespace {

using namespace wrist;
using testsupport::HintKind;
using testsupport::Route;
using testsupport::Side;
using Case = testsupport::TargetCase<Pic>;

// What shows that the step took the action.
constexpr int kStage = 0, kMeter = 1, kDragMode = 2;

// Start of the ShieldPart2 row: part 1 goes into the bin first, because that row drags part 2.
// Many invisible targets are made from the one picture CloseNormal_Tirsa.png, so the number after
// # is all that tells them apart. It counts in drawing order, as kBinMouth = 1, kHandTap = 2 and
// kTip = 3 do in wrist_fixture.h. A new node of that picture drawn earlier would shift these
// numbers without any error from the compiler.
const char* const kShieldPart1 = "drag @shield_part_1_Tirsa.png @CloseNormal_Tirsa.png#1\nwait 1.2\n";
// The straps open only after the hand is turned, so the tap on sensor 2 comes first. The table
// uses growing prefixes of this chain: Strap1 starts after one tap, Strap2 after two, Strap3 after
// three and RemoveStraps after all four. A change to the order of the step has to be made in those
// rows as well as here.
const char* const kFlipAndOpen =
    "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\ntap @belt2Close_1_Tirsa.png\n"
    "tap @belt3Close_1_Tirsa.png\n";
// There is a down but no up, so the finger still holds the plucker when the row begins. That is
// why Piece1IntoTheBin names no picture to pick up and gives Pic::PluckerInHand at its end
// instead. The part after "by" is the point that is led onto the goal, here sensor 3, the tip, and
// not the spot under the finger.
const char* const kPiece1Taken = "down @plucker-panel_Tirsa.png\nglide @shield_skin-part-1_Tirsa.png by @CloseNormal_Tirsa.png#3\n";
// One unbroken press does all of this: take piece 1, carry it to the bin mouth, go back and take
// piece 2. On the way to the bin it is the piece that is led onto sensor 1, while both pick-ups
// lead the tip. The script ends with piece 2 held and the finger still down.
const char* const kPiece2Taken =
    "down @plucker-panel_Tirsa.png\nglide @shield_skin-part-1_Tirsa.png by @CloseNormal_Tirsa.png#3\n"
    "glide @CloseNormal_Tirsa.png#1 by @shield_skin-part-1_Tirsa.png\n"
    "glide @shield_skin-part-2_Tirsa.png by @CloseNormal_Tirsa.png#3\n";
// Same shape as kPiece1Taken, with the magnet: the press is left open so that Piece3IntoTheBin
// starts with the piece already hanging on the tool.
const char* const kPiece3Taken = "down @magnet-tool_Tirsa.png\nglide @shield_skin-part-3_Tirsa.png by @CloseNormal_Tirsa.png#3\n";
// The first picture is spelled with an underscore and the other three with a hyphen; the names
// must match the files exactly. GloveTap2 to GloveTap4 spell out the first one, two and three of
// these taps, and GloveIntoTheBin needs all four before it drags the last picture away.
const char* const kGloveTaps =
    "tap @oldgloves_0_Tirsa.png\ntap @oldgloves-1_Tirsa.png\ntap @oldgloves-2_Tirsa.png\ntap @oldgloves-3_Tirsa.png\n";
// Injury 2 is treated before injury 1, so the row for injury 2 starts from nothing and the one for
// injury 1 needs this. The wait gives the step time to move on before the next drag.
const char* const kInjury2Treated = "drag @tool-panel_ointment_Tirsa.png @injury-2_Tirsa.png by @CloseNormal_Tirsa.png#3\nwait 1.7\n";
// The numbers cross: bandage 1 belongs on injury 2, which leaves injury 1 for bandage 2.
const char* const kBandage1 = "drag @panel_bandage-1_Tirsa.png @injury-2_Tirsa.png\n";
// Brings the cotton step to its third spot, each earlier spot being rubbed for 4.5 seconds. The
// cotton rows read the progress meter as their sign, where the other rows read the stage or the
// drag mode.
const char* const kSpots1And2 =
    "rub @cotton-panel_Tirsa.png @bonedust-1_Tirsa.png for 4.5\nrub @cotton-panel_Tirsa.png @bonedust-2_Tirsa.png for 4.5\n";
// All four pieces go into the same bin mouth, and one wait follows the last of them. PlasterArmTap
// depends on the complete set, since its tap on the arm is the action after the binning.
const char* const kPlasterPieces =
    "drag @plaster1_Tirsa.png @CloseNormal_Tirsa.png#1\ndrag @plaster2_Tirsa.png @CloseNormal_Tirsa.png#1\n"
    "drag @plaster3_Tirsa.png @CloseNormal_Tirsa.png#1\ndrag @plaster4_Tirsa.png @CloseNormal_Tirsa.png#1\nwait 1.7\n";
const char* const kShieldPieces1To3 =
    "drag @panel_1_Tirsa.png @CloseNormal_Tirsa.png#4 by @CloseNormal_Tirsa.png#3\nwait 3.7\n"
    "drag @panel_2_Tirsa.png @CloseNormal_Tirsa.png#4 by @CloseNormal_Tirsa.png#3\nwait 3.2\n"
    "drag @panel_3_Tirsa.png @CloseNormal_Tirsa.png#4 by @CloseNormal_Tirsa.png#3\nwait 3.7\n";

// clang-format off
const Case kCases[] = {
    {"ShieldPart1", "shield parts", "", "shield_part_1_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::Drag, kHintShieldPart1IntoBin, kStage},
    {"ShieldPart2", "shield parts", kShieldPart1, "shield_part_2_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::Drag, kHintShieldPart2IntoBin, kStage},
    {"TurnTheHand", "straps", "", "", 0, 0, Pic::PatientHand, Pic::Count, Side::Right, HintKind::Tap, kTapHandToTurn, kStage},
    {"Strap1", "straps", "tap @CloseNormal_Tirsa.png#2\n", "", 0, 0, Pic::Strap1Closed1, Pic::Count, Side::Below, HintKind::Tap, kTapStrap1, kStage},
    {"Strap2", "straps", "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\n", "", 0, 0, Pic::Strap2Closed1, Pic::Count, Side::Below, HintKind::Tap, kTapStrap2, kStage},
    {"Strap3", "straps", "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\ntap @belt2Close_1_Tirsa.png\n", "", 0, 0, Pic::Strap3Closed1, Pic::Count, Side::Below, HintKind::Tap, kTapStrap3, kStage},
    {"RemoveStraps", "straps", kFlipAndOpen, "", 0, 0, Pic::Strap2Open1, Pic::Count, Side::Below, HintKind::Tap, kTapStraps, kStage},
    {"UncoverSkin", "straps", "tap @CloseNormal_Tirsa.png#2\ntap @belt1Close_1_Tirsa.png\ntap @belt2Close_1_Tirsa.png\ntap @belt3Close_1_Tirsa.png\ntap @belt2Open_1_Tirsa.png\nwait 1.2\n", "", 0, 0, Pic::PatientHand, Pic::Count, Side::Right, HintKind::Tap, kTapHandToUncover, kStage},
    {"PluckerOnPiece1", "plucker", "", "plucker-panel_Tirsa.png", -69, -73, Pic::SkinPiece1, Pic::Count, Side::Below, HintKind::Drag, kHintPluckerOntoSkin, kStage},
    {"Piece1IntoTheBin", "plucker", kPiece1Taken, "", -69, -73, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::None, 0, kStage, Route::Straight, Pic::PluckerInHand},
    {"Piece2IntoTheBin", "plucker", kPiece2Taken, "", -69, -73, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::Tap, kTapBin, kStage, Route::Straight, Pic::PluckerInHand},
    {"MagnetOnPiece3", "magnet", "", "magnet-tool_Tirsa.png", 15, -150, Pic::SkinPiece3, Pic::Count, Side::Right, HintKind::Drag, kHintMagnetOntoPiece3, kStage},
    {"Piece3IntoTheBin", "magnet", kPiece3Taken, "", 15, -150, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::Tap, kTapBin, kStage, Route::Straight, Pic::Magnet},
    {"GloveTap1", "glove", "", "", 0, 0, Pic::OldGlove, Pic::Count, Side::Right, HintKind::Tap, kTapOldGlove, kStage},
    {"GloveTap2", "glove", "tap @oldgloves_0_Tirsa.png\n", "", 0, 0, Pic::GlovePiece1, Pic::Count, Side::Right, HintKind::Tap, kTapGlove1, kStage},
    {"GloveTap3", "glove", "tap @oldgloves_0_Tirsa.png\ntap @oldgloves-1_Tirsa.png\n", "", 0, 0, Pic::GlovePiece2, Pic::Count, Side::Right, HintKind::Tap, kTapGlove2, kStage},
    {"GloveTap4", "glove", "tap @oldgloves_0_Tirsa.png\ntap @oldgloves-1_Tirsa.png\ntap @oldgloves-2_Tirsa.png\n", "", 0, 0, Pic::GlovePiece3, Pic::Count, Side::Right, HintKind::Tap, kTapGlove3, kStage},
    {"GloveIntoTheBin", "glove", kGloveTaps, "oldgloves-3_Tirsa.png", 50, -100, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::Drag, kHintGloveIntoBin, kStage},
    {"InjectionOnTheRing", "injection", "", "injection_panel_Tirsa.png", 0, 0, Pic::TargetRing, Pic::Count, Side::Right, HintKind::Tap, kTapInjectionRing, kStage},
    {"OintmentOnInjury2", "ointment", "", "tool-panel_ointment_Tirsa.png", -5, -97, Pic::Injury2, Pic::Count, Side::Right, HintKind::None, 0, kStage},
    {"OintmentOnInjury1", "ointment", kInjury2Treated, "tool-panel_ointment_Tirsa.png", -5, -97, Pic::Injury1, Pic::Count, Side::Right, HintKind::Drag, kHintOntoInjury, kStage},
    {"Bandage1", "bandages", "", "panel_bandage-1_Tirsa.png", 0, 0, Pic::Injury2, Pic::Count, Side::Left, HintKind::Drag, kHintOntoInjury, kStage},
    {"Bandage2", "bandages", kBandage1, "panel_bandage-2_Tirsa.png", 0, 0, Pic::Injury1, Pic::Count, Side::Left, HintKind::Drag, kHintOntoInjury, kStage},
    {"XrayArmTap", "x-ray", "", "", 0, 0, Pic::PatientHand, Pic::Count, Side::Right, HintKind::Tap, kTapArmForXray, kStage},
    {"XrayPanel", "x-ray", "tap @CloseNormal_Tirsa.png#5\nwait 2.2\n", "x-ray-panel_Tirsa.png", 0, 0, Pic::PatientHand, Pic::XrayTarget, Side::Below, HintKind::Drag, kHintXrayPanelOntoArm, kDragMode, Route::VerticalFirst},
    {"CottonOnSpot1", "cotton", "", "cotton-panel_Tirsa.png", 0, 0, Pic::DustSpot1, Pic::Count, Side::Left, HintKind::None, 0, kMeter},
    {"CottonOnSpot3", "cotton", kSpots1And2, "cotton-panel_Tirsa.png", 0, 0, Pic::DustSpot3, Pic::Count, Side::Left, HintKind::Drag, kHintCottonOntoDust, kMeter},
    {"BrokenBone", "broken bones", "", "bonesRemove_1_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::Drag, kHintBrokenBoneIntoBin, kStage},
    {"NewBone", "new bones", "", "bone-panel_1_Tirsa.png", 0, 0, Pic::BoneOutline1, Pic::Count, Side::Above, HintKind::Drag, kHintNewBoneIntoOutline, kStage},
    {"PlasterRoll", "plaster", "", "plaster-panel_Tirsa.png", 0, 0, Pic::PatientHand, Pic::PlasterTarget, Side::Below, HintKind::Drag, kHintPlasterRollOntoArm, kStage},
    {"PlasterPiece", "plaster pieces", "", "plaster1_Tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouth, Side::Right, HintKind::Drag, kHintPlasterPieceIntoBin, kStage},
    {"PlasterArmTap", "plaster pieces", kPlasterPieces, "", 0, 0, Pic::PatientHand, Pic::Count, Side::Right, HintKind::Tap, kTapArmAfterPlaster, kStage},
    {"NewGlove3", "new glove", "tap @newglovespanel_Tirsa.png\n", "", 0, 0, Pic::NewGlove3, Pic::Count, Side::Right, HintKind::Tap, kTapGlove3, kStage},
    {"NewGlove2", "new glove", "tap @newglovespanel_Tirsa.png\ntap @gloves3_Tirsa.png\n", "", 0, 0, Pic::NewGlove2, Pic::Count, Side::Right, HintKind::Tap, kTapGlove2, kStage},
    {"NewGlove1", "new glove", "tap @newglovespanel_Tirsa.png\ntap @gloves3_Tirsa.png\ntap @gloves2_Tirsa.png\n", "", 0, 0, Pic::NewGlove1, Pic::Count, Side::Right, HintKind::Tap, kTapGlove1, kStage},
    {"ShieldPiece1", "shield pieces", "", "panel_1_Tirsa.png", 0, 0, Pic::ShieldGhost1, Pic::Count, Side::Above, HintKind::Drag, kHintShieldPieceOntoHand, kStage, Route::VerticalFirst},
    {"ShieldPiece4", "shield pieces", kShieldPieces1To3, "panel_4_Tirsa.png", 0, 0, Pic::ShieldGhost4, Pic::Count, Side::Above, HintKind::Drag, kHintShieldPieceOntoHand, kStage, Route::VerticalFirst},
};
// clang-format on

class Targets : public testsupport::TargetTable<WristTest, Pic> {
protected:
    // Turns the sign named in a row into one number, so that a row can be judged by a change in it
    // whatever its kind. Only XrayPanel uses kDragMode. A value other than kMeter or kDragMode
    // falls through to the stage, so a new kind of sign needs its own branch here.
    float sign(int which) override {
        if (which == kMeter) return scene().progressMeter()->getPercentage();
        if (which == kDragMode) return static_cast<float>(scene().dragMode());
        return static_cast<float>(stage());
    }
    // The number is the row's hint constant, such as kHintShieldPart1IntoBin, and reaches the
    // scene unchanged.
    void dragHint(int n) override { scene().handoneway(n); }
    // Numbers of this kind are separate from the drag hints, and some serve two steps: kTapGlove1
    // is used by GloveTap2 on the old glove and by NewGlove1 on the new one. Changing such a hint
    // for one step affects the other's row too.
    void tapHint(int n) override { scene().arrowjump(n); }
    // The same node is read for its place and, below, for its mirroring, so both answers describe
    // the one hand picture at that moment.
    eng::Node* hintHand() override { return pic(Pic::HintHand); }
    bool handFlipped() override { return pic(Pic::HintHand)->isFlippedX(); }
};

TEST_P(Targets, MissFarOutsideDoesNotCountAndAHitOnTheTargetDoes) { missThenHit(); }
TEST_P(Targets, FirstMovesAfterThePickUpPlaceNothing) { firstMoves(); }
// Three rows carry HintKind::None with the number 0: Piece1IntoTheBin, OintmentOnInjury2 and
// CottonOnSpot1. A row that names a hint must name the kind that fits its number, because dragHint
// and tapHint call different methods of the scene.
TEST_P(Targets, TheHintEndsWhereTheActionCounts) { hintEndCounts(); }

// The row's name becomes the end of the test's name, as in
// Wrist/Targets.TheHintEndsWhereTheActionCounts/Strap1. GoogleTest therefore needs it to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Wrist, Targets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wristtest
