#include "scenes/shoulder/shoulder_pictures.h"

#include <cstddef>

#include "scenes/common/picture_rows.h"

namespace shoulder {
namespace {

using P = Pic;
using In = Parent;
using M = Make;

constexpr bool shown = true;
constexpr bool hidden = false;

// Places above the screen where the tools wait for their offer.
constexpr float kThumbWaitX = 200, kThumbWaitY = 1379;
constexpr float kToolWaitX = 200, kToolWaitY = 1500;

constexpr PictureRow row(P role, const char* file, float x, float y, bool isShown = shown, float factor = 1,
                         M make = M::Sprite, In parent = In::Scene) {
    return {role, file, parent, x, y, factor, isShown, 0, make, 0, 0, Motion::None};
}
constexpr PictureRow meter(P role, const char* file, float x, float y, float midX, float midY) {
    return {role, file, In::Scene, x, y, 1, shown, 0, M::Meter, midX, midY, Motion::None};
}
constexpr PictureRow moving(P role, const char* file, float x, float y, Motion motion) {
    return {role, file, In::Scene, x, y, 1, shown, 0, M::Sprite, 0, 0, motion};
}
constexpr PictureRow sensor(P role, float x, float y, float factor = 1) {
    return row(role, kSensorFile, x, y, hidden, factor);
}
constexpr PictureRow thumb(P role, const char* file, float factor = 1) {
    return row(role, file, kThumbWaitX, kThumbWaitY, shown, factor);
}
constexpr PictureRow inHand(P role, const char* file, float x = kToolWaitX) {
    return row(role, file, x, kToolWaitY);
}

constexpr std::array<PictureRow, kPicCount> kPictures{{
    row(P::Background, "plix_bg_pardo.png", 384, 512),
    row(P::Patient, "plix_charecter_pardo.png", 384, 512),
    row(P::Injury, "plix_injury_pardo.png", 212, 288),
    row(P::Stitched, "plix_stiching_pardo.png", 228, 289, hidden),

    row(P::ZoomShoulder, "plix_zoom_shoulder_pardo.png", 384, 512, shown, 1, M::ScaledToZero),
    row(P::ZoomInjury, "plix_injuryForShoulder_pardo.png", 331, 597, hidden),
    row(P::Liquid, "plix_liquid_use_pardo.png", 317, 616, hidden),
    row(P::OpenedWound, "plix_open_sceen_pardo.png", 313, 616, hidden),
    row(P::BoneTop, "plix_top_bon_pardo.png", 323, 664, hidden),
    row(P::CrackedBone, "plix_creack_bone_pardo.png", 325, 617, hidden),
    row(P::Clamp, "plix_clamp_close_pardo.png", 202, -1200),
    row(P::ClosedWound, "plix_stiching_ani_1_pardo.png", 328, 610, hidden),
    row(P::Staple1, "plix_stiching_ani_1_pardo.png", 328, 610, hidden),
    row(P::Staple2, "plix_stiching_ani_2_pardo.png", 328, 610, hidden, 1, M::FlagUsed),
    row(P::Staple3, "plix_stiching_ani_3_pardo.png", 328, 610, hidden, 1, M::FlagUsed),
    row(P::Staple4, "plix_stiching_ani_4_pardo.png", 328, 610, hidden, 1, M::FlagUsed),
    row(P::Staple5, "plix_stiching_ani_5_pardo.png", 328, 610, hidden, 1, M::FlagUsed),
    row(P::Staple6, "plix_stiching_ani_6_pardo.png", 328, 610, hidden, 1, M::FlagUsed),
    row(P::Stitch1, "cloth_stiching_1_pardo.png", 270, 617, hidden),
    row(P::Stitch2, "cloth_stiching_2_pardo.png", 270, 617, hidden, 1, M::FlagUsed),
    row(P::Stitch3, "cloth_stiching_3_pardo.png", 270, 617, hidden, 1, M::FlagUsed),
    row(P::Stitch4, "cloth_stiching_4_pardo.png", 270, 617, hidden, 1, M::FlagUsed),
    row(P::ProgressBack, "plix_progress_back_pardo.png", -80, 503),
    meter(P::ProgressFront, "plix_progress_front_pardo.png", -80, 503, 1, 0),

    moving(P::Carrier, "jorv_tool_pardo.png", 200, 1500, Motion::CarrierFrames),
    row(P::ToolPlate, "tool-plate_pardo.png", -204, 75),

    thumb(P::ScissorsThumb, "jorv_sciccer_pardo.png"),
    inHand(P::Scissors, "plix_sciccer_pardo.png"),
    moving(P::SprayRobot, "plix_spray_tool_robbot_pardo.png", 200, 1500, Motion::RobotFrames),
    row(P::Iodine, "plix_iodin_pardo.png", 103, 43, shown, 0.7f, M::Sprite, In::SprayRobot),
    meter(P::Line, "plix_line_pardo.png", 328, 610, 0, 1),
    thumb(P::MarkerThumb, "plix_marker_thumb_pardo.png"),
    row(P::Marker, "plix_marker_pardo.png", kToolWaitX, kToolWaitY, shown, 1, M::FlippedY),
    meter(P::Cut, "plix_cut_pardo.png", 328, 610, 0, 1),
    thumb(P::ScalpelThumb, "plix_scalper_thmb_pardo.png"),
    inHand(P::Scalpel, "plix_scalper_use_pardo.png"),
    thumb(P::RemoteThumb, "jorv_remot_thmb_pardo.png", 0.5f),
    inHand(P::Remote, "jorv_remot_pardo.png", 202),
    row(P::RemoteButton, "jorv_btn_pardo.png", 67, 71, shown, 1, M::Sprite, In::Remote),
    row(P::Knob, "jorv_btn_pardo.png", 521, 615, hidden),
    sensor(P::KnobSensor, 685, 615),
    {P::HintArrow, "jorv_Hint_arrow_pardo.png", In::Scene, 568, 616, 1, hidden, 10, M::Sprite, 0, 0, Motion::None},
    thumb(P::TweezerThumb, "plix_tweezer_thumb_pardo.png", 0.7f),
    inHand(P::Tweezer, "plix_tweezer_2_pardo.png", 202),
    row(P::DustbinBack, "plix_dustbin_back_pardo.png", -148, 164),
    row(P::DustbinBone, "plix_dustbin_bone_pardo.png", 210, 307, hidden),
    row(P::DustbinFront, "plix_dustbin_front_pardo.png", -148, 164),
    thumb(P::GadgetThumb, "plix_gajet_thmb_pardo.png"),
    inHand(P::Gadget, "plix_fit_gajet_pardo.png", 202),
    thumb(P::StaplerThumb, "jorv_stepler_thmb_pardo.png"),
    inHand(P::Stapler, "jorv_stepler_use_pardo.png", 202),
    row(P::StaplerHandle, "jorv_stepler_handle_pardo.png", 60, 89, shown, 1, M::HandleAnchor, In::Stapler),
    thumb(P::SewThumb, "plix_sew_thmb_pardo.png"),
    inHand(P::Sew, "plix_sew_use_pardo.png", 202),
    row(P::CircleRing, "circle_ring_pardo.png", 403, 792, hidden),
    row(P::HandThumb1, "plix_hand_thmb_1_pardo.png", 202, 1362, shown, 1, M::AboveAll),
    row(P::HandThumb2, "plix_hand_thmb_2_pardo.png", 202, 1362, shown, 1, M::AboveAll),
    row(P::HandThumb3, "plix_hand_thmb_3_pardo.png", 202, 1362, shown, 1, M::AboveAll),
    inHand(P::HandPart1, "plix_hand_part_1_pardo.png"),
    inHand(P::HandPart2, "plix_hand_part_2_pardo.png"),
    inHand(P::HandPart3, "plix_hand_part_3_pardo.png"),
    sensor(P::HandPartSensor1, 204, 121, 0.3f),
    sensor(P::HandPartSensor2, 206, 204),
    sensor(P::HandPartSensor3, 257, 314),

    row(P::LevelButton, "level_btn.png", 529, 946),
    row(P::MoreGamesButton, "more_games_btn.png", 678, 946),
    row(P::NextButton, "next_btn.png", -200, 946),

    sensor(P::StartSensor, 229, 294, 2),
    sensor(P::WoundSensor, 313, 621, 5),
    sensor(P::ScissorsTipSensor, 229, 294),
    sensor(P::SprayTipSensor, 313, 621),
    sensor(P::SprayTargetSensor, 317, 626),
    sensor(P::LineStartSensor, 348, 691),
    sensor(P::MarkerTipSensor, 348, 691),
    sensor(P::ScalpelTipSensor, 348, 691),
    sensor(P::RemoteSensor, 571, 609),
    sensor(P::TweezerTipSensor, 571, 609),
    sensor(P::BoneSensor, 312, 549),
    sensor(P::GadgetSensor, 318, 565, 0.2f),
    sensor(P::ClampTapSensor, 257, 375),
    sensor(P::StaplerSensor, 362, 722, 0.3f),
    sensor(P::StaplerTipSensor, 69.5f, 96, 0.3f),
    sensor(P::SewSensor, 401, 791),
    sensor(P::SewTipSensor, 69.5f, 96, 0.3f),

    row(P::HintHand, "jorv_handPointer_pardo.png", 1200, 123, hidden),
    row(P::TapPointer1, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer2, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer3, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer4, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer5, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer6, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer7, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer8, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer9, "jorv_handPointer_pardo.png", 2000, 2000),
    row(P::TapPointer10, "jorv_handPointer_pardo.png", 2000, 2000),
}};

static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");

}  // namespace

const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

}  // namespace shoulder
