// A tool released before its job is done flies back to its place; a child
// often takes it again before it lands. Whatever the surgery, the tool taken
// again stays shown at the finger and no second copy (its thumbnail) comes
// back on the plate. Each row plays its surgery's walkthrough to the step,
// carries the tool off, lets go, takes it again 0.1 s or 0.3 s later and rests.
// A surgery that takes a tool back only once it has landed shows one copy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <cmath>

#include "app/layout.h"
#include "tests/support/walkthrough_player.h"
#include "tools/clinic-sim/picture_ref.h"

namespace {

// Takes a tool twice with one finger and compares the second hold with the first. Rows of kTools,
// crossed with two delays, feed the single test body; each case builds its own game, so nothing
// carries over between cases. Node pointers found during the first hold are reused after the
// second press, so the checks speak of the same pictures. What the first hold shows (the tool's
// offset from the finger, whether the thumbnail hides) has to be measured before the release,
// because it is the yardstick for the end. follower() does double duty: it finds a tool that has
// no named picture, and it decides whether the second press took anything.
struct Repick {
    // Becomes the first part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* sceneClass;
    const char* folder;  // tests/scenes/FOLDER/walkthrough.sim
    const char* step;    // a "# -- STEP" of the walkthrough, or (with an @) the line that takes the tool
    const char* thumbnail;  // where the tool is taken (k 0: the lowest shown)
    // Tells apart pictures made from the same file: ArmFirstPlate and ArmSecondPlate both name
    // as_boneplate_panel_1.png and differ here by 2 and 3.
    int thumbnailK;
    const char* inHand;  // the picture carried; nullptr: the one shown that follows the finger
    // Read only when inHand is set; rows with nullptr leave it at 0.
    int inHandK;
    float letGoX, letGoY;  // design point, away from every target of the step
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Repick.
// Without it a failing case would print the row as raw bytes instead of its name.
void PrintTo(const Repick& row, std::ostream* os) { *os << row.name; }

// With k 0 the choice depends on what is shown at the moment of the call, so the same call can
// give another node, or none, after a pick-up. The test therefore calls it once per picture, keeps
// the pointer and asserts that it is not null.
eng::Node* pictureNamed(eng::Scene* scene, const char* file, int k) {
    return k == 0 ? sim::lowestShownPicture(scene, file) : sim::findPicture(scene, file, k);
}

// Walks depth first and lists a parent before its children, the starting node included. The list
// holds plain pointers that own nothing; the scene keeps the nodes alive.
void everyNode(eng::Node* node, std::vector<eng::Node*>& out) {
    out.push_back(node);
    for (const eng::NodePtr& child : node->getChildren()) everyNode(child.get(), out);
}

// The first shown picture that follows the finger: a step of the finger
// moves it by as much.
eng::Node* follower(testsupport::WalkthroughPlayer& game, eng::Vec2 finger) {
    // The list is taken before the finger moves, so a picture that is created by the move itself
    // is not considered.
    std::vector<eng::Node*> nodes;
    everyNode(game.scene(), nodes);
    // Runs parallel to nodes: before[i] is the place of nodes[i] ahead of the step.
    std::vector<eng::Vec2> before;
    for (eng::Node* n : nodes) before.push_back(n->getPosition());
    // Both parts are non-zero, so a node at rest, or one sliding along a single axis, cannot be
    // mistaken for the carried tool.
    const eng::Vec2 step(24, 24);
    game.move(finger + step);
    eng::Node* found = nullptr;
    // Stops at the first match in tree order, so a parent wins over a child that moved by as much.
    for (size_t i = 0; i < nodes.size() && !found; ++i) {
        const eng::Vec2 moved = nodes[i]->getPosition() - before[i];
        // Half a unit of slack on each axis: a move of (24.3, 23.8) counts as following, a move of
        // (24, 0) does not. The visibility test passes over hidden pictures that are moved along
        // with the finger.
        if (nodes[i]->isVisibleInTree() && std::abs(moved.x - step.x) < 0.5f && std::abs(moved.y - step.y) < 0.5f)
            found = nodes[i];
    }
    // The finger goes back whether or not a picture was found, since callers go on measuring from
    // this point. Left at the step's end, it would put the grip taken after the first hold 24 off
    // on both axes.
    game.move(finger);
    // Null is an ordinary answer: after the first pick-up the test fails on it, after the second
    // it takes the branch for surgeries that answer only after the landing.
    return found;
}

// The '@' decides how the text is read. "syringe" has none and is reached as a named step; "drag
// @laser_panel_tirsa.png" has one and the walkthrough is played until that line, which leaves the
// pick-up to the test.
void reach(testsupport::WalkthroughPlayer& game, const std::string& step) {
    if (step.find('@') == std::string::npos)
        game.reachArrived(step);
    else
        game.playWalkthroughUntil(step);
}

// Holds no state of its own; the parameter pairs a row with the seconds between the release and
// the second press.
class RepickedTool : public ::testing::TestWithParam<std::tuple<Repick, float>> {};

TEST_P(RepickedTool, StaysInTheHandWithoutASecondCopy) {
    const Repick& row = std::get<0>(GetParam());
    const float again = std::get<1>(GetParam());
    testsupport::WalkthroughPlayer game(row.sceneClass, row.folder, 1);
    reach(game, row.step);

    // Looked up before the press and kept to the end. A search with k 0 sees only shown pictures,
    // so it could not find this thumbnail again once the pick-up has hidden it.
    eng::Node* thumbnail = pictureNamed(game.scene(), row.thumbnail, row.thumbnailK);
    ASSERT_NE(thumbnail, nullptr) << "no " << row.thumbnail << " at the step";
    const eng::Vec2 letGo = layout::point(row.letGoX, row.letGoY);
    game.down(sim::touchPointOf(game.scene(), *thumbnail));
    // The finger must stand at the let-go point before the tool is looked for, because both the
    // grip and follower() measure from there.
    game.move(letGo);
    // In a row without inHand the tool found may be the thumbnail itself, when the surgery carries
    // that very picture.
    eng::Node* tool = row.inHand ? pictureNamed(game.scene(), row.inHand, row.inHandK) : follower(game, letGo);
    ASSERT_NE(tool, nullptr) << "no tool follows the finger";
    ASSERT_TRUE(tool->isVisibleInTree()) << "the first pick-up shows no tool";
    // With the finger at (400, 600) and the tool at (430, 640) the grip is (30, 40). After the
    // second pick-up, with the finger at (412, 588), the tool is then expected at (442, 628).
    const eng::Vec2 grip = tool->getPosition() - letGo;  // the tool's place relative to the finger
    // Must be read while the tool is held for the first time. It is false when the tool is the
    // thumbnail itself or when the thumbnail stays shown during the hold; in both cases the checks
    // for a second copy would mean nothing and are skipped.
    const bool thumbnailHides = tool != thumbnail && !thumbnail->isVisibleInTree();
    game.up(letGo);

    game.wait(again);
    // Aims at the thumbnail's node even if it is still hidden, as a child presses the place where
    // the tool was.
    game.down(sim::touchPointOf(game.scene(), *thumbnail));
    // Differs from the let-go point by 12 on each axis, far more than the tolerance of 1 below, so
    // a tool left hanging where it was released fails the check.
    const eng::Vec2 finger = letGo + eng::Vec2(12, -12);
    game.move(finger);
    // Any following picture will do here; that it is the same tool as before is checked further
    // down.
    if (!follower(game, finger)) {
        // Taken back only once it has landed: one copy, where it landed.
        game.wait(1.2);
        // Also guards the case where tool and thumbnail are one node: both sides would be equal
        // and the check below would fail each time.
        if (thumbnailHides) {
            // Passes when exactly one of the two is shown; both shown and both hidden fail alike.
            EXPECT_NE(tool->isVisibleInTree(), thumbnail->isVisibleInTree()) << "two copies or none";
        }
        game.up(finger);
        return;
    }
    // A leftover of the return, such as hiding the tool or showing the thumbnail, may fire only at
    // the flight's end, so checking straight after the press would miss it.
    game.wait(1.2);  // the finger rests past the longest return
    EXPECT_TRUE(tool->isVisibleInTree()) << "the return hid the tool in the hand";
    // Taking off the grip turns the tool's place back into the finger position it belongs to.
    const eng::Vec2 at = tool->getPosition() - grip;
    EXPECT_NEAR(at.x, finger.x, 1) << "the return pulled the tool from the finger";
    EXPECT_NEAR(at.y, finger.y, 1) << "the return pulled the tool from the finger";
    if (thumbnailHides) {
        EXPECT_FALSE(thumbnail->isVisibleInTree()) << "a second copy on the plate";
    }
    game.up(finger);
}

// A new row needs a thumbnail that can be found once its step is reached, and a let-go point where
// the release sends the tool back. Naming the picture in hand skips the probing move; nullptr
// leaves the search to follower().
const Repick kTools[] = {
    // neck
    {"NeckSyringe", "Neck_Surgery", "neck", "syringe", "panel-injection.png", 2, "Injection_image (3).png", 1, 400, 600},
    {"NeckLabSyringe", "Neck_Surgery", "neck", "lab", "panel-injection.png", 0, "Injection_image (1).png", 1, 400, 600},
    {"NeckSlide", "Neck_Surgery", "neck", "slide", "Neck_microscope_plate.png", 1, nullptr, 0, 600, 700},
    {"NeckScanner", "Neck_Surgery", "neck", "scanner", "Neck_scanner_panel.png", 1, "Neck_scanner.png", 1, 250, 800},
    {"NeckGreenLiquid", "Neck_Surgery", "neck", "green liquid", "Neck_green_liquied_tool.png", 1, nullptr, 0, 400, 250},
    {"NeckBladder", "Neck_Surgery", "neck", "bladder", "Neck_bladder_tool_Panel.png", 1, "Neck_bladder_tool_use_1.png", 1, 400, 250},
    {"NeckOintment", "Neck_Surgery", "neck", "ointment", "Neck_ointmant_Panel.png", 1, "Neck_ointmant_use.png", 1, 400, 250},
    {"NeckLaserPen", "Neck_Surgery", "neck", "laser pen", "Neck_laser_pen_thumb.png", 1, "Neck_laser_pen_use.png", 1, 650, 250},
    {"NeckUseTool", "Neck_Surgery", "neck", "use tool", "Neck_thumb.png", 1, "Neck_use_tool.png", 1, 650, 250},
    {"NeckPump", "Neck_Surgery", "neck", "pump", "Neck_pump_Panel.png", 1, "Neck_pump_use.png", 1, 650, 250},
    {"NeckPlucker", "Neck_Surgery", "neck", "plucker", "Neck_plucker_tool_panel.png", 1, "Neck_plucker_tool_use.png", 1, 650, 250},
    {"NeckCotton", "Neck_Surgery", "neck", "cotton bud", "Neck_cotton_bud_thumb.png", 1, "Neck_cotton_bud_use.png", 1, 650, 250},
    {"NeckCurrent", "Neck_Surgery", "neck", "current tool", "Neck_thumb_2.png", 1, "Neck_current_tool_use.png", 1, 380, 450},
    {"NeckSecondLaser", "Neck_Surgery", "neck", "second laser", "neck_laser_2_tool_thumb.png", 1, "Neck_laser_2_tool.png", 1, 650, 250},
    {"NeckBloodRemover", "Neck_Surgery", "neck", "blood remover", "Neck_blood_remove_tool_thumb.png", 1, "Neck_blood_remove_tool.png", 1, 650, 250},
    {"NeckScanLaser", "Neck_Surgery", "neck", "scanner laser", "Neck_scaner_laser_thumb.png", 1, "Neck_scaner_laser_use_1.png", 1, 650, 250},
    {"NeckFinal", "Neck_Surgery", "neck", "final tool", "Neck_thumb_g.png", 1, "Neck_use.png", 1, 650, 250},
    // arm
    {"ArmInjection", "Armsurgery", "arm", "injection", "as_injection_panel.png", 2, "as_useinjection-1.png", 1, 250, 800},
    {"ArmPen", "Armsurgery", "arm", "pen", "as_panel_pen.png", 2, "as_use_pen.png", 1, 250, 800},
    {"ArmCutter", "Armsurgery", "arm", "cutter", "as_cutter-tool-panel.png", 2, "as_cutter-tool_use.png", 1, 250, 800},
    {"ArmFirstPlate", "Armsurgery", "arm", "first plate", "as_boneplate_panel_1.png", 2, "as_boneplate-1.png", 1, 250, 800},
    {"ArmSecondPlate", "Armsurgery", "arm", "second plate", "as_boneplate_panel_1.png", 3, "as_boneplate-2.png", 1, 250, 800},
    {"ArmStitchTool", "Armsurgery", "arm", "stitch tool", "handstitchestool_panel.png", 2, "handstitchestool1.png", 1, 250, 800},
    {"ArmGloveStitches", "Armsurgery", "arm", "glove stitches", "as_gloves-stitches-tool-panel.png", 2, "as_gloves-stitches-tool.png", 1, 250, 800},
    {"ArmFirstGadget", "Armsurgery", "arm", "first gadget", "as_newgadget_panel_1.png", 2, "as_newgadget_1.png", 1, 250, 800},
    {"ArmSecondGadget", "Armsurgery", "arm", "second gadget", "as_newgadget_panel_2.png", 2, "as_newgadget_2.png", 1, 250, 800},
    {"ArmThirdGadget", "Armsurgery", "arm", "third gadget", "as_newgadget_panel_3.png", 2, "as_newgadget_3.png", 1, 250, 800},
    {"ArmFourthGadget", "Armsurgery", "arm", "fourth gadget", "as_newgadget_panel_4.png", 2, "as_newgadget_4.png", 1, 250, 800},
    // palm
    {"PalmPlucker", "palmSurgery", "palm", "plucker", "plucker-panel_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmSpray", "palmSurgery", "palm", "spray", "spray_tool_robbot_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmTowel", "palmSurgery", "palm", "towel", "cottonpanel_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmCream", "palmSurgery", "palm", "cream", "cream-bottlepanel_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmCottonBud", "palmSurgery", "palm", "cotton bud", "cotton-bud1panel_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmOintment", "palmSurgery", "palm", "ointment", "ointmentpanel_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmBandage", "palmSurgery", "palm", "bandages", "bandage-1panel_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmNewGloves", "palmSurgery", "palm", "new gloves", "newglovespanel_dovel.png", 0, nullptr, 0, 384, 60},
    {"PalmNewGadget", "palmSurgery", "palm", "new gadgets", "newgadget1panel_dovel.png", 0, nullptr, 0, 384, 60},
    // hand
    {"HandScanner", "handSurgery", "hand", "scan", "lasser_tool_thumb_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandIceBag", "handSurgery", "hand", "ice bag", "ice_bag_thumb_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandCube", "handSurgery", "hand", "cubes", "ice_plate_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandSpray", "handSurgery", "hand", "spray", "spray_tool_robbot_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandPencil", "handSurgery", "hand", "pencil", "laser_pencil_thumb_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandStapler", "handSurgery", "hand", "stapler", "stepler_thumb_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandCotton", "handSurgery", "hand", "cotton", "cottorn_thumb_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandBandage", "handSurgery", "hand", "bandage", "bandage_thumb_dovel.png", 0, nullptr, 0, 384, 60},
    {"HandNewGlove", "handSurgery", "hand", "new glove", "new_glove_thumb_dovel.png", 0, nullptr, 0, 384, 60},
    // stomach
    {"StomachLaser", "StomachSurgery", "stomach", "drag @laser_panel_tirsa.png", "laser_panel_tirsa.png", 0, nullptr, 0, 384, 400},
    {"StomachPump", "StomachSurgery", "stomach", "drag @pump_thmb_tirsa.png", "pump_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachGumsLaser", "StomachSurgery", "stomach", "drag @gums_laser_thmb_tirsa.png", "gums_laser_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachInjection", "StomachSurgery", "stomach", "drag @panel_injection_tirsa.png", "panel_injection_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachCream", "StomachSurgery", "stomach", "drag @cream_thmb_tirsa.png", "cream_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachDropper", "StomachSurgery", "stomach", "drag @dropper_thmb_tirsa.png", "dropper_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachSewing", "StomachSurgery", "stomach", "drag @sew_thmb_tirsa.png", "sew_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachScalpel", "StomachSurgery", "stomach", "drag @scalp_thmb_tirsa.png", "scalp_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachStapler", "StomachSurgery", "stomach", "drag @stepler_thmb_tirsa.png", "stepler_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    {"StomachNewGadget", "StomachSurgery", "stomach", "drag @new_gajet_thmb_tirsa.png", "new_gajet_thmb_tirsa.png", 0, nullptr, 0, 384, 60},
    // head
    {"HeadLaser", "Head_Surgery", "head", "laser", "laser_thumb_quenor.png", 0, nullptr, 0, 384, 60},
    {"HeadOintment", "Head_Surgery", "head", "ointment", "ointment_use_quenor.png", 0, nullptr, 0, 384, 60},
    {"HeadWipe", "Head_Surgery", "head", "wipe", "sciccer_cotton_thumb_quenor.png", 0, nullptr, 0, 384, 60},
    {"HeadMarker", "Head_Surgery", "head", "marker", "marker_thumb_quenor.png", 0, nullptr, 0, 384, 60},
    {"HeadLaserPen", "Head_Surgery", "head", "cut 1", "laser_pen_thumb_quenor.png", 0, nullptr, 0, 384, 60},
    {"HeadPlucker", "Head_Surgery", "head", "flaps 1", "plucker_thumb_quenor.png", 0, nullptr, 0, 384, 60},
    {"HeadSpray", "Head_Surgery", "head", "spray", "spray_use_quenor.png", 0, nullptr, 0, 384, 60},
    {"HeadGadget", "Head_Surgery", "head", "gadget", "new_skin_gadget_thumb_quenor.png", 0, nullptr, 0, 384, 60},
    // wrist
    {"WristPlucker", "WristSurgery", "wrist", "plucker", "plucker-panel_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristMagnet", "WristSurgery", "wrist", "magnet", "magnet-tool_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristInjection", "WristSurgery", "wrist", "injection", "injection_panel_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristOintment", "WristSurgery", "wrist", "ointment", "tool-panel_ointment_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristBandage", "WristSurgery", "wrist", "bandages", "panel_bandage-1_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristXRay", "WristSurgery", "wrist", "drag @x-ray-panel_Tirsa.png", "x-ray-panel_Tirsa.png", 0, nullptr, 0, 650, 120},
    {"WristCotton", "WristSurgery", "wrist", "cotton", "cotton-panel_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristNewBone", "WristSurgery", "wrist", "new bones", "bone-panel_1_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristPlaster", "WristSurgery", "wrist", "plaster", "plaster-panel_Tirsa.png", 0, nullptr, 0, 384, 60},
    {"WristShieldPiece", "WristSurgery", "wrist", "shield pieces", "panel_1_Tirsa.png", 0, nullptr, 0, 384, 60},
    // finger
    {"FingerWater", "Finger_Surgery", "finger", "water", "jorv_water_1_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerTowel", "Finger_Surgery", "finger", "towel", "jorv_towel_thumb_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerOintment", "Finger_Surgery", "finger", "ointment", "jorv_ointmant_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerCotton", "Finger_Surgery", "finger", "cotton on the liquid", "jorv_cotton_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerRemote", "Finger_Surgery", "finger", "clamp remote", "jorv_remot_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerScissors", "Finger_Surgery", "finger", "scissors", "jorv_sciccer_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerStapler", "Finger_Surgery", "finger", "stapler", "jorv_stepler_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerCream", "Finger_Surgery", "finger", "cream and the timer popup", "jorv_cream_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerScanner", "Finger_Surgery", "finger", "scanner", "jorv_scanner_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerFingerPart", "Finger_Surgery", "finger", "finger parts", "jorv_finger_thmb_3_pardo.png", 0, nullptr, 0, 384, 60},
    {"FingerNewGlove", "Finger_Surgery", "finger", "new glove", "jorv_glove_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    // shoulder
    {"ShoulderScissors", "Shoulder_Surgery", "shoulder", "SCISSORS", "jorv_sciccer_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderSpray", "Shoulder_Surgery", "shoulder", "SPRAY", "plix_spray_tool_robbot_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderMarker", "Shoulder_Surgery", "shoulder", "MARKER", "plix_marker_thumb_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderScalpel", "Shoulder_Surgery", "shoulder", "SCALPEL", "plix_scalper_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderRemote", "Shoulder_Surgery", "shoulder", "CLAMP", "jorv_remot_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderTweezer", "Shoulder_Surgery", "shoulder", "TWEEZER", "plix_tweezer_thumb_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderGadget", "Shoulder_Surgery", "shoulder", "GADGET", "plix_gajet_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderStapler", "Shoulder_Surgery", "shoulder", "STAPLER", "jorv_stepler_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderSewing", "Shoulder_Surgery", "shoulder", "SEWING", "plix_sew_thmb_pardo.png", 0, nullptr, 0, 384, 60},
    {"ShoulderHandPart", "Shoulder_Surgery", "shoulder", "HAND PARTS", "plix_hand_thmb_3_pardo.png", 0, nullptr, 0, 384, 60},
    // elbow
    {"ElbowMarker", "VelmoArm", "elbow", "outline", "markerpaneltirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowCutter", "VelmoArm", "elbow", "cut", "cutter-tool-paneltirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowSpray", "VelmoArm", "elbow", "wash", "spray_tool_robbottirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowNapkin", "VelmoArm", "elbow", "napkin", "nepkin_paneltirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowSyringe", "VelmoArm", "elbow", "syringe", "injection_paneltirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowSkinCotton", "VelmoArm", "elbow", "skin cotton", "skininjury_cottonpaneltirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowSteelBone", "VelmoArm", "elbow", "steel bones", "newbone_steel1tirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowStitchTool", "VelmoArm", "elbow", "hand stitches", "handstitchestool_paneltirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowStitchCotton", "VelmoArm", "elbow", "stitch cotton", "stitchescotton-paneltirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowBandage", "VelmoArm", "elbow", "bandages", "cottonbandage_panel1tirsa.png", 0, nullptr, 0, 384, 60},
    {"ElbowGlovePatch", "VelmoArm", "elbow", "glove patch", "gloves_cut_part-paneltirsa.png", 0, nullptr, 0, 384, 60},
};

// Combine crosses the rows with the delays, so one new row adds two tests.
INSTANTIATE_TEST_SUITE_P(
    EverySurgery, RepickedTool, ::testing::Combine(::testing::ValuesIn(kTools), ::testing::Values(0.1f, 0.3f)),
    [](const ::testing::TestParamInfo<std::tuple<Repick, float>>& row) {
        // The limit of 0.2 lies between the two delays, which avoids comparing floats for
        // equality: PalmPlucker with 0.1 becomes PalmPluckerAfter100ms. A third delay needs its
        // own suffix here, or two cases would share a name, which GoogleTest rejects.
        return std::string(std::get<0>(row.param).name) + (std::get<1>(row.param) < 0.2f ? "After100ms" : "After300ms");
    });

}  // namespace
