// The numbers the wrist surgery's offer and hint entry points take (toolIN,
// toolOUT, handoneway, arrowjump): each names the row of its table in
// wrist_offers.cpp, so a step shows which tool or hint it means.
#pragma once

namespace wrist {

// toolIN: what comes in.
enum OfferId : int {
    kOfferDustbin = 1,
    kOfferPlucker = 2,
    kOfferMagnet = 3,
    kOfferInjection = 4,
    kOfferOintment = 5,
    kOfferBandages = 6,
    kOfferXrayPanel = 7,
    kOfferCotton = 8,
    kOfferBoneTrayOnPlate = 9,  // never offered: kOfferBoneTray brings the tray
    kOfferBoneTray = 10,        // the tray with the new bones
    kOfferPlasterRoll = 11,
    kOfferNewGlove = 12,
    kOfferShieldPanel1 = 13,    // panel k is 12 + k
    kOfferShieldPanel2 = 14,
    kOfferShieldPanel3 = 15,
    kOfferShieldPanel4 = 16,
};

// toolOUT: what goes away.
enum ToolEndId : int {
    kEndDustbin = 1,
    kEndCarrier = 2,
    kEndPlucker = 3,
    kEndMagnet = 4,
    kEndInjection = 5,
    kEndOintment = 6,
    kEndCotton = 7,
    kEndBoneTray = 8,
};

// handoneway: what the hint hand shows dragged where (12 has no row).
enum DragHintId : int {
    kHintShieldPart1IntoBin = 1,
    kHintShieldPart2IntoBin = 2,
    kHintPluckerOntoSkin = 3,  // from the right: the hand is flipped
    kHintMagnetOntoPiece3 = 4,
    kHintGloveIntoBin = 5,
    kHintPlasterPieceIntoBin = 6,
    kHintOntoInjury = 7,       // the ointment and the bandages
    kHintCottonOntoDust = 8,
    kHintBrokenBoneIntoBin = 9,
    kHintNewBoneIntoOutline = 10,
    kHintShieldPieceOntoHand = 11,
    kHintXrayPanelOntoArm = 13,
    kHintPlasterRollOntoArm = 14,
};

// arrowjump: where the tap pointer bounces. Glove point k is where old glove
// piece k and new glove k lie; the arm taps reuse glove points 1 and 2. Points 8, 9
// and 16 to 20 are never started.
enum TapHintId : int {
    kTapBin = 1,
    kTapHandToTurn = 2,
    kTapStrap1 = 3,            // strap k is 2 + k
    kTapStrap2 = 4,
    kTapStrap3 = 5,
    kTapStraps = 6,
    kTapHandToUncover = 7,
    kTapInjuries = 8,
    kTapSkinPiece3 = 9,
    kTapPlate = 10,            // begins 2 s later
    kTapOldGlove = 11,
    kTapGlove1 = 12,
    kTapGlove2 = 13,
    kTapGlove3 = 14,
    kTapInjectionRing = 15,
    kTapDust = 16,
    kTapBrokenBones = 17,
    kTapTopLeft = 18,          // begins 2 s later
    kTapPlasterPieces = 19,
    kTapMagnet = 20,
};

// The arm taps after the x-ray offer and after the plaster pieces.
inline constexpr TapHintId kTapArmForXray = kTapGlove1;
inline constexpr TapHintId kTapArmAfterPlaster = kTapGlove2;

}  // namespace wrist
