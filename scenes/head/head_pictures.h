// The head surgery's picture table: the 61 objects the set-up makes, in the
// order they are made, which is also their drawing order (all at local z 0).
// Roles name the rows; the scene keeps one node per role.
#pragma once

#include <array>
#include <cstdint>

#include "scenes/common/picture_table.h"

namespace head {

enum class Pic : int {
    Background, Patient, BackPart, Crack, Wound, RightPiece, LeftPiece, OpenedSkin, GadgetInHand,
    Ghost1, Ghost2, Ghost3, Ghost4, Piece3InHand, Piece1InHand, Piece2InHand, Piece4InHand,
    UpperPart, DustbinBack, RightCopy, LeftCopy, TweezersBack, TweezersFront, DustbinFront,
    OintmentBlob, BarBack, Bar, LeftRing, RightRing, TargetRing, MarkerLine, BackSkin, FirstFlap,
    Plate, LevelButton, MoreButton, Carrier, LaserThumb, LaserBeam, LaserInHand, OintmentTube,
    WipeThumb, WipeInHand, MarkerThumb, MarkerInHand, FlapThumb, FlapBack, SecondFlap, FlapFront,
    SprayCan, GadgetThumb, PenThumb, PenInHand, PieceThumb1, PieceThumb2, PieceThumb3, PieceThumb4,
    NextButton, SprayParticles, Sensor, HintHand,
    Count
};
constexpr int kPicCount = static_cast<int>(Pic::Count);

// The n-th (1-based) role of a numbered run: nth(Pic::Ghost1, 3) is ghost 3.
constexpr Pic nth(Pic first, int n) { return static_cast<Pic>(static_cast<int>(first) + n - 1); }

// The piece in hand of piece k (they are made in the order 3, 1, 2, 4).
constexpr Pic pieceInHand(int k) {
    return k == 1 ? Pic::Piece1InHand : k == 2 ? Pic::Piece2InHand : k == 3 ? Pic::Piece3InHand : Pic::Piece4InHand;
}

enum class Motion : uint8_t { None, CarrierFrames, RingPulse };

// Every head picture is given its anchor (the middle unless the row says).
using PictureRow = surgery::PictureRowOf<Pic, Motion>;

const std::array<PictureRow, kPicCount>& pictureTable();

}  // namespace head
