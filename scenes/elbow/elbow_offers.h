// The numbers the elbow surgery's offer and hint entry points take (toolIn,
// toolOut, handoneway, arrowjump): each names the row of its table in
// elbow_offers.cpp, so a step shows which tool or hint it means.
#pragma once

namespace elbow {

// toolIn: what comes in.
enum OfferId : int {
    kOfferDustbin = 1,
    kOfferMarker = 2,        // for the skin outline, and again for the bone line
    kOfferCutter = 3,        // for the skin cut, and again for the bone cut
    kOfferWashRobot = 4,
    kOfferNapkin = 5,
    kOfferSyringe = 6,
    kOfferSprayRobot = 7,
    kOfferSkinCotton = 8,
    kOfferClamp = 9,
    kOfferSteelBones = 10,
    kOfferClips = 11,
    kOfferClampRemote = 12,
    kOfferStitchTool = 13,   // also shows the glove patch panel
    kOfferStitchCotton = 14,
    kOfferBandages = 15,
    kOfferGlovePatch = 16,
    kOfferSewingTool = 17,
    kOfferGadgetPart1 = 18,  // new gadget part k is 17 + k
    kOfferGadgetPart2 = 19,
    kOfferGadgetPart3 = 20,
    kOfferGadgetPart4 = 21,
};

// toolOut: what goes away; a tool in hand flies back to the plate first.
enum ToolEndId : int {
    kEndDustbin = 1,
    kEndCarrier = 2,
    kEndSprayRobot = 3,
    kEndWashRobot = 4,
    kEndNapkin = 5,
    kEndSyringe = 6,
    kEndSkinCotton = 7,
    kEndClampRemote = 8,
    kEndClamp = 9,
    kEndStitchTool = 10,
    kEndSewingTool = 11,
    kEndMarker = 12,
    kEndCutter = 13,
};

// handoneway: what the hint hand shows dragged where. The rings are the
// CircleRing pictures a tool is brought onto.
enum DragHintId : int {
    kHintGadget1IntoBin = 1,  // old gadget k is k
    kHintGadget2IntoBin = 2,
    kHintGadget3IntoBin = 3,
    kHintWashRobotOntoWound = 4,
    kHintOldBone1IntoBin = 5,
    kHintOldBone2IntoBin = 6,
    kHintIntoJoint1 = 7,           // the steel bones and the clips
    kHintIntoJoint2 = 8,           // never shown
    kHintOntoRing2 = 9,            // the marker, the cutter, the sewing tool
    kHintOntoWound = 10,           // the napkin, the cottons, the bandages
    kHintOntoRing1 = 11,           // the syringe
    kHintOntoRing3 = 12,           // the bone marker and bone cutter
    kHintToClampButton = 13,       // never shown
    kHintPart1OntoGhost = 14,      // new gadget part k is 13 + k
    kHintPart2OntoGhost = 15,
    kHintPart3OntoGhost = 16,
    kHintPart4OntoGhost = 17,
    kHintOntoRing4 = 18,           // the stitch tool
};

// arrowjump: where the tap pointer bounces. The ring points are where the
// drag hints onto those rings end; the spare points are never started.
enum TapHintId : int {
    kTapBin = 1,
    kTapPlate = 2,             // begins 1 s later
    kTapRing2 = 3,
    kTapSpare4 = 4,
    kTapSprayRobot = 5,
    kTapSpare6 = 6,
    kTapPlateSpare = 7,        // as kTapPlate
    kTapRing1 = 8,
    kTapSprayTarget = 9,       // the wound, where the spray goes
    kTapRing3 = 10,
    kTapClampToOpen = 11,
    kTapClampToClose = 12,
    kTapSpare13 = 13,
    kTapBandageTarget = 14,    // the cut, where a bandage goes
};

}  // namespace elbow
