// The hand surgery's picture table: every picture, close-up layer, meter and
// particle system the scene makes at set-up, in drawing order (scripts and
// tests address pictures by file and count in this order). Each close-up is a
// layer of its own whose rows the common builder makes into that layer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scenes/common/picture_table.h"

namespace hand {

enum class Pic : int {
    // the scene's own layer
    Background, PatientHand, ToolPlate, RedHand, NextButton, LevelButton, MoreGamesButton,
    Cut, SprayStain, GermSpot1, GermSpot2, GermSpot3, Staple1, Staple2, Staple3, Staple4,
    Injury1, Injury2, Injury3, Ring1, Ring2, Ring3, BinBack,
    OldGlovePiece1, OldGlovePiece2, OldGlovePiece3, OldGlove,
    NewGlovePiece1, NewGlovePiece2, NewGlovePiece3,
    Gadget, GadgetXray, OldPart1, OldPart2, BinFront, Carrier,
    ScannerThumb, ScannerInHand, Beam, IceBagThumb, IceBagOnHand, IceCloseUp,
    SprayRobot, Nozzle, PencilThumb, PencilInHand, StaplerThumb, StaplerFront, StaplerBack,
    CottonThumb, CottonInHand, BandageThumb, BandageInHand, NewGloveThumb, NewGadgetThumb,
    NewGadget, ProgressBack, ProgressBar, ClockLayer, GermCloseUp, GadgetCloseUp,
    HintHand, TapPointer, TipSensor, GloveSensor, BinMouth, DelayHost,
    SprayMist, PencilSparks, GermBurst,
    // the ice-bag close-up
    PopupBack, IceFrame, IcePlate, BagBack, BagFront,
    IceCube1, IceCube2, IceCube3, IceCube4, IceCube5,
    CubeInHand1, CubeInHand2, CubeInHand3, CubeInHand4, CubeInHand5,
    BagFrontOver, BagTop, BagSensor,
    // the germ close-up
    BloodBackdrop, Germ1, Germ2, Germ3, Germ4, Germ5,
    // the gadget close-up
    GadgetBackdrop, GadgetFrame, CloseUpHand,
    LeftBeltOpen, RightBeltOpen, LeftBeltClosed, RightBeltClosed,
    Count
};
constexpr int kPictureCount = static_cast<int>(Pic::Count);

// The n-th (1-based) role of a numbered run, e.g. nth(Pic::Staple1, 3).
constexpr Pic nth(Pic first, int n) { return static_cast<Pic>(static_cast<int>(first) + n - 1); }

// Endless motions some rows start at set-up.
enum class Motion : uint8_t { None, SpotPulse, RingTurn, GermPath };

// GermPath rows name their germ (1..5) as the motion's argument.
using PictureRow = surgery::PictureRowOf<Pic, Motion>;

struct RowSpan {
    const PictureRow* rows = nullptr;
    size_t count = 0;
};

// Every hand picture is given its layout scale, visibility and opacity.
constexpr PictureRow picture(Pic role, const char* file, surgery::Make make = surgery::Make::Picture) {
    return surgery::pictureRow<PictureRow>(role, file, make).opacity(255);
}

// Places several rows and steps share.
constexpr surgery::Place kCutPlace{481.199158f, 369.577545f};  // also the wound point
constexpr surgery::Place kGlovePlace{387.599152f, 368.676178f};
constexpr surgery::Place kGadgetPlace{400.799164f, 255.098694f};
constexpr surgery::Place kInjuryPlaces[3] = {
    {341.999176f, 484.957764f}, {419.999146f, 430.873291f}, {379.199158f, 247.887466f}};
constexpr surgery::Place kCentre{384, 512};
constexpr surgery::Place kBinWaiting{-200, 163.15509f};
constexpr surgery::Place kPlateOut{-1200, 50};
constexpr surgery::Place kPlateIn{150, 50};
constexpr surgery::Place kPlateReturn{150, 80};
constexpr surgery::Place kIcePlateWaiting{-200, 294.760681f};
constexpr surgery::Place kIcePlateArrived{245.999222f, 294.760681f};
constexpr surgery::Place kBagSensorStart{550.799011f, 272.225464f};
constexpr surgery::Place kProgressShown{75, 448};
constexpr surgery::Place kProgressAway{-1200, 448};
// Cube k's place on the plate (k = 1..5), where it slides from x -200.
constexpr surgery::Place kCubePlatePlaces[5] = {
    {214.799255f, 309.183197f}, {245.999222f, 311.887451f}, {279.599243f, 313.690247f},
    {232.79924f, 296.563477f},  {273.599243f, 302.873352f}};

// The rows of the scene's own layer, in drawing order.
RowSpan sceneRows();

}  // namespace hand
