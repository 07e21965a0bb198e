// The stomach surgery's pictures as one table, a row per picture in the order
// they are made: file, parent, place, z-order, first state and endless motion.
// The scene builds every row in one loop and keeps the pictures by role.
#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace stomach {

// Roles, in the order the pictures are made.
enum class Pic : int {
    Background, Patient, EyeBlink, BrokenGadget, Carrier, Plate, Robot, Dustbin,
    LaserThumb, LaserInHand, HintHand, Part1, Part2, Part3, TipSensor, DustbinSensor,
    ScannerView, Germ1, Germ2, Germ3, Germ4, Dirt1, Dirt2, Dirt3, Cut, OpenedStomach,
    RingDirt1, RingDirt2, RingDirt3, RingGerm1, RingGerm2, RingGerm3, RingGerm4,
    PumpThumb, PumpInHand, GermLaserThumb, GermLaserInHand, InjectionThumb, InjectionInHand,
    Bladder, Wound, CreamThumb, CreamInHand, AppliedCream, RedBackdrop, DropperThumb,
    DropperInHand, Drop, NeedleThumb, NeedleInHand, Stitches1, Stitches2, Stitches3,
    ScalpelThumb, ScalpelInHand, LegendBolt1, LegendBolt2, LegendGear1, LegendGear2,
    MagnetInHand, LegendFruit1, LegendFruit2, LegendFruit3, LegendFruit4, MagnetSensor,
    ScoreBoard, ScoreNumber, StaplerThumb, StaplerInHand, TapSensor, NewGadgetThumb,
    NewGadgetInHand, NextButton, MoreGamesButton, LevelButton, RingBladder, RingCut,
    // children of other pictures and of the timer popup
    ScannerThumb, MagnetThumb, StaplerHandle, PopupBackdrop, ClockPanel,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

enum class Parent { Scene, Robot, StaplerInHand, TimerPopup };

// A design point laid out by the layout scale, plus an offset added after it
// (the +-1000 that parks a picture off-screen). placed == false: left at (0, 0).
struct Place {
    float x = 0, y = 0, dx = 0, dy = 0;
    bool placed = true;
};

// Normal: the mean layout factor; Keep: the engine's 1; Fixed: that number alone.
enum class ScaleKind { Normal, Keep, Fixed };
struct ScaleRule {
    ScaleKind kind = ScaleKind::Normal;
    float value = 1;
};

enum class Extra { None, Transparent, HangTilted };

enum class Motion { None, Blink, GermWobble, RingPulse, CarrierFrames, NextPulse, CutRingPulse };

struct PictureRow {
    Pic role;
    const char* file;
    Parent parent;
    Place place;
    int z;
    bool shown;
    ScaleRule scale;
    Extra extra;
    Motion motion;
};

// Every picture of the scene, in the order they are made.
const std::array<PictureRow, kPicCount>& pictureTable();

// The labels of the timer popup (count label first), in the order they are made.
struct PopupLabelRow {
    const char* text;
    const char* font;
    float x, y;
    eng::Color4B colour;
};
constexpr int kPopupLabelCount = 4;
const std::array<PopupLabelRow, kPopupLabelCount>& popupLabelTable();

// The laid-out place of a row (parent space).
eng::Vec2 placeOf(const PictureRow& row);

// Starts the endless motion of a row on its picture.
void startMotion(eng::Sprite* picture, Motion motion);

}  // namespace stomach
