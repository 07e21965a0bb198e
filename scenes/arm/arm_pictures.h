// The arm surgery's pictures as one table, a row per picture in the order the
// set-up makes them (tests and tools address pictures by file and count in
// drawing order): file, parent, place, scale, z-order and first state. The
// common builder makes every row; the scene keeps one node per role.
#pragma once

#include <array>
#include <cstdint>

#include "scenes/common/picture_table.h"
#include "scenes/common/place.h"

namespace arm {

// Roles, in the order the pictures are made.
enum class Pic : int {
    Background, Arm, LevelBtn, MoreGamesBtn, NextBtn,
    HandGloves, Gloves1, ArmSuitClose, PowerBtnLarge, TapHand, DistHand, ArmSuitOpen,
    DustbinBack, Dustbin, PlukerBack,
    OldGadget1, OldGadget2, OldGadget3, OldGadget4, OldGadget5, OldGadget6, OldGadget7,
    GadgetIndicator1, GadgetIndicator2, GadgetIndicator3, GadgetIndicator4, GadgetIndicator5,
    GadgetIndicator6, GadgetIndicator7,
    PlukerFront, DustbinFront, PlukerTipSensor, Tool1, Plate2,
    TrayInjectionPanel, InjectionPanel, UseInjection1, FinalTapSensor, Indicator,
    TrayPanelPen, PanelPen, UsePen, PanelHand, LineBar, Gloves1Bar, Gloves4,
    TrayCutterToolPanel, CutterToolPanel, CutterToolUse,
    ClampRemote, ClampRemote2, ClampRemoteBtn2, ClampClose, ClampOpen,
    HandOpen1, HandOpen1Bar, HandOpen4,
    TrayBoneplatePanel1, BoneplatePanel1, Boneplate1, TrayBoneplatePanel2, BoneplatePanel2, Boneplate2,
    Stitch1, Stitch2, Stitch3, Stitch4, Stitch5, Stitch6, Stitch7, Stitch8,
    TrayHandstitchestoolPanel, HandstitchestoolPanel, Handstitchestool1, Handstitchestool2,
    TrayGlovesStitchesToolPanel, GlovesStitchesToolPanel, GlovesStitchesTool,
    GlovesStitch1, GlovesStitch2, GlovesStitch3, GlovesStitch4, GlovesStitch5, GlovesStitch6,
    GlovesStitch7, GlovesStitch8,
    InjectionTipSensor, ClampRemoteBtn, ClampBtnLeft, ClampBtnRight,
    TrayNewgadgetPanel1, TrayNewgadgetPanel2, TrayNewgadgetPanel3, TrayNewgadgetPanel4,
    NewgadgetPanel1, NewgadgetPanel2, NewgadgetPanel3, NewgadgetPanel4,
    Newgadget1, Newgadget2, Newgadget3, Newgadget4,
    NewgadgetGhost1, NewgadgetGhost2, NewgadgetGhost3, NewgadgetGhost4,
    Link, LinkRev,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// The k-th (1-based) role of a numbered run, e.g. nth(Pic::OldGadget1, 3).
constexpr Pic nth(Pic first, int k) { return static_cast<Pic>(static_cast<int>(first) + k - 1); }

// The endless motion a row starts: the tap pointer's wiggle on the power button.
enum class Motion : uint8_t { None, TapWiggle };

using PictureRow = surgery::PictureRowOf<Pic, Motion>;

// Every picture and meter of the scene, in the order they are made.
extern const std::array<PictureRow, kPicCount> kPictureTable;

// Home positions of the old gadgets 1..7 (element 0 unused), where their rings stand.
extern const std::array<surgery::Place, 8> kOldGadgetHomes;
// The rows of the staples and the glove stitches, 1..8 from the top (element 0 unused).
extern const std::array<float, 9> kStitchRowsY;

}  // namespace arm
