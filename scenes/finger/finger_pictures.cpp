/*
 * Describes the finger scene's nodes as compile-time data. Small constexpr helpers wrap one
 * another, each fixing the settings its kind of node shares, so a table row states only what
 * differs. The table is indexed by Pic: two compile-time checks hold its order, because the scene
 * later finds a node by using its role as an array index. pictureTable() hands the rows to
 * Finger_Surgery::buildPictures, which passes them to the common builder; after that the steps
 * move, show and fade the built nodes, and the table itself never changes.
 */
#include "scenes/finger/finger_pictures.h"

#include "scenes/common/picture_rows.h"

namespace finger {

namespace {

using P = Pic;
using surgery::Make;
using surgery::Place;

// The first two numbers of a Place go through the screen layout, the last two are plain and are
// added as they stand. Here the plain part is 0. above() uses both: above(202, 144) is the
// laid-out height 1500 less 144 plain units, so that gap does not change with the layout.
constexpr Place at(float x, float y) { return {x, y, 0, 0}; }
// A thumbnail waiting d (plain) below the tools' waiting height.
constexpr Place above(float x, float d) { return {x, 1500, 0, -d}; }

// Named states keep the rows readable. The flag sits between an int z and a float factor, and the
// three convert into each other, so a bare true or 1 in the wrong position would still compile.
constexpr bool shown = true;
constexpr bool hidden = false;
// Lies outside the opacity range 0 to 255, so a row that names no opacity can be told from one
// that asks for 0, as the drops do.
constexpr int keep = -1;
// The picture's size, times the row's factor, sets how large a sensor's hit box is. Changing this
// file changes the reach of every row made by sensor().
constexpr const char* kSensor = "jorv_round-indicator_pardo.png";
// Shared by the drag hint's hand and the ten tap pointers.
constexpr const char* kPointer = "jorv_handPointer_pardo.png";

// A node of the given make in the parent (None: the scene layer) at the place.
constexpr PictureRow made(Make make, P role, const char* file, P parent, Place place, int z = 0,
                          bool isShown = shown, float factor = 1, int opacity = keep) {
    // The single place where the row's settings are chained; the sprite, label and sensor helpers
    // all end up here. A setting added to this chain therefore reaches all of them, while layer()
    // builds its row separately and has to be changed on its own.
    return surgery::pictureRow<PictureRow>(role, file, make)
        .in(parent)
        .at(place)
        .scaled(factor)
        .z(z)
        .shown(isShown)
        .opacity(opacity);
}
// The trailing arguments are positional, so a row that needs an opacity must also spell out z,
// state and factor. That is why many rows end in 0, shown, 1, 255 although the first three are
// just the defaults.
constexpr PictureRow sprite(P role, const char* file, P parent, Place place, int z = 0, bool isShown = shown,
                            float factor = 1, int opacity = keep) {
    return made(Make::Picture, role, file, parent, place, z, isShown, factor, opacity);
}
constexpr PictureRow perAxis(P role, const char* file, P parent, Place place, float factor, bool isShown = shown) {
    // The factor is not passed to sprite(), which leaves its own at 1; it goes to perAxis() alone.
    // These rows are also fixed at z 0 with no stated opacity.
    return sprite(role, file, parent, place, 0, isShown).perAxis(factor);
}
// Layers stay at the origin; a closed popup layer has a plain scale of 0.
constexpr PictureRow layer(P role, bool isShown) {
    // The file name is empty because a layer draws nothing itself. Its children use the same
    // coordinates as the nodes placed directly in the scene: Cut2 inside CloseUp and Cream outside
    // it both stand at (430, 546) and cover each other. Moving a layer off the origin would break
    // such pairs.
    return surgery::pictureRow<PictureRow>(role, "", Make::Layer).madeScale().shown(isShown);
}
// The layer has to start as shown: clockMove() only scales it up to 1 and never sets it visible.
// The scale of 0 is what keeps the popup out of sight until then.
constexpr PictureRow closedLayer(P role) { return layer(role, shown).plainScale(0); }
constexpr PictureRow sensor(P role, Place place, float factor = 1, int z = 0) {
    // Hidden from the player but still of use, since the scene's hit tests read a node's bounding
    // box and not its visible flag. A smaller factor makes a finer tip: 0.3 for the stapler
    // against 1 for the scissors.
    return sprite(role, kSensor, P::None, place, z, hidden, factor);
}
// The clock's labels, made by the scene.
constexpr PictureRow label(P role, const char* text, bool isShown) {
    // The file slot carries the label's first text, which makeClockLabel reads from there. Both
    // labels stand on the same spot, and digitCountMat() shows the second and hides the first when
    // the left digit reaches 6.
    return made(Make::Own, role, text, P::ClockLayer, at(384, 512), 0, isShown);
}
// Starts hidden and parked far outside the picture area, whose backgrounds are centred on (384,
// 512). With z 10 it is drawn over nodes of lower z once a hint brings it in.
constexpr PictureRow pointer(P role) { return sprite(role, kPointer, P::None, at(2000, 2000), 10, hidden); }
constexpr PictureRow drop(P role, float x, float y) {
    // Visible but fully transparent, so a drop appears by raising its opacity; changing the
    // visible flag would not be enough.
    return sprite(role, "jorv_drop_pardo.png", P::None, at(x, y), 0, shown, 1, 0);
}
constexpr PictureRow staple(P role, float x, float y) {
    // The opacity starts at 254, not 255: buildPictures() then raises the first staple alone to
    // 255, so the two values tell it from the other seven.
    return sprite(role, "jorv_stiching_pardo.png", P::None, at(x, y), 0, hidden, 1, 254);
}

// A row's index must equal its role's number: Overview is 0, Bg1 is 1, Hand is 2. To add a
// picture, insert its role and its row at the same position. Pictures that replace one another
// share a place, as Hand and FinalHand do at (400, 407), so the swap causes no jump. Nodes that
// enter later wait outside the view, such as NextBtn at x -200. The Clock row must keep opacity
// 255, because digitCountMat() takes that value as the sign of its first tick and starts the
// ticking sound on it.
constexpr std::array<PictureRow, kPicCount> kPictures{{
    layer(P::Overview, shown),
    sprite(P::Bg1, "jorv_bg_1_pardo.png", P::Overview, at(384, 512)),
    sprite(P::Hand, "jorv_hand_pardo.png", P::Overview, at(400, 407)),
    sprite(P::SmallRedInjury, "jorv_Red_injury_pardo.png", P::Overview, at(416, 508), 0, shown, 0.5f),
    sprite(P::SmallCut, "jorv_cut_pardo.png", P::Overview, at(338, 562), 0, shown, 0.4f),
    sprite(P::SmallBlood, "jorv_blood_pardo.png", P::Overview, at(335, 561), 0, shown, 0.4f),
    sprite(P::FinalHand, "jorv_final_hand_pardo.png", P::Overview, at(400, 407), 0, hidden),

    layer(P::CloseUp, hidden),
    sprite(P::Bg, "jorv_bg_pardo.png", P::CloseUp, at(384, 512)),
    sprite(P::BigHand, "jorv_big_hand_pardo.png", P::CloseUp, at(410, 487)),
    sprite(P::BigHand2, "jorv_big_hand_2_pardo.png", P::CloseUp, at(410, 487), 0, hidden),
    sprite(P::RedInjury, "jorv_Red_injury_pardo.png", P::CloseUp, at(646, 373)),
    sprite(P::Cut, "jorv_cut_pardo.png", P::CloseUp, at(488, 496)),
    sprite(P::Blood, "jorv_blood_pardo.png", P::CloseUp, at(482, 493), 0, shown, 1, 255),
    sprite(P::Cut2, "jorv_cut_2_pardo.png", P::CloseUp, at(430, 546), 0, hidden),
    sprite(P::OpenPart, "jorv_open_part_pardo.png", P::CloseUp, at(427, 552), 20, hidden),
    sprite(P::GreenDirt1, "jorv_Green_Dirt_pardo.png", P::CloseUp, at(395, 565), 20, hidden, 1, 255),
    sprite(P::GreenDirt2, "jorv_Green_Dirt_pardo.png", P::CloseUp, at(463, 532), 20, hidden, 1, 255),
    sprite(P::GreenDirt3, "jorv_Green_Dirt_pardo.png", P::CloseUp, at(463, 468), 20, hidden, 1, 255),

    layer(P::Joint, hidden),
    sprite(P::Bg3, "jorv_bg3_pardo.png", P::Joint, at(384, 512)),
    sprite(P::Pulse1, "jorv_pulse_1_pardo.png", P::Joint, at(636, 526)),
    sprite(P::Pulse2, "jorv_pulse_2_pardo.png", P::Joint, at(389, 517)),
    sprite(P::Pulse3, "jorv_pulse_3_pardo.png", P::Joint, at(199, 514)),
    perAxis(P::JointSensor1, "plix_progress_front_pardo.png", P::Joint, at(650, 401), 2, hidden),
    perAxis(P::JointSensor2, "plix_progress_front_pardo.png", P::Joint, at(397, 669), 1, hidden),
    perAxis(P::JointSensor3, "plix_progress_front_pardo.png", P::Joint, at(158, 535), 1, hidden),
    sprite(P::PulseCut1, "jorv_pulse_cut_1_pardo.png", P::Joint, at(622, 425), 0, hidden, 1, 255),
    sprite(P::PulseCut2, "jorv_pulse_cut_2_pardo.png", P::Joint, at(422, 711), 0, hidden, 1, 255),
    sprite(P::PulseCut3, "jorv_pulse_cut_3_pardo.png", P::Joint, at(146, 557), 0, hidden, 1, 255),

    sensor(P::OintmentTipSensor, at(76.5f, 95.5f), 1, 10),
    sensor(P::RemoteSensor, at(184, 571)),
    sensor(P::ScissorsTipSensor, at(77, 138)),
    sensor(P::ClampTapSensor, at(494, 400)),
    sensor(P::StaplerTipSensor, at(69.5f, 96), 0.3f),
    sensor(P::CreamTipSensor, at(118, 83), 0.5f),
    sensor(P::ScanSensor, at(413, 605)),
    sensor(P::GloveSensor, at(415, 799)),
    sprite(P::WaterTipSensor, "jorv_Red_injury_pardo.png", P::None, at(95.5f, 179), 0, hidden),

    sprite(P::ProgressBack, "plix_progress_back_pardo.png", P::None, at(-80, 503)),
    made(Make::Bar, P::ProgressBar, "plix_progress_front_pardo.png", P::None, at(-80, 503)).midpoint(1, 0),
    sprite(P::Dust, "jorv_dust_pardo.png", P::None, at(382, 439), 0, shown, 1, 255),
    sprite(P::GloveAni1, "jorv_glove_ani_1_pardo.png", P::None, at(400, 476)),
    sprite(P::DustbinGlove, "jorv_dustbin_glove_pardo.png", P::None, at(450, 632), 5, hidden).flippedX(),
    sprite(P::DustbinBack, "jorv_dustbin_back_pardo.png", P::None, at(-151, 123)),
    sprite(P::DustbinFront, "jorv_dustbin_front_pardo.png", P::None, at(-151, 123)),
    sprite(P::Water1, "jorv_water_1_pardo.png", P::None, at(202, 1500), 6).flippedX()
        .animated("jorv_water_2_pardo.png"),
    drop(P::Drop1, 220, 425), drop(P::Drop2, 331, 584), drop(P::Drop3, 338, 502), drop(P::Drop4, 414, 630),
    drop(P::Drop5, 539, 674), drop(P::Drop6, 598, 542), drop(P::Drop7, 460, 475), drop(P::Drop8, 368, 359),
    drop(P::Drop9, 480, 299), drop(P::Drop10, 386, 198), drop(P::Drop11, 527, 398), drop(P::Drop12, 500, 133),
    drop(P::Drop13, 324, 425),
    made(Make::Particles, P::ShowerParticle, "shower_particle 2.plist", P::Water1, at(101, 1), 0, hidden),
    sprite(P::ToolCarrier, "jorv_tool_pardo.png", P::None, at(202, 1500)).animated("jorv_tool_2_pardo.png"),
    perAxis(P::ToolPlate, "tool-plate_pardo.png", P::None, at(-204, 75), 1),
    sprite(P::TowelThumb, "jorv_towel_thumb_pardo.png", P::None, above(202, 144)),
    sprite(P::Towel, "jorv_towel_pardo.png", P::None, at(-198, 77), 0, hidden),
    sprite(P::Liquied, "jorv_liquied_pardo.png", P::None, at(646, 373), 0, hidden, 1, 255),
    sprite(P::OintmantThmb, "jorv_ointmant_thmb_pardo.png", P::None, above(188, 134)),
    sprite(P::OintmantUse, "jorv_ointmant_use_pardo.png", P::None, at(202, 1500)),
    sprite(P::Cotton, "jorv_cotton_pardo.png", P::None, above(202, 123), 5),
    sprite(P::RemotThmb, "jorv_remot_thmb_pardo.png", P::None, above(202, 137), 0, shown, 0.5f),
    sprite(P::Remot, "jorv_remot_pardo.png", P::None, at(202, 1500)),
    sprite(P::RemotBtn, "jorv_btn_pardo.png", P::Remot, at(70, 71)),
    perAxis(P::ClampKnob, "jorv_btn_pardo.png", P::None, at(134, 581), 1, hidden),
    sensor(P::KnobSensor, at(284, 578)),
    sprite(P::ClampClose, "jorv_clamp_close_pardo.png", P::None, at(202, -1200)),
    sprite(P::HintArrow, "jorv_Hint_arrow_pardo.png", P::None, at(138, 583), 10, hidden),
    sprite(P::LiquidThmb, "jorv_liquid_thmb_pardo.png", P::None, above(238, 102)),
    sprite(P::Sciccer, "jorv_sciccer_pardo.png", P::None, above(202, 134)),
    sprite(P::SciccerUse, "jorv_sciccer_use_pardo.png", P::None, at(202, 1500), 10),
    staple(P::Stiching1, 406, 623), staple(P::Stiching2, 414, 598), staple(P::Stiching3, 422, 571),
    staple(P::Stiching4, 430, 546), staple(P::Stiching5, 439, 526), staple(P::Stiching6, 446, 503),
    staple(P::Stiching7, 455, 482), staple(P::Stiching8, 460, 458),
    sprite(P::SteplerThmb, "jorv_stepler_thmb_pardo.png", P::None, above(215, 132)),
    sprite(P::SteplerUse, "jorv_stepler_use_pardo.png", P::None, at(202, 1500)),
    sprite(P::SteplerHandle, "jorv_stepler_handle_pardo.png", P::SteplerUse, at(60, 89)),
    sprite(P::CreamThmb, "jorv_cream_thmb_pardo.png", P::None, above(238, 132)),
    sprite(P::CreamUse, "jorv_cream_use_pardo.png", P::None, at(202, 1500)),
    sprite(P::Cream, "jorv_cream_pardo.png", P::None, at(430, 546), 0, hidden),
    closedLayer(P::ClockLayer),
    sprite(P::BlackBg, "jorv_black_bg_pardo.png", P::ClockLayer, at(384, 512)),
    sprite(P::Clock, "jorv_clock_pardo.png", P::ClockLayer, at(384, 512), 0, shown, 1, 255),
    label(P::ClockLabel, "0 0 : 00", shown),
    label(P::ClockLabel2, "0 0 : 00", hidden),
    sprite(P::ScannerThmb, "jorv_scanner_thmb_pardo.png", P::None, above(238, 132)),
    sprite(P::Scanner, "jorv_scanner_pardo.png", P::None, at(202, 1500)),
    sprite(P::Light, "jorv_light_pardo.png", P::Scanner, at(215, 26)),
    sprite(P::OnBtn, "jorv_on_btn_pardo.png", P::Scanner, at(216, 29)),
    sprite(P::FingerThmb1, "jorv_finger_thmb_1_pardo.png", P::None, above(202, 132), 0, shown, 1, 255),
    sprite(P::FingerThmb2, "jorv_finger_thmb_2_pardo.png", P::None, above(202, 132), 0, shown, 1, 255),
    sprite(P::FingerThmb3, "jorv_finger_thmb_3_pardo.png", P::None, above(202, 132), 0, shown, 1, 255),
    sprite(P::FingerPart1, "jorv_finger_part_1_pardo.png", P::None, at(202, 1500)),
    sprite(P::FingerPart2, "jorv_finger_part_2_pardo.png", P::None, at(202, 1500)),
    sprite(P::FingerPart3, "jorv_finger_part_3_pardo.png", P::None, at(202, 1500)),
    sprite(P::RedLight, "jorv_red-light_pardo.png", P::FingerPart1, at(106, 55)),
    sensor(P::PartSensor1, at(443, 507)),
    sensor(P::PartSensor2, at(397, 647)),
    sensor(P::PartSensor3, at(355, 774)),
    sprite(P::GloveThmb, "jorv_glove_thmb_pardo.png", P::None, above(202, 132)),
    sprite(P::GloveNewAni1, "jorv_glove_new_ani_1_pardo.png", P::None, at(202, 1500)),
    sensor(P::CutRing1, at(622, 425)),
    sensor(P::CutRing2, at(426, 709)),
    sensor(P::CutRing3, at(146, 557)),
    sprite(P::HandPointer, kPointer, P::None, at(1200, 123), 10, hidden),
    pointer(P::TapPointer1), pointer(P::TapPointer2), pointer(P::TapPointer3), pointer(P::TapPointer4),
    pointer(P::TapPointer5), pointer(P::TapPointer6), pointer(P::TapPointer7), pointer(P::TapPointer8),
    pointer(P::TapPointer9), pointer(P::TapPointer10),
    perAxis(P::LevelBtn, "level_btn.png", P::None, at(529, 946), 1),
    perAxis(P::MoreGamesBtn, "more_games_btn.png", P::None, at(678, 946), 1),
    perAxis(P::NextBtn, "next_btn.png", P::None, at(-200, 946), 1),
}};

// Too many rows would not compile, but too few would leave empty ones at the end, and two swapped
// rows have a correct count. This check covers what the array's size cannot.
static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");
// A child is attached while the table is being built, so its parent must exist by then: RemotBtn
// comes after Remot, ShowerParticle after Water1. Rows with None go straight to the scene layer;
// None equals Count and is not a valid index.
static_assert(surgery::parentsComeFirst(kPictures), "a parent's row must come before its children's");

}  // namespace

// The reference points to constant data that lives as long as the program, so callers may keep it
// and nothing is copied.
const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

}  // namespace finger
