// Closing the arm: the hand stitch tool's tap series, the stitch cotton, the
// two bandages with the healing wait, the glove patch and the sewing tool's
// automatic seam along its twenty points.
#include <vector>

#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {

constexpr int kStitchTaps = 8;
constexpr float kStitchDrop = 57;  // per tap, not laid out
constexpr uint8_t kUnplaced = 255;
constexpr uint8_t kBandagePlaced = 254;

// The sewing tool's path: each move's end and time; moves 2 to 19 show the
// seam stitch of their number, move 20 ends the path.
struct SeamMove {
    float x, y, seconds;
};
const SeamMove kSeam[] = {
    {178, 824, 0.8f}, {268, 846, 0.8f}, {379, 857, 0.8f}, {499, 849, 0.8f}, {573, 783, 0.8f},
    {562, 684, 0.5f}, {556, 596, 0.8f}, {555, 503, 0.8f}, {565, 404, 0.5f}, {565, 292, 0.8f},
    {557, 188, 0.8f}, {437, 169, 0.8f}, {308, 173, 0.8f}, {195, 185, 0.8f}, {188, 283, 0.8f},
    {201, 382, 0.8f}, {233, 485, 0.8f}, {236, 574, 0.8f}, {207, 673, 0.8f}, {188, 758, 0.8f},
};
constexpr int kSeamStitches = 20;

}  // namespace

// --- stages 35 to 38: the hand stitches -----------------------------------------------

void VelmoArm::holdStitchTool() {
    picture(Pic::HandStitchTool)->setPosition(touchPoint_);
    placeTip(-96, 98);
    // Its tip on the blinking ring counts too, as the ring is what the player aims at.
    if (standsOn(Pic::TipSensor, Pic::CircleRing4) || boxesMeet(Pic::TipSensor, Pic::Stitches1)) startStitches();
}

void VelmoArm::needleWiggle() {
    picture(Pic::HandStitchNeedle)->runAction(sequence(rotateTo(0.3f, 0), rotateTo(0.3f, 15)));
}

void VelmoArm::startStitches() {
    parkHint();
    picture(Pic::CircleRing4)->setVisible(false);
    picture(Pic::Stitches1)->setVisible(true);
    picture(Pic::HandStitchTool)->setPosition(P(489, 661));
    needleWiggle();
    playSound("Nail_cut.mp3");
    stepCount_ = 0;
    stage_ = kStitchTapWaiting;
}

void VelmoArm::tapStitchTool() {
    Node* tool = picture(Pic::HandStitchTool);
    if (!tool->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    ++stepCount_;
    stage_ = kStitchCottonWaiting;
    playSound("Nail_cut.mp3");
    tool->setPosition(tool->getPosition() - Vec2(0, kStitchDrop));
    needleWiggle();
    playSound("Nail_cut.mp3");
    Node* stitch = picture(nth(Pic::Stitches1, stepCount_ + 1));
    stitch->setVisible(true);
    if (stepCount_ < kStitchTaps) {
        after(0.5f, [this] { stage_ = kStitchTapWaiting; });
        return;
    }
    burstAt(stitch->getPosition());
    toolOut(kEndStitchTool);
    stepCount_ = 0;
    after(2, [this] {
        toolIn(kOfferStitchCotton);
        handoneway(kHintOntoWound);
    });
}

// --- stages 39 to 42: the stitch cotton ----------------------------------------------------

void VelmoArm::holdStitchCotton() {
    picture(Pic::StitchCottonUse)->setPosition(touchPoint_);
    // Its centre on the closed cut counts too: the wound sensor is small and
    // lies in the cut's left half.
    if (standsOn(Pic::StitchCottonUse, Pic::Close4) || boxesMeet(Pic::StitchCottonUse, Pic::WoundSensor))
        placeStitchCotton();
}

void VelmoArm::placeStitchCotton() {
    parkHint();
    Node* cotton = picture(Pic::StitchCottonUse);
    cotton->setPosition(P(394, 504));
    stage_ = kStitchCottonPlaced;
    burstAt(cotton->getPosition());
    slidePlateOut(0);
    playSound("great_job-01.mp3");
    after(2, [this] {
        toolIn(kOfferBandages);
        handoneway(kHintOntoWound);
        stage_ = kBandageWaiting;
    });
}

// --- stages 43 and 44: the bandages and the healing wait ------------------------------------

void VelmoArm::pickUpBandage() {
    const int k = bandageIndex_;
    Node* thumbnail = picture(nth(Pic::BandagePanel1, k));
    Node* bandage = picture(nth(Pic::Bandage1, k));
    const bool bothOn = picture(Pic::Bandage1)->getOpacity() == kBandagePlaced &&
                        picture(nth(Pic::Bandage1, 2))->getOpacity() == kBandagePlaced;
    // A bandage on the cut stays there: only an unplaced one is taken.
    if (bothOn || bandage->getOpacity() != kUnplaced) return;
    if (!thumbnail->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    arrowjump(kTapBandageTarget);
    playSound("item_pick_up.mp3");
    thumbnail->setVisible(false);
    bandage->setVisible(true);
    bandage->setPosition(touchPoint_);
    heldBandage_ = 1;
    stage_ = kBandageHeld;
}

void VelmoArm::dragBandage() {
    const int k = bandageIndex_;
    Node* bandage = picture(nth(Pic::Bandage1, k));
    bandage->setPosition(touchPoint_);
    const bool onCut = standsOn(nth(Pic::Bandage1, k), Pic::Close4) || boxesMeet(nth(Pic::Bandage1, k), Pic::WoundSensor);
    if (onCut && bandage->getOpacity() == kUnplaced) placeBandage(k);
}

void VelmoArm::placeBandage(int k) {
    Node* bandage = picture(nth(Pic::Bandage1, k));
    parkHint();
    stage_ = kBandageWaiting;
    heldBandage_ = 0;
    playSound("item_gone.mp3");
    bandage->setPosition(P(394, 504));
    slidePlateOut(0);
    playSound("wonderful-01.mp3");
    burstAt(bandage->getPosition());
    bandage->setOpacity(kBandagePlaced);
    bandageIndex_ = 2;
    ++stepCount_;
    if (stepCount_ == 2) startHealingWait();
}

void VelmoArm::startHealingWait() {
    stepCount_ = 0;
    toolOut(kEndCarrier);
    openTimerPopup(3.3f, [this] {
        for (Pic p : {Pic::SurgeryBone, Pic::StitchCottonUse, Pic::Bandage1, nth(Pic::Bandage1, 2), Pic::Close4,
                      Pic::SewingTool})
            picture(p)->setVisible(false);
        for (int k = 1; k <= kSeamStitches; ++k) picture(nth(Pic::GloveStitches1, k))->setVisible(false);
        for (int k = 1; k <= 9; ++k) picture(nth(Pic::Stitches1, k))->setVisible(false);
        playSound("clock_timer.mp3", true);
        counterComplete();
    });
    after(15, [this] {
        toolIn(kOfferGlovePatch);
        arrowjump(kTapPlate);
        stage_ = kPatchWaiting;
    });
}

void VelmoArm::returnBandage() {
    handoneway(kHintOntoWound);
    const Vec2 homes[] = {P(133, 132), P(169, 117)};
    for (int k = 1; k <= 2; ++k) {
        Node* bandage = picture(nth(Pic::Bandage1, k));
        if (bandage->getOpacity() != kUnplaced) continue;
        bandage->setPosition(homes[k - 1]);
        bandage->setVisible(false);
        picture(nth(Pic::BandagePanel1, k))->setVisible(true);
    }
    heldBandage_ = 0;
    playSound("item_gone.mp3");
    stage_ = kBandageWaiting;
}

// --- stages 45 and 46: the glove patch (it has no return) -----------------------------------

void VelmoArm::pickUpGlovePatch() {
    Node* thumbnail = picture(Pic::GlovePatchPanel);
    if (!thumbnail->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    toolOut(kEndCarrier);
    picture(Pic::ToolPlate)->setVisible(false);
    playSound("item_pick_up.mp3");
    thumbnail->setVisible(false);
    picture(Pic::GlovePatch)->setVisible(true);
    picture(Pic::GlovePatch)->setPosition(touchPoint_);
    stage_ = kPatchHeld;
    glovePatchHeld_ = 1;
}

void VelmoArm::dragGlovePatch() {
    picture(Pic::GlovePatch)->setPosition(touchPoint_);
    picture(Pic::FingerSensor)->setPosition(touchPoint_);
    if (boxesMeet(Pic::FingerSensor, Pic::CentreSensor)) placeGlovePatch();
}

void VelmoArm::placeGlovePatch() {
    parkHint();
    Node* patch = picture(Pic::GlovePatch);
    patch->setPosition(P(378, 512));
    burstAt(patch->getPosition());
    playSound("all_set.mp3");
    glovePatchHeld_ = 0;
    after(2, [this] {
        toolIn(kOfferSewingTool);
        handoneway(kHintOntoRing2);
        stage_ = kSewingToolWaiting;
    });
}

// --- stages 47 to 49: the sewing tool ---------------------------------------------------------

void VelmoArm::holdSewingTool() {
    picture(Pic::SewingTool)->setPosition(touchPoint_);
    // Its needle (the finger's corner of the picture) on the blinking ring
    // counts too: the ring's middle lies just outside the tool's box.
    if (standsOn(Pic::SewingTool, Pic::CircleRing2) || boxHolds(Pic::SewingTool, P(556, 596)) || boxHolds(Pic::SewingTool, P(184, 829))) startSewing();
}

void VelmoArm::startSewing() {
    parkHint();
    picture(Pic::CircleRing2)->setVisible(false);
    playSound("sewing_Fabric.mp3", true);
    Node* tool = picture(Pic::SewingTool);
    // The wobble: a turn and back, forever (a plain rotation stands in for the
    // tilt about the picture's vertical axis).
    tool->runAction(repeatForever(sequence(delay(0.5f), rotateTo(0.2f, 20), rotateTo(0.2f, 0))));
    std::vector<ActionPtr> path;
    for (int m = 1; m <= kSeamStitches; ++m) {
        const SeamMove& move = kSeam[m - 1];
        path.push_back(moveTo(move.seconds, P(move.x, move.y)));
        if (m >= 2 && m < kSeamStitches)
            path.push_back(callFunc([this, m] { picture(nth(Pic::GloveStitches1, m))->setVisible(true); }));
    }
    path.push_back(callFunc([this] { endSewingPath(); }));
    tool->runAction(sequence(std::move(path)));
    after(0.5f, [this] { picture(Pic::GloveStitches1)->setVisible(true); });
    openTimerPopup(17, [this] {
        picture(Pic::SewingTool)->setVisible(false);
        for (int k = 1; k <= kSeamStitches; ++k) picture(nth(Pic::GloveStitches1, k))->setVisible(false);
        playSound("clock_timer.mp3", true);
        counterComplete();
        picture(Pic::GlovesCut)->setVisible(false);
    });
    stage_ = kSewing;
    after(28, [this] {
        toolIn(kOfferGadgetPart1);
        handoneway(kHintPart1OntoGhost);
        picture(Pic::GlovePatch)->setVisible(false);
        stage_ = kFirstPartWaiting;
    });
}

void VelmoArm::endSewingPath() {
    Node* last = picture(Pic::GloveStitches20);
    last->setVisible(true);
    burstAt(last->getPosition());
    picture(Pic::SewingTool)->stopAllActions();
    stopAllSounds();
    playSound("great_job-01.mp3");
    slidePlateOut(0);
}
