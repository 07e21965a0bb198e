// Tool offers and their ends, drag hints, tap pointers and the success burst
// of the wrist surgery: numbered tables of fixed moves that the steps call.
#include <algorithm>

#include "engine/action.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_offers.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {

// Marks an empty picture slot. It names no sprite, so test for it before calling pic().
constexpr Pic kNone = Pic::Count;
// Also the time of the slower exits in toolOUT(). The plate delays in kOffers are 2 s or more, so
// a plate appears no earlier than its carrier arrives.
constexpr float kOfferSeconds = 2;
constexpr int kBurstZ = 12;

// What an offer does with the tool plate.
enum class PlateRule {
    Unchanged,
    ShownAfter,        // placed at once, shown after the delay
    HiddenShownAfter,  // hidden and placed at once, shown after the delay
    Hidden,
};

// Coordinates are design points; toolIN() lays them out with P() at the time of the call, so never
// store laid-out values here.
struct OfferRow {
    int n;
    float carrierX;  // 0: the carrier stays where it is
    PlateRule plate;
    float plateX, plateY, plateDelay;
    Pic thumbnail;
    float x, y;
    Pic secondThumbnail;  // kNone: one thumbnail
    float x2, y2;
};

// Rows are found by n, so their order is free, but a repeated n would hide the later row. The
// dustbin and the bone tray have no row because toolIN() handles them before the lookup.
const OfferRow kOffers[] = {
    {kOfferPlucker, 632, PlateRule::ShownAfter, 634, 129, 2, Pic::PluckerThumb, 635, 132, kNone, 0, 0},
    {kOfferMagnet, 0, PlateRule::Unchanged, 0, 0, 0, Pic::Magnet, 406, 861, kNone, 0, 0},
    {kOfferInjection, 148, PlateRule::ShownAfter, 151, 129, 2, Pic::InjectionThumb, 146, 132, kNone, 0, 0},
    {kOfferOintment, 148, PlateRule::ShownAfter, 151, 129, 2, Pic::OintmentThumb, 146, 132, kNone, 0, 0},
    {kOfferBandages, 148, PlateRule::ShownAfter, 151, 129, 2, Pic::BandageThumb1, 109, 132, Pic::BandageThumb2, 169, 117},
    {kOfferXrayPanel, 148, PlateRule::Unchanged, 0, 0, 0, Pic::XrayPanel, 146, 177, kNone, 0, 0},
    {kOfferCotton, 148, PlateRule::HiddenShownAfter, 151, 129, 2.5f, Pic::CottonPanel, 146, 132, kNone, 0, 0},
    {kOfferBoneTrayOnPlate, 0, PlateRule::Unchanged, 0, 0, 0, Pic::BoneTray, 146, 132, kNone, 0, 0},
    {kOfferPlasterRoll, 148, PlateRule::HiddenShownAfter, 151, 129, 2.1f, Pic::PlasterRoll, 146, 132, kNone, 0, 0},
    {kOfferNewGlove, 148, PlateRule::Hidden, 0, 0, 0, Pic::NewGlovePanel, 146, 132, kNone, 0, 0},
    {kOfferShieldPanel1, 148, PlateRule::Hidden, 0, 0, 0, Pic::ShieldPanel1, 146, 132, kNone, 0, 0},
    {kOfferShieldPanel2, 148, PlateRule::Hidden, 0, 0, 0, Pic::ShieldPanel2, 146, 132, kNone, 0, 0},
    {kOfferShieldPanel3, 148, PlateRule::Hidden, 0, 0, 0, Pic::ShieldPanel3, 146, 132, kNone, 0, 0},
    {kOfferShieldPanel4, 148, PlateRule::Hidden, 0, 0, 0, Pic::ShieldPanel4, 146, 132, kNone, 0, 0},
};

// Ends that put the tool in hand on the plate's place, hidden, and slide the
// plate and the thumbnail off to the left.
struct ToolAwayRow {
    int n;
    Pic inHand;
    Pic thumbnail;
    float x, y;  // where the tool in hand is set
    bool goneSound;
};

// Each position equals the thumbnail's place in the matching kOffers row; change both together.
const ToolAwayRow kToolAways[] = {
    {kEndPlucker, Pic::PluckerInHand, Pic::PluckerThumb, 635, 132, true},
    {kEndInjection, Pic::InjectionInHand, Pic::InjectionThumb, 146, 132, true},
    {kEndOintment, Pic::OintmentTube, Pic::OintmentThumb, 146, 132, true},
    {kEndCotton, Pic::CottonInHand, Pic::CottonPanel, 146, 132, false},
};

struct DragHintRow {
    int n;
    float fromX, fromY, toX, toY;
};

const DragHintRow kDragHints[] = {
    {kHintShieldPart1IntoBin, 302, 759, 358, 221},
    {kHintShieldPart2IntoBin, 727, 402, 343, 242},
    {kHintPluckerOntoSkin, 483, 152, 364, 736},
    {kHintMagnetOntoPiece3, 539, 869, 470, 449},
    {kHintGloveIntoBin, 583, 94, 344, 236},
    {kHintPlasterPieceIntoBin, 597, 413, 344, 236},
    {kHintOntoInjury, 343, 134, 551, 704},
    {kHintCottonOntoDust, 343, 134, 646, 431},
    {kHintBrokenBoneIntoBin, 596, 256, 344, 236},
    {kHintNewBoneIntoOutline, 339, 799, 355, 522},
    {kHintShieldPieceOntoHand, 343, 134, 531, 713},
    {kHintXrayPanelOntoArm, 343, 134, 511, 421},
    {kHintPlasterRollOntoArm, 343, 134, 448, 808},
};

// Unlike a drag hint, a tap pointer has one point, where the hand bounces.
struct TapPointRow {
    int n;
    float x, y;
    bool later;  // the bounce begins 2 s later
};

const TapPointRow kTapPoints[] = {
    {kTapBin, 344, 236, false},
    {kTapHandToTurn, 650, 566, false},
    {kTapStrap1, 461, 796, false},
    {kTapStrap2, 455, 633, false},
    {kTapStrap3, 452, 465, false},
    {kTapStraps, 644, 633, false},
    {kTapHandToUncover, 590, 566, false},
    {kTapInjuries, 551, 704, false},
    {kTapSkinPiece3, 470, 449, false},
    {kTapPlate, 343, 134, true},
    {kTapOldGlove, 574, 832, false},
    {kTapGlove1, 551, 448, false},
    {kTapGlove2, 556, 283, false},
    {kTapGlove3, 583, 94, false},
    {kTapInjectionRing, 518, 589, false},
    {kTapDust, 646, 431, false},
    {kTapBrokenBones, 598, 260, false},
    {kTapTopLeft, 302, 899, true},
    {kTapPlasterPieces, 597, 413, false},
    {kTapMagnet, 539, 869, false},
};

// Returns the first row with this number, or null, on which the callers return early. N is deduced
// from the array, so a new row needs no count changed.
template <class Row, size_t N>
const Row* findRow(const Row (&rows)[N], int n) {
    auto it = std::find_if(std::begin(rows), std::end(rows), [n](const Row& r) { return r.n == n; });
    return it == std::end(rows) ? nullptr : &*it;
}

// The back easing draws away a little before setting off and overshoots before it settles, so a
// piece briefly passes its end point.
ActionPtr eased(float seconds, Vec2 to) { return easeBackInOut(moveTo(seconds, to)); }

}  // namespace

// Brings a tool in by number. The dustbin and the bone tray have moves of their own; the rest
// follow kOffers: carrier, plate, then thumbnails. An unknown number plays the whoosh and moves
// nothing.
void WristSurgery::toolIN(int n) {
    playSound("whoosh.mp3");
    if (n == kOfferDustbin) {
        Sprite* bin = pic(Pic::Dustbin);
        bin->setVisible(true);
        bin->runAction(eased(0.5f, binPlace()));
        return;
    }
    if (n == kOfferBoneTray) {
        pic(Pic::BoneTray)->runAction(eased(kOfferSeconds, P(382, 810)));
        for (int k = 1; k <= 5; ++k) {
            Sprite* thumb = nthPic(Pic::BoneThumb1, k);
            // The target is relative to where the thumbnail is now, so a second call would send it
            // another 1000 down. The 1000 is unscaled, like the one in raised().
            thumb->runAction(eased(kOfferSeconds, thumb->getPosition() - Vec2(0, 1000)));
        }
        return;
    }
    const OfferRow* row = findRow(kOffers, n);
    if (!row) return;
    if (row->carrierX > 0) {
        Sprite* carrier = pic(Pic::Carrier);
        // This also ends an exit still under way: kEndCarrier takes 2 s, while a quickly placed
        // shield piece can bring the next offer 1 s later, and two moves would pull the carrier
        // both ways.
        carrier->stopAllActions();  // also ends the carrier's two frames for good
        // Stopped between its frames the carrier may be hidden: it always comes down shown.
        carrier->setVisible(true);
        carrier->runAction(eased(kOfferSeconds, P(row->carrierX, 271)));
    }
    Sprite* plate = pic(Pic::Plate);
    switch (row->plate) {
    case PlateRule::Unchanged:
        break;
    // Differs from the next case only in hiding the plate during the wait, then shares its placing
    // and delayed showing.
    case PlateRule::HiddenShownAfter:
        plate->setVisible(false);
        [[fallthrough]];
    case PlateRule::ShownAfter:
        plate->setPosition(P(row->plateX, row->plateY));
        // Run by the scene: parking or moving the plate does not cancel it.
        after(row->plateDelay, [plate] { plate->setVisible(true); });
        break;
    case PlateRule::Hidden:
        plate->setVisible(false);
        break;
    }
    // Only the position changes. A thumbnail hidden at a pick-up stays hidden unless other code
    // shows it, as toolOUT() and returnInjection() do.
    pic(row->thumbnail)->runAction(eased(kOfferSeconds, P(row->x, row->y)));
    if (row->secondThumbnail != kNone) pic(row->secondThumbnail)->runAction(eased(kOfferSeconds, P(row->x2, row->y2)));
}

// Sends a tool away by number: the dustbin goes left, the carrier, magnet and bone tray go up, and
// the rest follow kToolAways. An unknown number plays only the whoosh.
void WristSurgery::toolOUT(int n) {
    playSound("whoosh.mp3");
    switch (n) {
    case kEndDustbin:
        // The 1000 is taken off after layout, so the distance does not shrink with the window.
        pic(Pic::Dustbin)->runAction(eased(0.5f, P(151, 141) - Vec2(1000, 0)));
        return;
    case kEndCarrier:
        pic(Pic::Carrier)->runAction(eased(kOfferSeconds, raised(148, 271)));
        return;
    case kEndMagnet:
        pic(Pic::Magnet)->runAction(eased(kOfferSeconds, raised(148, 271)));
        return;
    case kEndBoneTray:
        // The five thumbnails are not sent along: pickNewBone() has hidden each one by the time
        // the fifth bone is placed.
        pic(Pic::BoneTray)->runAction(eased(kOfferSeconds, raised(386, 909)));
        return;
    default:
        break;
    }
    const ToolAwayRow* row = findRow(kToolAways, n);
    if (!row) return;
    Sprite* tool = pic(row->inHand);
    Sprite* thumb = pic(row->thumbnail);
    // The tool in hand vanishes at the thumbnail's place and the thumbnail takes over, so the tool
    // seems laid back on the plate before both slide off.
    tool->setPosition(P(row->x, row->y));
    tool->setVisible(false);
    thumb->setVisible(true);
    slideLeft(pic(Pic::Plate), true);
    slideLeft(thumb, false);
    if (row->goneSound) playSound("item_gone.mp3");
}

// Glides the hint hand along a kDragHints row; kHintGloveIntoBin, for example, goes from (583, 94)
// to (344, 236). An unknown number leaves the hand alone.
void WristSurgery::handoneway(int n) {
    const DragHintRow* row = findRow(kDragHints, n);
    if (!row) return;
    // The plucker comes from the right: the hand points the other way.
    if (n == kHintPluckerOntoSkin) pic(Pic::HintHand)->setFlippedX(true);
    handoneway1(P(row->fromX, row->fromY), P(row->toX, row->toY));
}

// Takes points already laid out: pass them through P() first, as handoneway() does.
void WristSurgery::handoneway1(Vec2 from, Vec2 to) { surgery::delayedGlideHint(pic(Pic::HintHand), from, to); }

void WristSurgery::arrowjump(int n) {
    Sprite* hand = pic(Pic::HintHand);
    // Shown before the lookup, so for a delayed row the hand is already visible during the 2 s
    // wait, wherever it then stands.
    hand->setVisible(true);
    const TapPointRow* row = findRow(kTapPoints, n);
    if (!row) return;
    const Vec2 point = P(row->x, row->y);
    if (!row->later) {
        surgery::bounceHint(hand, point);
        return;
    }
    // The wait runs on the hand, so a park within it cancels the pointer.
    surgery::afterDelay(hand, 2, [hand, point] { surgery::bounceHint(hand, point); });
}

// Sets no position; burst_ keeps the newest burst within reach for that. A further call replaces
// the pointer, while the earlier burst remains a child of the scene.
void WristSurgery::particleTouch() {
    auto burst = ParticleSystem::create("okicon.plist");
    burst->setScale(layout::scale());
    burst->setDuration(0.5f);
    addChild(burst, kBurstZ);
    burst_ = burst.get();
    playSound("ParticleSound1.mp3");
}
