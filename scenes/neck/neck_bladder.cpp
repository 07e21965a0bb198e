// The bladder tool on five bladders (kBladderOffer), then the ointment on the
// five wounds they leave (kOintmentOffer). One pattern, two rows of a table.
#include "app/layout.h"
#include "engine/action.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_steps.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

namespace neck {

// One row holds all that differs between the two steps; the pieceStep functions hold no tool names
// of their own. The last two fields are member pointers, so a constant row can still name the
// counter and return place its tool uses in State.
struct PieceStep {
    Tool tool;
    Pic thumb, inHand;
    // Target i and its made picture are reached with nth from these first roles, i running from 0
    // to 4, so each run of five must stay in matching order.
    Pic firstTarget;  // the five targets
    Pic firstMade;    // what a hit shows on target i; visible means done
    Vec2 tipOffset;
    // Where the tool is put at a hit on target i, as design points in the same order as the
    // targets.
    Vec2 toolAt[5];
    Vec2 pointerTo;
    const char* sound;
    bool presses;  // the tool plays its two frames at a hit
    float sparkleWait, toolWait, thumbWait, stepSparkleWait, slideWait;
    Fx stepSparkle;
    Stage nextStage;
    float toolOutDelay;
    int State::*count;
    Vec2 State::*saved;
};

}  // namespace neck

namespace {

// Has to agree with the five places in toolAt and with the picture runs.
constexpr int kTargets = 5;

const PieceStep kBladder{Tool::Bladder, Pic::BladderThumb, Pic::BladderTool, Pic::Bladder1, Pic::Wound1, {10, -140},
                         {{53, 874}, {50, 661}, {673, 983}, {701, 851}, {715, 581}}, {170, 747},
                         "injection_levels.mp3", true, 1.7f, 1.6f, 2.1f, 2.4f, 2.6f, Fx::BigSparkles, kBladderDone, 3,
                         &State::bladderCount, &State::returnPosition};
// Its targets are the wounds that the bladder step made visible, starting at the same Pic::Wound1.
const PieceStep kOintment{Tool::Ointment, Pic::OintmentThumb, Pic::OintmentInHand, Pic::Wound1, Pic::Jelly1, {-90, -132},
                          {{153, 875}, {148, 658}, {767, 982}, {767, 843}, {770, 559}}, {477, 888},
                          "drop1.mp3", false, 1.2f, 1, 1.5f, 1.8f, 2, Fx::StepEnd, kOintmentDone, 3.1f,
                          &State::ointmentCount, &State::secondReturnPosition};

}  // namespace

const PieceStep& neck::bladderStep() { return kBladder; }
const PieceStep& neck::ointmentStep() { return kOintment; }

// A done tool is refused, which covers the flight back after a hit as well as the finished step.
void Neck_Surgery::pieceStepBegan(const PieceStep& step) {
    if (!pic(step.thumb)->getBoundingBox().containsPoint(s_.touchPoint) || s_.of(step.tool) == kDone) return;
    s_.of(step.tool) = kHeld;
    play("touch_.mp3");
    if (firstPickUp(step.thumb)) {
        carrierUp(Pic::Carrier2);
        pic(Pic::Plate)->runAction(eng::moveTo(1, layout::point(152, 140)));
    }
    takeInHand(step.thumb, step.inHand, s_.*step.saved);
}

void Neck_Surgery::pieceStepMoved(const PieceStep& step) {
    placeAtFinger(step.inHand);
    placeAtFinger(Pic::SharedTip, step.tipOffset.x, step.tipOffset.y);
    // The tip decides, not the finger. A target whose made picture is visible is skipped, so each
    // counts once and the count can reach exactly five.
    for (int i = 0; i < kTargets; ++i)
        if (meets(Pic::SharedTip, nth(step.firstTarget, i)) && !pic(nth(step.firstMade, i))->isVisible())
            treatTarget(step, i);
    if (s_.*step.count == kTargets) endPieceStep(step);
}

void Neck_Surgery::treatTarget(const PieceStep& step, int i) {
    using namespace eng;
    s_.lastTarget = i + 1;
    pic(nth(step.firstTarget, i))->setOpacity(kFaint);
    // Done here means busy: the tool cannot be picked up again until the callback at the end of
    // its flight makes it ready.
    s_.of(step.tool) = kDone;
    stopHideMove(pic(Pic::NeckPointer), step.pointerTo.x, step.pointerTo.y);
    stopHide(pic(nth(Pic::SpotRing1, i)));
    Node* tool = pic(step.inHand);
    if (step.presses)
        tool->runAction(animate(Animation{{"Neck_bladder_tool_use_1.png", "Neck_bladder_tool_use_2.png"}, 0.8f, 1}));
    play(step.sound);
    pic(nth(step.firstMade, i))->setVisible(true);
    int& count = s_.*step.count;
    ++count;
    tool->setPosition(layout::point(step.toolAt[i]));
    // Hits 1 to 4 go on to the flight back below. The fifth leaves here, since pieceStepMoved then
    // sees a count of 5 and calls endPieceStep, which has its own sparkle and flight.
    if (count > kTargets - 1) return;
    fx(Fx::Flower)->setScale(layout::scale(0.7f));
    burst(Fx::Flower, pic(nth(Pic::Wound1, i))->getPosition(), step.sparkleWait, 0.5f);
    const Tool id = step.tool;
    int State::*counter = step.count;
    // The callback runs later, so it captures the tool and the member pointer by value and reads
    // the counter afresh.
    flyBackToPlate(step.inHand, step.thumb, step.toolWait, step.thumbWait, [this, id, counter] {
        if (s_.*counter < kTargets) s_.of(id) = kReady;
    });
}

void Neck_Surgery::endPieceStep(const PieceStep& step) {
    s_.of(step.tool) = kDone;
    fx(Fx::Flower)->setScale(layout::scale(0.7f));
    // lastTarget counts from 1, hence the minus one. The sparkle sits on the wound for both tools:
    // just made by the bladder tool, or just treated by the ointment.
    burst(Fx::Flower, pic(nth(Pic::Wound1, s_.lastTarget - 1))->getPosition(), step.sparkleWait, 0.5f);
    // The empty callback leaves the tool done, so the finished step cannot be started again from
    // its thumbnail.
    flyBackToPlate(step.inHand, step.thumb, step.toolWait, step.thumbWait, {});
    burst(step.stepSparkle, layout::point(384, 512), step.stepSparkleWait, 1);
    slidePlateOut(step.thumb, step.slideWait);
    s_.stage = step.nextStage;
    toolOutAfter(step.toolOutDelay);
}

// Sets the tool ready without looking at its state, so it must be called only for a held tool; a
// done one would become usable again.
void Neck_Surgery::pieceStepEnded(const PieceStep& step) {
    s_.of(step.tool) = kReady;
    returnToThumbnail(step.inHand, step.thumb, s_.*step.saved);
}
