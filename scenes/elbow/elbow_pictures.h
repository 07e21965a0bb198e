// The elbow surgery's pictures as one table, a row per picture or run of like
// pictures, in the order the set-up makes them: file, parent, places, z-order,
// first state and endless motion. The scene builds every row in one loop and
// keeps each picture by its role; a run of k pictures takes k roles in a row.
#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"

namespace eng {
class Node;
}  // namespace eng

namespace elbow {

// Roles, in the order the pictures are made. Runs are numbered from 1: the
// k-th drop is nth(Pic::Drop1, k).
enum class Pic : int {
    Background, CharacterHand,
    BrokenGadget1, BrokenGadget3 = BrokenGadget1 + 2,
    BrokenGadgetSensor1, BrokenGadgetSensor3 = BrokenGadgetSensor1 + 2,
    FingerSensor, CentreSensor, Dustbin, Hand, SprayTargetSensor, BinMouthSensor, Carrier, ToolPlate,
    SprayRobot, MarkerPanel, MarkerUse, GlovesMarkerLine, GlovesCut, CutterPanel, CutterUse, Injury,
    WaterNozzle, TipSensor, WoundSensor, CanShower,
    Drop1, Drop19 = Drop1 + 18,
    NapkinPanel, NapkinUse, InjectionPanel, InjectionUse, ProgressBack, ProgressBar, SprayPanel, SprayUse,
    WaterPouring, Liquid1, Liquid2, SkinCottonPanel, SkinCottonUse, MarkerLine, SurgeryBone, ClampClose,
    ClampRemote, ClampButton,
    OldBone1, OldBone2,
    SteelBone1, SteelBone2,
    ClipShadow1, ClipShadow2,
    Clip1, Clip2,
    HandStitchPanel, Close4,
    Stitches1, Stitches9 = Stitches1 + 8,
    HandStitchTool, HandStitchNeedle, StitchCottonPanel, StitchCottonUse,
    BandagePanel1, BandagePanel2,
    Bandage1, Bandage2,
    GlovePatchPanel, GlovePatch, SewingToolPanel, SewingTool,
    GloveStitches1, GloveStitches20 = GloveStitches1 + 19,
    NewGadgetPanel1, NewGadgetPanel4 = NewGadgetPanel1 + 3,
    NewGadgetShadow1, NewGadgetShadow4 = NewGadgetShadow1 + 3,
    NewGadget1, NewGadget4 = NewGadget1 + 3,
    NewGadgetSensor1, NewGadgetSensor3 = NewGadgetSensor1 + 2,
    NextButton, MoreGamesButton, LevelButton,
    CircleRing1, CircleRing2, CircleRing3, CircleRing4,
    TimerPopup, BlackBackdrop, Clock,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// Role k - 1 places after first (k counts from 1, as the runs do).
constexpr Pic nth(Pic first, int k) { return static_cast<Pic>(static_cast<int>(first) + k - 1); }

// What a row makes: a picture, particles, the meter on its back picture, or
// the timer popup's plain layer.
enum class Kind { Picture, Particles, Meter, Layer };

enum class Parent { Scene, SprayRobot, WaterNozzle, ProgressBack, HandStitchTool, TimerPopup };

// A design point laid out by the layout scale, plus an offset added after it
// (the 1000 that parks a picture off-screen). placed == false: left at (0, 0).
struct Spot {
    float x = 0, y = 0, dx = 0, dy = 0;
    bool placed = true;
};

// First state beyond visibility. layoutScale: the scale is the mean layout
// factor times sx, sy; otherwise sx, sy as written.
struct Look {
    float sx = 1, sy = 1;
    bool layoutScale = false;
    float anchorX = 0.5f, anchorY = 0.5f;
    float rotation = 0;
    uint8_t opacity = 255;
};

enum class Motion { None, CarrierFrames, RobotFrames, NextPulse, RingPulse, BigRingPulse };

struct PictureRow {
    Pic first;
    int count;          // pictures in the run
    const char* file;   // "%d" takes the picture's number
    Kind kind;
    Parent parent;
    const Spot* spots;  // one per picture, or a single one shared by the run
    int spotCount;
    int z;
    bool shown;
    Look look;
    Motion motion;
};

// Every row, in the order of making.
const PictureRow* pictureRows();
int pictureRowCount();

// The file of picture k of a row.
const char* fileOf(const PictureRow& row, int k, char (&buffer)[64]);
// The laid-out place of picture k of a row (parent space).
eng::Vec2 placeOf(const PictureRow& row, int k);
// The set-up place of a role, laid out (the drops' drip and the resets use it).
eng::Vec2 homeOf(Pic role);

// Starts the endless motion of a row on its picture.
void startMotion(eng::Node* picture, Motion motion);

// The timer popup's labels, made on the scene after the pictures.
struct LabelRow {
    const char* text;
    float x, y, dy;
    eng::Color4B colour;
};
constexpr int kLabelCount = 5;  // the colon, then digits 1 to 4
const std::array<LabelRow, kLabelCount>& labelRows();

}  // namespace elbow
