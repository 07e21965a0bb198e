// Tool offers and their ends, drag hints and tap pointers of the elbow
// surgery. The carrier brings a thumbnail onto the plate; the dustbin, the
// spray robot, the clamp and the piece pairs come in offers of their own; a
// finished tool flies back to the plate, and plate and thumbnail slide out.
#include <algorithm>

#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {

constexpr Pic kNoPic = Pic::Count;

// How an offer comes in.
enum class Offer {
    Standard,       // carrier down, plate put back and shown after 2 s, thumbnail to the plate
    PlateAsItIs,    // as Standard, but the plate is shown wherever it stands
    CarrierPair,    // carrier down, two pieces to the plate; the plate is not touched
    CarrierPairPlate,  // as CarrierPair, and the plate put back and shown after 2 s
    CarrierOne,     // carrier down, one piece to the plate; the plate is not touched
    Dustbin, WashRobot, SprayRobot, Clamp, ClampRemote,
};

struct OfferRow {
    int n;
    Offer kind;
    Pic first, second;  // thumbnails or pieces
    float x1, y1, x2, y2;
};

const OfferRow kOffers[] = {
    {kOfferDustbin, Offer::Dustbin, Pic::Dustbin, kNoPic, 188, 178, 0, 0},
    {kOfferMarker, Offer::Standard, Pic::MarkerPanel, kNoPic, 146, 132, 0, 0},
    {kOfferCutter, Offer::PlateAsItIs, Pic::CutterPanel, kNoPic, 146, 132, 0, 0},
    {kOfferWashRobot, Offer::WashRobot, Pic::SprayRobot, Pic::WaterNozzle, 373, 813, 0, 0},
    {kOfferNapkin, Offer::Standard, Pic::NapkinPanel, kNoPic, 146, 132, 0, 0},
    {kOfferSyringe, Offer::Standard, Pic::InjectionPanel, kNoPic, 146, 132, 0, 0},
    {kOfferSprayRobot, Offer::SprayRobot, Pic::SprayRobot, Pic::SprayPanel, 373, 813, 0, 0},
    {kOfferSkinCotton, Offer::Standard, Pic::SkinCottonPanel, kNoPic, 146, 132, 0, 0},
    {kOfferClamp, Offer::Clamp, Pic::ClampClose, kNoPic, 382, 794, 110, 758},
    {kOfferSteelBones, Offer::CarrierPair, Pic::SteelBone1, Pic::SteelBone2, 141, 132, 147, 132},
    {kOfferClips, Offer::CarrierPair, Pic::Clip1, Pic::Clip2, 109, 132, 169, 117},
    {kOfferClampRemote, Offer::ClampRemote, Pic::ClampRemote, kNoPic, 158, 749, 205, 758},
    {kOfferStitchTool, Offer::Standard, Pic::HandStitchPanel, kNoPic, 146, 132, 0, 0},
    {kOfferStitchCotton, Offer::Standard, Pic::StitchCottonPanel, kNoPic, 146, 132, 0, 0},
    {kOfferBandages, Offer::CarrierPairPlate, Pic::BandagePanel1, Pic::BandagePanel2, 141, 132, 147, 132},
    {kOfferGlovePatch, Offer::CarrierOne, Pic::GlovePatchPanel, kNoPic, 146, 132, 0, 0},
    {kOfferSewingTool, Offer::Standard, Pic::SewingToolPanel, kNoPic, 146, 132, 0, 0},
    {kOfferGadgetPart1, Offer::Standard, Pic::NewGadgetPanel1, kNoPic, 146, 171, 0, 0},
    {kOfferGadgetPart2, Offer::Standard, nth(Pic::NewGadgetPanel1, 2), kNoPic, 148, 152, 0, 0},
    {kOfferGadgetPart3, Offer::Standard, nth(Pic::NewGadgetPanel1, 3), kNoPic, 149, 128, 0, 0},
    {kOfferGadgetPart4, Offer::Standard, Pic::NewGadgetPanel4, kNoPic, 149, 162, 0, 0},
};

// Ends that fly a tool in hand back to its thumbnail on the plate.
struct BackToPlateRow {
    int n;
    Pic inHand, thumbnail;
    float wait;  // before plate and thumbnail slide out
};

const BackToPlateRow kBackToPlate[] = {
    {kEndNapkin, Pic::NapkinUse, Pic::NapkinPanel, 1},
    {kEndSyringe, Pic::InjectionUse, Pic::InjectionPanel, 1},
    {kEndSkinCotton, Pic::SkinCottonUse, Pic::SkinCottonPanel, 1},
    {kEndStitchTool, Pic::HandStitchTool, Pic::HandStitchPanel, 2},
    {kEndSewingTool, Pic::SewingTool, Pic::SewingToolPanel, 1},
    {kEndMarker, Pic::MarkerUse, Pic::MarkerPanel, 1},
    {kEndCutter, Pic::CutterUse, Pic::CutterPanel, 1},
};

struct DragHintRow {
    int k;
    float startX, startY, targetX, targetY;
};

const DragHintRow kDragHints[] = {
    {kHintGadget1IntoBin, 539, 466, 424, 274},
    {kHintGadget2IntoBin, 407, 674, 424, 274},
    {kHintGadget3IntoBin, 651, 705, 424, 274},
    {kHintWashRobotOntoWound, 502, 667, 517, 380},
    {kHintOldBone1IntoBin, 491, 493, 357, 252},
    {kHintOldBone2IntoBin, 475, 493, 357, 252},
    {kHintIntoJoint1, 343, 134, 491, 493},
    {kHintIntoJoint2, 343, 134, 475, 493},
    {kHintOntoRing2, 343, 134, 270, 803},
    {kHintOntoWound, 343, 134, 557, 543},
    {kHintOntoRing1, 343, 134, 541, 311},
    {kHintOntoRing3, 343, 134, 502, 764},
    {kHintToClampButton, 343, 134, 314, 757},
    {kHintPart1OntoGhost, 343, 134, 572, 728},
    {kHintPart2OntoGhost, 343, 134, 562, 350},
    {kHintPart3OntoGhost, 343, 134, 635, 750},
    {kHintPart4OntoGhost, 343, 134, 525, 699},
    {kHintOntoRing4, 343, 134, 495, 744},
};

struct TapPointRow {
    int k;
    float x, y;
    bool waitFirst;  // the bounce starts 1 s later
};

const TapPointRow kTapPoints[] = {
    {kTapBin, 424, 274, false},
    {kTapPlate, 343, 134, true},
    {kTapRing2, 270, 803, false},
    {kTapSpare4, 515, 538, false},
    {kTapSprayRobot, 543, 599, false},
    {kTapSpare6, 523, 521, false},
    {kTapPlateSpare, 343, 134, true},
    {kTapRing1, 541, 311, false},
    {kTapSprayTarget, 525, 503, false},
    {kTapRing3, 502, 764, false},
    {kTapClampToOpen, 215, 757, false},
    {kTapClampToClose, 314, 757, false},
    {kTapSpare13, 517, 775, false},
    {kTapBandageTarget, 598, 509, false},
};

constexpr float kOfferTime = 2;

template <class Row, size_t N, class Key>
const Row* findRow(const Row (&rows)[N], Key key) {
    auto it = std::find_if(std::begin(rows), std::end(rows), key);
    return it == std::end(rows) ? nullptr : &*it;
}

ActionPtr eased(float seconds, Vec2 to) { return easeBackInOut(moveTo(seconds, to)); }

}  // namespace

void VelmoArm::toolIn(int n) {
    playSound("whoosh.mp3");
    const OfferRow* row = findRow(kOffers, [n](const OfferRow& r) { return r.n == n; });
    if (!row) return;
    Node* carrier = picture(Pic::Carrier);
    Node* plate = picture(Pic::ToolPlate);
    const Vec2 first = P(row->x1, row->y1);
    const Vec2 second = P(row->x2, row->y2);
    auto carrierDown = [carrier] {
        carrier->stopAllActions();  // its frames stop too
        carrier->runAction(eased(kOfferTime, P(148, 271)));
    };
    auto plateShown = [plate](bool putBack) {
        if (putBack) plate->setPosition(P(151, 129));
        plate->runAction(sequence(delay(2), show()));
    };
    switch (row->kind) {
    case Offer::Standard:
    case Offer::PlateAsItIs:
        carrierDown();
        plateShown(row->kind == Offer::Standard);
        picture(row->first)->runAction(eased(kOfferTime, first));
        if (n == kOfferStitchTool) picture(Pic::GlovePatchPanel)->setVisible(true);
        return;
    case Offer::CarrierPair:
    case Offer::CarrierPairPlate:
        carrierDown();
        if (n == kOfferSteelBones) {
            picture(row->first)->setVisible(true);
            picture(row->second)->setVisible(true);
        }
        picture(row->first)->runAction(eased(kOfferTime, first));
        picture(row->second)->runAction(eased(kOfferTime, second));
        if (row->kind == Offer::CarrierPairPlate) plateShown(true);
        return;
    case Offer::CarrierOne:
        carrierDown();
        picture(row->first)->runAction(eased(kOfferTime, first));
        return;
    case Offer::Dustbin:
        picture(Pic::Dustbin)->setVisible(true);
        picture(Pic::Dustbin)->runAction(eased(0.5f, first));
        return;
    case Offer::WashRobot:
    case Offer::SprayRobot:
        picture(row->second)->setVisible(true);
        picture(Pic::SprayRobot)->runAction(eased(0.5f, first));
        return;
    case Offer::Clamp:
        picture(Pic::ClampClose)->runAction(eased(1, first));
        picture(Pic::ClampRemote)->runAction(eased(1.5f, P(158, 749)));
        picture(Pic::ClampButton)->runAction(eased(1.5f, second));
        return;
    case Offer::ClampRemote:
        picture(Pic::ClampRemote)->runAction(eased(1.5f, first));
        picture(Pic::ClampButton)->runAction(eased(1.5f, second));
        return;
    }
}

void VelmoArm::toolOut(int n) {
    playSound("whoosh.mp3");
    const Vec2 up(0, 1000);
    switch (n) {
    case kEndDustbin:
        picture(Pic::Dustbin)->runAction(eased(0.5f, P(188, 178) - Vec2(1000, 0)));
        return;
    case kEndCarrier:
        picture(Pic::Carrier)->runAction(eased(kOfferTime, P(148, 271) + up));
        return;
    case kEndSprayRobot:
        picture(Pic::SprayRobot)->runAction(eased(0.5f, P(373, 813) + up));
        return;
    case kEndWashRobot:
        picture(Pic::SprayRobot)->runAction(eased(0.5f, P(148, 271) + up));
        picture(Pic::WaterNozzle)->runAction(eased(0.5f, P(373, 813) + up));  // in the robot's own frame
        return;
    case kEndClampRemote:
        picture(Pic::ClampRemote)->runAction(eased(1.5f, P(158, 749) + up));
        picture(Pic::ClampButton)->runAction(eased(1.5f, P(110, 758) + up));
        return;
    case kEndClamp:
        picture(Pic::ClampClose)->runAction(eased(1, P(382, 794) + up));
        return;
    default:
        break;
    }
    const BackToPlateRow* row = findRow(kBackToPlate, [n](const BackToPlateRow& r) { return r.n == n; });
    if (!row) return;
    Node* tool = picture(row->inHand);
    Node* thumb = picture(row->thumbnail);
    tool->runAction(sequence(moveTo(1, platePoint()), callFunc([tool, thumb] {
        thumb->setVisible(true);
        tool->setVisible(false);
    })));
    Node* plate = picture(Pic::ToolPlate);
    plate->runAction(sequence(delay(row->wait), eased(1, plate->getPosition() - Vec2(1000, 0)), hide()));
    thumb->runAction(sequence(delay(row->wait), eased(1, thumb->getPosition() - Vec2(1000, 0))));
}

void VelmoArm::handoneway(int k) {
    const DragHintRow* row = findRow(kDragHints, [k](const DragHintRow& r) { return r.k == k; });
    if (row) handoneway1(P(row->startX, row->startY), P(row->targetX, row->targetY));
}

void VelmoArm::handoneway1(Vec2 start, Vec2 target) {
    // The hand waits 1 s at the start (visibility kept), then glides 1 s, holds 0.5 s, hides, goes back in 0.1 s.
    surgery::delayedGlideHint(picture(Pic::Hand), start, target, 1, {1, 0.5f, 0.1f});
}

void VelmoArm::arrowjump(int k) {
    const TapPointRow* row = findRow(kTapPoints, [k](const TapPointRow& r) { return r.k == k; });
    if (!row) return;
    Node* hand = picture(Pic::Hand);
    const Vec2 point = P(row->x, row->y);
    // Added beside whatever the hand runs; its first jump starts where the hand stands.
    auto bounce = [hand, point] { surgery::bounceHint(hand, point, 10, 0.5f); };
    // The wait runs on the hand, so a park within it (the tool taken) cancels the pointer.
    if (row->waitFirst)
        surgery::afterDelay(hand, 1, bounce);
    else
        bounce();
}
