// The elbow surgery's pictures as one table, a row per picture or run of like
// pictures, in the order the set-up makes them. The runs are written out into
// one row per picture for the common builder, which keeps each picture by its
// role; a run of k pictures takes k roles in a row.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/node.h"
#include "scenes/common/picture_table.h"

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
    TimerColon, TimerDigit1, TimerDigit2, TimerDigit3, TimerDigit4,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// Role k - 1 places after first (k counts from 1, as the runs do).
constexpr Pic nth(Pic first, int k) { return static_cast<Pic>(static_cast<int>(first) + k - 1); }

enum class Motion : uint8_t { None, CarrierFrames, RobotFrames, NextPulse, RingPulse, BigRingPulse };

using PictureRow = surgery::PictureRowOf<Pic, Motion>;

// Every picture, one row per role in the order of making (the runs of the
// table written out), built once.
const std::vector<PictureRow>& pictureTable();

// Starts the endless motion of a row on its picture.
void startMotion(eng::Node* picture, const PictureRow& row);

// The timer popup's labels (the Own rows from TimerColon on), made on the
// scene after the pictures.
constexpr int kLabelCount = 5;  // the colon, then digits 1 to 4
eng::NodePtr makeTimerLabel(const PictureRow& row);

}  // namespace elbow
