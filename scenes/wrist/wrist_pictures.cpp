/*
 * Describes the scene's starting state as constant data and turns the two special kinds of row
 * into live objects. Small row makers set shared defaults, the rows below refine them, and
 * compile-time checks hold the table to the order of Pic, because lookups use the role as a plain
 * index. A builder reads the rows through pictureTable. Label rows get their text, font and colour
 * from makeTimerLabel, while startMotion sets a picture's endless action going. The table itself
 * never changes at run time: the surgery steps move, show and fade the pictures made from it.
 */
#include "scenes/wrist/wrist_pictures.h"

#include "engine/action.h"
#include "engine/label.h"
#include "scenes/common/picture_rows.h"

namespace wrist {

namespace {

using surgery::Make;
using surgery::Place;
using P = Pic;
using M = Motion;

// Waits 1000 above its place (the offset is added after the layout rule).
constexpr Place parkedUp(float x, float y) { return {x, y, 0, 1000}; }
// Waits 1000 left of its place.
constexpr Place parkedLeft(float x, float y) { return {x, y, -1000, 0}; }

// Counts among the children of the progress back, not among the scene's pictures, since the
// meter's row names that parent.
constexpr int kMeterZ = 20;
// Equal to kLabelZ on purpose: the labels are not children of the holder, and being made after it
// they still draw over its backdrop. A holder z above kLabelZ would put the backdrop in front of
// the digits. The hint hand (30) and the progress back (70) stay above the popup.
constexpr int kTimerHolderZ = 15;
constexpr int kLabelZ = 15;
// Shared by the colon and the digits, although their fonts differ.
constexpr float kTimerFontSize = 28;

// Every picture gets the mean layout scale, the centre anchor and full
// opacity unless its row says otherwise; unplaced ones stay at the origin.
constexpr PictureRow picture(Pic role, const char* file) {
    // A row's later calls replace these defaults, as opacity(100) does for the shield ghosts. Full
    // opacity is also a state the steps test: an injury or plaster piece at 255 is still to be
    // treated or binned, and 254 marks it done. Starting one of those at another value would make
    // its step pass it over.
    return surgery::pictureRow<PictureRow>(role, file).scaled(1).anchor(0.5f, 0.5f).opacity(255);
}
// The progress meter fills upwards from empty.
constexpr PictureRow meter(Pic role, const char* file) {
    // The change rate of 0 across and 1 upwards keeps the full width and lets only the height
    // grow, from the midpoint's y of 0, the bottom edge. The centre anchor of picture() is not
    // applied here, so the row sets its own corner anchor.
    return surgery::pictureRow<PictureRow>(role, file, Make::Bar).madeScale().midpoint(1, 0).changeRate(0, 1);
}
// Has no image and takes none of picture()'s defaults, so its row must give scale and z itself.
// The timer holder starts at scale 0, which keeps its visible children out of sight until it
// grows.
constexpr PictureRow layer(Pic role) { return surgery::pictureRow<PictureRow>(role, "", Make::Layer); }
// Hidden until the timer pops up.
constexpr PictureRow timerLabel(Pic role) {
    // Make::Own leaves the making to makeTimerLabel, so the role must have an entry in
    // kTimerLabels. Each label needs its own hidden flag: it has no parent row, so the holder's
    // scale of 0 does not hide it.
    return surgery::pictureRow<PictureRow>(role, "", Make::Own).scaled(1).z(kLabelZ).hidden();
}

// One image serves as an unseen marker for tap areas, drop targets and the tool tip. Its rows are
// all hidden, yet their positions are still read, as when a burst is placed at BinMouth. The row's
// scale sets the size of the area, for example 5 by 2 for the wide PlasterTarget, so another image
// size would change all these areas at once.
constexpr const char* kSensor = "CloseNormal_Tirsa.png";
// Used by the target ring and the three dust rings, which lie at the same points as dust spots 1
// to 3.
constexpr const char* kRing = "circle_ring (1)_Tirsa.png";

// Several rows must move together: each ointment blob shares its injury's place, (440, 722) and
// (368, 461). The blobs are not hidden but have scale 0, so treatInjury only has to grow them.
// Parked rows name the place where the picture will rest: PlasterRoll waits 1000 above (146, 132),
// the very point returnPlasterRoll glides back to. Numbered runs must stay unbroken for nth:
// nth(PlasterPiece1, 3) is PlasterPiece3. NewGlove0 stands after NewGlove3, so it is the fourth of
// its run.
constexpr std::array<PictureRow, kPicCount> kPictures{{
    picture(P::ShieldBackground, "Captain-america-shield-bg_Tirsa.png").at(384, 512),
    picture(P::FlippedShield, "broken-shield-flip_Tirsa.png").at(387, 516).hidden(),
    picture(P::PatientHand, "Captain-america-shield-hand_Tirsa.png").at(356, 399),
    picture(P::OldGlove, "oldgloves_0_Tirsa.png").at(356, 345),
    picture(P::OldShield, "oldshield_Tirsa.png").at(374, 513),
    picture(P::ShieldPart1, "shield_part_1_Tirsa.png").at(242, 716).z(6),
    picture(P::ShieldPart2, "shield_part_2_Tirsa.png").at(620, 292).z(6),
    picture(P::Dustbin, "dustbin_Tirsa.png").at(parkedLeft(151, 147)).z(4),
    picture(P::HintHand, "hand_Tirsa.png").z(30).hidden(),
    picture(P::BinMouth, kSensor).at(124, 254).plainScale(2).hidden(),
    picture(P::HandTapSensor, kSensor).at(523, 575).plainScale(5).hidden(),
    picture(P::Strap1Closed1, "belt1Close_1_Tirsa.png").at(351, 633).z(2).hidden(),
    picture(P::Strap1Closed2, "belt1Close_2_Tirsa.png").at(353, 633).z(2).hidden(),
    picture(P::Strap1Open1, "belt1Open_1_Tirsa.png").at(351, 633).z(1).hidden(),
    picture(P::Strap1Open2, "belt1Open_2_Tirsa.png").at(353, 633).z(1).hidden(),
    picture(P::Strap2Closed1, "belt2Close_1_Tirsa.png").at(351, 633).z(2).hidden(),
    picture(P::Strap2Closed2, "belt2Close_2_Tirsa.png").at(353, 633).z(2).hidden(),
    picture(P::Strap2Open1, "belt2Open_1_Tirsa.png").at(351, 633).z(1).hidden(),
    picture(P::Strap2Open2, "belt2Open_2_Tirsa.png").at(353, 633).z(1).hidden(),
    picture(P::Strap3Closed1, "belt3Close_1_Tirsa.png").at(351, 633).z(2).hidden(),
    picture(P::Strap3Closed2, "belt3Close_2_Tirsa.png").at(353, 633).z(2).hidden(),
    picture(P::Strap3Open1, "belt3Open_1_Tirsa.png").at(351, 633).z(1).hidden(),
    picture(P::Strap3Open2, "belt3Open_2_Tirsa.png").at(353, 633).z(1).hidden(),
    picture(P::Injury1, "injury-1_Tirsa.png").at(440, 722).z(2).hidden(),
    picture(P::Injury2, "injury-2_Tirsa.png").at(368, 461).z(2).hidden(),
    picture(P::SkinPiece1, "shield_skin-part-1_Tirsa.png").at(461, 706).z(6).hidden(),
    picture(P::SkinPiece2, "shield_skin-part-2_Tirsa.png").at(338, 446).z(6).hidden(),
    picture(P::SkinPiece3, "shield_skin-part-3_Tirsa.png").at(368, 473).z(6).hidden(),
    picture(P::Carrier, "tool_1_Tirsa.png").at(parkedUp(148, 271)).z(5).madeScale().moving(M::CarrierFrames),
    picture(P::Plate, "tool-plate_Tirsa.png").at(151, 129).z(5).madeScale().hidden(),
    picture(P::PluckerThumb, "plucker-panel_Tirsa.png").at(parkedUp(635, 132)).z(6),
    picture(P::PluckerInHand, "plucker-use-back_Tirsa.png").z(6).hidden(),
    picture(P::TipSensor, kSensor).madeScale().hidden(),
    picture(P::ShieldTarget, kSensor).at(391, 708).plainScale(5).hidden(),
    picture(P::Magnet, "magnet-tool_Tirsa.png").at(parkedUp(406, 861)).z(6),
    picture(P::GlovePiece1, "oldgloves-1_Tirsa.png").at(356, 345).z(6).hidden(),
    picture(P::GlovePiece2, "oldgloves-2_Tirsa.png").at(356, 345).z(6).hidden(),
    picture(P::GlovePiece3, "oldgloves-3_Tirsa.png").at(356, 345).z(6).hidden(),
    picture(P::ArmTapSensor2, kSensor).at(447, 457).plainScale(3).hidden(),
    picture(P::ArmTapSensor3, kSensor).at(456, 283).plainScale(3).hidden(),
    picture(P::InjectionThumb, "injection_panel_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::InjectionInHand, "use_injection-1_Tirsa.png").at(225, 228).z(6).hidden(),
    picture(P::OintmentThumb, "tool-panel_ointment_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::OintmentBlob1, "ointment-1_Tirsa.png").at(440, 722).z(2).plainScale(0),
    picture(P::OintmentBlob2, "ointment-2_Tirsa.png").at(368, 461).z(2).plainScale(0),
    picture(P::OintmentTube, "ointment_Tirsa.png").at(225, 228).z(6).hidden(),
    picture(P::BandageThumb1, "panel_bandage-1_Tirsa.png").at(parkedUp(133, 132)).z(6),
    picture(P::BandageThumb2, "panel_bandage-2_Tirsa.png").at(parkedUp(169, 117)).z(6),
    picture(P::Bandage1, "bandage-2_Tirsa.png").z(6).hidden(),
    picture(P::Bandage2, "bandage-2_Tirsa.png").z(6).hidden(),
    picture(P::XrayPanel, "x-ray-panel_Tirsa.png").at(parkedUp(146, 177)).z(6),
    picture(P::XrayPicture, "x-ray_Tirsa.png").at(376, 513).z(2).hidden(),
    picture(P::BoneTray, "bone-panel_Tirsa.png").at(parkedUp(382, 810)).z(6).plainScale(0.7f),
    picture(P::BoneSkeleton, "boneskeleton_Tirsa.png").at(382, 511).z(1).hidden(),
    picture(P::XrayDust1, "bone_dust-1_Tirsa.png").at(283, 582).z(2).hidden(),
    picture(P::XrayDust2, "bone_dust-2_Tirsa.png").at(377, 227).z(2).hidden(),
    picture(P::XrayDust3, "bone_dust-3_Tirsa.png").at(547, 402).z(2).hidden(),
    picture(P::DustSpot1, "bonedust-1_Tirsa.png").at(290, 601).z(2).hidden(),
    picture(P::DustSpot2, "bonedust-2_Tirsa.png").at(376, 230).z(2).hidden(),
    picture(P::DustSpot3, "bonedust-3_Tirsa.png").at(545, 404).z(2).hidden(),
    picture(P::NewBone1, "bone_1_Tirsa.png").z(6).hidden(),
    picture(P::NewBone2, "bone_2_Tirsa.png").z(6).hidden(),
    picture(P::NewBone3, "bone_3_Tirsa.png").z(6).hidden(),
    picture(P::NewBone4, "bone_4_Tirsa.png").z(6).hidden(),
    picture(P::NewBone5, "bone_5_Tirsa.png").z(6).hidden(),
    picture(P::BoneOutline1, "bone_Outline_1_Tirsa.png").at(233, 508).z(2).hidden(),
    picture(P::BoneOutline2, "bone_Outline_2_Tirsa.png").at(295, 362).z(2).hidden(),
    picture(P::BoneOutline3, "bone_Outline_3_Tirsa.png").at(251, 210).z(2).hidden(),
    picture(P::BoneOutline4, "bone_Outline_4_Tirsa.png").at(475, 347).z(2).hidden(),
    picture(P::BoneOutline5, "bone_Outline_5_Tirsa.png").at(488, 253).z(2).hidden(),
    picture(P::CottonPanel, "cotton-panel_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::CottonInHand, "cotton-use_Tirsa.png").at(225, 228).z(6).hidden(),
    picture(P::BrokenBone1, "bonesRemove_1_Tirsa.png").at(293, 359).z(6).hidden(),
    picture(P::BrokenBone2, "bonesRemove_2_Tirsa.png").at(484, 255).z(6).hidden(),
    picture(P::BrokenBone3, "bonesRemove_3_Tirsa.png").at(235, 508).z(6).hidden(),
    picture(P::BrokenBone4, "bonesRemove_4_Tirsa.png").at(476, 345).z(6).hidden(),
    picture(P::BrokenBone5, "bonesRemove_5_Tirsa.png").at(243, 211).z(6).hidden(),
    picture(P::BoneThumb1, "bone-panel_1_Tirsa.png").at(parkedUp(247, 809)).z(6).plainScale(0.7f),
    picture(P::BoneThumb2, "bone-panel_2_Tirsa.png").at(parkedUp(316, 809)).z(6).plainScale(0.7f),
    picture(P::BoneThumb3, "bone-panel_3_Tirsa.png").at(parkedUp(387, 807)).z(6).plainScale(0.7f),
    picture(P::BoneThumb4, "bone-panel_4_Tirsa.png").at(parkedUp(453, 809)).z(6).plainScale(0.7f),
    picture(P::BoneThumb5, "bone-panel_5_Tirsa.png").at(parkedUp(520, 810)).z(6).plainScale(0.7f),
    picture(P::PlasterRoll, "plaster-panel_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::PlasterPiece1, "plaster1_Tirsa.png").at(401, 839).z(5).anchor(0.5f, 0.9f).hidden(),
    picture(P::PlasterPiece2, "plaster2_Tirsa.png").at(400, 667).z(5).anchor(0.5f, 0.6f).hidden(),
    picture(P::PlasterPiece3, "plaster3_Tirsa.png").at(394, 488).z(5).anchor(0.5f, 0.3f).hidden(),
    picture(P::PlasterPiece4, "plaster4_Tirsa.png").at(401, 314).z(5).anchor(0.5f, 0.0f).hidden(),
    picture(P::NewGlovePanel, "newglovespanel_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::NewGlove1, "gloves1_Tirsa.png").at(356, 345).z(3).hidden(),
    picture(P::NewGlove2, "gloves2_Tirsa.png").at(356, 345).z(3).hidden(),
    picture(P::NewGlove3, "gloves3_Tirsa.png").at(356, 345).z(3).hidden(),
    picture(P::NewGlove0, "gloves0_Tirsa.png").at(356, 345).z(3).hidden(),
    picture(P::ShieldPanel1, "panel_1_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::ShieldPanel2, "panel_2_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::ShieldPanel3, "panel_3_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::ShieldPanel4, "panel_4_Tirsa.png").at(parkedUp(146, 132)).z(6),
    picture(P::ShieldGhost1, "shield-new-1_Tirsa.png").at(387, 516).z(5).opacity(100).hidden(),
    picture(P::ShieldGhost2, "shield-new-2_Tirsa.png").at(387, 516).z(5).opacity(100).hidden(),
    picture(P::ShieldGhost3, "shield-new-3_Tirsa.png").at(387, 516).z(5).opacity(100).hidden(),
    picture(P::ShieldGhost4, "shield-new-4_Tirsa.png").at(387, 516).z(5).opacity(100).hidden(),
    picture(P::NewShield1, "shield-new-1_Tirsa.png").z(4).hidden(),
    picture(P::NewShield2, "shield-new-2_Tirsa.png").z(4).hidden(),
    picture(P::NewShield3, "shield-new-3_Tirsa.png").z(4).hidden(),
    picture(P::NewShield4, "shield-new-4_Tirsa.png").z(4).hidden(),
    picture(P::TargetRing, kRing).at(394, 591).z(6).hidden(),
    picture(P::ProgressBack, "progress_back.png").at(98, 679).z(70).madeScale().hidden(),
    meter(P::Meter, "progress_front.png").in(P::ProgressBack).at(21, 22).z(kMeterZ).anchor(0, 0),
    picture(P::NextButton, "next_btn.png").at(663, 81).z(15).hidden().moving(M::NextPulse),
    picture(P::MoreGamesButton, "more_games_btn.png").at(685, 949).z(15),
    picture(P::LevelButton, "level_btn.png").at(543, 949).z(15),
    picture(P::DustRing1, kRing).at(290, 601).z(6).plainScale(1.5f).hidden().moving(M::RingPulse),
    picture(P::DustRing2, kRing).at(376, 230).z(6).plainScale(1.5f).hidden().moving(M::RingPulse),
    picture(P::DustRing3, kRing).at(545, 404).z(6).plainScale(1.5f).hidden().moving(M::RingPulse),
    layer(P::TimerHolder).at(1200, 0).plainScale(0).z(kTimerHolderZ),  // grows in when the timer pops up
    picture(P::TimerBackdrop, "black-color-bg_Tirsa.png").in(P::TimerHolder).at(384, 512).z(6).madeScale(),
    picture(P::ClockFace, "clock_Tirsa.png").in(P::TimerHolder).at(382, 850).z(6).madeScale(),
    timerLabel(P::TimerColon).at(386, 850),
    timerLabel(P::TimerDigit1).at(428, 850),  // the count
    timerLabel(P::TimerDigit2).at(12222, 122122, 0, -30),  // far outside the window: never seen
    timerLabel(P::TimerDigit3).at(364, 850),
    timerLabel(P::TimerDigit4).at(328, 850),
    picture(P::XrayTarget, kSensor).at(382, 409).plainScale(2, 5).hidden(),
    picture(P::PlasterTarget, kSensor).at(392, 828).plainScale(5, 2).hidden(),
    picture(P::PluckerFront, "plucker-use-front_Tirsa.png").in(P::PluckerInHand).at(89, 96).madeScale(),
}};

// The fourth number is the alpha, so both label colours are fully opaque.
constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

// By role from TimerColon on.
const std::array<TimerLabelText, kTimerLabelCount> kTimerLabels{{
    {":", "arial.ttf", kBlack},
    {"0", "Marker Felt.ttf", kBlue},
    {"0", "Marker Felt.ttf", kBlue},
    {"0", "Marker Felt.ttf", kBlue},
    {"0", "Marker Felt.ttf", kBlue},
}};

// rowOf reads the table at the role's number without searching. A row swapped or left out would
// give the wrong file and place to each role it shifts, so this stops the build instead.
static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");
// Rows are built from first to last, so a child can only be attached to a picture already made.
// This concerns the meter, the timer backdrop, the clock face and the plucker's front.
static_assert(surgery::parentsComeFirst(kPictures), "a parent's row must come before its children");

}  // namespace

// Hands out a reference to the one constant table, valid for the whole run, so callers may keep
// references to its rows.
const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

// Takes only the role from the row, which must be one of TimerColon to TimerDigit4. Place, scale,
// z and the hidden flag are not applied here, so the caller has to set them from the same row.
eng::NodePtr makeTimerLabel(const PictureRow& row) {
    // The distance from TimerColon is the index: the colon gives 0, TimerDigit1 gives 1 and
    // TimerDigit4 gives 4. The five roles must therefore stay consecutive and in the order of
    // kTimerLabels. An earlier role would give a negative number, which becomes a huge index once
    // cast to size_t.
    const TimerLabelText& text =
        kTimerLabels[static_cast<size_t>(static_cast<int>(row.role) - static_cast<int>(Pic::TimerColon))];
    // The text is only what the label starts with: a colon, or 0 for a digit.
    auto label = eng::Label::createWithTTF(text.text, text.font, kTimerFontSize, eng::Size(), eng::HAlign::Center,
                                           eng::VAlign::Top);
    label->setTextColor(text.colour);
    return label;
}

// Meant to be called once per picture: the actions never end by themselves, and a second call
// would run another beside the first. stopAllActions on such a picture ends its motion too, and
// nothing here starts it again.
void startMotion(eng::Node* picture, const PictureRow& row) {
    using namespace eng;
    // There is no default case, so a compiler that checks enum switches can point out a new Motion
    // that has no case yet.
    switch (row.motion) {
    case Motion::None:
        return;
    case Motion::CarrierFrames:
        // Each round shows the picture, plays the two frames and hides it again. Because show()
        // comes round every time, hiding the carrier from outside does not last while this runs.
        picture->runAction(repeatForever(
            sequence(show(), animate(Animation{{"tool_1_Tirsa.png", "tool_2_Tirsa.png"}, 0.1f, 1}), hide())));
        return;
    case Motion::NextPulse:
        // One beat takes 1 s, half growing and half shrinking. The scales are absolute, so the
        // button swings between 1 and 1.2 whatever scale its row gave it.
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
        return;
    case Motion::RingPulse:
        // The low point of 1.5 matches the plainScale(1.5f) in the dust ring rows, so the first
        // beat starts without a jump and each beat ends where it began. Change the two together.
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.9f), scaleTo(0.5f, 1.5f))));
        return;
    }
}

}  // namespace wrist
