/*
 * Holds the starting state of the shoulder surgery's pictures as one constant table: file, design
 * place, scale, visibility, parent and special traits. Small constexpr helpers build the rows; the
 * specialised ones go through row(), which sets the common parts and lets withExtra() apply the
 * trait last. Compile-time checks then guard the order of the rows, and pictureTable() hands the
 * table out read-only. The surgery's steps move, show and fade the pictures afterwards, so many
 * coordinates and opacities here have to agree with numbers used in those steps.
 */
#include "scenes/shoulder/shoulder_pictures.h"

#include <cstddef>

#include "scenes/common/picture_rows.h"

namespace shoulder {
namespace {

using P = Pic;

// Parents other than the scene's layer.
namespace In {
// No row has the role Pic::Count, so it is free to mean the scene's layer, the parent a row gets
// by default.
constexpr Pic Scene = Pic::Count, SprayRobot = Pic::SprayRobot, Remote = Pic::Remote, Stapler = Pic::Stapler;
}  // namespace In

// How a row differs from a plain picture beyond file, place and factor.
enum class M {
    Sprite,
    ScaledToZero,  // x and y scale 0 (the zoom view before the start tap)
    FlagUsed,      // opacity 254: a picture of a run not yet reached
    FlippedY,
    HandleAnchor,  // anchor (1, 0.5): the stapler handle rocks about its right end
    AboveAll,      // global z-order 1 (the hand part thumbnails)
};

constexpr bool shown = true;
constexpr bool hidden = false;

// Places above the screen where the tools wait for their offer.
constexpr float kThumbWaitX = 200, kThumbWaitY = 1379;
// Held tools start out of sight at this height; those that pass their own x to inHand() still
// share it.
constexpr float kToolWaitX = 200, kToolWaitY = 1500;

// Takes the row by value and returns the changed copy, which keeps it usable while the table is
// built at compile time.
constexpr PictureRow withExtra(PictureRow r, M make) {
    switch (make) {
    case M::Sprite: return r;
    case M::ScaledToZero: return r.plainScale(0);
    // tapStaple and tapStitch skip pictures whose opacity is not 255. With pictures 2 and up at
    // 254, only k = 1 passes, so a tap adds one to stepCount; at 255 a single tap could run
    // through the whole series.
    case M::FlagUsed: return r.opacity(254);
    case M::FlippedY: return r.flippedY();
    case M::HandleAnchor: return r.anchor(1, 0.5f);
    case M::AboveAll: return r.aboveAll();
    }
    // No named M gets here. Leaving out a default case lets the compiler warn when a new M has no
    // case of its own.
    return r;
}

// The defaults give a visible, unscaled picture on the scene's layer. Arguments are positional, so
// a row that needs only a parent must still spell out visibility, factor and make, as the remote's
// button does.
constexpr PictureRow row(P role, const char* file, float x, float y, bool isShown = shown, float factor = 1,
                         M make = M::Sprite, Pic parent = In::Scene) {
    const PictureRow r = surgery::pictureRow<PictureRow>(role, file).at(x, y).scaled(factor).shown(isShown).in(parent);
    return withExtra(r, make);
}
// A bar meter on the picture, filling from the midpoint given.
constexpr PictureRow meter(P role, const char* file, float x, float y, float midX, float midY) {
    // row() has no argument for the kind of node, so the bar is set on the finished row. The steps
    // reach such pictures through meter() or progressTo, which need a bar.
    PictureRow r = row(role, file, x, y).midpoint(midX, midY);
    r.look.make = surgery::Make::Bar;
    return r;
}
// A picture showing its own file and the second frame in turn, forever.
constexpr PictureRow animated(P role, const char* file, const char* second, float x, float y) {
    return row(role, file, x, y).animated(second);
}
// Sensors stay invisible and serve by their bounds: the steps test whether boxes meet or contain a
// point. The factor sizes the shared picture and so sets how forgiving a contact is, from 0.3 on
// the first hand part's place to 5 on the wound.
constexpr PictureRow sensor(P role, float x, float y, float factor = 1) {
    return row(role, kSensorFile, x, y, hidden, factor);
}
// The waiting place matches the point (200, 1379) to which plateCome lifts the scissors for their
// second offer; change both together.
constexpr PictureRow thumb(P role, const char* file, float factor = 1) {
    return row(role, file, kThumbWaitX, kThumbWaitY, shown, factor);
}
constexpr PictureRow inHand(P role, const char* file, float x = kToolWaitX) {
    return row(role, file, x, kToolWaitY);
}

// Numbered pictures such as Staple1 to Staple6 must stay consecutive, because the steps reach them
// by counting on from the first. Some places are repeated in the steps: the knob starts at (521,
// 615), the start of its track, and the three hand part sensors lie exactly where placeHandPart
// sets the parts. ClosedWound and Staple1 share file and place, so swapping them at the first
// staple does not show.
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

    animated(P::Carrier, "jorv_tool_pardo.png", "jorv_tool_2_pardo.png", 200, 1500),
    row(P::ToolPlate, "tool-plate_pardo.png", -204, 75),

    thumb(P::ScissorsThumb, "jorv_sciccer_pardo.png"),
    inHand(P::Scissors, "plix_sciccer_pardo.png"),
    animated(P::SprayRobot, "plix_spray_tool_robbot_pardo.png", "vudo_spray_tool_robbot_2_pardo.png", 200, 1500),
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
    row(P::HintArrow, "jorv_Hint_arrow_pardo.png", 568, 616, hidden).z(10),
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

// A row's index is thus its Pic value; a row added or moved without the same change in the enum
// stops the build.
static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");
// Whoever creates the nodes in table order then has the parent ready when a child comes up, as
// with Stapler before StaplerHandle.
static_assert(surgery::parentsComeFirst(kPictures), "a parent's row must come before its children's");

}  // namespace

// The reference stays valid for the whole run, since the table has static storage.
const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

}  // namespace shoulder
