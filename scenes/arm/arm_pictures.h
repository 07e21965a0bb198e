// The arm surgery's pictures as one table, a row per picture in the order the
// set-up makes them (tests and tools address pictures by file and count in
// drawing order): file, parent, place, scale, z-order and first state. The
// scene builds every row in one loop and keeps one node per role.
#pragma once

#include <array>
#include <cstdint>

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

enum class Build : uint8_t { Picture, Bar };
enum class Parent : uint8_t { Layer, Carrier, ClampRemote, ClampRemote2, StitchTool };
// Mean: the factor times the mean layout factor; PerAxis: x and y factors times
// their own layout factor; Natural: no scale set at all.
enum class ScaleKind : uint8_t { Mean, PerAxis, Natural };

struct PictureRow {
    Pic role = Pic::Count;
    const char* file = "";
    Build build = Build::Picture;
    Parent parent = Parent::Layer;
    bool placed = false;  // unplaced rows stay at (0, 0) until a step places them
    surgery::Place place;
    ScaleKind scaleKind = ScaleKind::Mean;
    float sx = 1, sy = 1;
    int z = 0;
    bool visible = true;
    uint8_t opacity = 255;
    bool anchored = false;
    float ax = 0.5f, ay = 0.5f;
    float rotation = 0;

    constexpr PictureRow at(float x, float y, float dx = 0, float dy = 0) const {
        PictureRow r = *this;
        r.placed = true;
        r.place = {x, y, dx, dy};
        return r;
    }
    constexpr PictureRow in(Parent p) const { PictureRow r = *this; r.parent = p; return r; }
    constexpr PictureRow scaled(float k) const { PictureRow r = *this; r.sx = r.sy = k; return r; }
    constexpr PictureRow scaled(float x, float y) const {
        PictureRow r = *this;
        r.scaleKind = ScaleKind::PerAxis;
        r.sx = x;
        r.sy = y;
        return r;
    }
    constexpr PictureRow natural() const { PictureRow r = *this; r.scaleKind = ScaleKind::Natural; return r; }
    constexpr PictureRow zOrder(int v) const { PictureRow r = *this; r.z = v; return r; }
    constexpr PictureRow hidden() const { PictureRow r = *this; r.visible = false; return r; }
    constexpr PictureRow opacityFlag(uint8_t o) const { PictureRow r = *this; r.opacity = o; return r; }
    constexpr PictureRow anchor(float x, float y) const {
        PictureRow r = *this;
        r.anchored = true;
        r.ax = x;
        r.ay = y;
        return r;
    }
    constexpr PictureRow turned(float deg) const { PictureRow r = *this; r.rotation = deg; return r; }
};

constexpr PictureRow picture(Pic role, const char* file, Build build = Build::Picture) {
    PictureRow r;
    r.role = role;
    r.file = file;
    r.build = build;
    return r;
}

// Every picture and meter of the scene, in the order they are made.
extern const std::array<PictureRow, kPicCount> kPictureTable;

// Home positions of the old gadgets 1..7 (element 0 unused), where their rings stand.
extern const std::array<surgery::Place, 8> kOldGadgetHomes;
// The rows of the staples and the glove stitches, 1..8 from the top (element 0 unused).
extern const std::array<float, 9> kStitchRowsY;

}  // namespace arm
