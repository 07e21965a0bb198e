#include "scenes/stomach/stomach_pictures.h"

#include "app/layout.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/common/picture_rows.h"

namespace stomach {

namespace {

constexpr Place at(float x, float y) { return {x, y, 0, 0, true}; }
// Waits 1000 above its place (the offset is added after the layout scale).
constexpr Place parkedUp(float x, float y) { return {x, y, 0, 1000, true}; }
// Waits 1000 left of its place.
constexpr Place parkedLeft(float x, float y) { return {x, y, -1000, 0, true}; }
// No place of its own: the parent's origin.
constexpr Place origin() { return {0, 0, 0, 0, false}; }

constexpr ScaleRule normal{ScaleKind::Normal, 1};
constexpr ScaleRule keep{ScaleKind::Keep, 1};
constexpr ScaleRule fixed(float v) { return {ScaleKind::Fixed, v}; }

constexpr bool shown = true;
constexpr bool hidden = false;

using P = Pic;
using In = Parent;
using X = Extra;
using M = Motion;

// The legend row stands inside the red popup, above the magnet's lane.
constexpr float kLegendY = 760;

constexpr std::array<PictureRow, kPicCount> kPictures{{
    {P::Background, "bg_tirsa.png", In::Scene, at(384, 512), 0, shown, keep, X::None, M::None},
    {P::Patient, "girl_tirsa.png", In::Scene, at(384, 512), 0, shown, keep, X::None, M::None},
    {P::EyeBlink, "eye_blink_tirsa.png", In::Scene, at(379, 623), 0, shown, keep, X::None, M::Blink},
    {P::BrokenGadget, "broken_gajet_tirsa.png", In::Scene, at(391, 165), 0, shown, normal, X::None, M::None},
    {P::Carrier, "tool_1_Tirsa.png", In::Scene, parkedUp(148, 271), 2, shown, normal, X::None, M::CarrierFrames},
    {P::Plate, "tool-plate_Tirsa.png", In::Scene, at(151, 129), 2, hidden, keep, X::None, M::None},
    {P::Robot, "robot_1_tirsa.png", In::Scene, parkedUp(148, 271), 3, shown, normal, X::None, M::None},
    {P::Dustbin, "dustbin_back_tirsa.png", In::Scene, parkedLeft(151, 141), 2, shown, normal, X::None, M::None},
    {P::LaserThumb, "laser_panel_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, fixed(0.6f), X::None, M::None},
    {P::LaserInHand, "laser_use_1_tirsa.png", In::Scene, at(225, 228), 3, hidden, normal, X::None, M::None},
    {P::HintHand, "hand_Tirsa.png", In::Scene, at(651, 705), 30, hidden, normal, X::None, M::None},
    {P::Part1, "gajet_part_1_tirsa.png", In::Scene, at(353, 178), 2, hidden, normal, X::None, M::None},
    {P::Part2, "gajet_part_2_tirsa.png", In::Scene, at(373, 140), 2, hidden, normal, X::None, M::None},
    {P::Part3, "gajet_part_3_tirsa.png", In::Scene, at(407, 185), 2, hidden, normal, X::None, M::None},
    {P::TipSensor, "CloseNormal_Tirsa.png", In::Scene, origin(), 0, hidden, keep, X::None, M::None},
    {P::DustbinSensor, "CloseNormal_Tirsa.png", In::Scene, at(207, 214), 0, hidden, normal, X::None, M::None},
    {P::ScannerView, "scanner_use_tirsa.png", In::Scene, at(384, 512), 1, shown, fixed(0), X::None, M::None},
    {P::Germ1, "germs_1_tirsa.png", In::Scene, at(291, 411), 2, hidden, normal, X::None, M::GermWobble},
    {P::Germ2, "germs_2_tirsa.png", In::Scene, at(470, 456), 2, hidden, normal, X::None, M::GermWobble},
    {P::Germ3, "germs_3_tirsa.png", In::Scene, at(201, 515), 2, hidden, normal, X::None, M::GermWobble},
    {P::Germ4, "germs_4_tirsa.png", In::Scene, at(328, 289), 2, hidden, normal, X::None, M::GermWobble},
    {P::Dirt1, "Green_Dirt1_tirsa.png", In::Scene, at(255, 464), 2, hidden, normal, X::None, M::None},
    {P::Dirt2, "Green_Dirt2_tirsa.png", In::Scene, at(278, 345), 2, hidden, normal, X::None, M::None},
    {P::Dirt3, "Green_Dirt3_tirsa.png", In::Scene, at(509, 356), 2, hidden, normal, X::None, M::None},
    {P::Cut, "cut_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None},
    {P::OpenedStomach, "cutStomach_tirsa.png", In::Scene, at(458, 710), 2, hidden, keep, X::None, M::None},
    {P::RingDirt1, "circle_ring_tirsa.png", In::Scene, at(255, 464), 2, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::RingDirt2, "circle_ring_tirsa.png", In::Scene, at(278, 345), 2, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::RingDirt3, "circle_ring_tirsa.png", In::Scene, at(509, 356), 2, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::RingGerm1, "circle_ring_tirsa.png", In::Scene, at(291, 411), 2, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::RingGerm2, "circle_ring_tirsa.png", In::Scene, at(470, 456), 2, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::RingGerm3, "circle_ring_tirsa.png", In::Scene, at(201, 515), 2, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::RingGerm4, "circle_ring_tirsa.png", In::Scene, at(328, 289), 2, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::PumpThumb, "pump_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, normal, X::None, M::None},
    {P::PumpInHand, "pump_use_1_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None},
    {P::GermLaserThumb, "gums_laser_thmb_tirsa.png", In::Scene, parkedUp(146, 150), 2, shown, fixed(0.6f), X::None, M::None},
    {P::GermLaserInHand, "gums_laser_user_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None},
    {P::InjectionThumb, "panel_injection_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, fixed(0.8f), X::None, M::None},
    {P::InjectionInHand, "injection_use_1_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None},
    {P::Bladder, "bladder_tirsa.png", In::Scene, at(393, 237), 2, hidden, normal, X::None, M::None},
    {P::Wound, "wound_tirsa.png", In::Scene, at(393, 237), 2, shown, fixed(0), X::None, M::None},
    {P::CreamThumb, "cream_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, fixed(0.7f), X::None, M::None},
    {P::CreamInHand, "cream_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None},
    {P::AppliedCream, "applied_cream_tirsa.png", In::Scene, at(393, 237), 2, shown, fixed(0), X::None, M::None},
    {P::RedBackdrop, "red_BG_tirsa.png", In::Scene, at(384, 512), 3, shown, fixed(0), X::None, M::None},
    {P::DropperThumb, "dropper_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, fixed(0.7f), X::None, M::None},
    {P::DropperInHand, "dropper_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None},
    {P::Drop, "drop_tirsa.png", In::Scene, at(434, 553), 2, shown, keep, X::Transparent, M::None},
    {P::NeedleThumb, "sew_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, normal, X::None, M::None},
    {P::NeedleInHand, "sew_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None},
    {P::Stitches1, "stiching_1_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None},
    {P::Stitches2, "stiching_2_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None},
    {P::Stitches3, "stiching_3_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None},
    {P::ScalpelThumb, "scalp_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, normal, X::None, M::None},
    {P::ScalpelInHand, "scalp_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None},
    {P::LegendBolt1, "bolt_tirsa.png", In::Scene, at(132, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::LegendBolt2, "bolt_tirsa.png", In::Scene, at(204, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::LegendGear1, "gear_tirsa.png", In::Scene, at(276, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::LegendGear2, "gear_tirsa.png", In::Scene, at(348, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::MagnetInHand, "magnet_use_tirsa.png", In::Scene, at(365, 106), 3, hidden, normal, X::None, M::None},
    {P::LegendFruit1, "fruit_1_tirsa.png", In::Scene, at(420, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::LegendFruit2, "fruit_2_tirsa.png", In::Scene, at(492, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::LegendFruit3, "fruit_3_tirsa.png", In::Scene, at(564, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::LegendFruit4, "fruit_4_tirsa.png", In::Scene, at(636, kLegendY), 3, hidden, normal, X::None, M::None},
    {P::MagnetSensor, "CloseNormal_Tirsa.png", In::Scene, at(420, 182), 8, hidden, fixed(1.6f), X::None, M::None},
    {P::ScoreBoard, "scor_bourd_tirsa.png", In::Scene, at(117, 940), 7, hidden, normal, X::None, M::None},
    {P::ScoreNumber, "no_10_tirsa.png", In::Scene, at(83, 932), 7, hidden, normal, X::None, M::None},
    {P::StaplerThumb, "stepler_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 3, shown, fixed(0.8f), X::None, M::None},
    {P::StaplerInHand, "stepler_use_tirsa.png", In::Scene, at(302, 133), 3, hidden, keep, X::None, M::None},
    {P::TapSensor, "CloseNormal_Tirsa.png", In::Scene, at(385, 54), 8, hidden, fixed(1.9f), X::None, M::None},
    {P::NewGadgetThumb, "new_gajet_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 3, shown, fixed(0.7f), X::None, M::None},
    {P::NewGadgetInHand, "new_gajet_use_tirsa.png", In::Scene, origin(), 3, hidden, keep, X::None, M::None},
    {P::NextButton, "next_btn.png", In::Scene, at(663, 81), 12, hidden, normal, X::None, M::NextPulse},
    {P::MoreGamesButton, "more_games_btn.png", In::Scene, at(685, 949), 12, shown, normal, X::None, M::None},
    {P::LevelButton, "level_btn.png", In::Scene, at(543, 949), 12, shown, normal, X::None, M::None},
    {P::RingBladder, "circle_ring_tirsa.png", In::Scene, at(393, 237), 1, hidden, fixed(1.5f), X::None, M::RingPulse},
    {P::RingCut, "circle_ring_tirsa.png", In::Scene, at(508, 748), 1, hidden, normal, X::None, M::CutRingPulse},
    {P::ScannerThumb, "scanner_thmb_tirsa.png", In::Robot, at(92, 8), 0, shown, normal, X::None, M::None},
    {P::MagnetThumb, "magnet_thmb_tirsa.png", In::Robot, at(97, -54), 5, hidden, normal, X::None, M::None},
    {P::StaplerHandle, "stepler_handle_tirsa.png", In::StaplerInHand, at(40, 140), 3, shown, keep, X::HangTilted, M::None},
    {P::PopupBackdrop, "black_bg_tirsa.png", In::TimerPopup, at(384, 512), 0, shown, keep, X::None, M::None},
    {P::ClockPanel, "clock_Tirsa.png", In::TimerPopup, at(382, 850), 0, shown, keep, X::None, M::None},
}};

constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

const std::array<PopupLabelRow, kPopupLabelCount> kPopupLabels{{
    {"0", "Marker Felt.ttf", 442, 850, kBlue},  // the count
    {"0", "Marker Felt.ttf", 358, 850, kBlue},  // set to "0" again when the count ends
    {"0", "Marker Felt.ttf", 313, 850, kBlue},
    {":", "arial.ttf", 382, 850, kBlack},
}};

static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");

}  // namespace

const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

const std::array<PopupLabelRow, kPopupLabelCount>& popupLabelTable() { return kPopupLabels; }

eng::Vec2 placeOf(const PictureRow& row) {
    if (!row.place.placed) return {};
    return layout::point(row.place.x, row.place.y) + eng::Vec2(row.place.dx, row.place.dy);
}

void startMotion(eng::Sprite* picture, Motion motion) {
    using namespace eng;
    switch (motion) {
    case Motion::None:
        return;
    case Motion::Blink:
        picture->runAction(repeatForever(sequence(delay(0.5f), hide(), delay(1), show())));
        return;
    case Motion::GermWobble: {
        // Computed from the place at set-up; the 5 is not laid out.
        const Vec2 home = picture->getPosition();
        picture->runAction(repeatForever(sequence(
            delay(0.2f), spawn(rotateTo(0.2f, 20), moveTo(0.2f, home + Vec2(5, 0))), delay(0.2f),
            spawn(rotateTo(0.2f, -20), moveTo(0.2f, home - Vec2(5, 0))))));
        return;
    }
    case Motion::RingPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.8f), scaleTo(0.5f, 1.5f))));
        return;
    case Motion::CarrierFrames:
        picture->runAction(repeatForever(
            sequence(show(), animate(Animation{{"tool_1_Tirsa.png", "tool_2_Tirsa.png"}, 0.1f, 1}), hide())));
        return;
    case Motion::NextPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
        return;
    case Motion::CutRingPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1))));
        return;
    }
}

}  // namespace stomach
