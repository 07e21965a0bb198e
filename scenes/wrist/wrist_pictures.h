// The wrist surgery's pictures as one table, a row per picture in the order
// they are made (the drawing order among equal z-orders): file, parent, place,
// z-order, scale, first state and endless motion. Numbered pictures (shield
// parts, straps, bones, plaster pieces...) are consecutive roles, so piece k
// is first + k - 1.
#pragma once

#include <array>
#include <cstddef>

#include "engine/geometry.h"

namespace eng {
class Sprite;
}  // namespace eng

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
    NextButton, MoreGamesButton, LevelButton,
    DustRing1, DustRing2, DustRing3,
    TimerBackdrop, ClockFace,
    XrayTarget, PlasterTarget,
    // child of the plucker in hand
    PluckerFront,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// Piece k (1-based) of the numbered pictures that start at first.
constexpr Pic nth(Pic first, int k) { return static_cast<Pic>(static_cast<int>(first) + k - 1); }

enum class Parent { Scene, PluckerInHand, TimerPopup };

// A design point laid out by the layout rule, plus an offset added after it
// (the 1000 that parks a picture off-screen). placed == false: the origin.
struct Place {
    float x = 0, y = 0, dx = 0, dy = 0;
    bool placed = true;
};

// Layout: the mean layout factor; Keep: the engine's 1; Fixed: these numbers alone.
enum class ScaleKind { Layout, Keep, Fixed };
struct ScaleRule {
    ScaleKind kind = ScaleKind::Layout;
    float x = 1, y = 1;
};

// Anchor point of a picture (the engine's default is the centre).
struct Anchor {
    float x = 0.5f, y = 0.5f;
};

enum class Motion { None, CarrierFrames, NextPulse, RingPulse };

struct PictureRow {
    Pic role;
    const char* file;
    Parent parent;
    Place place;
    int z;
    bool shown;
    ScaleRule scale;
    Anchor anchor;
    unsigned char opacity;
    Motion motion;
};

// Every picture of the scene, in the order they are made.
const std::array<PictureRow, kPicCount>& pictureTable();
// The row of one role.
inline const PictureRow& rowOf(Pic role) { return pictureTable()[static_cast<size_t>(role)]; }

// The laid-out place of a row (parent space), computed now.
eng::Vec2 placeOf(const PictureRow& row);

// Starts the endless motion of a row on its picture.
void startMotion(eng::Sprite* picture, Motion motion);

// The timer popup's labels, in the order they are made: the colon, then
// digit labels 1 to 4.
struct TimerLabelRow {
    const char* text;
    const char* font;
    Place place;
    eng::Color4B colour;
};
constexpr int kTimerLabelCount = 5;
const std::array<TimerLabelRow, kTimerLabelCount>& timerLabelTable();

}  // namespace wrist
