// The numbers the stomach surgery's offers, tool ends and hints go by: each
// names a row of the tables in stomach_offers.cpp.
#pragma once

namespace stomach {

// What toolIN brings.
enum OfferId : int {
    kOfferLaser = 1,
    kOfferDustbin = 2,
    kOfferScanRobot = 3,
    kOfferPump = 4,
    kOfferGermLaser = 5,
    kOfferInjection = 6,
    kOfferCream = 7,
    kOfferDropper = 8,
    kOfferNeedle = 9,
    kOfferScalpel = 10,
    kOfferMagnetRobot = 11,
    kOfferStapler = 12,
    kOfferNewGadget = 14,
};

// What toolOUT sends away.
enum ToolOutId : int {
    kOutCarrier = 1,
    kOutLaser = 2,
    kOutDustbin = 3,
    kOutRobot = 4,
    kOutPump = 5,
    kOutGermLaser = 6,
    kOutInjection = 7,
    kOutCream = 8,
    kOutScalpel = 9,
    kOutDropper = 10,
    kOutNeedle = 11,
    kOutStapler = 12,
};

// The drag hints of the hint hand (handoneway).
enum DragHintId : int {
    kNoDragHint = 0,
    kHintLaserOntoGadget = 1,
    kHintPartIntoBin = 2,
    kHintScanBelly = 3,
    kHintPumpOntoDirt = 4,
    kHintGermLaserOntoGerms = 5,
    kHintOntoBladder = 6,  // the injection and the cream
    kHintOntoCut = 7,      // the dropper and the needle
    kHintOntoOpening = 8,  // the scalpel and the stapler
    kHintMagnetRobot = 9,
    kHintNewGadgetOntoPlace = 10,
};

// Where the hint hand bounces (arrowjump).
enum JumpHintId : int {
    kJumpMagnet = 10,
    kJumpFinalTap = 11,
};

}  // namespace stomach
