#include "scenes/wrist/wrist_pictures.h"

#include "app/layout.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/common/picture_rows.h"

namespace wrist {

namespace {

constexpr Place at(float x, float y) { return {x, y, 0, 0, true}; }
// Waits 1000 above its place (the offset is added after the layout rule).
constexpr Place parkedUp(float x, float y) { return {x, y, 0, 1000, true}; }
// Waits 1000 left of its place.
constexpr Place parkedLeft(float x, float y) { return {x, y, -1000, 0, true}; }
// No place of its own: the origin.
constexpr Place origin() { return {0, 0, 0, 0, false}; }

constexpr ScaleRule layoutScale{ScaleKind::Layout, 1, 1};
constexpr ScaleRule keep{ScaleKind::Keep, 1, 1};
constexpr ScaleRule fixed(float v) { return {ScaleKind::Fixed, v, v}; }
constexpr ScaleRule fixed(float x, float y) { return {ScaleKind::Fixed, x, y}; }
constexpr ScaleRule zero = fixed(0);

constexpr bool shown = true;
constexpr bool hidden = false;
constexpr Anchor mid{0.5f, 0.5f};

using P = Pic;
using In = Parent;
using M = Motion;

constexpr const char* kSensor = "CloseNormal_Tirsa.png";
constexpr const char* kRing = "circle_ring (1)_Tirsa.png";

// role, file, parent, place, z, shown, scale, anchor, opacity, motion
constexpr std::array<PictureRow, kPicCount> kPictures{{
    {P::ShieldBackground, "Captain-america-shield-bg_Tirsa.png", In::Scene, at(384, 512), 0, shown, layoutScale, mid, 255, M::None},
    {P::FlippedShield, "broken-shield-flip_Tirsa.png", In::Scene, at(387, 516), 0, hidden, layoutScale, mid, 255, M::None},
    {P::PatientHand, "Captain-america-shield-hand_Tirsa.png", In::Scene, at(356, 399), 0, shown, layoutScale, mid, 255, M::None},
    {P::OldGlove, "oldgloves_0_Tirsa.png", In::Scene, at(356, 345), 0, shown, layoutScale, mid, 255, M::None},
    {P::OldShield, "oldshield_Tirsa.png", In::Scene, at(374, 513), 0, shown, layoutScale, mid, 255, M::None},
    {P::ShieldPart1, "shield_part_1_Tirsa.png", In::Scene, at(242, 716), 6, shown, layoutScale, mid, 255, M::None},
    {P::ShieldPart2, "shield_part_2_Tirsa.png", In::Scene, at(620, 292), 6, shown, layoutScale, mid, 255, M::None},
    {P::Dustbin, "dustbin_Tirsa.png", In::Scene, parkedLeft(151, 147), 4, shown, layoutScale, mid, 255, M::None},
    {P::HintHand, "hand_Tirsa.png", In::Scene, origin(), 30, hidden, layoutScale, mid, 255, M::None},
    {P::BinMouth, kSensor, In::Scene, at(124, 254), 0, hidden, fixed(2), mid, 255, M::None},
    {P::HandTapSensor, kSensor, In::Scene, at(523, 575), 0, hidden, fixed(5), mid, 255, M::None},
    {P::Strap1Closed1, "belt1Close_1_Tirsa.png", In::Scene, at(351, 633), 2, hidden, layoutScale, mid, 255, M::None},
    {P::Strap1Closed2, "belt1Close_2_Tirsa.png", In::Scene, at(353, 633), 2, hidden, layoutScale, mid, 255, M::None},
    {P::Strap1Open1, "belt1Open_1_Tirsa.png", In::Scene, at(351, 633), 1, hidden, layoutScale, mid, 255, M::None},
    {P::Strap1Open2, "belt1Open_2_Tirsa.png", In::Scene, at(353, 633), 1, hidden, layoutScale, mid, 255, M::None},
    {P::Strap2Closed1, "belt2Close_1_Tirsa.png", In::Scene, at(351, 633), 2, hidden, layoutScale, mid, 255, M::None},
    {P::Strap2Closed2, "belt2Close_2_Tirsa.png", In::Scene, at(353, 633), 2, hidden, layoutScale, mid, 255, M::None},
    {P::Strap2Open1, "belt2Open_1_Tirsa.png", In::Scene, at(351, 633), 1, hidden, layoutScale, mid, 255, M::None},
    {P::Strap2Open2, "belt2Open_2_Tirsa.png", In::Scene, at(353, 633), 1, hidden, layoutScale, mid, 255, M::None},
    {P::Strap3Closed1, "belt3Close_1_Tirsa.png", In::Scene, at(351, 633), 2, hidden, layoutScale, mid, 255, M::None},
    {P::Strap3Closed2, "belt3Close_2_Tirsa.png", In::Scene, at(353, 633), 2, hidden, layoutScale, mid, 255, M::None},
    {P::Strap3Open1, "belt3Open_1_Tirsa.png", In::Scene, at(351, 633), 1, hidden, layoutScale, mid, 255, M::None},
    {P::Strap3Open2, "belt3Open_2_Tirsa.png", In::Scene, at(353, 633), 1, hidden, layoutScale, mid, 255, M::None},
    {P::Injury1, "injury-1_Tirsa.png", In::Scene, at(440, 722), 2, hidden, layoutScale, mid, 255, M::None},
    {P::Injury2, "injury-2_Tirsa.png", In::Scene, at(368, 461), 2, hidden, layoutScale, mid, 255, M::None},
    {P::SkinPiece1, "shield_skin-part-1_Tirsa.png", In::Scene, at(461, 706), 6, hidden, layoutScale, mid, 255, M::None},
    {P::SkinPiece2, "shield_skin-part-2_Tirsa.png", In::Scene, at(338, 446), 6, hidden, layoutScale, mid, 255, M::None},
    {P::SkinPiece3, "shield_skin-part-3_Tirsa.png", In::Scene, at(368, 473), 6, hidden, layoutScale, mid, 255, M::None},
    {P::Carrier, "tool_1_Tirsa.png", In::Scene, parkedUp(148, 271), 5, shown, keep, mid, 255, M::CarrierFrames},
    {P::Plate, "tool-plate_Tirsa.png", In::Scene, at(151, 129), 5, hidden, keep, mid, 255, M::None},
    {P::PluckerThumb, "plucker-panel_Tirsa.png", In::Scene, parkedUp(635, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::PluckerInHand, "plucker-use-back_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::TipSensor, kSensor, In::Scene, origin(), 0, hidden, keep, mid, 255, M::None},
    {P::ShieldTarget, kSensor, In::Scene, at(391, 708), 0, hidden, fixed(5), mid, 255, M::None},
    {P::Magnet, "magnet-tool_Tirsa.png", In::Scene, parkedUp(406, 861), 6, shown, layoutScale, mid, 255, M::None},
    {P::GlovePiece1, "oldgloves-1_Tirsa.png", In::Scene, at(356, 345), 6, hidden, layoutScale, mid, 255, M::None},
    {P::GlovePiece2, "oldgloves-2_Tirsa.png", In::Scene, at(356, 345), 6, hidden, layoutScale, mid, 255, M::None},
    {P::GlovePiece3, "oldgloves-3_Tirsa.png", In::Scene, at(356, 345), 6, hidden, layoutScale, mid, 255, M::None},
    {P::ArmTapSensor2, kSensor, In::Scene, at(447, 457), 0, hidden, fixed(3), mid, 255, M::None},
    {P::ArmTapSensor3, kSensor, In::Scene, at(456, 283), 0, hidden, fixed(3), mid, 255, M::None},
    {P::InjectionThumb, "injection_panel_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::InjectionInHand, "use_injection-1_Tirsa.png", In::Scene, at(225, 228), 6, hidden, layoutScale, mid, 255, M::None},
    {P::OintmentThumb, "tool-panel_ointment_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::OintmentBlob1, "ointment-1_Tirsa.png", In::Scene, at(440, 722), 2, shown, zero, mid, 255, M::None},
    {P::OintmentBlob2, "ointment-2_Tirsa.png", In::Scene, at(368, 461), 2, shown, zero, mid, 255, M::None},
    {P::OintmentTube, "ointment_Tirsa.png", In::Scene, at(225, 228), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BandageThumb1, "panel_bandage-1_Tirsa.png", In::Scene, parkedUp(133, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::BandageThumb2, "panel_bandage-2_Tirsa.png", In::Scene, parkedUp(169, 117), 6, shown, layoutScale, mid, 255, M::None},
    {P::Bandage1, "bandage-2_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::Bandage2, "bandage-2_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::XrayPanel, "x-ray-panel_Tirsa.png", In::Scene, parkedUp(146, 177), 6, shown, layoutScale, mid, 255, M::None},
    {P::XrayPicture, "x-ray_Tirsa.png", In::Scene, at(376, 513), 2, hidden, layoutScale, mid, 255, M::None},
    {P::BoneTray, "bone-panel_Tirsa.png", In::Scene, parkedUp(382, 810), 6, shown, fixed(0.7f), mid, 255, M::None},
    {P::BoneSkeleton, "boneskeleton_Tirsa.png", In::Scene, at(382, 511), 1, hidden, layoutScale, mid, 255, M::None},
    {P::XrayDust1, "bone_dust-1_Tirsa.png", In::Scene, at(283, 582), 2, hidden, layoutScale, mid, 255, M::None},
    {P::XrayDust2, "bone_dust-2_Tirsa.png", In::Scene, at(377, 227), 2, hidden, layoutScale, mid, 255, M::None},
    {P::XrayDust3, "bone_dust-3_Tirsa.png", In::Scene, at(547, 402), 2, hidden, layoutScale, mid, 255, M::None},
    {P::DustSpot1, "bonedust-1_Tirsa.png", In::Scene, at(290, 601), 2, hidden, layoutScale, mid, 255, M::None},
    {P::DustSpot2, "bonedust-2_Tirsa.png", In::Scene, at(376, 230), 2, hidden, layoutScale, mid, 255, M::None},
    {P::DustSpot3, "bonedust-3_Tirsa.png", In::Scene, at(545, 404), 2, hidden, layoutScale, mid, 255, M::None},
    {P::NewBone1, "bone_1_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::NewBone2, "bone_2_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::NewBone3, "bone_3_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::NewBone4, "bone_4_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::NewBone5, "bone_5_Tirsa.png", In::Scene, origin(), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BoneOutline1, "bone_Outline_1_Tirsa.png", In::Scene, at(233, 508), 2, hidden, layoutScale, mid, 255, M::None},
    {P::BoneOutline2, "bone_Outline_2_Tirsa.png", In::Scene, at(295, 362), 2, hidden, layoutScale, mid, 255, M::None},
    {P::BoneOutline3, "bone_Outline_3_Tirsa.png", In::Scene, at(251, 210), 2, hidden, layoutScale, mid, 255, M::None},
    {P::BoneOutline4, "bone_Outline_4_Tirsa.png", In::Scene, at(475, 347), 2, hidden, layoutScale, mid, 255, M::None},
    {P::BoneOutline5, "bone_Outline_5_Tirsa.png", In::Scene, at(488, 253), 2, hidden, layoutScale, mid, 255, M::None},
    {P::CottonPanel, "cotton-panel_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::CottonInHand, "cotton-use_Tirsa.png", In::Scene, at(225, 228), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BrokenBone1, "bonesRemove_1_Tirsa.png", In::Scene, at(293, 359), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BrokenBone2, "bonesRemove_2_Tirsa.png", In::Scene, at(484, 255), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BrokenBone3, "bonesRemove_3_Tirsa.png", In::Scene, at(235, 508), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BrokenBone4, "bonesRemove_4_Tirsa.png", In::Scene, at(476, 345), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BrokenBone5, "bonesRemove_5_Tirsa.png", In::Scene, at(243, 211), 6, hidden, layoutScale, mid, 255, M::None},
    {P::BoneThumb1, "bone-panel_1_Tirsa.png", In::Scene, parkedUp(247, 809), 6, shown, fixed(0.7f), mid, 255, M::None},
    {P::BoneThumb2, "bone-panel_2_Tirsa.png", In::Scene, parkedUp(316, 809), 6, shown, fixed(0.7f), mid, 255, M::None},
    {P::BoneThumb3, "bone-panel_3_Tirsa.png", In::Scene, parkedUp(387, 807), 6, shown, fixed(0.7f), mid, 255, M::None},
    {P::BoneThumb4, "bone-panel_4_Tirsa.png", In::Scene, parkedUp(453, 809), 6, shown, fixed(0.7f), mid, 255, M::None},
    {P::BoneThumb5, "bone-panel_5_Tirsa.png", In::Scene, parkedUp(520, 810), 6, shown, fixed(0.7f), mid, 255, M::None},
    {P::PlasterRoll, "plaster-panel_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::PlasterPiece1, "plaster1_Tirsa.png", In::Scene, at(401, 839), 5, hidden, layoutScale, {0.5f, 0.9f}, 255, M::None},
    {P::PlasterPiece2, "plaster2_Tirsa.png", In::Scene, at(400, 667), 5, hidden, layoutScale, {0.5f, 0.6f}, 255, M::None},
    {P::PlasterPiece3, "plaster3_Tirsa.png", In::Scene, at(394, 488), 5, hidden, layoutScale, {0.5f, 0.3f}, 255, M::None},
    {P::PlasterPiece4, "plaster4_Tirsa.png", In::Scene, at(401, 314), 5, hidden, layoutScale, {0.5f, 0.0f}, 255, M::None},
    {P::NewGlovePanel, "newglovespanel_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::NewGlove1, "gloves1_Tirsa.png", In::Scene, at(356, 345), 3, hidden, layoutScale, mid, 255, M::None},
    {P::NewGlove2, "gloves2_Tirsa.png", In::Scene, at(356, 345), 3, hidden, layoutScale, mid, 255, M::None},
    {P::NewGlove3, "gloves3_Tirsa.png", In::Scene, at(356, 345), 3, hidden, layoutScale, mid, 255, M::None},
    {P::NewGlove0, "gloves0_Tirsa.png", In::Scene, at(356, 345), 3, hidden, layoutScale, mid, 255, M::None},
    {P::ShieldPanel1, "panel_1_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::ShieldPanel2, "panel_2_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::ShieldPanel3, "panel_3_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::ShieldPanel4, "panel_4_Tirsa.png", In::Scene, parkedUp(146, 132), 6, shown, layoutScale, mid, 255, M::None},
    {P::ShieldGhost1, "shield-new-1_Tirsa.png", In::Scene, at(387, 516), 5, hidden, layoutScale, mid, 100, M::None},
    {P::ShieldGhost2, "shield-new-2_Tirsa.png", In::Scene, at(387, 516), 5, hidden, layoutScale, mid, 100, M::None},
    {P::ShieldGhost3, "shield-new-3_Tirsa.png", In::Scene, at(387, 516), 5, hidden, layoutScale, mid, 100, M::None},
    {P::ShieldGhost4, "shield-new-4_Tirsa.png", In::Scene, at(387, 516), 5, hidden, layoutScale, mid, 100, M::None},
    {P::NewShield1, "shield-new-1_Tirsa.png", In::Scene, origin(), 4, hidden, layoutScale, mid, 255, M::None},
    {P::NewShield2, "shield-new-2_Tirsa.png", In::Scene, origin(), 4, hidden, layoutScale, mid, 255, M::None},
    {P::NewShield3, "shield-new-3_Tirsa.png", In::Scene, origin(), 4, hidden, layoutScale, mid, 255, M::None},
    {P::NewShield4, "shield-new-4_Tirsa.png", In::Scene, origin(), 4, hidden, layoutScale, mid, 255, M::None},
    {P::TargetRing, kRing, In::Scene, at(394, 591), 6, hidden, layoutScale, mid, 255, M::None},
    {P::ProgressBack, "progress_back.png", In::Scene, at(98, 679), 70, hidden, keep, mid, 255, M::None},
    {P::NextButton, "next_btn.png", In::Scene, at(663, 81), 15, hidden, layoutScale, mid, 255, M::NextPulse},
    {P::MoreGamesButton, "more_games_btn.png", In::Scene, at(685, 949), 15, shown, layoutScale, mid, 255, M::None},
    {P::LevelButton, "level_btn.png", In::Scene, at(543, 949), 15, shown, layoutScale, mid, 255, M::None},
    {P::DustRing1, kRing, In::Scene, at(290, 601), 6, hidden, fixed(1.5f), mid, 255, M::RingPulse},
    {P::DustRing2, kRing, In::Scene, at(376, 230), 6, hidden, fixed(1.5f), mid, 255, M::RingPulse},
    {P::DustRing3, kRing, In::Scene, at(545, 404), 6, hidden, fixed(1.5f), mid, 255, M::RingPulse},
    {P::TimerBackdrop, "black-color-bg_Tirsa.png", In::TimerPopup, at(384, 512), 6, shown, keep, mid, 255, M::None},
    {P::ClockFace, "clock_Tirsa.png", In::TimerPopup, at(382, 850), 6, shown, keep, mid, 255, M::None},
    {P::XrayTarget, kSensor, In::Scene, at(382, 409), 0, hidden, fixed(2, 5), mid, 255, M::None},
    {P::PlasterTarget, kSensor, In::Scene, at(392, 828), 0, hidden, fixed(5, 2), mid, 255, M::None},
    {P::PluckerFront, "plucker-use-front_Tirsa.png", In::PluckerInHand, at(89, 96), 0, shown, keep, mid, 255, M::None},
}};

constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

const std::array<TimerLabelRow, kTimerLabelCount> kTimerLabels{{
    {":", "arial.ttf", at(386, 850), kBlack},
    {"0", "Marker Felt.ttf", at(428, 850), kBlue},  // the count
    {"0", "Marker Felt.ttf", {12222, 122122, 0, -30, true}, kBlue},  // far outside the window: never seen
    {"0", "Marker Felt.ttf", at(364, 850), kBlue},
    {"0", "Marker Felt.ttf", at(328, 850), kBlue},
}};

static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");

}  // namespace

const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

const std::array<TimerLabelRow, kTimerLabelCount>& timerLabelTable() { return kTimerLabels; }

eng::Vec2 placeOf(const PictureRow& row) {
    if (!row.place.placed) return {};
    return layout::point(row.place.x, row.place.y) + eng::Vec2(row.place.dx, row.place.dy);
}

void startMotion(eng::Sprite* picture, Motion motion) {
    using namespace eng;
    switch (motion) {
    case Motion::None:
        return;
    case Motion::CarrierFrames:
        picture->runAction(repeatForever(
            sequence(show(), animate(Animation{{"tool_1_Tirsa.png", "tool_2_Tirsa.png"}, 0.1f, 1}), hide())));
        return;
    case Motion::NextPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
        return;
    case Motion::RingPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.9f), scaleTo(0.5f, 1.5f))));
        return;
    }
}

}  // namespace wrist
