// The neck surgery's set-up as tables: every picture, bar meter and label in
// the order it is made (which is also the drawing order among equal z), then
// the eleven endless particle systems. The common builder makes the pictures;
// the scene builds the particles in one loop. Both keep their nodes by role.
#pragma once

#include <array>

#include "scenes/common/picture_table.h"

namespace neck {

// Roles, in the order they are made. A numbered run (Blister1..3) is one row
// of pictures of one file; nth() walks it.
enum class Pic : int {
    Background, Patient, Blister1, Blister2, Blister3, SyringeRing, SyringeHint, FinalHint,
    Plate, Carrier1, FinalThumb, FinalTool, FinalTarget, SyringeThumb, SyringeInHand, SyringeTip,
    LabPanel, Doctor, LabTable, GlassPlate, LabThumb, LabInHand, BloodDrop, PlateSensor, LabTip,
    LabHint, Microscope, Slide, MicroscopeView,
    RedA1, RedA2, RedA3, RedB1, RedB2, RedB3, White1, White2, White3, White4, Lens,
    ProgressBack, ProgressBar, LensHint,
    SpareOnButton, ScannerThumb, ScannerInHand, OnButton, LightLeft, LightRight, ScannerHint,
    NeckView, Green1, Green2, Green3, Green4, NeckPicture, Open1, Open2,
    Bladder1, Bladder2, Bladder3, Bladder4, Bladder5, Carrier2,
    SpotRing1, SpotRing2, SpotRing3, SpotRing4, SpotRing5, GreenTool, GreenBar, SharedTip,
    BladderThumb, BladderTool, Wound1, Wound2, Wound3, Wound4, Wound5,
    Jelly1, Jelly2, Jelly3, Jelly4, Jelly5, OintmentThumb, OintmentInHand,
    ClockPanel1, Clock1, ClockLabel1, LaserPenThumb, LaserPen, StartRing, NeckCut, UseThumb, UseTool,
    NeckPointer, Dirt1, Dirt2, Dirt3, Current1, Current2, Current3,
    Red1, Red2, Red3, Red4, Red5, Burn1, Burn2, Burn3, Burn4, Burn5, Piece1, Piece2, Piece3, Piece4,
    PumpThumb, Pump, PluckerThumb, Dustbin, Plucker, CottonWound1, CottonWound2,
    CottonLiquid1, CottonLiquid2, ClockPanel2, Clock2, ClockLabel2, CottonThumb, Cotton,
    CurrentThumb, CurrentTool, Blood1, Blood2, Blood3, Blood4, Blood5, BloodThumb, BloodTool,
    Laser2Thumb, Laser2, ScanLaserThumb, ScanLaser,
    FirstRing1, FirstRing2, FirstRing3, FirstRing4, FirstRing5, SecondRing1, SecondRing2, SecondRing3,
    LevelButton, MoreGamesButton, NextButton,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);
constexpr Pic nth(Pic first, int i) { return static_cast<Pic>(static_cast<int>(first) + i); }

// The endless motions a row starts: the first carrier's two-frame loop.
enum class Motion : uint8_t { None, CarrierFrames };

using PictureRow = surgery::PictureRowOf<Pic, Motion>;

const std::array<PictureRow, kPicCount>& pictureTable();

// How a row is scaled. Axis: k per axis (k·sx, k·sy); Mean: k times the mean
// factor; Own: the picture's own size.
enum class Scale { Axis, Mean, Own };

// The particle systems, in the order they are made.
enum class Fx : int {
    Flower, CellSparkle, SpotSparkle, Spark, Apply, EndFlower, BigSparkles, StepEnd, Art, ScanSparkle,
    Celebration, Count
};
constexpr int kFxCount = static_cast<int>(Fx::Count);

struct ParticleRow {
    Fx role;
    const char* file;
    bool placed;
    float x, y;
    int z;
    float scaleX, scaleY;  // Axis rows: times (sx, sy); Mean rows: times the mean
    Scale scale;
    float rotation;
};

const std::array<ParticleRow, kFxCount>& particleTable();

}  // namespace neck
