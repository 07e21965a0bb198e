// The head surgery's state: no stage, one state per tool (0 ready, 1 held,
// 2 done, and a few further values), the offer in progress and the fields the
// offers set when their thumbnail lands.
#pragma once

#include <array>

namespace head {

constexpr int kReady = 0, kHeld = 1, kDone = 2;
// The laser after an early release: locked until its thumbnail is back.
constexpr int kLaserLocked = 100;

// Helmet tweezers: going for the left piece, left binned, going for the
// right piece, right binned, done.
constexpr int kTweezersLeft = 1, kTweezersLeftBinned = 2, kTweezersRight = 3, kTweezersRightBinned = 4,
              kTweezersDone = 5;
// The first cut's state goes on: a skin tap awaited, then tapped.
constexpr int kSkinTapAwaited = 3, kSkinTapped = 4;
// A flap pass: held (before the grab), flaps carried, flaps binned.
constexpr int kFlapsCarried = 2, kFlapsBinned = 3;

// The offers, in the order of the surgery (the argument of plateCome).
enum Offer : int {
    kOfferNone = 0, kOfferLaser = 1, kOfferTweezers, kOfferOintment, kOfferWipe, kOfferMarker, kOfferCut1,
    kOfferFlaps1, kOfferCut2, kOfferFlaps2, kOfferSpray, kOfferGadget, kOfferCut3, kOfferPiece1,
    kOfferPiece2, kOfferPiece3, kOfferPiece4
};

// What plateGo clears (the argument of plateGo and sendCarrier): the carrier
// going up, or a used thumbnail sliding out with the plate, then what follows.
enum Clearing : int {
    kClearCarrierSlowly = 1,  // after the laser
    kClearCarrier = 2,
    kClearCarrierLate = 3,    // after the gadget and the pieces
    kClearLaserThumb = 4,
    kClearWipeThumb = 5,
    kClearMarkerThumb = 6,
    kClearPenAfterCut1 = 7,
    kClearPenAfterCut2 = 8,
    kClearPenAfterCut3 = 9,
};

struct State {
    int offer = kOfferNone;  // the offer started last
    bool landed = false;     // its tool has arrived where it is taken
    int offerState = 1;      // 1 the offered tool waits, 2 taken (the carrier has left)

    int laser = 0;
    int tweezers = 0;
    int nextPiece = 0;       // 0 the left broken piece, 1 the right one
    int ointment = 0;
    int wipe = 0;
    int marker = 0;
    int cutNumber = 0;       // 1..3 once the pen's thumbnail of that cut has landed
    std::array<int, 3> cut{};  // first-, second-, third-cut state
    int skinTapStep = 0;
    int flapPass = 0;        // 1..2 once the flap tweezers' thumbnail has landed
    std::array<int, 2> flap{};  // first and second flap state
    int flapHeld = 0;
    int spray = 0;
    int gadget = 0;
    std::array<int, 4> piece{};

    unsigned loopId = 0;     // the step sound paused, resumed or stopped later
};

}  // namespace head
