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
    {1, Offer::Dustbin, Pic::Dustbin, kNoPic, 188, 178, 0, 0},
    {2, Offer::Standard, Pic::MarkerPanel, kNoPic, 146, 132, 0, 0},
    {3, Offer::PlateAsItIs, Pic::CutterPanel, kNoPic, 146, 132, 0, 0},
    {4, Offer::WashRobot, Pic::SprayRobot, Pic::WaterNozzle, 373, 813, 0, 0},
    {5, Offer::Standard, Pic::NapkinPanel, kNoPic, 146, 132, 0, 0},
    {6, Offer::Standard, Pic::InjectionPanel, kNoPic, 146, 132, 0, 0},
    {7, Offer::SprayRobot, Pic::SprayRobot, Pic::SprayPanel, 373, 813, 0, 0},
    {8, Offer::Standard, Pic::SkinCottonPanel, kNoPic, 146, 132, 0, 0},
    {9, Offer::Clamp, Pic::ClampClose, kNoPic, 382, 794, 110, 758},
    {10, Offer::CarrierPair, Pic::SteelBone1, Pic::SteelBone2, 141, 132, 147, 132},
    {11, Offer::CarrierPair, Pic::Clip1, Pic::Clip2, 109, 132, 169, 117},
    {12, Offer::ClampRemote, Pic::ClampRemote, kNoPic, 158, 749, 205, 758},
    {13, Offer::Standard, Pic::HandStitchPanel, kNoPic, 146, 132, 0, 0},
    {14, Offer::Standard, Pic::StitchCottonPanel, kNoPic, 146, 132, 0, 0},
    {15, Offer::CarrierPairPlate, Pic::BandagePanel1, Pic::BandagePanel2, 141, 132, 147, 132},
    {16, Offer::CarrierOne, Pic::GlovePatchPanel, kNoPic, 146, 132, 0, 0},
    {17, Offer::Standard, Pic::SewingToolPanel, kNoPic, 146, 132, 0, 0},
    {18, Offer::Standard, Pic::NewGadgetPanel1, kNoPic, 146, 171, 0, 0},
    {19, Offer::Standard, nth(Pic::NewGadgetPanel1, 2), kNoPic, 148, 152, 0, 0},
    {20, Offer::Standard, nth(Pic::NewGadgetPanel1, 3), kNoPic, 149, 128, 0, 0},
    {21, Offer::Standard, Pic::NewGadgetPanel4, kNoPic, 149, 162, 0, 0},
};

// Ends that fly a tool in hand back to its thumbnail on the plate.
struct BackToPlateRow {
    int n;
    Pic inHand, thumbnail;
    float wait;  // before plate and thumbnail slide out
};

const BackToPlateRow kBackToPlate[] = {
    {5, Pic::NapkinUse, Pic::NapkinPanel, 1},
    {6, Pic::InjectionUse, Pic::InjectionPanel, 1},
    {7, Pic::SkinCottonUse, Pic::SkinCottonPanel, 1},
    {10, Pic::HandStitchTool, Pic::HandStitchPanel, 2},
    {11, Pic::SewingTool, Pic::SewingToolPanel, 1},
    {12, Pic::MarkerUse, Pic::MarkerPanel, 1},
    {13, Pic::CutterUse, Pic::CutterPanel, 1},
};

struct DragHintRow {
    int k;
    float startX, startY, targetX, targetY;
};

const DragHintRow kDragHints[] = {
    {1, 539, 466, 424, 274}, {2, 407, 674, 424, 274}, {3, 651, 705, 424, 274}, {4, 502, 667, 517, 380},
    {5, 491, 493, 357, 252}, {6, 475, 493, 357, 252}, {7, 343, 134, 491, 493}, {8, 343, 134, 475, 493},
    {9, 343, 134, 270, 803}, {10, 343, 134, 557, 543}, {11, 343, 134, 541, 311}, {12, 343, 134, 502, 764},
    {13, 343, 134, 314, 757}, {14, 343, 134, 572, 728}, {15, 343, 134, 562, 350}, {16, 343, 134, 635, 750},
    {17, 343, 134, 525, 699}, {18, 343, 134, 495, 744},
};

struct TapPointRow {
    int k;
    float x, y;
    bool waitFirst;  // the bounce starts 1 s later
};

const TapPointRow kTapPoints[] = {
    {1, 424, 274, false}, {2, 343, 134, true},  {3, 270, 803, false}, {4, 515, 538, false},
    {5, 543, 599, false}, {6, 523, 521, false}, {7, 343, 134, true},  {8, 541, 311, false},
    {9, 525, 503, false}, {10, 502, 764, false}, {11, 215, 757, false}, {12, 314, 757, false},
    {13, 517, 775, false}, {14, 598, 509, false},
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
        if (n == 13) picture(Pic::GlovePatchPanel)->setVisible(true);
        return;
    case Offer::CarrierPair:
    case Offer::CarrierPairPlate:
        carrierDown();
        if (n == 10) {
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
    case 1:
        picture(Pic::Dustbin)->runAction(eased(0.5f, P(188, 178) - Vec2(1000, 0)));
        return;
    case 2:
        picture(Pic::Carrier)->runAction(eased(kOfferTime, P(148, 271) + up));
        return;
    case 3:
        picture(Pic::SprayRobot)->runAction(eased(0.5f, P(373, 813) + up));
        return;
    case 4:
        picture(Pic::SprayRobot)->runAction(eased(0.5f, P(148, 271) + up));
        picture(Pic::WaterNozzle)->runAction(eased(0.5f, P(373, 813) + up));  // in the robot's own frame
        return;
    case 8:
        picture(Pic::ClampRemote)->runAction(eased(1.5f, P(158, 749) + up));
        picture(Pic::ClampButton)->runAction(eased(1.5f, P(110, 758) + up));
        return;
    case 9:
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
