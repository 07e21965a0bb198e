/*
 * Lays out the arm surgery's pictures as data fixed at compile time, so the set-up can walk one
 * table instead of placing each picture in code. Small helpers start a row from its role and file,
 * and chained calls then add place, parent, scale, z-order and first state. The old gadgets' homes
 * and the stitch heights feed those helpers and are also handed out, so the running scene and the
 * first layout share the same numbers. Two compile-time checks guard the row order, on which
 * lookup by role and the making of child pictures depend.
 */
#include "scenes/arm/arm_pictures.h"

#include <cstddef>

#include "scenes/common/picture_rows.h"

namespace arm {
namespace {

using B = surgery::Make;

// The parents of rows made inside another picture.
constexpr Pic kCarrier = Pic::Tool1;
// Handstitchestool2 is made inside this picture, so its place (54, 126) is counted within the tool
// and not on the screen.
constexpr Pic kStitchTool = Pic::Handstitchestool1;

// Every row sets its opacity, as made or not; meters fill upwards from their top left.
constexpr PictureRow picture(Pic role, const char* file, B make = B::Picture) {
    // The opacity is more than looks: the plucker grabs an old gadget only at exactly 255, and
    // tossing one sets it to 254 so that it can't be grabbed again. A row that wants another value
    // chains its own opacity call afterwards, as the ghosts do with 100, and the later call wins.
    const PictureRow r = surgery::pictureRow<PictureRow>(role, file, make).opacity(255);
    // The change rate of 0 across and 1 along the height makes a meter grow in height alone, at
    // full width. Rows of another make pass through without these two settings.
    return make == B::Bar ? r.midpoint(0, 1).changeRate(0, 1) : r;
}

// Sensors stay hidden and serve through their bounding boxes: movePlucker tests the tip sensor's
// box against the gadgets. The size of this image, times the row's scale, is therefore the reach
// of the touch, and another image would change it.
constexpr const char* kSensor = "CloseNormal.png";
constexpr const char* kRing = "indicator.png";
constexpr const char* kHand = "as_hand.png";
constexpr const char* kRemote = "as_clampremot.png";
constexpr const char* kButton = "as_clampbtn.png";

// One list places the gadget, its ring and the spot a released gadget jumps back to, so changing
// an entry moves all three together. Entry 0 is a filler that lets the gadget's own number be the
// index: gadget 3 stands at (420, 272).
constexpr std::array<surgery::Place, 8> kHomes = {{
    {0, 0}, {398, 430}, {322, 279}, {420, 272}, {461, 398}, {397, 552}, {350, 414}, {476, 301},
}};

// Heights fall from 618 to 245 because y grows upwards and row 1 is the top one. The gaps are
// uneven (52 after the first row, 46 before the last), so the heights are listed and not computed
// from a step.
constexpr std::array<float, 9> kRowsY = {0, 618, 566, 511, 457, 401, 346, 291, 245};

// A staple: x = 397 sx - 5. A glove stitch: x = 397 - 8 sx.
constexpr PictureRow staple(Pic role, int k) {
    // The first pair given to at() scales with the screen and the second is added unscaled: with
    // sx = 2, x is 397 * 2 - 5 = 789. The index isn't tested here, but the table is built at
    // compile time, so a k of 9 would stop the build; a k of 0 would pass and give height 0.
    return picture(role, "as_stitches1.png").at(397, kRowsY[static_cast<size_t>(k)], -5, 0).madeScale().hidden();
}
// Uses the same heights as the staples, but here only the small shift scales: x is 389 at sx = 1
// and 381 at sx = 2. The z-order of 10 draws the glove stitches above the staples, which set none.
constexpr PictureRow gloveStitch(Pic role, int k) {
    return picture(role, "as_gloves_stitches-1.png")
        .at(-8, kRowsY[static_cast<size_t>(k)], 397, 0)
        .madeScale()
        .z(10)
        .hidden();
}
// Hidden until the power button is tapped, which shows all seven. The number k must match the
// role's place in its run, since the scene finds the gadget with nth() and its home with the same
// k.
constexpr PictureRow oldGadget(Pic role, const char* file, int k) {
    const surgery::Place home = kHomes[static_cast<size_t>(k)];
    return picture(role, file).at(home.x, home.y).madeScale().hidden();
}
// The ring takes its gadget's home and stays there while the gadget is carried. Tossing gadget k
// hides ring k, so both runs must be numbered alike.
constexpr PictureRow gadgetRing(Pic role, int k) {
    const surgery::Place home = kHomes[static_cast<size_t>(k)];
    return picture(role, kRing).at(home.x, home.y).madeScale().hidden();
}

// To add a picture, insert its role in Pic and its row here at the same position, without
// splitting a numbered run, because nth() only counts on from the first role. Order also decides
// what covers what at equal z: PlukerBack comes before the old gadgets and PlukerFront after them,
// so a held gadget shows between the two halves. Rows made in kCarrier are placed within the
// carrier and travel with it; of these only the injection starts visible, being the first tool
// brought. The dustbin waits far to the left, at x -2300, until the first grab.
constexpr std::array<PictureRow, kPicCount> kRows = {{
    // scene frame and buttons
    picture(Pic::Background, "As_bg.png").at(384, 512),
    picture(Pic::Arm, "as_Arm.png").at(383, 515),
    picture(Pic::LevelBtn, "level_hollin.png").at(80, 961),
    picture(Pic::MoreGamesBtn, "more_hollin.png").at(220, 960),
    picture(Pic::NextBtn, "next_hollin.png").at(1000, 968, 643, 0).hidden(),
    // patient, suit, power button and the first hints
    picture(Pic::HandGloves, "hand-gloves.png").at(391, 427),
    picture(Pic::Gloves1, "as_gloves1.png").at(391, 427).hidden(),
    picture(Pic::ArmSuitClose, "as_arm-suit-close.png").at(388, 432),
    picture(Pic::PowerBtnLarge, "as_power_btn_large.png").at(389, 462).madeScale(),
    picture(Pic::TapHand, kHand).at(436, 467).scaled(0.8f).z(10).hidden().moving(Motion::TapWiggle),
    picture(Pic::DistHand, kHand).scaled(0.8f).z(10).hidden(),
    picture(Pic::ArmSuitOpen, "as_arm-suit-open.png").at(286, 438).hidden(),
    // dustbin, plucker and old gadgets
    picture(Pic::DustbinBack, "as_dustbin-back.png").at(-2300, 175),
    picture(Pic::Dustbin, "as_dustbin.png").at(-2300, 175),
    picture(Pic::PlukerBack, "as_pluker_back.png").at(592, 849, 500, 500).anchor(0.1f, 0.1f).turned(5),
    oldGadget(Pic::OldGadget1, "oldgadgets_1.png", 1),
    oldGadget(Pic::OldGadget2, "oldgadgets_2.png", 2),
    oldGadget(Pic::OldGadget3, "oldgadgets_3.png", 3),
    oldGadget(Pic::OldGadget4, "oldgadgets_4.png", 4),
    oldGadget(Pic::OldGadget5, "oldgadgets_5.png", 5),
    oldGadget(Pic::OldGadget6, "oldgadgets_6.png", 6),
    oldGadget(Pic::OldGadget7, "oldgadgets_7.png", 7),
    gadgetRing(Pic::GadgetIndicator1, 1),
    gadgetRing(Pic::GadgetIndicator2, 2),
    gadgetRing(Pic::GadgetIndicator3, 3),
    gadgetRing(Pic::GadgetIndicator4, 4),
    gadgetRing(Pic::GadgetIndicator5, 5),
    gadgetRing(Pic::GadgetIndicator6, 6),
    gadgetRing(Pic::GadgetIndicator7, 7),
    picture(Pic::PlukerFront, "as_pluker_front.png").at(768, 1002, 500, 500).scaled(0.8f),
    picture(Pic::DustbinFront, "as_dustbin-front.png").at(-2300, 175).z(3).hidden(),
    picture(Pic::PlukerTipSensor, kSensor).at(350, 666).hidden(),
    // tool carrier, tool plate and the injection
    picture(Pic::Tool1, "as_tool_1.png").at(92, 1500, 0, 1019),
    picture(Pic::Plate2, "plate2.png").at(-112, 129).z(5),
    picture(Pic::TrayInjectionPanel, "as_injection_panel.png").in(kCarrier).at(95, 31).scaled(0.7f),
    picture(Pic::InjectionPanel, "as_injection_panel.png").at(157, 133).scaled(0.7f).hidden(),
    picture(Pic::UseInjection1, "as_useinjection-1.png").scaled(0.7f).z(5).hidden(),
    picture(Pic::FinalTapSensor, kSensor).at(394, 295).perAxis(1.5f, 1.5f).hidden(),
    picture(Pic::Indicator, kRing).perAxis(0.7f, 0.7f).hidden(),
    // pen and cutter with their meters
    picture(Pic::TrayPanelPen, "as_panel_pen.png").in(kCarrier).at(95, 31).scaled(0.7f).hidden(),
    picture(Pic::PanelPen, "as_panel_pen.png").at(157, 133).perAxis(1, 1).z(5).hidden(),
    picture(Pic::UsePen, "as_use_pen.png").at(157, 133).scaled(0.7f).z(5).hidden(),
    picture(Pic::PanelHand, kHand).scaled(0.8f).z(10).hidden(),
    picture(Pic::LineBar, "as_line.png", B::Bar).at(391, 178).perAxis(1, 0.9f).anchor(0.1f, 0),
    picture(Pic::Gloves1Bar, "as_gloves1.png", B::Bar).at(278, 196).perAxis(1, 1).anchor(0.1f, 0),
    picture(Pic::Gloves4, "as_gloves4.png").at(391, 427).perAxis(0.2f, 1).hidden(),
    picture(Pic::TrayCutterToolPanel, "as_cutter-tool-panel.png").in(kCarrier).at(95, 31).scaled(0.7f).hidden(),
    picture(Pic::CutterToolPanel, "as_cutter-tool-panel.png").at(157, 133).z(5).hidden(),
    picture(Pic::CutterToolUse, "as_cutter-tool_use.png").at(157, 133).scaled(0.6f).hidden(),
    // clamp remotes, clamp and the arm-opening meter
    picture(Pic::ClampRemote, kRemote).at(-125, 710).scaled(0.6f).hidden(),
    picture(Pic::ClampRemote2, kRemote).at(-125, 710).scaled(0.6f),
    picture(Pic::ClampRemoteBtn2, kButton).in(Pic::ClampRemote2).at(184, 73),
    picture(Pic::ClampClose, "as_clamp_close.png").at(382, 663).scaled(0.8f).hidden(),
    picture(Pic::ClampOpen, "as_clamp_open.png").at(389, 900).scaled(0.8f).hidden(),
    picture(Pic::HandOpen1, "as_handopen1.png").at(391, 427).perAxis(0.2f, 1).hidden(),
    picture(Pic::HandOpen1Bar, "as_handopen1.png", B::Bar).at(304, 217).perAxis(1, 0.9f).anchor(0.1f, 0),
    picture(Pic::HandOpen4, "as_handopen4.png").at(391, 427).perAxis(0.2f, 1).hidden(),
    // bone plates
    picture(Pic::TrayBoneplatePanel1, "as_boneplate_panel_1.png").in(kCarrier).at(70, 31).scaled(0.7f).hidden(),
    picture(Pic::BoneplatePanel1, "as_boneplate_panel_1.png").at(122, 133).scaled(0.7f).hidden(),
    picture(Pic::Boneplate1, "as_boneplate-1.png").at(157, 133).hidden(),
    picture(Pic::TrayBoneplatePanel2, "as_boneplate_panel_2.png").in(kCarrier).at(100, 31).scaled(0.7f).hidden(),
    picture(Pic::BoneplatePanel2, "as_boneplate_panel_1.png").at(170, 133).scaled(0.7f).hidden(),
    picture(Pic::Boneplate2, "as_boneplate-2.png").at(157, 133).z(1).hidden(),
    // staples and the stitch tool
    staple(Pic::Stitch1, 1), staple(Pic::Stitch2, 2), staple(Pic::Stitch3, 3), staple(Pic::Stitch4, 4),
    staple(Pic::Stitch5, 5), staple(Pic::Stitch6, 6), staple(Pic::Stitch7, 7), staple(Pic::Stitch8, 8),
    picture(Pic::TrayHandstitchestoolPanel, "handstitchestool_panel.png").in(kCarrier).at(100, 31).scaled(0.7f)
        .hidden(),
    picture(Pic::HandstitchestoolPanel, "handstitchestool_panel.png").at(148, 130).scaled(0.7f).hidden(),
    picture(Pic::Handstitchestool1, "handstitchestool1.png").at(91, 129).scaled(0.7f).hidden(),
    picture(Pic::Handstitchestool2, "handstitchestool2.png").in(kStitchTool).at(54, 126).anchor(0.3f, 0.5f),
    // glove-stitches tool and its stitches
    picture(Pic::TrayGlovesStitchesToolPanel, "as_gloves-stitches-tool-panel.png").in(kCarrier).at(100, 31)
        .scaled(0.7f).hidden(),
    picture(Pic::GlovesStitchesToolPanel, "as_gloves-stitches-tool-panel.png").at(148, 130).scaled(0.7f).hidden(),
    picture(Pic::GlovesStitchesTool, "as_gloves-stitches-tool.png").at(91, 129).scaled(0.7f).hidden(),
    gloveStitch(Pic::GlovesStitch1, 1), gloveStitch(Pic::GlovesStitch2, 2), gloveStitch(Pic::GlovesStitch3, 3),
    gloveStitch(Pic::GlovesStitch4, 4), gloveStitch(Pic::GlovesStitch5, 5), gloveStitch(Pic::GlovesStitch6, 6),
    gloveStitch(Pic::GlovesStitch7, 7), gloveStitch(Pic::GlovesStitch8, 8),
    // the injection's tip sensor and the remotes' buttons and tap targets
    picture(Pic::InjectionTipSensor, kSensor).at(73, 71).perAxis(1, 1).z(10).hidden(),
    picture(Pic::ClampRemoteBtn, kButton).in(Pic::ClampRemote).at(73, 71),
    picture(Pic::ClampBtnLeft, kButton).at(94, 717).scaled(0.6f).hidden(),
    picture(Pic::ClampBtnRight, kButton).at(170, 716).scaled(0.6f).hidden(),
    // new gadgets: tray copies, plate thumbnails, gadgets in hand, ghosts
    picture(Pic::TrayNewgadgetPanel1, "as_newgadget_panel_1.png").in(kCarrier).at(101, 59).madeScale().hidden(),
    picture(Pic::TrayNewgadgetPanel2, "as_newgadget_panel_2.png").in(kCarrier).at(101, 59).madeScale().hidden(),
    picture(Pic::TrayNewgadgetPanel3, "as_newgadget_panel_3.png").in(kCarrier).at(101, 59).madeScale().hidden(),
    picture(Pic::TrayNewgadgetPanel4, "as_newgadget_panel_4.png").in(kCarrier).at(101, 59).madeScale().hidden(),
    picture(Pic::NewgadgetPanel1, "as_newgadget_panel_1.png").at(152, 175).madeScale().hidden(),
    picture(Pic::NewgadgetPanel2, "as_newgadget_panel_2.png").at(152, 175).madeScale().hidden(),
    picture(Pic::NewgadgetPanel3, "as_newgadget_panel_3.png").at(152, 175).madeScale().hidden(),
    picture(Pic::NewgadgetPanel4, "as_newgadget_panel_4.png").at(152, 175).madeScale().hidden(),
    picture(Pic::Newgadget1, "as_newgadget_1.png").at(152, 163).madeScale().z(12).hidden(),
    picture(Pic::Newgadget2, "as_newgadget_2.png").at(152, 163).madeScale().z(12).hidden(),
    picture(Pic::Newgadget3, "as_newgadget_3.png").at(152, 163).madeScale().z(12).hidden(),
    picture(Pic::Newgadget4, "as_newgadget_4.png").at(152, 163).madeScale().z(12).hidden(),
    picture(Pic::NewgadgetGhost1, "as_newgadget_1.png").at(391, 281).madeScale().z(12).hidden().opacity(100),
    picture(Pic::NewgadgetGhost2, "as_newgadget_2.png").at(391, 450).madeScale().z(12).hidden().opacity(100),
    picture(Pic::NewgadgetGhost3, "as_newgadget_3.png").at(391, 563).madeScale().z(12).hidden().opacity(100),
    picture(Pic::NewgadgetGhost4, "as_newgadget_4.png").at(391, 386).madeScale().z(12).hidden().opacity(100),
    // hint arrows towards the remotes' buttons
    picture(Pic::Link, "link.png").at(115, 714).scaled(0.6f).hidden(),
    picture(Pic::LinkRev, "link.png").at(115, 714).scaled(0.6f).hidden(),
}};

// Roles double as indexes: Background is 0, Arm is 1, and so on. Swapping two rows, or leaving one
// out so that later ones move up, would give roles the wrong pictures; this stops the build
// instead.
static_assert(surgery::rowsFollowTheirRoles(kRows), "every row's role must match its place in the table");
// A child needs its parent's node to exist when it is made, so Tool1 stands before the tray
// pictures and Handstitchestool1 before Handstitchestool2. Because of the check above, moving a
// parent means moving its role in Pic too.
static_assert(surgery::parentsComeFirst(kRows), "a row's parent must be made before it");

}  // namespace

// The tables above are private to this file and constexpr, which the checks need; these copies are
// what other files link to. The extern declarations in the header give them external linkage,
// which a const at namespace scope would otherwise lack.
const std::array<PictureRow, kPicCount> kPictureTable = kRows;
// Kept as unscaled places, since the screen's scale is known only at run time: releasePlucker
// calls laidOut() on the entry when it puts a gadget back, after checking that the number is
// within 1 to 7.
const std::array<surgery::Place, 8> kOldGadgetHomes = kHomes;
// These are heights before scaling, the same numbers the stitch rows pass to at(), so code that
// compares them with a position on the screen has to lay them out first.
const std::array<float, 9> kStitchRowsY = kRowsY;

}  // namespace arm
