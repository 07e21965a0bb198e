// The opening of the elbow surgery: the three old gadgets into the dustbin,
// the marker's outline and the cutter's cut on their fixed paths, and the
// spray robot's wash that leaves the drops dripping.
#include <vector>

#include "engine/action.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/place.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {

// Counted in drag calls during which the robot's box meets the injury, not in seconds.
constexpr int kWashMoves = 100;
// dragWashRobot asks for this sound on each drag call over the injury; the gate lets it start
// again only once 2.06 s have passed.
const SoundGate kWaterSound{9101, "water_pouringSound.mp3", 2.06f};

// Where the outline and the cut start: either point in the tool's box.
const Vec2 kOutlineStarts[] = {{166, 849}, {218, 841}};

// A run of 0.3-s moves through design points plus a plain offset.
std::vector<ActionPtr> pathThrough(std::initializer_list<Vec2> points, Vec2 offset) {
    std::vector<ActionPtr> moves;
    // The offset is added after the layout, so it stays the same number of units whatever the
    // window does to the design points.
    for (Vec2 p : points) moves.push_back(moveTo(0.3f, P(p.x, p.y) + offset));
    return moves;
}

}  // namespace

// --- stage 0 and 1: the old gadgets --------------------------------------------------

void VelmoArm::pickUpGadget() {
    for (int k = 1; k <= 3; ++k) {
        if (!pic(Pic::BrokenGadget1, k)->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        arrowjump(kTapBin);
        // Fixes which gadget dragGadget and returnGadget act on; gadgetStart_ is overwritten along
        // with it, so the two stay a pair.
        heldGadget_ = k;  // the last gadget hit is the one held
        gadgetStart_ = pic(Pic::BrokenGadget1, k)->getPosition();
        playSound("item_pick_up.mp3");
        stage_ = kGadgetHeld;
    }
}

void VelmoArm::dragGadget() {
    const int k = heldGadget_;
    // No gadget is held yet, and index 0 would name no gadget picture.
    if (k < 1) return;
    Sprite* gadget = pic(Pic::BrokenGadget1, k);
    gadget->setPosition(touchPoint_);
    // The sensor goes to the finger with the gadget, because the bin test below reads the sensor's
    // box and not the gadget's.
    picture(nth(Pic::BrokenGadgetSensor1, k))->setPosition(touchPoint_);
    gadget->setLocalZOrder(picture(Pic::Dustbin)->getLocalZOrder() + 1);
    // Opacity doubles as the "not yet binned" mark: binGadget lowers it from 255 to 254, so
    // further drag calls can't count the same gadget twice.
    if (boxesMeet(nth(Pic::BrokenGadgetSensor1, k), Pic::BinMouthSensor) && gadget->getOpacity() == 255) binGadget(k);
}

void VelmoArm::gadgetHint() {
    for (int k = 1; k <= 3; ++k) {
        if (pic(Pic::BrokenGadget1, k)->getOpacity() == 255) {
            // The hint ids follow the gadget numbers: for k = 2 this is 1 + 2 - 1 = 2,
            // kHintGadget2IntoBin.
            handoneway(kHintGadget1IntoBin + k - 1);
            return;
        }
    }
}

void VelmoArm::binGadget(int k) {
    Sprite* gadget = pic(Pic::BrokenGadget1, k);
    ++stepCount_;
    // Must come before gadgetHint below, which would otherwise point at the gadget just binned.
    // The change from 255 to 254 is too small to notice.
    gadget->setOpacity(254);
    parkHint();
    gadget->setPosition(P(262, 278));
    gadget->runAction(sequence(jumpTo(0.5f, P(261, 247), 20, 1),
                               spawn(moveTo(0.5f, P(260, 259)), rotateBy(0.5f, 360), scaleTo(0.5f, 0)),
                               callFunc([this] { burstAt(picture(Pic::BinMouthSensor)->getPosition()); })));
    playSound("item_dust 11.mp3");
    // Takes the stage off the gadget steps while this one drops in; unless it was the third, the
    // wait at the end restores kGadgetWaiting.
    stage_ = kMarkerWaiting;
    gadgetHint();
    if (stepCount_ >= 3) {
        playSound("great_job-01.mp3");
        // The wash counts in the same field, so a leftover 3 would end it after 97 moves instead
        // of 100.
        stepCount_ = 0;
        stage_ = kMarkerWaiting;
        // From now: the bin leaves at 1 s, the marker comes at 2 s and its hint at 2.5 s.
        runAction(sequence(delay(1), callFunc([this] { toolOut(kEndDustbin); }), delay(1),
                           callFunc([this] { toolIn(kOfferMarker); }), delay(0.5f),
                           callFunc([this] { handoneway(kHintOntoRing2); })));
        return;
    }
    // One second matches the drop: a 0.5 s jump, then 0.5 s of turning and shrinking.
    after(1, [this] { stage_ = kGadgetWaiting; });
}

void VelmoArm::returnGadget() {
    const int k = heldGadget_;
    if (k < 1) return;
    Sprite* gadget = pic(Pic::BrokenGadget1, k);
    gadget->setPosition(gadgetStart_);
    gadgetHint();
    playSound("item_gone.mp3");
    // Undoes the raise from dragGadget, putting the gadget behind the dustbin again.
    gadget->setLocalZOrder(picture(Pic::Dustbin)->getLocalZOrder() - 1);
    stage_ = kGadgetWaiting;
}

// --- stages 2 to 7: outline and cut ----------------------------------------------------

void VelmoArm::holdMarker() {
    picture(Pic::MarkerUse)->setPosition(touchPoint_ + surgery::scaledOffset(-10, 70));
    // The two points lie close enough for one box to hold both, so the return after the first hit
    // keeps the outline from being started twice.
    for (Vec2 p : kOutlineStarts) {
        if (boxHolds(Pic::MarkerUse, P(p.x, p.y))) {
            drawOutline();
            return;
        }
    }
}

// Runs the marker along its path by itself and, on a separate clock, reveals the drawn line and
// brings the cutter.
void VelmoArm::drawOutline() {
    parkHint();
    Node* marker = picture(Pic::MarkerUse);
    const Vec2 lift(-10, 70);
    marker->setPosition(P(268, 970) + lift);
    stage_ = kCutterWaiting;
    playSound("marker.mp3");
    picture(Pic::CircleRing2)->setVisible(false);
    std::vector<ActionPtr> run;
    run.push_back(jumpTo(0.5f, P(268, 970), 20, 1));
    for (ActionPtr& m : pathThrough({{329, 694}, {327, 618}, {291, 519}, {285, 328}, {651, 328}, {650, 650}},
                                    {0, 0}))
        run.push_back(std::move(m));
    run.push_back(moveTo(0.3f, P(669, 976) + Vec2(0, 70)));
    run.push_back(moveTo(0.3f, P(269, 975) + Vec2(0, 70)));
    // The path takes 0.5 + 6 x 0.3 + 2 x 0.3 = 2.9 s; with this hold the marker flies back at 3.4
    // s, after the line has appeared at 3.1 s.
    run.push_back(delay(0.5f));
    run.push_back(callFunc([this] {
        burstAt(P(269, 975) + Vec2(0, 70));
        stopAllSounds();
        playSound("great_job-01.mp3");
        toolOut(kEndMarker);
    }));
    marker->runAction(sequence(std::move(run)));
    picture(Pic::GlovesMarkerLine)->runAction(sequence(delay(3.1f), show(), delay(2), callFunc([this] {
        toolIn(kOfferCutter);
        stage_ = kCutterWaiting;
        handoneway(kHintOntoRing2);
    })));
}

void VelmoArm::holdCutter() {
    picture(Pic::CutterUse)->setPosition(touchPoint_ + surgery::scaledOffset(60, -150));
    for (Vec2 p : kOutlineStarts) {
        if (boxHolds(Pic::CutterUse, P(p.x, p.y))) {
            cutOutline();
            return;
        }
    }
}

void VelmoArm::cutOutline() {
    parkHint();
    picture(Pic::CanShower)->setVisible(true);
    picture(Pic::CircleRing2)->setVisible(false);
    // Looped, so it runs until stopAllSounds at the end of the path.
    playSound("marker.mp3", true);
    Node* cutter = picture(Pic::CutterUse);
    const Vec2 tip(60, -150);
    cutter->setPosition(P(208, 820) + tip);
    std::vector<ActionPtr> run;
    run.push_back(jumpTo(0.5f, P(202, 822) + tip, 10, 1));
    for (ActionPtr& m : pathThrough({{266, 585}, {245, 430}, {215, 207}, {580, 220}, {591, 411}, {573, 524},
                                     {596, 822}, {201, 823}},
                                    tip))
        run.push_back(std::move(m));
    run.push_back(callFunc([this, tip] {
        // Has to precede the praise, as it stops every effect playing.
        stopAllSounds();
        playSound("awesome.mp3");
        burstAt(P(201, 823) + tip);
        toolOut(kEndCutter);
    }));
    cutter->runAction(sequence(std::move(run)));
    // The path lasts 0.5 + 8 x 0.3 = 2.9 s, so the cut glove and the injury appear 0.2 s after the
    // cutter arrives. The wash robot is offered at 3.1 + 2 = 5.1 s.
    picture(Pic::GlovesCut)->runAction(sequence(delay(3.1f), show()));
    picture(Pic::Injury)->runAction(sequence(delay(3.1f), show(), delay(2), callFunc([this] {
        toolIn(kOfferWashRobot);
        handoneway(kHintWashRobotOntoWound);
    })));
    // Set at once, while the cutter is still moving and the robot has yet to be offered.
    stage_ = kWashRobotWaiting;
}

// --- stages 8 and 9: the wash ---------------------------------------------------------

void VelmoArm::tapWashRobot() {
    if (!picture(Pic::SprayRobot)->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    picture(Pic::ProgressBack)->setVisible(true);
    playSound("item_pick_up.mp3");
    stage_ = kWashRobotHeld;
}

void VelmoArm::dragWashRobot() {
    Node* robot = picture(Pic::SprayRobot);
    robot->setPosition(touchPoint_);
    if (boxesMeet(Pic::SprayRobot, Pic::Injury)) {
        parkHint();
        picture(Pic::CanShower)->setVisible(true);
        picture(Pic::GlovesMarkerLine)->setVisible(false);
        kWaterSound.play(robot);
        // Only contact with the injury counts here, and this count, not the bar's percentage, ends
        // the wash.
        ++stepCount_;
        for (int k = 1; k <= 19; ++k) pic(Pic::Drop1, k)->setVisible(true);
    }
    eng::ProgressBar* bar = progressBar();
    bar->setVisible(true);
    bar->setPercentage(bar->getPercentage() + 1);
    if (stepCount_ >= kWashMoves) endWash();
}

void VelmoArm::endWash() {
    eng::ProgressBar* bar = progressBar();
    bar->setVisible(false);
    picture(Pic::ProgressBack)->setVisible(false);
    bar->setPercentage(0);
    parkHint();
    // Cleared for the later steps that count in the same field, such as the stitch taps and the
    // bandages.
    stepCount_ = 0;
    picture(Pic::CanShower)->setVisible(false);
    toolOut(kEndWashRobot);
    // In the robot's own frame: the nozzle stays far off when the robot comes back.
    picture(Pic::WaterNozzle)->setPosition(P(373, 813));
    burstAt(picture(Pic::Injury)->getPosition());
    stopAllSounds();
    playSound("awesome.mp3");
    // The robot's flight out takes 0.5 s, so it is gone before the napkin comes in.
    after(1, [this] {
        toolIn(kOfferNapkin);
        handoneway(kHintOntoWound);
    });
    stage_ = kNapkinWaiting;
}

void VelmoArm::returnWashRobot() {
    handoneway(kHintWashRobotOntoWound);
    // The same point toolIn brings the robot to. stepCount_ and the bar are left alone, so letting
    // go after 40 counted moves leaves 60 to do.
    picture(Pic::SprayRobot)->setPosition(P(373, 813));
    playSound("item_gone.mp3");
    stage_ = kWashRobotWaiting;
}
