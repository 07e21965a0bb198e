// Tool offers and their ends, drag hints and tap hints of the stomach surgery.
// The carrier comes down with a thumbnail; the dustbin and the scanner robot
// come in on offers of their own; a finished tool flies back to the plate and
// plate and thumbnail slide out to the left.
#include <algorithm>

#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_offers.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

namespace {

// Picks the branch that toolIN takes. The two carrier kinds differ in when the plate is shown.
enum class OfferKind { Carrier, CarrierLatePlate, Dustbin, Robot };

// Targets are design points that toolIN lays out. For the dustbin and the robot it names the
// picture itself, so their thumbnail field is not read.
struct OfferRow {
    OfferId n;
    OfferKind kind;
    Pic thumbnail;  // carrier offers
    float x, y;     // the thumbnail's (or the robot's) target
};

// Rows are found by number, so their order is free, but each number may stand here once: findRow
// stops at the first match.
const OfferRow kOffers[] = {
    {kOfferLaser, OfferKind::Carrier, Pic::LaserThumb, 146, 132},
    {kOfferDustbin, OfferKind::Dustbin, Pic::Dustbin, 151, 141},
    {kOfferScanRobot, OfferKind::Robot, Pic::Robot, 387, 841},
    {kOfferPump, OfferKind::Carrier, Pic::PumpThumb, 146, 132},
    {kOfferGermLaser, OfferKind::Carrier, Pic::GermLaserThumb, 146, 150},
    {kOfferInjection, OfferKind::CarrierLatePlate, Pic::InjectionThumb, 146, 132},
    {kOfferCream, OfferKind::Carrier, Pic::CreamThumb, 146, 132},
    {kOfferDropper, OfferKind::Carrier, Pic::DropperThumb, 146, 132},
    {kOfferNeedle, OfferKind::Carrier, Pic::NeedleThumb, 146, 132},
    {kOfferScalpel, OfferKind::Carrier, Pic::ScalpelThumb, 146, 132},
    {kOfferMagnetRobot, OfferKind::Robot, Pic::Robot, 147, 502},
    {kOfferStapler, OfferKind::Carrier, Pic::StaplerThumb, 146, 132},
    {kOfferNewGadget, OfferKind::Carrier, Pic::NewGadgetThumb, 146, 132},
};

// Ends that fly a tool in hand back (toolOUT numbers).
struct ToolBackRow {
    ToolOutId n;
    Pic inHand;
    Pic thumbnail;
};

// The carrier, the dustbin and the robot have no row because the switch in toolOUT deals with them
// before the table is searched.
const ToolBackRow kToolBacks[] = {
    {kOutLaser, Pic::LaserInHand, Pic::LaserThumb},
    {kOutPump, Pic::PumpInHand, Pic::PumpThumb},
    {kOutGermLaser, Pic::GermLaserInHand, Pic::GermLaserThumb},
    {kOutInjection, Pic::InjectionInHand, Pic::InjectionThumb},
    {kOutCream, Pic::CreamInHand, Pic::CreamThumb},
    {kOutScalpel, Pic::ScalpelInHand, Pic::ScalpelThumb},
    {kOutDropper, Pic::DropperInHand, Pic::DropperThumb},
    {kOutNeedle, Pic::NeedleInHand, Pic::NeedleThumb},
    {kOutStapler, Pic::StaplerInHand, Pic::StaplerThumb},
};

struct DragHintRow {
    DragHintId n;
    float startX, startY;
    float targetX, targetY;
    // In window units: if the target x of 470 is laid out as 235, an offset of 197 sends the hand
    // to 432.
    float targetDx;  // added after the layout scale
    // Counted before handoneway1, which adds a second of its own, so a wait of 2 sets the hand
    // moving after 3 s.
    float wait;      // 0: at once
};

const DragHintRow kDragHints[] = {
    {kHintLaserOntoGadget, 343, 134, 512, 166, 0, 0},
    // Rows 2 and 3 end on their targets (the dustbin sensor, the belly's scan
    // points), so that a finger stopped at the hint's end finishes the step.
    {kHintPartIntoBin, 512, 166, 207, 214, 0, 0},
    {kHintScanBelly, 520, 705, 392, 380, 0, 0},
    {kHintPumpOntoDirt, 343, 134, 640, 351, 0, 2},
    {kHintGermLaserOntoGerms, 343, 134, 470, 458, 197, 2},
    {kHintOntoBladder, 343, 134, 533, 231, 0, 2},
    {kHintOntoCut, 343, 134, 536, 545, 0, 2},
    {kHintOntoOpening, 343, 134, 548, 704, 0, 1},
    {kHintMagnetRobot, 247, 263, 548, 704, 0, 1},
    {kHintNewGadgetOntoPlace, 343, 134, 512, 156, 0, 2},
};

// The hints that wait 2 s rely on this value: the thumbnail has then come to rest.
constexpr float kOfferTime = 2;
constexpr float kRobotTime = 0.5f;
constexpr float kToolBackTime = 1;

// Works for any table whose rows have an n. The pointer leads into a constant table and stays
// valid; an unknown number gives null, which the callers treat as nothing to do.
template <class Row, size_t N>
const Row* findRow(const Row (&rows)[N], int n) {
    auto it = std::find_if(std::begin(rows), std::end(rows), [n](const Row& r) { return r.n == n; });
    return it == std::end(rows) ? nullptr : &*it;
}

// The end point is fixed when the action is built, from the position passed in, and not when the
// slide begins.
ActionPtr slideLeft(Vec2 from) {
    return easeBackInOut(moveTo(1, from - Vec2(1000, 0)));
}

}  // namespace

// Brings one tool on stage. The dustbin and the robot return early; the other offers share the
// carrier, the plate and a thumbnail that comes down in 2 s.
void StomachSurgery::toolIN(int n) {
    playSound("whoosh.mp3");
    const OfferRow* row = findRow(kOffers, n);
    if (!row) return;
    const Vec2 target = P(row->x, row->y);
    if (row->kind == OfferKind::Dustbin) {
        Sprite* bin = pic(Pic::Dustbin);
        bin->setVisible(true);
        // The two seconds let the laser's plate clear the corner first: toolOUT holds it for 1 s
        // and slides it for 1 s.
        bin->runAction(sequence(delay(2), easeBackInOut(moveTo(0.5f, target))));
        return;
    }
    if (row->kind == OfferKind::Robot) {
        pic(Pic::Robot)->runAction(easeBackInOut(moveTo(kRobotTime, target)));
        return;
    }
    Sprite* plate = pic(Pic::Plate);
    Sprite* carrier = pic(Pic::Carrier);
    // A slide left over from toolOUT would go on pulling the plate away and would hide it at its
    // end.
    plate->stopAllActions();
    carrier->stopAllActions();  // also ends the carrier's frames for good
    carrier->runAction(easeBackInOut(moveTo(kOfferTime, P(148, 271))));
    if (row->kind == OfferKind::Carrier) {
        // toolOUT leaves the plate 1000 to the left, so its place is set afresh; it is shown after
        // 2 s, as the thumbnail lands.
        plate->setPosition(P(151, 129));
        plate->runAction(sequence(delay(2), show()));
        pic(row->thumbnail)->runAction(easeBackInOut(moveTo(kOfferTime, target)));
    } else {
        // The injection's plate follows 2.1 s after its thumbnail has arrived.
        pic(row->thumbnail)->runAction(sequence(easeBackInOut(moveTo(kOfferTime, target)), callFunc([plate] {
            plate->setPosition(P(151, 129));
            plate->runAction(sequence(delay(2.1f), show()));
        })));
    }
    // The laser step uses the same counter, so the pump step starts again from zero.
    if (n == kOfferPump) stepCounter_ = 0;
}

// Sends a tool away. For a tool in hand the order is: fly back for 1 s, swap the tool for its
// thumbnail, then slide plate and thumbnail out together.
void StomachSurgery::toolOUT(int n) {
    playSound("whoosh.mp3");
    switch (n) {
    case kOutCarrier:
        // The rise of 1000 matches the offset at which the carrier waits in the picture table.
        pic(Pic::Carrier)->runAction(easeBackInOut(moveTo(kOfferTime, P(148, 271) + Vec2(0, 1000))));
        return;
    case kOutDustbin:
        pic(Pic::Dustbin)->runAction(easeBackInOut(moveTo(0.5f, P(151, 141) - Vec2(1000, 0))));
        return;
    case kOutRobot:
        pic(Pic::Robot)->runAction(easeBackInOut(moveTo(kRobotTime, P(391, 347) + Vec2(0, 1000))));
        return;
    default:
        break;
    }
    const ToolBackRow* row = findRow(kToolBacks, n);
    if (!row) return;
    Sprite* tool = pic(row->inHand);
    Sprite* thumb = pic(row->thumbnail);
    // fireLaser's loop calls show() on each lap, so hiding the laser would not last. It is also
    // placed at the parking point, and the swap follows 0.1 s after the flight.
    if (n == kOutLaser) {
        tool->runAction(sequence(moveTo(kToolBackTime, returnPoint()), place(parkingPoint())));
        after(1.1f, [tool, thumb] {
            tool->setVisible(false);
            thumb->setVisible(true);
        });
    } else {
        tool->runAction(sequence(moveTo(kToolBackTime, returnPoint()), callFunc([tool, thumb] {
            thumb->setVisible(true);
            tool->setVisible(false);
        })));
    }
    playSound("item_gone.mp3");
    Sprite* plate = pic(Pic::Plate);
    // Both slides take their end from the position held now, so plate and thumbnail must be at
    // rest when this is called.
    plate->runAction(sequence(delay(1), slideLeft(plate->getPosition()), hide()));
    thumb->runAction(sequence(delay(1), slideLeft(thumb->getPosition())));
}

// A number without a row, such as kNoDragHint, leaves the hand as it is.
void StomachSurgery::handoneway(int n) {
    const DragHintRow* row = findRow(kDragHints, n);
    if (!row) return;
    const Vec2 start = P(row->startX, row->startY);
    const Vec2 target = P(row->targetX, row->targetY) + Vec2(row->targetDx, 0);
    if (row->wait <= 0) {
        handoneway1(start, target);
        return;
    }
    after(row->wait, [this, start, target] { handoneway1(start, target); });
}

// Takes points that are already laid out. Earlier actions are stopped first, since two loops would
// pull the one shared hand to different places.
void StomachSurgery::handoneway1(Vec2 start, Vec2 target) {
    Sprite* hand = pic(Pic::HintHand);
    hand->stopAllActions();
    hand->setOpacity(255);
    hand->setPosition(start);
    // The loop is started from a callback so that the first second's pause is not repeated on each
    // lap.
    hand->runAction(sequence(delay(1), callFunc([hand, start, target] {
        hand->runAction(repeatForever(
            sequence(show(), moveTo(1, target), delay(0.5f), hide(), moveTo(0.1f, start))));
    })));
}

void StomachSurgery::arrowjump(int n) {
    Sprite* hand = pic(Pic::HintHand);
    hand->setVisible(true);
    // The first jump carries the hand to the point; later laps start and end there, so it bounces
    // on the spot. The hand is captured by value, which lets the delayed call below use a copy of
    // this lambda.
    auto bounceAt = [hand](Vec2 point) {
        hand->runAction(repeatForever(sequence(show(), jumpTo(0.5f, point, 10, 1))));
    };
    if (n == kJumpMagnet) bounceAt(P(529, 127));
    if (n == kJumpFinalTap) after(1, [bounceAt] { bounceAt(P(485, 46)); });
}
