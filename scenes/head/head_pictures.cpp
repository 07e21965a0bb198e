/*
 * Holds the starting state of the head surgery's pictures: for each role its file, its place and
 * how it first looks. Small constexpr builders each take a row and return a changed copy, so an
 * entry reads from the inside out, place first and then hidden, scaled, anchored or moving. The
 * table is built at compile time and its order is checked there against Pic. It is constant; while
 * the scene runs the offers and pick-ups change the nodes, not these rows. pictureTable is the way
 * in from outside.
 */
#include "scenes/head/head_pictures.h"

#include <cstddef>

#include "scenes/common/picture_rows.h"

namespace head {
namespace {

// Fractions of the picture's width and height, so {0.5, 0.5} would be its middle and kCorner is
// the lower right corner.
struct Anchor {
    float x, y;
};
// Shared by both halves of the helmet tweezers, so that one position given to both keeps them
// fitted together.
constexpr Anchor kTweezersGrip{0.3f, 0.4f};
constexpr Anchor kCorner{1, 0};

// Row builders: a picture at a place, at the view's origin, or a special kind.
constexpr PictureRow unplaced(Pic role, const char* file) {
    // Anchors the picture at its middle; `anchored` replaces that where a tool is held or grows
    // from another point.
    return surgery::pictureRow<PictureRow>(role, file).anchor(0.5f, 0.5f);
}
constexpr PictureRow at(Pic role, const char* file, float x, float y) { return unplaced(role, file).at(x, y); }
// Turns visibility off and leaves the opacity alone, so setVisible(true) is enough to bring the
// picture in.
constexpr PictureRow hidden(PictureRow r) { return r.hidden(); }
// The picture stays visible but with opacity 0. setVisible does nothing for it; it must be given
// an opacity, as pickUpPiece does with the ghosts.
constexpr PictureRow clear(PictureRow r) { return r.opacity(0); }
// A factor of 0, as on the ointment blob, leaves the picture in place with no size until an action
// scales it up.
constexpr PictureRow factor(PictureRow r, float k) { return r.scaled(k); }
constexpr PictureRow perAxis(PictureRow r) { return r.perAxis(); }
constexpr PictureRow anchored(PictureRow r, Anchor a) { return r.anchor(a.x, a.y); }
constexpr PictureRow moving(PictureRow r, Motion m) { return r.moving(m); }
// The meter fills from its left end; the spray points up.
constexpr PictureRow bar(PictureRow r) {
    r.look.make = surgery::Make::Bar;
    return r;
}
constexpr PictureRow particles(PictureRow r) {
    r.look.make = surgery::Make::Particles;
    return r.turned(270);
}

// Where tools wait: in hand on the plate, thumbnails above the screen.
constexpr float kHandX = 141.599304f, kHandY = 72.112907f;
// Has the plate's x, so a first offer drops straight down, from 1063 to about 72 in its one
// second.
constexpr float kThumbX = 141.599304f, kThumbY = 1063;
// The carrier's x instead: piece thumbnails drift about 13 points to the right as they come down
// to the plate.
constexpr float kPieceThumbX = 128.399323f;

using P = Pic;

// A picture is added by giving it a role in Pic and a row at the same position here. Places far
// outside, such as x = 2000 for the tweezers, x = -2000 for the dustbin or y = 2000 for the tube
// and the spray can, keep a visible picture out of sight until plateCome moves it in. One file may
// serve several roles: each new helmet piece is used both as a ghost and in hand.
constexpr std::array<PictureRow, kPicCount> kPictures{{
    at(P::Background, "bg_quenor.png", 384, 512),
    at(P::Patient, "charecter_quenor.png", 387.599152f, 451.605713f),
    at(P::BackPart, "charecter_back_part_quenor.png", 381.599182f, 578.704224f),
    clear(at(P::Crack, "helmet_creck_quenor.png", 387.599152f, 667.943604f)),
    hidden(at(P::Wound, "head_injery_quenor.png", 310.799225f, 652.619629f)),
    hidden(at(P::RightPiece, "helmet_broken_part_right_quenor.png", 242.399261f, 572.394348f)),
    hidden(at(P::LeftPiece, "helmet_broken_part_left_quenor.png", 525.599121f, 653.521118f)),
    clear(at(P::OpenedSkin, "open_skin_part_2_quenor.png", 321.599243f, 651.718262f)),
    hidden(at(P::GadgetInHand, "new_skin_gadget_quenor.png", kHandX, kHandY)),
    clear(at(P::Ghost1, "new_helmet_1_quenor.png", 380.399139f, 613.859131f)),
    clear(at(P::Ghost2, "new_helmet_2_quenor.png", 382.799194f, 793.239319f)),
    clear(at(P::Ghost3, "new_helmet_3_quenor.png", 379.199158f, 612.056274f)),
    clear(at(P::Ghost4, "new_helmet_4_quenor.png", 380.399139f, 614.760559f)),
    hidden(at(P::Piece3InHand, "new_helmet_3_quenor.png", kHandX, kHandY)),
    hidden(at(P::Piece1InHand, "new_helmet_1_quenor.png", kHandX, kHandY)),
    hidden(at(P::Piece2InHand, "new_helmet_2_quenor.png", kHandX, kHandY)),
    hidden(at(P::Piece4InHand, "new_helmet_4_quenor.png", kHandX, kHandY)),
    at(P::UpperPart, "charecter_up_part_quenor.png", 387.599152f, 476.845123f),
    at(P::DustbinBack, "dustbin_back_quenor.png", -2000.799332f, 152.338196f),
    hidden(at(P::RightCopy, "helmet_broken_part_right_quenor.png", 242.399261f, 572.394348f)),
    hidden(at(P::LeftCopy, "helmet_broken_part_left_quenor.png", 525.599121f, 653.521118f)),
    anchored(at(P::TweezersBack, "pluker_back_quenor.png", 2000.599304f, 865.253601f), kTweezersGrip),
    anchored(at(P::TweezersFront, "pluker_front_quenor.png", 2000.599304f, 865.253601f), kTweezersGrip),
    at(P::DustbinFront, "dustbin_front_quenor.png", -2000.799332f, 151.338196f),
    factor(at(P::OintmentBlob, "ointment_liquid_quenor.png", 310.799225f, 634.591492f), 0),
    hidden(at(P::BarBack, "Progress_bottom_quenor.png", 54, 506)),
    bar(hidden(at(P::Bar, "Progress_TOp_quenor.png", 54, 506))),
    factor(hidden(at(P::LeftRing, "Indicator_quenor.png", 425.999146f, 793.239319f)), 2),
    factor(hidden(at(P::RightRing, "Indicator_quenor.png", 358.799225f, 743.661865f)), 2),
    moving(hidden(at(P::TargetRing, "Indicator_quenor.png", 410.39917f, 761.690063f)), Motion::RingPulse),
    hidden(at(P::MarkerLine, "marker_line_quenor.png", 321.599243f, 651.718262f)),
    hidden(at(P::BackSkin, "back_skin_1_quenor.png", 321.599243f, 651.718262f)),
    hidden(at(P::FirstFlap, "top_skin_1_quenor.png", 322.799225f, 652.619629f)),
    hidden(at(P::Plate, "plate_use_quenor.png", 131.999313f, 64.000214f)),
    at(P::LevelButton, "Level_button_quenor.png", 80, 950),
    at(P::MoreButton, "More_button_quenor.png", 225, 950),
    moving(at(P::Carrier, "mini_robbot1_quenor.png", 128.399323f, 1200), Motion::CarrierFrames),
    at(P::LaserThumb, "laser_thumb_quenor.png", kThumbX, kThumbY),
    anchored(hidden(unplaced(P::LaserBeam, "laser_use_ani_quenor.png")), kCorner),
    hidden(at(P::LaserInHand, "laser_use_quenor.png", kHandX, kHandY)),
    at(P::OintmentTube, "ointment_use_quenor.png", 128.399323f, 2000.999817f),
    at(P::WipeThumb, "sciccer_cotton_thumb_quenor.png", kThumbX, kThumbY),
    hidden(at(P::WipeInHand, "sciccer_cotton_use_quenor.png", kHandX, kHandY)),
    at(P::MarkerThumb, "marker_thumb_quenor.png", kThumbX, kThumbY),
    hidden(at(P::MarkerInHand, "marker_use_quenor.png", kHandX, kHandY)),
    at(P::FlapThumb, "plucker_thumb_quenor.png", kThumbX, kThumbY),
    perAxis(hidden(at(P::FlapBack, "plucker_back_quenor.png", kHandX, kHandY))),
    hidden(at(P::SecondFlap, "top_skin_2_quenor.png", 333.599213f, 651.718262f)),
    perAxis(hidden(at(P::FlapFront, "plucker_front_quenor.png", kHandX, kHandY))),
    at(P::SprayCan, "spray_use_quenor.png", 128.399323f, 2000.999817f),
    at(P::GadgetThumb, "new_skin_gadget_thumb_quenor.png", kThumbX, kThumbY),
    at(P::PenThumb, "laser_pen_thumb_quenor.png", kThumbX, kThumbY),
    hidden(at(P::PenInHand, "laser_pen_use_quenor.png", kHandX, kHandY)),
    at(P::PieceThumb1, "1_quenor.png", kPieceThumbX, kThumbY),
    at(P::PieceThumb2, "2_quenor.png", kPieceThumbX, kThumbY),
    at(P::PieceThumb3, "3_quenor.png", kPieceThumbX, kThumbY),
    at(P::PieceThumb4, "4_quenor.png", kPieceThumbX, kThumbY),
    at(P::NextButton, "Next_button_quenor.png", 689, 1200),
    particles(hidden(unplaced(P::SprayParticles, "spray.plist"))),
    hidden(unplaced(P::Sensor, "CloseNormal_quenor.png")),
    hidden(unplaced(P::HintHand, "handPointer_quenor.png")),
}};

// Stops the build when a row is out of place; otherwise a role could silently get another
// picture's file and position.
static_assert(surgery::rowsFollowTheirRoles(kPictures), "picture rows must follow the order of Pic");

}  // namespace

// Gives out a reference to the constant table, which lives as long as the program, so callers may
// keep it.
const std::array<PictureRow, kPicCount>& pictureTable() { return kPictures; }

}  // namespace head
