/*
 * Describes the surgery's pictures as one constant table, with a second one for the timer popup's
 * labels, and starts the looping motion that a row may name. Each line of the table goes through
 * row(), which turns a spot, a scale rule and an extra into a PictureRow. The numbers stay design
 * numbers here, because nothing in these functions applies the layout. The order of the rows
 * carries meaning and is checked while compiling. startMotion works on a finished picture, which
 * must already stand in its place, since the germs' wobble is measured from there.
 */
#include "scenes/stomach/stomach_pictures.h"

#include "app/layout.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/common/picture_rows.h"

namespace stomach {

namespace {

// A design point laid out by the layout scale, plus an offset added after it
// (the +-1000 that parks a picture off-screen). placed == false: left at (0, 0).
struct Spot {
    // x and y are laid out, while dx and dy are added as they are. If a y of 271 is laid out as
    // 135, a picture parked up waits at 1135.
    float x = 0, y = 0, dx = 0, dy = 0;
    // When this is false, row() skips the placing step and x and y are not read.
    bool placed = true;
};
constexpr Spot at(float x, float y) { return {x, y, 0, 0, true}; }
// Waits 1000 above its place (the offset is added after the layout scale).
constexpr Spot parkedUp(float x, float y) { return {x, y, 0, 1000, true}; }
// Waits 1000 left of its place.
constexpr Spot parkedLeft(float x, float y) { return {x, y, -1000, 0, true}; }
// No place of its own: the parent's origin.
constexpr Spot origin() { return {0, 0, 0, 0, false}; }

// Normal: the mean layout factor; Keep: the engine's 1; Fixed: that number alone.
enum class ScaleKind { Normal, Keep, Fixed };
// The value counts for Fixed alone; scaledBy ignores it for the other two kinds.
struct ScaleRule {
    ScaleKind kind = ScaleKind::Normal;
    float value = 1;
};
constexpr ScaleRule normal{ScaleKind::Normal, 1};
constexpr ScaleRule keep{ScaleKind::Keep, 1};
// fixed(0) makes a picture that is shown but has no size, so a later scaleTo can open it without a
// call to setVisible. The scanner view is opened in this way by scan().
constexpr ScaleRule fixed(float v) { return {ScaleKind::Fixed, v}; }

// Rare settings that would otherwise need a column each: Transparent starts a picture at opacity
// 0, and HangTilted is for a part that swings from its top edge.
enum class Extra { None, Transparent, HangTilted };

// Parents other than the scene's layer.
namespace In {
// Pic::Count is no picture's role, so it is free to mean the scene's own layer. The other names
// are real pictures whose children are placed relative to them.
constexpr Pic Scene = Pic::Count, Robot = Pic::Robot, StaplerInHand = Pic::StaplerInHand,
              TimerPopup = Pic::TimerPopup;
}  // namespace In

// Names for the bool column, so that a table line can be read without looking up the parameter
// order.
constexpr bool shown = true;
constexpr bool hidden = false;

using P = Pic;
using X = Extra;
using M = Motion;

// Translates the rule into the row's own builder calls. The row is passed and returned by value,
// so each step yields a changed copy and the whole chain can run while compiling.
constexpr PictureRow scaledBy(PictureRow r, ScaleRule scale) {
    switch (scale.kind) {
    case ScaleKind::Normal: return r.scaled(1);
    case ScaleKind::Keep: return r.madeScale();
    case ScaleKind::Fixed: return r.plainScale(scale.value);
    }
    // Reached for a value outside the enum, as each named kind returns above.
    return r;
}
constexpr PictureRow withExtra(PictureRow r, Extra extra) {
    switch (extra) {
    case Extra::None: return r;
    case Extra::Transparent: return r.opacity(0);
    // The anchor (0.5, 1) is the middle of the top edge, so the handle turns about its upper end.
    // The 15 degrees are also one end of the swing in staple(), which moves between 0 and 15.
    case Extra::HangTilted: return r.anchor(0.5f, 1).turned(15);
    }
    return r;
}
// Builds one table line: role, file, parent, depth, visibility and motion first, then the place if
// there is one, then scale and extra. All columns are required, so a new line has to decide each
// of them.
constexpr PictureRow row(P role, const char* file, Pic parent, Spot spot, int z, bool isShown, ScaleRule scale,
                         Extra extra, Motion motion) {
    PictureRow r = surgery::pictureRow<PictureRow>(role, file).in(parent).z(z).shown(isShown).moving(motion);
    // A row made with origin() keeps the position that pictureRow starts with. The new gadget in
    // hand is such a row: placeNewGadget gives it its final place.
    if (spot.placed) r = r.at(spot.x, spot.y, spot.dx, spot.dy);
    return withExtra(scaledBy(r, scale), extra);
}
// The timer popup: a layer of its own far right, closed (scale 0).
constexpr PictureRow timerPopup() {
    // Built without row() because it is a layer and has no image file. Its depth of 15 puts it
    // above the falling items (11) and the buttons (12) but below the hint hand (30).
    return surgery::pictureRow<PictureRow>(P::TimerPopup, "", surgery::Make::Layer).at(1200, 0).plainScale(0).z(15);
}

// The legend row stands inside the red popup, above the magnet's lane.
constexpr float kLegendY = 760;

// Some rows depend on others. A ring round a germ, a dirt blob or the bladder repeats that
// picture's spot, so both must be moved together; dirt 1 and its ring both stand at (255, 464). A
// thumbnail's spot repeats its target in kOffers, so that it comes straight down from 1000 above.
// The eight legend pictures stand 72 apart, from 132 to 636. Children's spots are measured inside
// their parent, which is why the magnet's thumbnail can have a y of -54.
constexpr std::array<PictureRow, kPicCount> kPictures{{
    timerPopup(),
    row(P::Background, "bg_tirsa.png", In::Scene, at(384, 512), 0, shown, keep, X::None, M::None),
    row(P::Patient, "girl_tirsa.png", In::Scene, at(384, 512), 0, shown, keep, X::None, M::None),
    row(P::EyeBlink, "eye_blink_tirsa.png", In::Scene, at(379, 623), 0, shown, keep, X::None, M::Blink),
    row(P::BrokenGadget, "broken_gajet_tirsa.png", In::Scene, at(391, 165), 0, shown, normal, X::None, M::None),
    row(P::Carrier, "tool_1_Tirsa.png", In::Scene, parkedUp(148, 271), 2, shown, normal, X::None, M::CarrierFrames),
    row(P::Plate, "tool-plate_Tirsa.png", In::Scene, at(151, 129), 2, hidden, keep, X::None, M::None),
    row(P::Robot, "robot_1_tirsa.png", In::Scene, parkedUp(148, 271), 3, shown, normal, X::None, M::None),
    row(P::Dustbin, "dustbin_back_tirsa.png", In::Scene, parkedLeft(151, 141), 2, shown, normal, X::None, M::None),
    row(P::LaserThumb, "laser_panel_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, fixed(0.6f), X::None, M::None),
    row(P::LaserInHand, "laser_use_1_tirsa.png", In::Scene, at(225, 228), 3, hidden, normal, X::None, M::None),
    row(P::HintHand, "hand_Tirsa.png", In::Scene, at(651, 705), 30, hidden, normal, X::None, M::None),
    row(P::Part1, "gajet_part_1_tirsa.png", In::Scene, at(353, 178), 2, hidden, normal, X::None, M::None),
    row(P::Part2, "gajet_part_2_tirsa.png", In::Scene, at(373, 140), 2, hidden, normal, X::None, M::None),
    row(P::Part3, "gajet_part_3_tirsa.png", In::Scene, at(407, 185), 2, hidden, normal, X::None, M::None),
    row(P::TipSensor, "CloseNormal_Tirsa.png", In::Scene, origin(), 0, hidden, keep, X::None, M::None),
    row(P::DustbinSensor, "CloseNormal_Tirsa.png", In::Scene, at(207, 214), 0, hidden, normal, X::None, M::None),
    row(P::ScannerView, "scanner_use_tirsa.png", In::Scene, at(384, 512), 1, shown, fixed(0), X::None, M::None),
    row(P::Germ1, "germs_1_tirsa.png", In::Scene, at(291, 411), 2, hidden, normal, X::None, M::GermWobble),
    row(P::Germ2, "germs_2_tirsa.png", In::Scene, at(470, 456), 2, hidden, normal, X::None, M::GermWobble),
    row(P::Germ3, "germs_3_tirsa.png", In::Scene, at(201, 515), 2, hidden, normal, X::None, M::GermWobble),
    row(P::Germ4, "germs_4_tirsa.png", In::Scene, at(328, 289), 2, hidden, normal, X::None, M::GermWobble),
    row(P::Dirt1, "Green_Dirt1_tirsa.png", In::Scene, at(255, 464), 2, hidden, normal, X::None, M::None),
    row(P::Dirt2, "Green_Dirt2_tirsa.png", In::Scene, at(278, 345), 2, hidden, normal, X::None, M::None),
    row(P::Dirt3, "Green_Dirt3_tirsa.png", In::Scene, at(509, 356), 2, hidden, normal, X::None, M::None),
    row(P::Cut, "cut_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None),
    row(P::OpenedStomach, "cutStomach_tirsa.png", In::Scene, at(458, 710), 2, hidden, keep, X::None, M::None),
    row(P::RingDirt1, "circle_ring_tirsa.png", In::Scene, at(255, 464), 2, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::RingDirt2, "circle_ring_tirsa.png", In::Scene, at(278, 345), 2, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::RingDirt3, "circle_ring_tirsa.png", In::Scene, at(509, 356), 2, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::RingGerm1, "circle_ring_tirsa.png", In::Scene, at(291, 411), 2, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::RingGerm2, "circle_ring_tirsa.png", In::Scene, at(470, 456), 2, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::RingGerm3, "circle_ring_tirsa.png", In::Scene, at(201, 515), 2, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::RingGerm4, "circle_ring_tirsa.png", In::Scene, at(328, 289), 2, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::PumpThumb, "pump_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, normal, X::None, M::None),
    row(P::PumpInHand, "pump_use_1_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None),
    row(P::GermLaserThumb, "gums_laser_thmb_tirsa.png",
        In::Scene, parkedUp(146, 150), 2, shown, fixed(0.6f), X::None, M::None),
    row(P::GermLaserInHand, "gums_laser_user_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None),
    row(P::InjectionThumb, "panel_injection_tirsa.png",
        In::Scene, parkedUp(146, 132), 2, shown, fixed(0.8f), X::None, M::None),
    row(P::InjectionInHand, "injection_use_1_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None),
    row(P::Bladder, "bladder_tirsa.png", In::Scene, at(393, 237), 2, hidden, normal, X::None, M::None),
    row(P::Wound, "wound_tirsa.png", In::Scene, at(393, 237), 2, shown, fixed(0), X::None, M::None),
    row(P::CreamThumb, "cream_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, fixed(0.7f), X::None, M::None),
    row(P::CreamInHand, "cream_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None),
    row(P::AppliedCream, "applied_cream_tirsa.png", In::Scene, at(393, 237), 2, shown, fixed(0), X::None, M::None),
    row(P::RedBackdrop, "red_BG_tirsa.png", In::Scene, at(384, 512), 3, shown, fixed(0), X::None, M::None),
    row(P::DropperThumb, "dropper_thmb_tirsa.png",
        In::Scene, parkedUp(146, 132), 2, shown, fixed(0.7f), X::None, M::None),
    row(P::DropperInHand, "dropper_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None),
    row(P::Drop, "drop_tirsa.png", In::Scene, at(434, 553), 2, shown, keep, X::Transparent, M::None),
    row(P::NeedleThumb, "sew_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, normal, X::None, M::None),
    row(P::NeedleInHand, "sew_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None),
    row(P::Stitches1, "stiching_1_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None),
    row(P::Stitches2, "stiching_2_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None),
    row(P::Stitches3, "stiching_3_tirsa.png", In::Scene, at(433, 544), 2, hidden, normal, X::None, M::None),
    row(P::ScalpelThumb, "scalp_thmb_tirsa.png", In::Scene, parkedUp(146, 132), 2, shown, normal, X::None, M::None),
    row(P::ScalpelInHand, "scalp_use_tirsa.png", In::Scene, at(225, 228), 2, hidden, normal, X::None, M::None),
    row(P::LegendBolt1, "bolt_tirsa.png", In::Scene, at(132, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::LegendBolt2, "bolt_tirsa.png", In::Scene, at(204, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::LegendGear1, "gear_tirsa.png", In::Scene, at(276, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::LegendGear2, "gear_tirsa.png", In::Scene, at(348, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::MagnetInHand, "magnet_use_tirsa.png", In::Scene, at(365, 106), 3, hidden, normal, X::None, M::None),
    row(P::LegendFruit1, "fruit_1_tirsa.png", In::Scene, at(420, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::LegendFruit2, "fruit_2_tirsa.png", In::Scene, at(492, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::LegendFruit3, "fruit_3_tirsa.png", In::Scene, at(564, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::LegendFruit4, "fruit_4_tirsa.png", In::Scene, at(636, kLegendY), 3, hidden, normal, X::None, M::None),
    row(P::MagnetSensor, "CloseNormal_Tirsa.png", In::Scene, at(420, 182), 8, hidden, fixed(1.6f), X::None, M::None),
    row(P::ScoreBoard, "scor_bourd_tirsa.png", In::Scene, at(117, 940), 7, hidden, normal, X::None, M::None),
    row(P::ScoreNumber, "no_10_tirsa.png", In::Scene, at(83, 932), 7, hidden, normal, X::None, M::None),
    row(P::StaplerThumb, "stepler_thmb_tirsa.png",
        In::Scene, parkedUp(146, 132), 3, shown, fixed(0.8f), X::None, M::None),
    row(P::StaplerInHand, "stepler_use_tirsa.png", In::Scene, at(302, 133), 3, hidden, keep, X::None, M::None),
    row(P::TapSensor, "CloseNormal_Tirsa.png", In::Scene, at(385, 54), 8, hidden, fixed(1.9f), X::None, M::None),
    row(P::NewGadgetThumb, "new_gajet_thmb_tirsa.png",
        In::Scene, parkedUp(146, 132), 3, shown, fixed(0.7f), X::None, M::None),
    row(P::NewGadgetInHand, "new_gajet_use_tirsa.png", In::Scene, origin(), 3, hidden, keep, X::None, M::None),
    row(P::NextButton, "next_btn.png", In::Scene, at(663, 81), 12, hidden, normal, X::None, M::NextPulse),
    row(P::MoreGamesButton, "more_games_btn.png", In::Scene, at(685, 949), 12, shown, normal, X::None, M::None),
    row(P::LevelButton, "level_btn.png", In::Scene, at(543, 949), 12, shown, normal, X::None, M::None),
    row(P::RingBladder, "circle_ring_tirsa.png",
        In::Scene, at(393, 237), 1, hidden, fixed(1.5f), X::None, M::RingPulse),
    row(P::RingCut, "circle_ring_tirsa.png", In::Scene, at(508, 748), 1, hidden, normal, X::None, M::CutRingPulse),
    row(P::ScannerThumb, "scanner_thmb_tirsa.png", In::Robot, at(92, 8), 0, shown, normal, X::None, M::None),
    row(P::MagnetThumb, "magnet_thmb_tirsa.png", In::Robot, at(97, -54), 5, hidden, normal, X::None, M::None),
    row(P::StaplerHandle, "stepler_handle_tirsa.png",
        In::StaplerInHand, at(40, 140), 3, shown, keep, X::HangTilted, M::None),
    row(P::PopupBackdrop, "black_bg_tirsa.png", In::TimerPopup, at(384, 512), 0, shown, keep, X::None, M::None),
    row(P::ClockPanel, "clock_Tirsa.png", In::TimerPopup, at(382, 850), 0, shown, keep, X::None, M::None),
}};

constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

// The order is by use and not from left to right: countNumber writes to labels 0 and 1 by index,
// so these two rows must keep their places. On screen the x values run 313, 358, 382 for the colon
// and 442 for the count.
const std::array<PopupLabelRow, kPopupLabelCount> kPopupLabels{{
    {"0", "Marker Felt.ttf", 442, 850, kBlue},  // the count
    {"0", "Marker Felt.ttf", 358, 850, kBlue},  // set to "0" again when the count ends
    {"0", "Marker Felt.ttf", 313, 850, kBlue},
    {":", "arial.ttf", 382, 850, kBlack},
}};

// The table is constexpr so that this can be checked while compiling: a row put in the wrong place
// stops the build and does not show up as a wrong picture on screen.
static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");
// This holds for the present children because the popup, the robot and the stapler in hand stand
// well above the rows that name them as parent.
static_assert(surgery::parentsComeFirst(kPictures), "a parent's row must come before its children's");

}  // namespace

// Hands out a reference to static data, so callers may keep it as long as the program runs and
// nothing is copied.
const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

// The popup's labels are kept apart from the pictures because they need a text, a font and a
// colour in place of an image file.
const std::array<PopupLabelRow, kPopupLabelCount>& popupLabelTable() { return kPopupLabels; }


// Each motion except None is an endless loop that goes on until the picture's actions are stopped,
// as toolIN does for the carrier. Calling this twice on one picture would set two loops working on
// it.
void startMotion(eng::Node* picture, Motion motion) {
    using namespace eng;
    switch (motion) {
    case Motion::None:
        return;
    case Motion::Blink:
        // A lap lasts 1.5 s: the picture stays for 0.5 s, is gone for 1 s and comes back at the
        // end.
        picture->runAction(repeatForever(sequence(delay(0.5f), hide(), delay(1), show())));
        return;
    case Motion::GermWobble: {
        // Computed from the place at set-up; the 5 is not laid out.
        const Vec2 home = picture->getPosition();
        // Both moves aim at fixed points round home, so the germ does not drift however long it
        // runs. A lap takes 0.8 s and swings from 5 right to 5 left, tilting 20 degrees each way.
        // A position set from outside would be overridden by the next move.
        picture->runAction(repeatForever(sequence(
            delay(0.2f), spawn(rotateTo(0.2f, 20), moveTo(0.2f, home + Vec2(5, 0))), delay(0.2f),
            spawn(rotateTo(0.2f, -20), moveTo(0.2f, home - Vec2(5, 0))))));
        return;
    }
    case Motion::RingPulse:
        // The lap ends at 1.5, the fixed scale in the rows that use this motion, so the first lap
        // starts without a jump and the laps join smoothly. Changing one number means changing the
        // other.
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.8f), scaleTo(0.5f, 1.5f))));
        return;
    case Motion::CarrierFrames:
        // Each lap begins with show() because the one before it ended with hide().
        picture->runAction(repeatForever(
            sequence(show(), animate(Animation{{"tool_1_Tirsa.png", "tool_2_Tirsa.png"}, 0.1f, 1}), hide())));
        return;
    case Motion::NextPulse:
        // These are absolute scales, as in the ring motions: the beat runs between 1.2 and 1 and
        // does not multiply the scale that the picture had before.
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
        return;
    case Motion::CutRingPulse:
        // Kept apart from RingPulse because this ring swings back to 1 and not to 1.5; the beat of
        // half a second each way is the same.
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1))));
        return;
    }
}

}  // namespace stomach
