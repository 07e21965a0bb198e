// The stomach surgery's pictures as one table, a row per picture in the order
// they are made: file, parent, place, z-order, first state and endless motion.
// The common builder makes every row and keeps the pictures by role.
#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"
#include "scenes/common/picture_table.h"

namespace stomach {

// Roles, in the order the pictures are made (the timer popup's layer first,
// the only one that is not a picture).
enum class Pic : int {
    TimerPopup, Background, Patient, EyeBlink, BrokenGadget, Carrier, Plate, Robot, Dustbin,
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

enum class Motion { None, Blink, GermWobble, RingPulse, CarrierFrames, NextPulse, CutRingPulse };

using PictureRow = surgery::PictureRowOf<Pic, Motion>;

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

// Starts the endless motion of a row on its picture.
void startMotion(eng::Node* picture, Motion motion);

}  // namespace stomach
