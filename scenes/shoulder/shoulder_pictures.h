// The shoulder surgery's pictures as one table, a row per picture in the order
// they are made (which is also their drawing order): file, parent, place,
// factor and first state. The common builder makes every row and keeps the
// pictures by role.
#pragma once

#include <array>

#include "scenes/common/picture_table.h"

namespace shoulder {

// Roles, in the order the pictures are made.
enum class Pic : int {
    // patient and scene
    Background, Patient, Injury, Stitched,
    // zoom view and what lies on it
    ZoomShoulder, ZoomInjury, Liquid, OpenedWound, BoneTop, CrackedBone, Clamp, ClosedWound,
    Staple1, Staple2, Staple3, Staple4, Staple5, Staple6,
    Stitch1, Stitch2, Stitch3, Stitch4,
    ProgressBack, ProgressFront,
    // tool offer
    Carrier, ToolPlate,
    // tools: thumbnail, then tool in hand
    ScissorsThumb, Scissors, SprayRobot, Iodine, Line, MarkerThumb, Marker, Cut, ScalpelThumb, Scalpel,
    RemoteThumb, Remote, RemoteButton, Knob, KnobSensor, HintArrow, TweezerThumb, Tweezer,
    DustbinBack, DustbinBone, DustbinFront, GadgetThumb, Gadget, StaplerThumb, Stapler, StaplerHandle,
    SewThumb, Sew, CircleRing,
    HandThumb1, HandThumb2, HandThumb3, HandPart1, HandPart2, HandPart3,
    HandPartSensor1, HandPartSensor2, HandPartSensor3,
    // scene buttons
    LevelButton, MoreGamesButton, NextButton,
    // sensors
    StartSensor, WoundSensor, ScissorsTipSensor, SprayTipSensor, SprayTargetSensor, LineStartSensor,
    MarkerTipSensor, ScalpelTipSensor, RemoteSensor, TweezerTipSensor, BoneSensor, GadgetSensor,
    ClampTapSensor, StaplerSensor, StaplerTipSensor, SewSensor, SewTipSensor,
    // hints
    HintHand, TapPointer1, TapPointer2, TapPointer3, TapPointer4, TapPointer5, TapPointer6, TapPointer7,
    TapPointer8, TapPointer9, TapPointer10,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// Element k-1 of a run numbered from 1 (staples, stitches, hand parts...).
constexpr Pic nth(Pic first, int k) { return static_cast<Pic>(static_cast<int>(first) + k - 1); }

using PictureRow = surgery::PictureRowOf<Pic, surgery::NoMotion>;

const std::array<PictureRow, kPicCount>& pictureTable();

// The sensor picture every target and tip sensor is made from.
inline constexpr const char* kSensorFile = "jorv_round-indicator_pardo.png";

}  // namespace shoulder
