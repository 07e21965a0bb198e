// The palm surgery's picture table: every picture, layer and particle system
// the scene makes at set-up, in drawing order (tests and tools address pictures
// by file and count in this order). Roles name the rows; the scene keeps one
// node per role.
#pragma once

#include <array>

#include "scenes/common/picture_table.h"

namespace palm {

enum class Pic : int {
    Background, PatientHand, ProgressBack, ProgressBar, ToolPlate,
    NextButton, LevelButton, MoreGamesButton, DustbinBody, DustbinBack,
    Spot1, Spot2, Dab1, Dab2, BandagePad1, BandagePad2,
    Burn1, Burn2, Cream1, Cream2,
    OldGlove1, OldGlove2, OldGlove3, PeeledGlove,
    OldGadget1, OldGadget2, OldGadget3, CutGlove1, CutGlove2,
    NewGlove1, NewGlove2, NewGlove3,
    NewGadget1, NewGadget2, NewGadget3, NewGadget4, Ghost2, Ghost3, Ghost4,
    Carrier, PluckerThumb, PluckerBack, BrokenPart1, BrokenPart2, PluckerFront,
    Sprayer, SprayWater, TowelThumb, TowelInHand, CreamThumb, CreamInHand,
    BudThumb, BudInHand, OintmentThumb, OintmentInHand,
    BandagePanel1, BandagePanel2, NewGlovesPanel,
    GadgetPanel1, GadgetPanel2, GadgetPanel3, GadgetPanel4,
    ClockLayer, DustbinFront, HintHand, TapPointer,
    TipSensor, DelayHost, FittingSensor, BinMouth,
    ShowerParticles, SprayParticles, BlinkParticles,
    Count
};
constexpr int kPictureCount = static_cast<int>(Pic::Count);

// The n-th (1-based) role of a numbered run, e.g. nth(Pic::OldGadget1, 3).
constexpr Pic nth(Pic first, int n) { return static_cast<Pic>(static_cast<int>(first) + n - 1); }

using PictureRow = surgery::PictureRowOf<Pic, surgery::NoMotion>;

// Every palm picture is given its layout scale, visibility and opacity.
constexpr PictureRow picture(Pic role, const char* file, surgery::Make make = surgery::Make::Picture) {
    return surgery::pictureRow<PictureRow>(role, file, make).opacity(255);
}

// Places several rows share.
constexpr surgery::Place kSpot1Place{437.999115f, 553.464783f};
constexpr surgery::Place kSpot2Place{453.599091f, 357.859222f};
constexpr surgery::Place kBurnPlace{299.999207f, 540.845093f};
constexpr surgery::Place kGlovePlace{429.599121f, 510.197235f};
constexpr surgery::Place kOldGadgetPlace{364.799194f, 478.647919f};
constexpr surgery::Place kNewGadget1Place{431.999146f, 607.549255f};
constexpr surgery::Place kNewGadgetsPlace{355.199188f, 482.253571f};

extern const std::array<PictureRow, kPictureCount> kPictureTable;

}  // namespace palm
