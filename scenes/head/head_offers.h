// The head surgery's offer, clearing and hint tables (head_offers.cpp), open
// to the tests that check every hint against the pictures' boxes.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "scenes/head/head_pictures.h"

namespace head {

// What lands with an offer's thumbnail.
enum class Lands : int { Nothing, CutNumber, FlapPass };

// An offer brought by the carrier: it descends after carrierWait while the
// thumbnail (first put at startY above the screen, when given) lands after
// thumbWait; the landing may set the cut number or the flap pass.
struct CarrierOffer {
    int offerCase;
    int hint;
    float carrierWait;
    Pic thumbnail;
    float thumbWait;
    float startY;  // 0: from where it waits
    bool makeVisible;
    Lands lands;
    int value;
};
extern const std::array<CarrierOffer, 13> kCarrierOffers;

// The hints (handoneway), by their row in kHints; the tap pointer's has only a point.
enum HintId : int {
    kHintLaser = 1,
    kHintTweezersToPiece = 2,
    kHintOntoWound = 3,     // the ointment, the scissors and the cotton
    kHintOntoMarking = 4,   // the marker, the pen, the flap tweezers, the gadget
    kHintTapBackSkin = 5,
    kHintSpray = 6,
    kHintPiece1 = 7,
    kHintPiece2 = 8,
    kHintPiece3 = 9,
    kHintPiece4 = 10,
};

// The hint hand's glides, by hint number.
struct HintRow {
    eng::Vec2 from, to;
};
extern const std::array<HintRow, 11> kHints;  // index 0 unused

// Where a tool waits to be taken, on the plate or hovering beside it.
inline const eng::Vec2 kOnPlate{141.599304f, 72.112907f};
inline const eng::Vec2 kHover{128.399323f, 209.126938f};
inline const eng::Vec2 kSprayHover{136.799316f, 185.690292f};
inline const eng::Vec2 kTweezersWait{682.79895f, 865.351929f};
inline const eng::Vec2 kTapPointer{411.599152f, 658.929504f};
// The helmet tweezers' hint ends where the finger puts their tip on the ring
// of the piece they go for: row 2 for the left piece, this for the right.
inline const eng::Vec2 kRightPieceHintEnd{497.8f, 925.7f};

}  // namespace head
