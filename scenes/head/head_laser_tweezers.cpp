// The laser on the helmet crack and the helmet tweezers that take the two
// broken pieces into the dustbin.
#include <algorithm>

#include "engine/action.h"
#include "engine/director.h"
#include "scenes/head/head_offers.h"
#include "scenes/head/head_steps.h"
#include "scenes/head/head_surgery.h"

using head::P;
using head::Pic;
using namespace eng;

namespace {

// Parking place for sensor and beam while the laser is off the crack, used as it stands without
// P().
const Vec2 kLaserAside{-141.599304f, 72.112907f};

// The piece is the picture on the helmet, the copy is what the tweezers carry, and the ring is the
// target to touch. The two home points are where a failed drag puts copy and ring back.
struct PieceRoute {
    Pic piece, copy, ring;
    Vec2 home, ringHome;
};

// The order matters: index 0 is the left piece and 1 the right, matching the which argument and
// s_.nextPiece.
const PieceRoute kPieces[] = {
    {Pic::LeftPiece, Pic::LeftCopy, Pic::LeftRing, {525.599121f, 653.521118f}, {425.999146f, 793.239319f}},
    {Pic::RightPiece, Pic::RightCopy, Pic::RightRing, {242.399261f, 572.394348f}, {358.799225f, 743.661865f}},
};

// The broken piece's copy drops into the bin: shrinks, sinks, hides, and
// goes back up hidden.
void toss(Node* copy) {
    // The shrink takes no time, so the copy is small from the start of its fall. It hides after
    // 0.5 seconds and spends 1 more going up unseen.
    copy->setPosition(P(head::kTossStart));
    copy->runAction(sequence(scaleTo(0, layout::scale(0.4f)), moveTo(0.5f, P(head::kTossBottom)), hide(),
                             moveTo(1, P(head::kTossStart))));
}

}  // namespace

// --- laser ------------------------------------------------------------------------

void Head_Surgery::dragLaser() {
    pic(Pic::LaserInHand)->setPosition(touchPoint_);
    Node* sensor = pic(Pic::Sensor);
    sensor->setScale(layout::scale(3));
    placeSensor(-225, 85);
    Node* beam = pic(Pic::LaserBeam);
    beam->setPosition(touchPoint_ + Vec2(-10, 6));
    Audio& audio = Director::getInstance()->audio();
    // Off the crack the beam goes dark and the loop is only paused, so that the next contact can
    // resume it. The sensor may be moved away because placeSensor() sets it again on the next
    // move.
    if (!meets(Pic::Sensor, Pic::Crack)) {
        for (Node* n : {sensor, beam}) {
            n->setVisible(false);
            n->setPosition(kLaserAside);
        }
        audio.pauseEffect(s_.loopId);
        return;
    }
    audio.resumeEffect(s_.loopId);
    beam->setVisible(true);
    Node* crack = pic(Pic::Crack);
    // The crack's opacity is the progress, so moving off the crack does not lose it. The sum is
    // capped at 255 before the cast, which would otherwise wrap. Counted from 0, 83 moves in
    // contact give 249 and the 84th gives 252, which ends the step.
    crack->setOpacity(static_cast<uint8_t>(std::min(255, crack->getOpacity() + 3)));
    if (crack->getOpacity() >= 250) laserDone();
}

void Head_Surgery::laserDone() {
    s_.laser = head::kDone;
    burst("Pink_Star_Explosion_Particle.plist", {384, 512});
    praiseAfter(0);
    pic(Pic::TargetRing)->setVisible(false);
    pic(Pic::TargetRing)->setPosition(head::kAside);
    pic(Pic::Crack)->setVisible(false);
    pic(Pic::LeftPiece)->setVisible(true);
    pic(Pic::RightPiece)->setVisible(true);
    pic(Pic::BackPart)->setVisible(false);
    pic(Pic::LaserBeam)->setVisible(false);
    // The plate leaves only after the laser has landed on it and is hidden, so the tool is not
    // left hanging over an empty place.
    pic(Pic::LaserInHand)->runAction(sequence(callFunc([this] { playSound("tool_back.mp3"); }),
                                              moveTo(0.5f, P(head::kOnPlate)), hide(),
                                              callFunc([this] { plateGo(head::kClearLaserThumb); })));
    // Ends for good the loop that dragLaser() merely pauses and resumes.
    stopLoop();
    park();
}

void Head_Surgery::returnLaser() {
    // The locked state covers the flight back and is lifted by the delayed action at the end. The
    // crack keeps its opacity, so the next try goes on from there.
    s_.laser = head::kLaserLocked;
    stopLoop();
    for (Pic p : {Pic::Sensor, Pic::LaserBeam}) {
        pic(p)->setVisible(false);
        pic(p)->setPosition(kLaserAside);
    }
    backToPlate(Pic::LaserInHand, Pic::LaserThumb);
    handoneway(head::kHintLaser);
    // Locked a little longer than the thumbnail takes to come back.
    runAction(sequence(delay(0.6f), callFunc([this] { s_.laser = head::kReady; })));
}

// --- helmet tweezers ----------------------------------------------------------------

void Head_Surgery::dragTweezers(int which) {
    const PieceRoute& route = kPieces[which];
    for (Pic half : {Pic::TweezersBack, Pic::TweezersFront}) pic(half)->setPosition(touchPoint_);
    Node* sensor = pic(Pic::Sensor);
    sensor->setScale(layout::scale(2));
    placeSensor(-139, -182);
    // The back of the bin is raised for the right piece only; both bin methods set it to 0 again.
    if (which == 1) pic(Pic::DustbinBack)->setGlobalZOrder(1);
    if (!meets(Pic::Sensor, route.ring)) return;
    pic(route.piece)->setVisible(false);
    pic(route.copy)->setVisible(true);
    // After the first contact the ring rides on the sensor, so the contact test above stays true
    // on later moves and the copy keeps following the tweezers.
    pic(route.ring)->setPosition(sensor->getPosition());
    pic(route.copy)->setPosition(pic(route.ring)->getPosition());
    for (Pic half : {Pic::TweezersBack, Pic::TweezersFront}) pic(half)->setGlobalZOrder(1);
    // Reached only with a piece in the tweezers, so passing over the bin with empty ones does
    // nothing.
    if (!overBin(route.copy)) return;
    if (which == 0)
        binLeftPiece();
    else
        binRightPiece();
}

void Head_Surgery::binLeftPiece() {
    s_.tweezers = head::kTweezersLeftBinned;
    // The right piece is next, so its ring is shown as the new target while the left ring and
    // piece are moved out of reach.
    s_.nextPiece = 1;
    pic(Pic::DustbinBack)->setGlobalZOrder(0);
    pic(Pic::LeftPiece)->setPosition(head::kAside);
    pic(Pic::LeftRing)->setPosition(head::kAside);
    pic(Pic::RightRing)->setVisible(true);
    pic(Pic::Wound)->setVisible(true);
    playSound("item_dust.mp3");
    toss(pic(Pic::LeftCopy));
}

void Head_Surgery::binRightPiece() {
    pic(Pic::DustbinBack)->setGlobalZOrder(0);
    playSound("item_dust.mp3");
    toss(pic(Pic::RightCopy));
    pic(Pic::RightRing)->setPosition(head::kAside);
    s_.tweezers = head::kTweezersRightBinned;
    // Both pieces are in: the step ends in the same move.
    s_.tweezers = head::kTweezersDone;
    pic(Pic::RightPiece)->setPosition(head::kAside);
    pic(Pic::RightRing)->setVisible(false);
    burst("Yellow_star_blast.plist", {384, 512});
    praiseAfter(0);
    // The copy needs 0.5 seconds to sink and hide, so a wait of 1 second keeps the bin in place
    // until it is gone.
    pic(Pic::DustbinFront)->runAction(sequence(delay(1), moveTo(1, P(head::kBinOutFront))));
    pic(Pic::DustbinBack)->runAction(sequence(delay(1), moveTo(1, P(head::kBinOutBack))));
    pic(Pic::TweezersFront)->runAction(sequence(delay(1), callFunc([this] { playSound("tool_back.mp3"); }),
                                                moveTo(0.5f, P(head::kToolsOutRight))));
    // The ointment offer comes when the back half is off screen, 1.5 seconds after the drop.
    pic(Pic::TweezersBack)->runAction(sequence(delay(1), moveTo(0.5f, P(head::kToolsOutRight)),
                                               callFunc([this] { plateCome(head::kOfferOintment); })));
}

void Head_Surgery::returnTweezers(int which) {
    const PieceRoute& route = kPieces[which];
    // Ready again for the same piece: the next pick-up is a tap on the tweezers.
    s_.tweezers = which == 0 ? head::kReady : head::kTweezersLeftBinned;
    s_.nextPiece = which;
    handoneway(head::kHintTweezersToPiece);
    for (Pic half : {Pic::TweezersBack, Pic::TweezersFront}) pic(half)->runAction(moveTo(0.2f, P(head::kTweezersWait)));
    // dragTweezers() carried the ring along, so it must go home or the target would stay where the
    // finger let go. The table holds plain design points, so P() is applied here.
    pic(route.ring)->setPosition(P(route.ringHome));
    pic(route.copy)->setPosition(P(route.home));
    // The carried copy gives way to the still piece, which undoes the swap made at the grab.
    pic(route.copy)->setVisible(false);
    pic(route.piece)->setVisible(true);
}
