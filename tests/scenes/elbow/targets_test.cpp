// Every step of the elbow surgery takes what is brought onto the target the
// player sees, and only that (the table's rules: tests/support/target_table.h).
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "tests/scenes/elbow/elbow_fixture.h"
#include "tests/support/target_table.h"

namespace elbowtest {
namespace {

using namespace elbow;
using testsupport::HintKind;
using testsupport::Route;
using testsupport::Side;
using Case = testsupport::TargetCase<Pic>;

// What shows that the step took the action.
constexpr int kStage = 0, kContacts = 1, kMeter = 2, kPatchHeld = 3;
// Stands in the column where other rows name a sensor picture, such as BinMouthSensor for the bin,
// in the rows that aim at the target picture with no sensor of its own.
constexpr Pic kCentre = Pic::Count;

// The wash robot stands on the wound's edge: taken and lowered off it first.
const char* const kRobotOffTheWound = "down @spray_tool_robbottirsa.png\nglide 600 950 in 0.3\n";
// Setup for the part 2 row. The four part rows start from the same step, "new gadgets", so a later
// part needs the earlier ones placed by script first. The 4.8 second wait lets the scene go on
// from part 1 before the next drag.
const char* const kPart1 = "drag @new_gadget_panel_1tirsa.png @CloseNormaltirsa.png#10\nwait 4.8\n";
// Repeats the text of kPart1 and adds part 2, because each setup is played from the start of the
// step and not after another setup. A changed target or wait for part 1 has to be changed in all
// three scripts. The line break that ends each command keeps the joined literals apart as separate
// script lines.
const char* const kParts1To2 =
    "drag @new_gadget_panel_1tirsa.png @CloseNormaltirsa.png#10\nwait 4.8\n"
    "drag @new_gadget_panel_2tirsa.png @CloseNormaltirsa.png#5 by @CloseNormaltirsa.png#8\nwait 4.4\n";
// Setup for the part 4 row, with waits of 4.8, 4.4 and 7.3 seconds, so 16.5 seconds of waiting
// pass before the row's own action begins.
const char* const kParts1To3 =
    "drag @new_gadget_panel_1tirsa.png @CloseNormaltirsa.png#10\nwait 4.8\n"
    "drag @new_gadget_panel_2tirsa.png @CloseNormaltirsa.png#5 by @CloseNormaltirsa.png#8\nwait 4.4\n"
    "drag @new_gadget_panel_3tirsa.png @CloseNormaltirsa.png#12\nwait 7.3\n";

// clang-format off
const Case kCases[] = {
    {"GadgetIntoTheBin", "gadgets", "", "broken_gadget_1tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouthSensor, Side::Right, HintKind::Tap, kTapBin, kStage},
    {"MarkerOnTheRing", "outline", "", "markerpaneltirsa.png", -10, 70, Pic::CircleRing2, kCentre, Side::Right, HintKind::Drag, kHintOntoRing2, kStage},
    {"CutterOnTheRing", "cut", "", "cutter-tool-paneltirsa.png", 60, -150, Pic::CircleRing2, kCentre, Side::Right, HintKind::Drag, kHintOntoRing2, kStage},
    {"WashRobotOnTheWound", "wash", kRobotOffTheWound, "", 0, 0, Pic::Injury, kCentre, Side::Right, HintKind::Drag, kHintWashRobotOntoWound, kContacts, Route::Straight, Pic::SprayRobot},
    {"SyringeOnTheRing", "syringe", "", "injection_paneltirsa.png", -100, -120, Pic::CircleRing1, kCentre, Side::Right, HintKind::Drag, kHintOntoRing1, kStage, Route::AcrossFirst},
    {"SprayRobotOnTheWound", "spray panel", "", "spray_tool_robbottirsa.png", -20, -250, Pic::Injury, Pic::SprayTargetSensor, Side::Right, HintKind::None, 0, kStage},
    {"SkinCottonOnTheLiquid", "skin cotton", "", "skininjury_cottonpaneltirsa.png", 0, 0, Pic::Liquid1, kCentre, Side::Right, HintKind::Drag, kHintOntoWound, kMeter, Route::AcrossFirst},
    {"BoneMarkerOnTheRing", "bone line", "", "markerpaneltirsa.png", -10, 70, Pic::CircleRing3, kCentre, Side::Right, HintKind::Drag, kHintOntoRing3, kStage, Route::AcrossFirst},
    {"BoneCutterOnTheRing", "bone cut", "", "cutter-tool-paneltirsa.png", -10, 70, Pic::CircleRing3, kCentre, Side::Right, HintKind::Drag, kHintOntoRing3, kStage, Route::AcrossFirst},
    {"ClampButtonOpens", "clamp opens", "", "", 0, 0, Pic::ClampButton, kCentre, Side::Right, HintKind::Tap, kTapClampToOpen, kStage},
    {"OldBoneIntoTheBin", "old bones", "", "oldbone_1tirsa.png", 0, 0, Pic::Dustbin, Pic::BinMouthSensor, Side::Right, HintKind::Drag, kHintOldBone1IntoBin, kStage},
    {"SteelBoneInTheJoint", "steel bones", "", "newbone_steel1tirsa.png", 0, 0, Pic::SurgeryBone, kCentre, Side::Right, HintKind::Drag, kHintIntoJoint1, kStage, Route::AcrossFirst},
    {"ClipOnItsShadow", "clips", "", "clip1tirsa.png", 0, 0, Pic::ClipShadow1, kCentre, Side::Right, HintKind::None, 0, kStage, Route::AcrossFirst},
    {"ClampButtonCloses", "clamp closes", "", "", 0, 0, Pic::ClampButton, kCentre, Side::Right, HintKind::Tap, kTapClampToClose, kStage},
    {"StitchToolOnItsRing", "hand stitches", "", "handstitchestool_paneltirsa.png", -96, 98, Pic::CircleRing4, kCentre, Side::Right, HintKind::Drag, kHintOntoRing4, kStage, Route::AcrossFirst},
    {"StitchCottonOnTheCut", "stitch cotton", "", "stitchescotton-paneltirsa.png", 0, 0, Pic::Close4, kCentre, Side::Right, HintKind::Drag, kHintOntoWound, kStage, Route::AcrossFirst},
    {"BandageOnTheCut", "bandages", "", "cottonbandage_panel1tirsa.png", 0, 0, Pic::Close4, kCentre, Side::Right, HintKind::Drag, kHintOntoWound, kStage, Route::AcrossFirst},
    {"GlovePatchOnTheTear", "glove patch", "", "gloves_cut_part-paneltirsa.png", 0, 0, Pic::GlovesCut, Pic::CentreSensor, Side::Right, HintKind::None, 0, kPatchHeld, Route::AcrossFirst},
    {"SewingToolOnTheRing", "glove sewing", "", "gloves-stitches-tool-paneltirsa.png", 0, 0, Pic::CircleRing2, kCentre, Side::Below, HintKind::Drag, kHintOntoRing2, kStage},
    {"Part1OnItsGhost", "new gadgets", "", "new_gadget_panel_1tirsa.png", 0, 0, Pic::NewGadgetShadow1, kCentre, Side::Right, HintKind::Drag, kHintPart1OntoGhost, kStage, Route::AcrossFirst},
    {"Part2OnItsGhost", "new gadgets", kPart1, "new_gadget_panel_2tirsa.png", -20, -150, nth(Pic::NewGadgetShadow1, 2), kCentre, Side::Right, HintKind::Drag, kHintPart2OntoGhost, kStage, Route::AcrossFirst},
    {"Part3OnItsGhost", "new gadgets", kParts1To2, "new_gadget_panel_3tirsa.png", 0, 0, nth(Pic::NewGadgetShadow1, 3), kCentre, Side::Right, HintKind::Drag, kHintPart3OntoGhost, kStage, Route::AcrossFirst},
    {"Part4OnItsGhost", "new gadgets", kParts1To3, "new_gadget_panel_4tirsa.png", 0, 0, Pic::NewGadgetShadow4, kCentre, Side::Right, HintKind::Drag, kHintPart4OntoGhost, kStage, Route::AcrossFirst},
};
// clang-format on

class Targets : public testsupport::TargetTable<ElbowTest, Pic> {
protected:
    // Turns the row's sign into one number, so that the shared table can read different kinds of
    // progress in the same way. The stage is the fallback: a new sign constant without a branch of
    // its own here would quietly read the stage.
    float sign(int which) override {
        // The wash robot's row uses this count: a contact with the wound shows here as a step
        // count, not as a new stage.
        if (which == kContacts) return static_cast<float>(scene().stepCount());
        // The skin cotton's row uses the meter, which can move while the stage stays the same.
        if (which == kMeter) return scene().progressBar()->getPercentage();
        // A yes or no becomes 1 or 0, so taking hold of the patch reads as a change from 0 to 1.
        if (which == kPatchHeld) return static_cast<float>(scene().glovePatchHeld());
        return static_cast<float>(stage());
    }
    // A row's hint number has a meaning only together with its hint kind: Drag numbers go to
    // handoneway and Tap numbers to arrowjump. A number under the wrong kind would start another
    // hint.
    void dragHint(int n) override { scene().handoneway(n); }
    void tapHint(int n) override { scene().arrowjump(n); }
    eng::Node* hintHand() override { return node(Pic::Hand); }
    // Only the wash row reads contacts, so it alone is played as a rub. The skin cotton row, read
    // through the meter, is not one.
    bool isRub(int which) override { return which == kContacts; }
};

// Each of these three tests runs once for each row of kCases, so the 23 rows give 69 cases, and a
// new row is covered by all three without further code.
TEST_P(Targets, MissFarOutsideDoesNotCountAndAHitOnTheTargetDoes) { missThenHit(); }
TEST_P(Targets, FirstMovesAfterThePickUpPlaceNothing) { firstMoves(); }
TEST_P(Targets, TheHintEndsWhereTheActionCounts) { hintEndCounts(); }

// The row's name becomes the end of the test's name, as in
// Elbow/Targets.FirstMovesAfterThePickUpPlaceNothing/ClipOnItsShadow. GoogleTest accepts only
// letters, digits and underscores there and needs each name to be unique, so rows of the same step
// still need different names.
INSTANTIATE_TEST_SUITE_P(Elbow, Targets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace elbowtest
