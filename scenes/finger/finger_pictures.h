// The finger surgery's pictures as one table, a row per node in the order the
// set-up makes them: kind, file, parent, place, scale, z-order and first
// state. The common builder makes every row and keeps the nodes by role;
// runs of like pictures (drops, staples, sensors) are consecutive roles.
#pragma once

#include <array>

#include "scenes/common/picture_table.h"

namespace finger {

// Roles, in the order the nodes are made.
enum class Pic : int {
    // overview layer
    Overview, Bg1, Hand, SmallRedInjury, SmallCut, SmallBlood, FinalHand,
    // close-up layer
    CloseUp, Bg, BigHand, BigHand2, RedInjury, Cut, Blood, Cut2, OpenPart,
    GreenDirt1, GreenDirt2, GreenDirt3,
    // joint layer
    Joint, Bg3, Pulse1, Pulse2, Pulse3, JointSensor1, JointSensor2, JointSensor3,
    PulseCut1, PulseCut2, PulseCut3,
    // hidden sensors
    OintmentTipSensor, RemoteSensor, ScissorsTipSensor, ClampTapSensor, StaplerTipSensor,
    CreamTipSensor, ScanSensor, GloveSensor, WaterTipSensor,
    // the rest of the scene layer
    ProgressBack, ProgressBar, Dust, GloveAni1, DustbinGlove, DustbinBack, DustbinFront, Water1,
    Drop1, Drop2, Drop3, Drop4, Drop5, Drop6, Drop7, Drop8, Drop9, Drop10, Drop11, Drop12, Drop13,
    ShowerParticle, ToolCarrier, ToolPlate, TowelThumb, Towel, Liquied, OintmantThmb, OintmantUse,
    Cotton, RemotThmb, Remot, RemotBtn, ClampKnob, KnobSensor, ClampClose, HintArrow, LiquidThmb,
    Sciccer, SciccerUse,
    Stiching1, Stiching2, Stiching3, Stiching4, Stiching5, Stiching6, Stiching7, Stiching8,
    SteplerThmb, SteplerUse, SteplerHandle, CreamThmb, CreamUse, Cream,
    ClockLayer, BlackBg, Clock, ClockLabel, ClockLabel2,
    ScannerThmb, Scanner, Light, OnBtn,
    FingerThmb1, FingerThmb2, FingerThmb3, FingerPart1, FingerPart2, FingerPart3, RedLight,
    PartSensor1, PartSensor2, PartSensor3, GloveThmb, GloveNewAni1, CutRing1, CutRing2, CutRing3,
    HandPointer,
    TapPointer1, TapPointer2, TapPointer3, TapPointer4, TapPointer5, TapPointer6, TapPointer7,
    TapPointer8, TapPointer9, TapPointer10,
    LevelBtn, MoreGamesBtn, NextBtn,
    Count,
    None = Count,
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// The k-th picture of a run that starts at first (k from 1).
constexpr Pic nth(Pic first, int k) { return static_cast<Pic>(static_cast<int>(first) + k - 1); }

using PictureRow = surgery::PictureRowOf<Pic, surgery::NoMotion>;

// Every node of the scene, in the order they are made.
const std::array<PictureRow, kPicCount>& pictureTable();

}  // namespace finger
