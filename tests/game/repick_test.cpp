// A tool released before its job is done flies back to its place; a child
// often takes it again before it lands. Whatever the surgery, the tool taken
// again stays shown at the finger and no second copy (its thumbnail) comes
// back on the plate. Each row plays its surgery's walkthrough to the step,
// carries the tool off, lets go, takes it again 0.1 s or 0.3 s later and rests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "scenes/common/layout.h"
#include "tests/support/walkthrough_player.h"
#include "tools/clinic-sim/picture_ref.h"

namespace {

struct Repick {
    const char* name;
    const char* sceneClass;
    const char* folder;  // tests/scenes/FOLDER/walkthrough.sim
    const char* step;
    const char* thumbnail;  // where the tool is taken (k 0: the lowest shown)
    int thumbnailK;
    const char* inHand;  // the picture carried; nullptr: the one taken
    int inHandK;
    float letGoX, letGoY;  // design point, away from every target of the step
};

void PrintTo(const Repick& row, std::ostream* os) { *os << row.name; }

eng::Node* pictureNamed(eng::Scene* scene, const char* file, int k) {
    return k == 0 ? sim::lowestShownPicture(scene, file) : sim::findPicture(scene, file, k);
}

class RepickedTool : public ::testing::TestWithParam<std::tuple<Repick, float>> {};

TEST_P(RepickedTool, StaysInTheHandWithoutASecondCopy) {
    const Repick& row = std::get<0>(GetParam());
    const float again = std::get<1>(GetParam());
    testsupport::WalkthroughPlayer game(row.sceneClass, row.folder, 1);
    game.reachArrived(row.step);

    eng::Node* thumbnail = pictureNamed(game.scene(), row.thumbnail, row.thumbnailK);
    ASSERT_NE(thumbnail, nullptr) << "no " << row.thumbnail << " at the step";
    const eng::Vec2 letGo = layout::point(row.letGoX, row.letGoY);
    game.down(sim::touchPointOf(game.scene(), *thumbnail));
    game.move(letGo);
    eng::Node* tool = row.inHand ? pictureNamed(game.scene(), row.inHand, row.inHandK) : thumbnail;
    ASSERT_NE(tool, nullptr) << "no " << row.inHand << " in the hand";
    ASSERT_TRUE(tool->isVisibleInTree()) << "the first pick-up shows no tool";
    const eng::Vec2 grip = tool->getPosition() - letGo;  // the tool's place relative to the finger
    game.up(letGo);

    game.wait(again);
    game.down(sim::touchPointOf(game.scene(), *thumbnail));
    const eng::Vec2 finger = letGo + eng::Vec2(12, -12);
    game.move(finger);
    game.wait(1.2);  // the finger rests past the longest return
    EXPECT_TRUE(tool->isVisibleInTree()) << "the return hid the tool in the hand";
    const eng::Vec2 at = tool->getPosition() - grip;
    EXPECT_NEAR(at.x, finger.x, 1) << "the return pulled the tool from the finger";
    EXPECT_NEAR(at.y, finger.y, 1) << "the return pulled the tool from the finger";
    if (row.inHand) {
        EXPECT_FALSE(thumbnail->isVisibleInTree()) << "a second copy on the plate";
    }
    game.up(finger);
}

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
};

INSTANTIATE_TEST_SUITE_P(
    EverySurgery, RepickedTool, ::testing::Combine(::testing::ValuesIn(kTools), ::testing::Values(0.1f, 0.3f)),
    [](const ::testing::TestParamInfo<std::tuple<Repick, float>>& row) {
        return std::string(std::get<0>(row.param).name) + (std::get<1>(row.param) < 0.2f ? "After100ms" : "After300ms");
    });

}  // namespace
