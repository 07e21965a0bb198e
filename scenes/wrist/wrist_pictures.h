// The wrist surgery's pictures as one table, a row per picture in the order
// they are made (the drawing order among equal z-orders), built by the common
// builder; the endless motions and the timer labels are the scene's own. Numbered pictures (shield
// parts, straps, bones, plaster pieces...) are consecutive roles, so piece k
// is first + k - 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/geometry.h"
#include "scenes/common/picture_table.h"

namespace wrist {

// Roles, in the order the pictures are made.
enum class Pic : int {
    ShieldBackground, FlippedShield, PatientHand, OldGlove, OldShield,
    ShieldPart1, ShieldPart2,
    Dustbin, HintHand, BinMouth, HandTapSensor,
    // strap k: closed half 1, closed half 2, open half 1, open half 2
    Strap1Closed1, Strap1Closed2, Strap1Open1, Strap1Open2,
    Strap2Closed1, Strap2Closed2, Strap2Open1, Strap2Open2,
    Strap3Closed1, Strap3Closed2, Strap3Open1, Strap3Open2,
    Injury1, Injury2,
    SkinPiece1, SkinPiece2, SkinPiece3,
    Carrier, Plate,
    PluckerThumb, PluckerInHand, TipSensor, ShieldTarget,
    Magnet,
    GlovePiece1, GlovePiece2, GlovePiece3,
    ArmTapSensor2, ArmTapSensor3,
    InjectionThumb, InjectionInHand,
    OintmentThumb, OintmentBlob1, OintmentBlob2, OintmentTube,
    BandageThumb1, BandageThumb2, Bandage1, Bandage2,
    XrayPanel, XrayPicture,
    BoneTray, BoneSkeleton,
    XrayDust1, XrayDust2, XrayDust3, DustSpot1, DustSpot2, DustSpot3,
    NewBone1, NewBone2, NewBone3, NewBone4, NewBone5,
    BoneOutline1, BoneOutline2, BoneOutline3, BoneOutline4, BoneOutline5,
    CottonPanel, CottonInHand,
    BrokenBone1, BrokenBone2, BrokenBone3, BrokenBone4, BrokenBone5,
    BoneThumb1, BoneThumb2, BoneThumb3, BoneThumb4, BoneThumb5,
    PlasterRoll, PlasterPiece1, PlasterPiece2, PlasterPiece3, PlasterPiece4,
    NewGlovePanel, NewGlove1, NewGlove2, NewGlove3, NewGlove0,
    ShieldPanel1, ShieldPanel2, ShieldPanel3, ShieldPanel4,
    ShieldGhost1, ShieldGhost2, ShieldGhost3, ShieldGhost4,
    NewShield1, NewShield2, NewShield3, NewShield4,
    TargetRing, ProgressBack,
    Meter,  // child of the progress back
    NextButton, MoreGamesButton, LevelButton,
    DustRing1, DustRing2, DustRing3,
    // the timer popup: its layer, its pictures, then the labels (in the scene)
    TimerHolder, TimerBackdrop, ClockFace,
    TimerColon, TimerDigit1, TimerDigit2, TimerDigit3, TimerDigit4,
    XrayTarget, PlasterTarget,
    // child of the plucker in hand
    PluckerFront,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// Piece k (1-based) of the numbered pictures that start at first.
constexpr Pic nth(Pic first, int k) { return static_cast<Pic>(static_cast<int>(first) + k - 1); }

enum class Motion : uint8_t { None, CarrierFrames, NextPulse, RingPulse };

using PictureRow = surgery::PictureRowOf<Pic, Motion>;

// Every picture of the scene, in the order they are made.
const std::array<PictureRow, kPicCount>& pictureTable();
// The row of one role.
inline const PictureRow& rowOf(Pic role) { return pictureTable()[static_cast<size_t>(role)]; }

// Starts the endless motion of a row on its picture.
void startMotion(eng::Node* picture, const PictureRow& row);

// The timer popup's labels (the Own rows from TimerColon on), in the order
// they are made: the colon, then digit labels 1 to 4.
struct TimerLabelText {
    const char* text;
    const char* font;
    eng::Color4B colour;
};
constexpr int kTimerLabelCount = 5;
// Makes the label of an Own row.
eng::NodePtr makeTimerLabel(const PictureRow& row);

}  // namespace wrist
