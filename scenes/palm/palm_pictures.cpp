/*
 * Builds the palm scene's picture table as a compile-time constant, checks its order and publishes
 * it under the name the header declares. Each row starts from picture(), which sets opacity 255,
 * and chained calls then add the place, scale, visibility or second frame. The rows hold only the
 * starting state; the step methods later move, show and scale the nodes by role. Since a role's
 * number is also its row index and its drawing position, the enum and this table have to be
 * changed together.
 */
#include "scenes/palm/palm_pictures.h"

#include <cstddef>

#include "scenes/common/picture_rows.h"

namespace palm {
namespace {

using B = surgery::Make;

// Later rows are drawn over earlier ones. The broken parts lie between PluckerBack and
// PluckerFront, so a held part shows between the two halves, and DustbinFront comes after the
// pieces that are thrown in, so they drop behind it. Thumbnails start high and slide down to their
// plate point: PluckerThumb goes from (152, 1068) to (152, 55). Rows scaled to 0 are grown later,
// as squeeze does with the dabs, while hidden rows wait for a show. Opacity 255 matters as well,
// because the steps take it to mean untouched.
constexpr std::array<PictureRow, kPictureCount> kRows = {{
    picture(Pic::Background, "bg_dovel.png").at(384, 512),
    picture(Pic::PatientHand, "Ironmanhandsuit_hand_dovel.png").at(429.599121f, 463.323975f),
    picture(Pic::ProgressBack, "progress_back_dovel.png").at(-1200, 448),
    picture(Pic::ProgressBar, "progress_front_dovel.png", B::Bar).midpoint(1, 0).changeRate(0, 1).at(75, 448),
    picture(Pic::ToolPlate, "tool-plate_dovel.png").at(1200, 80),
    picture(Pic::NextButton, "next_btn_dovel.png").at(690, 1500),
    picture(Pic::LevelButton, "level_btn_dovel.png").at(80, 950),
    picture(Pic::MoreGamesButton, "more_games_btn_dovel.png").at(225, 950),
    picture(Pic::DustbinBody, "dustbin_dovel.png").at(-200, 165),
    picture(Pic::DustbinBack, "dustbin-back_dovel.png").at(-200, 165),
    picture(Pic::Spot1, "gadget-injury-1_dovel.png").at(kSpot1Place),
    picture(Pic::Spot2, "gadget-injury-2_dovel.png").at(kSpot2Place),
    picture(Pic::Dab1, "ointment-cream-1use_dovel.png").at(kSpot1Place).scaled(0),
    picture(Pic::Dab2, "ointment-cream-2use_dovel.png").at(kSpot2Place).scaled(0),
    picture(Pic::BandagePad1, "bandage-1use_dovel.png").at(kSpot1Place).hidden(),
    picture(Pic::BandagePad2, "bandage-2use_dovel.png").at(kSpot2Place).hidden(),
    picture(Pic::Burn1, "burn-skin_1_dovel.png").at(kBurnPlace),
    picture(Pic::Burn2, "burn-skin_2_dovel.png").at(kBurnPlace).opacity(0),
    picture(Pic::Cream1, "burn-skin-cream-1_dovel.png").at(kBurnPlace).scaled(0),
    picture(Pic::Cream2, "burn-skin-cream-2_dovel.png").at(kBurnPlace).scaled(0),
    picture(Pic::OldGlove1, "oldgloves-1_dovel.png").at(kGlovePlace),
    picture(Pic::OldGlove2, "oldgloves-2_dovel.png").at(kGlovePlace),
    picture(Pic::OldGlove3, "oldgloves-3_dovel.png").at(kGlovePlace),
    picture(Pic::PeeledGlove, "glove_dovel.png").at(348, 704).scaled(0),
    picture(Pic::OldGadget1, "oldgadgets-1_dovel.png").at(kOldGadgetPlace),
    picture(Pic::OldGadget2, "oldgadgets-2_dovel.png").at(kOldGadgetPlace),
    picture(Pic::OldGadget3, "oldgadgets-3_dovel.png").at(kOldGadgetPlace),
    picture(Pic::CutGlove1, "gadget-1-cut-gloves_dovel.png").at(kSpot1Place),
    picture(Pic::CutGlove2, "gadget-2-cut-gloves_dovel.png").at(kSpot2Place),
    picture(Pic::NewGlove1, "newgloves-1_dovel.png").at(kGlovePlace).hidden(),
    picture(Pic::NewGlove2, "newgloves-2_dovel.png").at(kGlovePlace).hidden(),
    picture(Pic::NewGlove3, "newgloves-3_dovel.png").at(kGlovePlace).hidden(),
    picture(Pic::NewGadget1, "newgadget1_dovel.png").at(kNewGadget1Place).hidden(),
    picture(Pic::NewGadget2, "newgadget2_dovel.png").at(kNewGadgetsPlace).hidden(),
    picture(Pic::NewGadget3, "newgadget3_dovel.png").at(kNewGadgetsPlace).hidden(),
    picture(Pic::NewGadget4, "newgadget4_dovel.png").at(kNewGadgetsPlace).hidden(),
    picture(Pic::Ghost2, "newgadget2outline_dovel.png").at(kNewGadgetsPlace).hidden(),
    picture(Pic::Ghost3, "newgadget3outline_dovel.png").at(kNewGadgetsPlace).hidden(),
    picture(Pic::Ghost4, "newgadget4outline_dovel.png").at(kNewGadgetsPlace).hidden(),
    picture(Pic::Carrier, "tool_1_dovel.png").at(150, 1200).animated("tool_2_dovel.png"),
    picture(Pic::PluckerThumb, "plucker-panel_dovel.png").at(152, 1068),
    picture(Pic::PluckerBack, "plucker-use-back_dovel.png").hidden(),
    picture(Pic::BrokenPart1, "gadget-1-part_dovel.png").at(477.599091f, 566.084473f),
    picture(Pic::BrokenPart2, "gadget-2-part_dovel.png").at(485.999084f, 325.408539f),
    picture(Pic::PluckerFront, "plucker-use-front_dovel.png").hidden(),
    picture(Pic::Sprayer, "spray_tool_robbot_dovel.png").at(151.19928f, 1200)
        .animated("spray_tool_robbot_2_dovel.png"),
    picture(Pic::SprayWater, "water-tooluse_dovel.png").at(151.19928f, 1200, 1, -112),
    picture(Pic::TowelThumb, "cottonpanel_dovel.png").at(154, 1124),
    picture(Pic::TowelInHand, "cottonuse_dovel.png").hidden(),
    picture(Pic::CreamThumb, "cream-bottlepanel_dovel.png").at(156, 1109),
    picture(Pic::CreamInHand, "cream-bottlepanel_dovel.png").hidden(),
    picture(Pic::BudThumb, "cotton-bud1panel_dovel.png").at(148, 1140),
    picture(Pic::BudInHand, "cotton-buduse_dovel.png").hidden(),
    picture(Pic::OintmentThumb, "ointmentpanel_dovel.png").at(148, 1130),
    picture(Pic::OintmentInHand, "ointmentuse_dovel.png").hidden(),
    picture(Pic::BandagePanel1, "bandage-1panel_dovel.png").at(138, 1133),
    picture(Pic::BandagePanel2, "bandage-2panel_dovel.png").at(164, 1135),
    picture(Pic::NewGlovesPanel, "newglovespanel_dovel.png").at(148, 1133),
    picture(Pic::GadgetPanel1, "newgadget1panel_dovel.png").at(154, 1139),
    picture(Pic::GadgetPanel2, "newgadget2panel_dovel.png").at(154, 1117),
    picture(Pic::GadgetPanel3, "newgadget3panel_dovel.png").at(154, 1112),
    picture(Pic::GadgetPanel4, "newgadget4panel_dovel.png").at(150, 1127),
    picture(Pic::ClockLayer, "", B::Own).scaled(0),
    picture(Pic::DustbinFront, "dustbin-front_dovel.png").at(-200, 165),
    picture(Pic::HintHand, "hand_dovel.png").at(1200, 123).hidden(),
    picture(Pic::TapPointer, "hand_dovel.png").hidden(),
    picture(Pic::TipSensor, "Indicator_use_dovel.png").hidden(),
    picture(Pic::DelayHost, "Indicator_use_dovel.png").hidden(),
    picture(Pic::FittingSensor, "Indicator_use_dovel.png").at(430, 675).scaled(2).hidden(),
    picture(Pic::BinMouth, "Indicator_use_dovel.png").at(80, 270).scaled(2).hidden(),
    picture(Pic::ShowerParticles, "shower_particle 2.plist", B::Particles).hidden(),
    picture(Pic::SprayParticles, "spray.plist", B::Particles).scaled(3).hidden(),
    picture(Pic::BlinkParticles, "startBlink.plist", B::Particles).hidden(),
}};

// A row added, dropped or moved without the same change in the enum stops the build here.
// Otherwise a role would pick up its neighbour's picture. The numbered runs also need to stay
// adjacent in the enum, since nth reaches BrokenPart2 by adding 1 to BrokenPart1.
static_assert(surgery::rowsFollowTheirRoles(kRows), "every row's role must match its place in the table");

}  // namespace

// The extern declaration in the header is what makes this name visible to other sources; a const
// at namespace scope would otherwise be local to this one. kRows stays private, as the
// static_assert needs a constexpr table to work on.
const std::array<PictureRow, kPictureCount> kPictureTable = kRows;

}  // namespace palm
