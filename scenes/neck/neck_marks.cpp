// The three mark steps: a held tool brought over a row of marks one by one
// (current tool on three spots, second laser on five burns, blood remover on
// the five blood spots the burns leave). One shape, three rows of a table.
#include "app/layout.h"
#include "engine/action.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

namespace neck {

// Selects the handling of a mark in treatMark and the picture that does the touching; the other
// differences between the steps come from the table row.
enum class MarkKind { Current, Laser2, Blood };

struct MarkStep {
    MarkKind kind;
    Tool tool;
    // firstMark and firstRing start runs that nth() walks, so total consecutive roles must exist
    // from each of them in Pic, as Burn1 to Burn5 do for a total of 5.
    Pic thumb, inHand, firstMark, firstRing;
    int total;
    Vec2 parking;
    float returnWait, thumbWait, exitWait;
    Fx endBurst;
    float endWait;
    Stage nextStage;
    float toolOutDelay;
    // A pointer to member, so one function can advance whichever State counter the row names.
    int State::*count;
};

}  // namespace neck

namespace {

const MarkStep kCurrent{MarkKind::Current, Tool::Current, Pic::CurrentThumb, Pic::CurrentTool, Pic::Current1,
                        Pic::SecondRing1, 3, {376, 681}, 2.4f, 2.9f, 3.2f, Fx::EndFlower, 3.2f, kCurrentDone, 5.2f,
                        &State::currentCount};
const MarkStep kLaser2{MarkKind::Laser2, Tool::Laser2, Pic::Laser2Thumb, Pic::Laser2, Pic::Burn1, Pic::FirstRing1, 5,
                       {376, 681}, 1, 1.6f, 2, Fx::Art, 3, kLaser2Done, 5, &State::laser2Count};
const MarkStep kBlood{MarkKind::Blood, Tool::BloodRemover, Pic::BloodThumb, Pic::BloodTool, Pic::Blood1,
                      Pic::FirstRing1, 5, {505, 205}, 1, 1.6f, 2, Fx::EndFlower, 3, kBloodRemoverDone, 5,
                      &State::bloodCount};

// Indexed by mark, not by order of treatment. The tool is anchored at its top right corner, so for
// the mark at (178, 767) that corner lands 20 left of it and 20 above.
const Vec2 kCurrentToolAt[] = {{158, 787}, {575, 715}, {638, 157}};
const Vec2 kApplyAt[] = {{178, 767}, {550, 694}, {650, 185}};
const Vec2 kBloodToolAt[] = {{488, 840}, {262, 639}, {285, 304}, {511, 393}, {370, 163}};

}  // namespace

void Neck_Surgery::currentMoved() { markStepMoved(kCurrent); }
void Neck_Surgery::laser2Moved() { markStepMoved(kLaser2); }
void Neck_Surgery::bloodMoved() { markStepMoved(kBlood); }

// Treats each fresh mark the tool touches, then ends the step in the same call that brings the
// counter to total.
void Neck_Surgery::markStepMoved(const MarkStep& step) {
    // The current tool is tested by its own box; the sensor only follows.
    if (step.kind == MarkKind::Blood)
        placeAtFinger(Pic::SharedTip, 0, 10);
    else
        placeAtFinger(Pic::SharedTip);
    const Pic probe = step.kind == MarkKind::Current ? step.inHand : Pic::SharedTip;
    // There is no early exit, so one move can treat two marks. Opacity is the memory of treatment:
    // a mark already set to kUsed is not counted again.
    for (int i = 0; i < step.total; ++i) {
        const Pic mark = nth(step.firstMark, i);
        if (meets(probe, mark) && pic(mark)->getOpacity() == kFresh) treatMark(step, i);
    }
    if (s_.*step.count != step.total) return;
    using namespace eng;
    // All waits start now. For the current tool, 2.4 s plus the 0.5 s glide is 2.9 s, just when
    // its thumbnail appears; the other two steps leave 0.1 s between.
    pic(step.inHand)->runAction(sequence(delay(step.returnWait), moveTo(0.5f, s_.returnPosition), hide()));
    pic(step.thumb)->runAction(sequence(delay(step.thumbWait), show()));
    slidePlateOut(step.thumb, step.exitWait);
    burst(step.endBurst, layout::point(384, 512), step.endWait, 1);
    s_.of(step.tool) = kDone;
    s_.stage = step.nextStage;
    toolOutAfter(step.toolOutDelay);
}

void Neck_Surgery::treatMark(const MarkStep& step, int i) {
    using namespace eng;
    int& count = s_.*step.count;
    // Counted before the switch, since the last-spot test and the fly-back below compare the new
    // value with total.
    ++count;
    stopHideMove(pic(Pic::NeckPointer), step.parking.x, step.parking.y);
    stopHide(pic(nth(step.firstRing, i)));
    s_.of(step.tool) = kDone;
    Node* mark = pic(nth(step.firstMark, i));
    switch (step.kind) {
    case MarkKind::Current:
        pic(step.inHand)->setPosition(layout::point(kCurrentToolAt[i]));
        burst(Fx::Apply, layout::point(kApplyAt[i]), 2, 0.5f);
        play("velcro.mp3");
        mark->runAction(scaleTo(2, 0));
        break;
    case MarkKind::Laser2:
        play("Toy_Collect copy.mp3");
        fx(Fx::Flower)->setScale(layout::scale(0.7f));
        burst(Fx::Flower, mark->getPosition(), 1.4f, 0.5f);
        mark->setVisible(false);
        pic(nth(Pic::Blood1, i))->setVisible(true);
        break;
    case MarkKind::Blood:
        pic(step.inHand)->setPosition(layout::point(kBloodToolAt[i]));
        play("x_info.mp3");
        fx(Fx::Flower)->setScale(layout::scale(0.7f));
        burst(Fx::Flower, mark->getPosition(), 1.4f, 0.5f);
        if (count == step.total)
            mark->runAction(scaleTo(1.5f, 0));
        else
            mark->setVisible(false);
        break;
    }
    if (count < step.total) {
        const Tool id = step.tool;
        int State::*counter = step.count;
        const int total = step.total;
        flyBackToPlate(step.inHand, step.thumb, step.returnWait, step.thumbWait, [this, id, counter, total] {
            // Checked when the callback runs: if another mark has completed the step meanwhile,
            // the tool stays kDone.
            if (s_.*counter < total) s_.of(id) = kReady;
        });
    }
    mark->setOpacity(kUsed);
}
