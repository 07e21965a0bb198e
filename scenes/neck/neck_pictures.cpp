/*
 * Lays out the scene as two compile-time tables, one of pictures, bars and labels and one of
 * particle systems, and hands each out by reference. Small constexpr helpers build a picture row
 * in a fixed order: role, file and place, then z and visibility, then scale, then at most one
 * extra. Nodes are kept by role, so a row's index must equal its role's number, and assertions
 * after the tables check this. Many pictures start hidden or off screen and have to be shown or
 * moved in before the player sees them.
 */
#include "scenes/neck/neck_pictures.h"

#include <cstddef>

#include "scenes/common/picture_rows.h"
#include "scenes/neck/neck_state.h"

namespace neck {

namespace {

// Axis scales width and height by separate factors, so a picture can stretch. Mean uses one factor
// for both and keeps the proportions, as for the clock labels and the three top buttons.
constexpr Scale A = Scale::Axis;
constexpr Scale M = Scale::Mean;
constexpr Scale O = Scale::Own;
constexpr bool shown = true;
constexpr bool hidden = false;

// The one thing a row may set beyond its place, scale, z and visibility.
enum class Extra { None, FlipX, Turn90, Turn30, TurnBack10, Faint, ToolAnchor, AnchorTopRight, AnchorBottomLeft };
using X = Extra;

constexpr PictureRow scaledAs(PictureRow r, Scale scale, float k) {
    switch (scale) {
    case Scale::Axis: return r.perAxis(k);
    case Scale::Mean: return r.scaled(k);
    case Scale::Own: break;
    }
    // Reached for Own. k is dropped here, so a factor other than 1 in an Own row would do nothing.
    return r.madeScale();
}

// Adds one change to an already scaled row. A row carries a single Extra, so a picture that must
// be both turned and re-anchored needs a new enum value and a case here.
constexpr PictureRow withExtra(PictureRow r, Extra extra) {
    switch (extra) {
    case X::None: break;
    case X::FlipX: return r.flippedX();
    case X::Turn90: return r.turned(90);
    case X::Turn30: return r.turned(30);
    case X::TurnBack10: return r.turned(-10);
    case X::Faint: return r.opacity(kFaint);
    case X::ToolAnchor: return r.anchor(0.5f, 0.1f);
    // Used by the current tool and the second laser, whose position is thus their top right
    // corner. kCurrentToolAt holds such corner positions, so changing this anchor would shift the
    // tool off its marks.
    case X::AnchorTopRight: return r.anchor(1, 1);
    // Used by the blood remover, placed by its bottom left corner: kBloodToolAt puts that corner
    // at (488, 840), just below and left of the spot at (496, 850).
    case X::AnchorBottomLeft: return r.anchor(0, 0);
    }
    return r;
}

// x, y are design units; dx, dy are added after the layout scale (the
// off-screen waiting places).
constexpr PictureRow made(surgery::Make make, Pic role, const char* file, float x, float y, int z, Scale scale,
                          float k, bool visible, Extra extra = X::None, float dx = 0, float dy = 0) {
    // The place has two parts: x and y are multiplied by the layout factors, dx and dy are not.
    // The plate's x of -1000 with dx 152 becomes -1000 times the horizontal factor, plus 152.
    const PictureRow r = surgery::pictureRow<PictureRow>(role, file, make).at(x, y, dx, dy).z(z).shown(visible);
    return withExtra(scaledAs(r, scale, k), extra);
}
constexpr PictureRow row(Pic role, const char* file, float x, float y, int z, Scale scale, float k, bool visible,
                         Extra extra = X::None, float dx = 0, float dy = 0) {
    return made(surgery::Make::Picture, role, file, x, y, z, scale, k, visible, extra, dx, dy);
}
// A thumbnail or tool waiting 1020 (or more) above its design place.
constexpr PictureRow above(Pic role, const char* file, float y, float lift, Extra extra = X::None) {
    // These pictures are visible from the start, and only their height keeps them out of sight.
    // With a vertical factor of 1, y 152 and lift 1020 give 1172, above a design screen 1024 high.
    // A larger lift, such as 2120 for the second laser, starts the picture farther up.
    return row(role, file, 145, y, 1, A, 1, shown, extra, 0, lift);
}
// Bars start empty and fill upwards from their bottom middle.
constexpr PictureRow bar(Pic role, const char* file, float x, float y, int z) {
    // Shown from the start even where the back picture is hidden, since an empty bar draws
    // nothing. The change rate (0, 1) lets the height vary and keeps the full width.
    return made(surgery::Make::Bar, role, file, x, y, z, O, 1, shown).midpoint(0.5f, 0).changeRate(0, 1);
}
// The clocks' labels, made by the scene.
constexpr PictureRow label(Pic role, float x, float y) {
    // The file field holds the label's starting text here, not a file name. The label still needs
    // its row, because it takes its role's place in the table's order.
    return made(surgery::Make::Own, role, "0 0 : 00", x, y, 6, M, 1, hidden);
}

using P = Pic;
// The ring rows set their size with k: 1.3 for SyringeRing, 1.5 for the others. ringPulse swings
// between 1.7 and 1.5, so its lower end matches the 1.5 rows; change both together.
constexpr const char* kRing = "H_Indicator_use.png";
constexpr const char* kHand = "hand copy.png";
// Serves as a touch point rather than something to look at: each row with this file starts hidden.
// One of them is SharedTip, which the mark steps move with the finger and test against the marks.
constexpr const char* kSensor = "CloseSelected.png";

// A new picture needs its Pic entry and its row at the same place in both lists. Keep numbered
// runs together, because nth() adds an index to the first role. Bladders, wounds and jellies of
// the same number share one position, (64, 746) for the first, so move all three together.
// SpotRing5 and FirstRing5 are hidden at (0, 0) and need a position before they are shown.
// BloodDrop is shown but has scale 0, so it appears only once it is scaled up.
constexpr std::array<PictureRow, kPicCount> kPictures{{
    row(P::Background, "Girl_neck_surgery_bg.png", 384, 512, 0, A, 1, shown),
    row(P::Patient, "Girl_charecter.png", 389, 505, 0, A, 1, shown),
    row(P::Blister1, "Girl_Blister.png", 436, 265, 0, O, 1, shown),
    row(P::Blister2, "Girl_Blister.png", 407, 290, 0, O, 1, shown),
    row(P::Blister3, "Girl_Blister.png", 380, 262, 0, O, 1, shown),
    row(P::SyringeRing, kRing, 403, 274, 0, M, 1.3f, hidden),
    row(P::SyringeHint, kHand, 277, 155, 1, A, 0.8f, hidden, X::FlipX),
    row(P::FinalHint, kHand, 277, 155, 1, A, 0.8f, hidden, X::FlipX),
    row(P::Plate, "Neck_tool-plate (1).png", -1000, 147, 1, A, 1, shown, X::None, 152, 0),
    row(P::Carrier1, "Neck_tool_1.png", 148, 1020, 0, A, 1, shown, X::None, 0, 280).moving(Motion::CarrierFrames),
    above(P::FinalThumb, "Neck_thumb_g.png", 152, 1020),
    above(P::FinalTool, "Neck_use.png", 152, 1020),
    row(P::FinalTarget, kSensor, 415, 276, 0, A, 1, hidden),
    above(P::SyringeThumb, "panel-injection.png", 152, 1020),
    above(P::SyringeInHand, "Injection_image (3).png", 152, 1020),
    row(P::SyringeTip, kSensor, 145, 152, 0, A, 1, hidden, X::None, 0, 1020),
    row(P::LabPanel, "Neck_story_tool_bg.png", 384, 512, 0, A, 1, hidden),
    row(P::Doctor, "Neck_Doctor_Character.png", -1000, 361, 0, A, 1, hidden),
    row(P::LabTable, "Neck_story_tool_bg_table.png", 383, 122, 0, A, 1, hidden),
    row(P::GlassPlate, "Neck_plate_use.png", -1000, 188, 0, A, 1, hidden),
    row(P::LabThumb, "panel-injection.png", -1000, 186, 0, A, 1, shown, X::Turn90),
    row(P::LabInHand, "Injection_image (1).png", 145, 152, 0, A, 1, shown, X::None, 0, 1020),
    row(P::BloodDrop, "Neck_plate_blood.png", 524, 200, 0, A, 0, shown),
    row(P::PlateSensor, kSensor, 145, 152, 0, A, 1, hidden, X::None, 0, 1020),
    row(P::LabTip, kSensor, 145, 152, 0, A, 1, hidden, X::None, 0, 1020),
    row(P::LabHint, kHand, 253, 198, 1, A, 0.8f, hidden),
    row(P::Microscope, "Neck_microscope.png", -1300, 183, 0, A, 1, shown),
    row(P::Slide, "Neck_microscope_plate.png", 541, 188, 0, A, 1, shown, X::Faint),
    row(P::MicroscopeView, "Neck_blood_background.png", 384, 512, 0, A, 1, hidden),
    row(P::RedA1, "Neck_blood_1.png", 145, 905, 0, A, 1, hidden),
    row(P::RedA2, "Neck_blood_1.png", 548, 623, 0, A, 1, hidden),
    row(P::RedA3, "Neck_blood_1.png", 125, 413, 0, A, 1, hidden),
    row(P::RedB1, "Neck_blood_2.png", 362, 777, 0, A, 1, hidden),
    row(P::RedB2, "Neck_blood_2.png", 176, 191, 0, A, 1, hidden),
    row(P::RedB3, "Neck_blood_2.png", 592, 124, 0, A, 1, hidden),
    row(P::White1, "Neck_white_blood.png", 511, 942, 0, A, 1, hidden),
    row(P::White2, "Neck_white_blood.png", 374, 143, 0, A, 1, hidden),
    row(P::White3, "Neck_white_blood.png", 615, 279, 0, A, 1, hidden),
    row(P::White4, "Neck_white_blood.png", 404, 485, 0, A, 1, hidden),
    row(P::Lens, "Neck_blood_black_image.png", 229, 694, 0, A, 1, hidden),
    row(P::ProgressBack, "Neck_progress_back.png", 76, 521, 0, O, 1, hidden),
    bar(P::ProgressBar, "Neck_progress_front.png", 76, 521, 2),
    row(P::LensHint, kHand, 328, 291, 1, A, 0.8f, hidden, X::FlipX),
    row(P::SpareOnButton, "Neck_on_btn.png", 145, 150, 0, A, 1, hidden, X::None, 0, 1020),
    row(P::ScannerThumb, "Neck_scanner_panel.png", 145, 150, 1, A, 1, shown, X::None, 0, 1020),
    row(P::ScannerInHand, "Neck_scanner.png", 145, 150, 0, A, 1, hidden, X::None, 0, 1020),
    row(P::OnButton, "Neck_on_btn.png", 412, 148, 0, A, 1, hidden),
    row(P::LightLeft, "Neck_yellow_light.png", 317, 150, 0, A, 1, hidden),
    row(P::LightRight, "Neck_yellow_light.png", 507, 152, 0, A, 1, hidden),
    row(P::ScannerHint, kHand, 261, 143, 1, A, 0.8f, hidden, X::FlipX),
    row(P::NeckView, "Girl_bg.png", 384, 512, 0, A, 1, hidden),
    row(P::Green1, "Neck_green_liquied_1.png", 682, 566, 0, A, 1, hidden),
    row(P::Green2, "Neck_green_liquied_2.png", 122, 301, 0, A, 1, hidden),
    row(P::Green3, "Neck_green_liquied_3.png", 686, 203, 0, A, 1, hidden),
    row(P::Green4, "Neck_green_liquied_4.png", 122, 559, 0, A, 1, hidden),
    row(P::NeckPicture, "Girl_pules.png", 399, 512, 0, A, 1, hidden),
    row(P::Open1, "Girl_pules_open_part_1.png", 399, 512, 0, A, 1, hidden),
    row(P::Open2, "Girl_pules_open_part_2.png", 399, 512, 0, A, 1, hidden),
    row(P::Bladder1, "Neck_bladder.png", 64, 746, 0, A, 1, hidden),
    row(P::Bladder2, "Neck_bladder.png", 59, 526, 0, A, 1, hidden),
    row(P::Bladder3, "Neck_bladder.png", 679, 856, 0, A, 1, hidden),
    row(P::Bladder4, "Neck_bladder.png", 709, 719, 0, A, 1, hidden),
    row(P::Bladder5, "Neck_bladder.png", 731, 421, 0, A, 1, hidden),
    row(P::Carrier2, "Neck_tool_1.png", 148, 1020, 0, A, 1, shown, X::None, 0, 280),
    row(P::SpotRing1, kRing, 679, 531, 0, A, 1.5f, hidden),
    row(P::SpotRing2, kRing, 123, 293, 0, A, 1.5f, hidden),
    row(P::SpotRing3, kRing, 710, 179, 0, A, 1.5f, hidden),
    row(P::SpotRing4, kRing, 106, 583, 0, A, 1.5f, hidden),
    row(P::SpotRing5, kRing, 0, 0, 0, A, 1.5f, hidden),
    row(P::GreenTool, "Neck_green_liquied_tool.png", 179, 774, 1, A, 1, shown, X::ToolAnchor, 0, 1020),
    bar(P::GreenBar, "Neck_green_liquied_tool_img.png", 259, 96, 0).in(P::GreenTool),  // rides in its bottle
    row(P::SharedTip, kSensor, 145, 152, 0, A, 1, hidden),
    above(P::BladderThumb, "Neck_bladder_tool_Panel.png", 152, 1020),
    above(P::BladderTool, "Neck_bladder_tool_use_1.png", 152, 1020, X::Turn30),
    row(P::Wound1, "Neck_ointmant_injery.png", 64, 746, 0, A, 1, hidden),
    row(P::Wound2, "Neck_ointmant_injery.png", 59, 526, 0, A, 1, hidden),
    row(P::Wound3, "Neck_ointmant_injery.png", 679, 856, 0, A, 1, hidden),
    row(P::Wound4, "Neck_ointmant_injery.png", 709, 719, 0, A, 1, hidden),
    row(P::Wound5, "Neck_ointmant_injery.png", 731, 421, 0, A, 1, hidden),
    row(P::Jelly1, "Neck_ointment_jeal.png", 64, 746, 0, A, 1, hidden),
    row(P::Jelly2, "Neck_ointment_jeal.png", 59, 526, 0, A, 1, hidden),
    row(P::Jelly3, "Neck_ointment_jeal.png", 679, 856, 0, A, 1, hidden),
    row(P::Jelly4, "Neck_ointment_jeal.png", 709, 719, 0, A, 1, hidden),
    row(P::Jelly5, "Neck_ointment_jeal.png", 731, 421, 0, A, 1, hidden),
    above(P::OintmentThumb, "Neck_ointmant_Panel.png", 152, 1020),
    above(P::OintmentInHand, "Neck_ointmant_use.png", 152, 1020),
    row(P::ClockPanel1, "Neck_clock_back.png", 384, 512, 0, A, 1, hidden),
    row(P::Clock1, "Neck_clock.png", 361, 708, 0, A, 1, hidden),
    label(P::ClockLabel1, 362, 704),
    above(P::LaserPenThumb, "Neck_laser_pen_thumb.png", 152, 1020),
    above(P::LaserPen, "Neck_laser_pen_use.png", 152, 1020),
    row(P::StartRing, "Neck_round-indicator.png", 352, 876, 1, A, 2, hidden),
    row(P::NeckCut, "Neck_pules_Cut.png", 380, 642, 1, A, 1, hidden),
    above(P::UseThumb, "Neck_thumb.png", 152, 1020),
    above(P::UseTool, "Neck_use_tool.png", 200, 1120),
    row(P::NeckPointer, "Neck_hand.png", 243, 417, 1, A, 1, hidden),
    row(P::Dirt1, "Neck_yellow_dirt_1.png", 609, 446, 1, A, 1, hidden, X::TurnBack10),
    row(P::Dirt2, "Neck_yellow_dirt_2.png", 190, 595, 1, A, 1, hidden),
    row(P::Dirt3, "Neck_yellow_dirt_3.png", 548, 982, 1, A, 1, hidden),
    row(P::Current1, "Neck_current_tool_injery_1.png", 178, 767, 1, A, 1, hidden),
    row(P::Current2, "Neck_current_tool_injery_2.png", 550, 694, 1, A, 1, hidden),
    row(P::Current3, "Neck_current_tool_injery_3.png", 617, 154, 1, A, 1, hidden),
    row(P::Red1, "Neck_redd_Use.png", 482, 875, 1, A, 1, hidden),
    row(P::Red2, "Neck_redd_Use.png", 251, 675, 1, A, 1, hidden),
    row(P::Red3, "Neck_redd_Use.png", 279, 341, 1, A, 1, hidden),
    row(P::Red4, "Neck_redd_Use.png", 501, 427, 1, A, 1, hidden),
    row(P::Red5, "Neck_redd_Use.png", 373, 204, 1, A, 1, hidden),
    row(P::Burn1, "Neck_laser_2__injery.png", 478, 877, 1, A, 1, hidden),
    row(P::Burn2, "Neck_laser_2__injery.png", 248, 680, 1, A, 1, hidden),
    row(P::Burn3, "Neck_laser_2__injery.png", 273, 345, 1, A, 1, hidden),
    row(P::Burn4, "Neck_laser_2__injery.png", 495, 432, 1, A, 1, hidden),
    row(P::Burn5, "Neck_laser_2__injery.png", 358, 227, 1, A, 1, hidden),
    row(P::Piece1, "Neck_plucker_tool_injery.png", 310, 807, 1, A, 1, hidden),
    row(P::Piece2, "Neck_plucker_tool_injery.png", 453, 680, 1, A, 1, hidden),
    row(P::Piece3, "Neck_plucker_tool_injery.png", 242, 506, 1, A, 1, hidden),
    row(P::Piece4, "Neck_plucker_tool_injery.png", 399, 456, 1, A, 1, hidden),
    above(P::PumpThumb, "Neck_pump_Panel.png", 152, 1020),
    above(P::Pump, "Neck_pump_use.png", 152, 1020),
    above(P::PluckerThumb, "Neck_plucker_tool_panel.png", 152, 1020),
    row(P::Dustbin, "Neck_dust_bin.png", 704, 169, 1, A, 1, shown, X::FlipX, 1000, 0),
    above(P::Plucker, "Neck_plucker_tool_use.png", 152, 1020),
    row(P::CottonWound1, "Neck_cotton_injery.png", 339, 914, 1, A, 1, hidden),
    row(P::CottonWound2, "Neck_cotton_injery.png", 415, 342, 1, A, 1, hidden),
    row(P::CottonLiquid1, "Neck_cotton_injery_liquied.png", 339, 914, 1, A, 1, shown, X::Faint),
    row(P::CottonLiquid2, "Neck_cotton_injery_liquied.png", 415, 342, 1, A, 1, shown, X::Faint),
    row(P::ClockPanel2, "Neck_clock_back.png", 384, 512, 1, A, 1, hidden),
    row(P::Clock2, "Neck_clock.png", 361, 708, 1, A, 1, hidden),
    label(P::ClockLabel2, 362, 704),
    above(P::CottonThumb, "Neck_cotton_bud_thumb.png", 152, 1020),
    above(P::Cotton, "Neck_cotton_bud_use.png", 152, 1020),
    above(P::CurrentThumb, "Neck_thumb_2.png", 152, 1020),
    above(P::CurrentTool, "Neck_current_tool_use.png", 152, 1120, X::AnchorTopRight),
    row(P::Blood1, "Neck_blood_injery.png", 496, 850, 1, A, 1, hidden),
    row(P::Blood2, "Neck_blood_injery.png", 267, 646, 1, A, 1, hidden),
    row(P::Blood3, "Neck_blood_injery.png", 295, 313, 1, A, 1, hidden),
    row(P::Blood4, "Neck_blood_injery.png", 517, 399, 1, A, 1, hidden),
    row(P::Blood5, "Neck_blood_injery.png", 381, 170, 1, A, 1, hidden),
    above(P::BloodThumb, "Neck_blood_remove_tool_thumb.png", 152, 1020),
    above(P::BloodTool, "Neck_blood_remove_tool.png", 152, 1120, X::AnchorBottomLeft),
    above(P::Laser2Thumb, "neck_laser_2_tool_thumb.png", 152, 1020),
    above(P::Laser2, "Neck_laser_2_tool.png", 152, 2120, X::AnchorTopRight),
    above(P::ScanLaserThumb, "Neck_scaner_laser_thumb.png", 152, 1020),
    above(P::ScanLaser, "Neck_scaner_laser_use_1.png", 152, 1120),
    row(P::FirstRing1, kRing, 308, 808, 1, A, 1.5f, hidden),
    row(P::FirstRing2, kRing, 449, 678, 1, A, 1.5f, hidden),
    row(P::FirstRing3, kRing, 244, 506, 1, A, 1.5f, hidden),
    row(P::FirstRing4, kRing, 395, 456, 1, A, 1.5f, hidden),
    row(P::FirstRing5, kRing, 0, 0, 1, A, 1.5f, hidden),
    row(P::SecondRing1, kRing, 604, 452, 1, A, 1.5f, hidden),
    row(P::SecondRing2, kRing, 197, 602, 1, A, 1.5f, hidden),
    row(P::SecondRing3, kRing, 545, 976, 1, A, 1.5f, hidden),
    row(P::LevelButton, "level_btn_dovel.png", 87, 948, 1, M, 1, shown),
    row(P::MoreGamesButton, "more_games_btn_dovel.png", 226, 948, 1, M, 1, shown),
    row(P::NextButton, "next_btn_dovel.png", 694, 948, 1, M, 1, hidden, X::None, 1000, 0),
}};

// The table is constexpr, so a row out of order stops the build instead of giving a role the wrong
// picture at run time. Swapping Wound1 and Wound2 would do it, though both use one file.
static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");
// A child is attached to a node that must already exist when its turn comes. GreenBar names
// GreenTool, the row just before it.
static_assert(surgery::parentsComeFirst(kPictures), "a row's parent must be made before it");

// Shared by Flower, EndFlower and ScanSparkle. Each role has its own node, so treatMark can set
// Flower to 0.7 without changing the size of the other two.
constexpr const char* kFlower = "flower_right 3 copy 2.plist";
constexpr const char* kClean = "cleanParticles 7 copy 2.plist";

// Two rows are placed: Flower at (436, 265), the position of the first blister, and ScanSparkle.
// In the others the zeros for x and y are no design place; markStepMoved, for example, passes
// burst a point for EndFlower and Art. SpotSparkle is the one row with unequal scales, 1.5 and 3,
// and the one with a rotation.
constexpr std::array<ParticleRow, kFxCount> kParticles{{
    {Fx::Flower, kFlower, true, 436, 265, 1, 1, 1, O, 0},
    {Fx::CellSparkle, kClean, false, 0, 0, 0, 1, 1, A, 0},
    {Fx::SpotSparkle, "facialstartBlink.plist", false, 0, 0, 0, 1.5f, 3, A, 90},
    {Fx::Spark, "quarnell.plist", false, 0, 0, 10, 1, 1, O, 0},
    {Fx::Apply, "ToolApplyParticle.plist", false, 0, 0, 0, 1.5f, 1.5f, M, 0},
    {Fx::EndFlower, kFlower, false, 0, 0, 1, 2.1f, 2.1f, M, 0},
    {Fx::BigSparkles, "bigSparkles.plist", false, 0, 0, 0, 3, 3, M, 0},
    {Fx::StepEnd, kClean, false, 0, 0, 0, 3, 3, M, 0},
    {Fx::Art, "end_tool_art 2.plist", false, 0, 0, 0, 1.5f, 1.5f, M, 0},
    {Fx::ScanSparkle, kFlower, true, 386, 566, 0, 1.5f, 1.5f, M, 0},
    {Fx::Celebration, "end_particle_eating 2.plist", false, 0, 0, 0, 2.5f, 2.5f, M, 0},
}};

static_assert(surgery::rowsFollowTheirRoles(kParticles), "particle rows must follow the order of Fx");

}  // namespace

// The reference stays valid for the whole run, as the table is a constant with static storage;
// callers read the rows without copying them and cannot change them.
const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }
const std::array<ParticleRow, kFxCount>& particleTable() { return kParticles; }

}  // namespace neck
