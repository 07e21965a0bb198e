// The rows of the hand surgery's pictures, close-ups included, and the endless
// motions some of them start at set-up.
#include "scenes/hand/hand_pictures.h"

#include "scenes/hand/hand_motions.h"

namespace hand {
namespace {

// Rows are drawn in this order, so BagFrontOver, a second copy of the bag's front, lies above the
// cubes once shown, while BagFront lies below them. Each cube waits at the height of its entry in
// kCubePlatePlaces: cube 1 goes from (-200, 309.183197) to (214.799255, 309.183197), so a height
// changed here must change there too. Cubes and in-hand cubes alternate here but form two runs in
// Pic; nth counts along the enum, not along these rows.
constexpr PictureRow kIceCloseUpRows[] = {
    picture(Pic::PopupBack, "popup_back_dovel.png").at(kCentre),
    picture(Pic::IceFrame, "popup_frame_dovel.png").at(kCentre),
    picture(Pic::IcePlate, "ice_plate_dovel.png").at(kIcePlateWaiting).hidden(),
    picture(Pic::BagBack, "ice_bag_back_dovel.png").at(kCentre),
    picture(Pic::BagFront, "ice_bag_front_dovel.png").at(kCentre),
    picture(Pic::IceCube1, "ice_thumb_dovel.png").at(-200, 309.183197f).hidden(),
    picture(Pic::CubeInHand1, "ice_use_dovel.png").hidden(),
    picture(Pic::IceCube2, "ice_thumb_dovel.png").at(-200, 311.887451f).hidden(),
    picture(Pic::CubeInHand2, "ice_use_dovel.png").hidden(),
    picture(Pic::IceCube3, "ice_thumb_dovel.png").at(-200, 313.690247f).hidden(),
    picture(Pic::CubeInHand3, "ice_use_dovel.png").hidden(),
    picture(Pic::IceCube4, "ice_thumb_dovel.png").at(-200, 296.563477f).hidden(),
    picture(Pic::CubeInHand4, "ice_use_dovel.png").hidden(),
    picture(Pic::IceCube5, "ice_thumb_dovel.png").at(-200, 302.873352f).hidden(),
    picture(Pic::CubeInHand5, "ice_use_dovel.png").hidden(),
    picture(Pic::BagFrontOver, "ice_bag_front_dovel.png").at(kCentre).hidden(),
    picture(Pic::BagTop, "ice_bag_top_dovel.png").at(kCentre),
    picture(Pic::BagSensor, "Indicator_use_dovel.png").at(kBagSensorStart).hidden(),
};

// Each germ's number appears twice, counted from 0 for the start place and from 1 for the motion:
// Germ3 takes kGermPaths[2].start and argument 3. If the two disagreed, a germ would appear at one
// path's start and then move along another's. The start need not be part of the loop: Germ1 begins
// at (184, 190), moves to (184, 390) and then swings between that and (184, 290).
constexpr PictureRow kGermCloseUpRows[] = {
    picture(Pic::BloodBackdrop, "blood_image_bg_dovel.png").at(kCentre),
    picture(Pic::Germ1, "germs_1_dovel.png").at(kGermPaths[0].start).tagged(0).moving(Motion::GermPath, 1),
    picture(Pic::Germ2, "germs_2_dovel.png").at(kGermPaths[1].start).tagged(0).moving(Motion::GermPath, 2),
    picture(Pic::Germ3, "germs_3_dovel.png").at(kGermPaths[2].start).tagged(0).moving(Motion::GermPath, 3),
    picture(Pic::Germ4, "germs_4_dovel.png").at(kGermPaths[3].start).tagged(0).moving(Motion::GermPath, 4),
    picture(Pic::Germ5, "germs_5_dovel.png").at(kGermPaths[4].start).tagged(0).moving(Motion::GermPath, 5),
};

// The belts follow the hand so that they are drawn over it. Each belt is two pictures, the open
// one visible and the closed one hidden, because the two differ in place as well as in image: the
// left belt is at height 657.12677 when open and 534.535217 when closed. A fastened belt therefore
// needs one picture hidden and the other shown.
constexpr PictureRow kGadgetCloseUpRows[] = {
    picture(Pic::GadgetBackdrop, "popup_frame_back_dovel.png").at(kCentre),
    picture(Pic::GadgetFrame, "popup_frame_dovel.png").at(kCentre),
    picture(Pic::CloseUpHand, "popup_frame_hand_dovel.png").at(kCentre),
    picture(Pic::LeftBeltOpen, "popup_frame_hand_left_belt_open_dovel.png").at(382.799194f, 657.12677f)
        .perAxis(1, 0.8f),
    picture(Pic::RightBeltOpen, "popup_frame_hand_right_belt_open_dovel.png").at(382.799194f, 298.366333f),
    picture(Pic::LeftBeltClosed, "popup_frame_hand_left_belt_close_dovel.png").at(386.39917f, 534.535217f).hidden(),
    picture(Pic::RightBeltClosed, "popup_frame_hand_right_belt_close_dovel.png").at(386.39917f, 416.450745f).hidden(),
};

using surgery::Make;

// A close-up: a layer of its own, closed (scale 0), holding its rows.
template <size_t N>
constexpr PictureRow closeUp(Pic role, const PictureRow (&rows)[N]) {
    // Taking the array by reference keeps its length N in the type, so the rows need no separate
    // count. The file name is empty because a layer has no image of its own. Scale 0 shrinks the
    // layer with all it holds to nothing, yet its pictures exist from set-up on and can be looked
    // up by role.
    return picture(role, "", Make::Layer).scaled(0).holding(rows);
}

// The order of the rows decides what covers what. The glove pieces and old gadget parts stand
// between BinBack and BinFront, so they are drawn inside the bin; the close-ups come after the
// tools, and the hint hand after the close-ups, so that hints show on top. Ring k shares
// kInjuryPlaces[k - 1] with injury k, which lets the pencil step pair them by number. picture()
// sets opacity 255 first, so GadgetXray's later opacity(0) replaces it and the picture starts
// invisible over the gadget.
constexpr PictureRow kSceneRows[] = {
    picture(Pic::Background, "hand_surgery_bg_dovel.png").at(381.599182f, 511.098572f),
    picture(Pic::PatientHand, "hand_surgery_bg_hand_dovel.png").at(393.599152f, 358.760651f),
    picture(Pic::ToolPlate, "tool-plate_dovel.png").at(kPlateOut.x, kPlateOut.y),
    picture(Pic::RedHand, "red_hand_dovel.png").at(398.39917f, 160.450851f),
    picture(Pic::NextButton, "next_btn_dovel.png").at(690, 1500),
    picture(Pic::LevelButton, "level_btn_dovel.png").at(80, 950),
    picture(Pic::MoreGamesButton, "more_games_btn_dovel.png").at(225, 950),
    picture(Pic::Cut, "cut_dovel.png").at(kCutPlace),
    picture(Pic::SprayStain, "spray_injury_dovel.png").at(323.999207f, 356.957855f),
    picture(Pic::GermSpot1, "cut_germs_1_dovel.png").at(484.799164f, 435.380371f).moving(Motion::SpotPulse),
    picture(Pic::GermSpot2, "cut_germs_2_dovel.png").at(484.799164f, 385.802887f).moving(Motion::SpotPulse),
    picture(Pic::GermSpot3, "cut_germs_3_dovel.png").at(490.799103f, 328.112762f).moving(Motion::SpotPulse),
    picture(Pic::Staple1, "cut_ani_1_dovel.png").at(kCutPlace).scaled(0),
    picture(Pic::Staple2, "cut_ani_2_dovel.png").at(kCutPlace).scaled(0),
    picture(Pic::Staple3, "cut_ani_3_dovel.png").at(kCutPlace).scaled(0),
    picture(Pic::Staple4, "cut_ani_4_dovel.png").at(kCutPlace).scaled(0),
    picture(Pic::Injury1, "injery_1_dovel.png").at(kInjuryPlaces[0]),
    picture(Pic::Injury2, "injery_2_dovel.png").at(kInjuryPlaces[1]),
    picture(Pic::Injury3, "injery_3_dovel.png").at(kInjuryPlaces[2]),
    picture(Pic::Ring1, "Indicator_use_dovel.png").at(kInjuryPlaces[0]).hidden().moving(Motion::RingTurn),
    picture(Pic::Ring2, "Indicator_use_dovel.png").at(kInjuryPlaces[1]).hidden().moving(Motion::RingTurn),
    picture(Pic::Ring3, "Indicator_use_dovel.png").at(kInjuryPlaces[2]).hidden().moving(Motion::RingTurn),
    picture(Pic::BinBack, "dustbin_back_dovel.png").at(kBinWaiting),
    picture(Pic::OldGlovePiece1, "gloves_old_ani_1_dovel.png").at(kGlovePlace),
    picture(Pic::OldGlovePiece2, "gloves_old_ani_2_dovel.png").at(kGlovePlace),
    picture(Pic::OldGlovePiece3, "gloves_old_ani_3_dovel.png").at(kGlovePlace),
    picture(Pic::OldGlove, "hand_thumb_dovel.png").at(406.799164f, 602.140808f).scaled(0),
    picture(Pic::NewGlovePiece1, "new_gloves_ani_1_dovel.png").at(kGlovePlace).hidden(),
    picture(Pic::NewGlovePiece2, "new_gloves_ani_2_dovel.png").at(kGlovePlace).hidden(),
    picture(Pic::NewGlovePiece3, "new_gloves_ani_3_dovel.png").at(kGlovePlace).hidden(),
    picture(Pic::Gadget, "gadget_ani_1_dovel.png").at(kGadgetPlace),
    picture(Pic::GadgetXray, "gadget_ani_2_dovel.png").at(kGadgetPlace).opacity(0),
    picture(Pic::OldPart1, "gadget_ani_3_part_1_dovel.png").at(293.999237f, 208.225494f).scaled(0),
    picture(Pic::OldPart2, "gadget_ani_3_part_2_dovel.png").at(543.59906f, 250.59169f).scaled(0),
    picture(Pic::BinFront, "dustbin_front_dovel.png").at(kBinWaiting),
    picture(Pic::Carrier, "tool_1_dovel.png").at(151, 1200).animated("tool_2_dovel.png"),
    picture(Pic::ScannerThumb, "lasser_tool_thumb_dovel.png").at(158, 1120),
    picture(Pic::ScannerInHand, "lasser_tool_use_dovel.png").hidden(),
    picture(Pic::Beam, "lasser_tool_use_ani_dovel.png").perAxis(0.5f, 1).hidden().anchor(1, 0.25f),
    picture(Pic::IceBagThumb, "ice_bag_thumb_dovel.png").at(155, 1120),
    picture(Pic::IceBagOnHand, "ice_bag_use_dovel.png").at(422.39917f, 230.760696f).hidden(),
    closeUp(Pic::IceCloseUp, kIceCloseUpRows),
    picture(Pic::SprayRobot, "spray_tool_robbot_dovel.png").at(151, 1200).animated("spray_tool_robbot_2_dovel.png"),
    picture(Pic::Nozzle, "spray_use_1_dovel.png").at(152, 1088),
    picture(Pic::PencilThumb, "laser_pencil_thumb_dovel.png").at(154, 1140),
    picture(Pic::PencilInHand, "laser_pencil_use_dovel.png").hidden(),
    picture(Pic::StaplerThumb, "stepler_thumb_dovel.png").at(156, 1130),
    picture(Pic::StaplerFront, "stepler_front_dovel.png").hidden(),
    picture(Pic::StaplerBack, "stepler_back_dovel.png").hidden().anchor(0.75f, 0.7f),
    picture(Pic::CottonThumb, "cottorn_thumb_dovel.png").at(155, 1130),
    picture(Pic::CottonInHand, "cottorn_use_dovel.png").hidden(),
    picture(Pic::BandageThumb, "bandage_thumb_dovel.png").at(153, 1135),
    picture(Pic::BandageInHand, "bandage_usse_dovel.png").hidden(),
    picture(Pic::NewGloveThumb, "new_glove_thumb_dovel.png").at(148, 1140),
    picture(Pic::NewGadgetThumb, "new_gadget._thumb_dovel.png").at(155, 1125),
    picture(Pic::NewGadget, "new_gadget_dovel.png").at(418.799164f, 201.014267f).hidden(),
    picture(Pic::ProgressBack, "progress_back_dovel.png").at(kProgressAway),
    picture(Pic::ProgressBar, "progress_front_dovel.png", Make::Bar).midpoint(1, 0).changeRate(0, 1).at(kProgressShown),
    picture(Pic::ClockLayer, "", Make::Own).scaled(0),
    closeUp(Pic::GermCloseUp, kGermCloseUpRows),
    closeUp(Pic::GadgetCloseUp, kGadgetCloseUpRows),
    picture(Pic::HintHand, "hand_dovel.png").at(1200, 123).hidden(),
    picture(Pic::TapPointer, "hand_dovel.png").hidden(),
    picture(Pic::TipSensor, "Indicator_use_dovel.png").hidden(),
    picture(Pic::GloveSensor, "Indicator_use_dovel.png").at(kCentre).scaled(2).hidden(),
    picture(Pic::BinMouth, "Indicator_use_dovel.png").at(85.199348f, 258.704346f).hidden(),
    picture(Pic::DelayHost, "Indicator_use_dovel.png").hidden(),
    picture(Pic::SprayMist, "spray.plist", Make::Particles).hidden().turned(270),
    picture(Pic::PencilSparks, "Drill_teeth_c.plist", Make::Particles).hidden(),
    picture(Pic::GermBurst, "Multi_germs.plist", Make::Particles).scaled(3).hidden(),
};

}  // namespace

// The division counts only the rows of the scene's own layer. A close-up counts as one row here,
// so the result is smaller than kPictureCount by the 31 rows held inside the three close-ups (18,
// 6 and 7). The table has static storage, so the pointer stays valid for the whole run.
RowSpan sceneRows() { return {kSceneRows, sizeof kSceneRows / sizeof kSceneRows[0]}; }

}  // namespace hand
