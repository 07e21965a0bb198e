// The third stretch of the finger surgery: cotton wipes three dirt spots out
// of the opened cut; three joints are tapped on the joint view; scissors cut
// the three cuts; the clamp is tapped shut; the stapler is brought to the
// first stitch and tapped eight times, one staple a tap.
#include <cstdio>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/finger/finger_common.h"
#include "scenes/finger/finger_surgery.h"

using namespace finger;
using namespace eng;

namespace {

// One wiping step's share of the meter. A spot that starts at opacity 255 loses 3 a pass and stops
// at 9, after 82 steps; three spots make 246 steps, about 100.4 in all.
constexpr double kDirtStep = 0.4081666666666666;
constexpr int kStaples = 8;

// One turn takes 2 seconds. A second call on a ring that still turns would add another endless
// rotation, so the pick-ups guard it with ringState_.
void spinForever(Node* ring) { ring->runAction(repeatForever(rotateBy(2, 360))); }

}  // namespace

// --- dirt spots -------------------------------------------------------------------------------

void Finger_Surgery::pickUpDirtCotton() {
    stage_ = kDirtHeld;
    playSound("button_tap_new.mp3");
    Node* cotton = pic(Pic::Cotton);
    // Ends a return trip under way, which would otherwise go on moving the cotton while it is
    // held.
    stopTagged(cotton, kReturnTag);
    cotton->setPosition(P(191, 95));
    returnPoint_ = cotton->getPosition();
    cotton->setVisible(true);
    // The rings start with the first pick-up alone. Without this check, taking the cotton again
    // would show the rings of spots already wiped. The value 1 left here is what pickUpScissors
    // looks for.
    if (ringState_ == 0) {
        for (int i = 1; i <= 3; ++i) {
            pic(nth(Pic::CutRing1, i))->setVisible(true);
            spinForever(pic(nth(Pic::CutRing1, i)));
        }
        ringState_ = 1;
    }
    plateBackSoon();
    pic(Pic::ToolPlate)->runAction(moveTo(0.5f, P(204, 75)));
    slideBarIn();
}

void Finger_Surgery::wipeDirt() {
    for (int i = 1; i <= 3; ++i) {
        const Pic spot = nth(Pic::GreenDirt1, i);
        // No break follows a hit, so one move can wipe several spots that the cotton covers.
        if (!meets(Pic::Cotton, spot)) continue;
        rubSound("towel.mp3");
        Node* s = pic(spot);
        // Opacity is the dirt left and rotation the done mark. At 9 the fading stops; the next
        // pass hides the rest, sets rotation to 1 and counts the spot, and later passes change
        // nothing.
        if (s->getOpacity() >= 10) {
            s->setOpacity(static_cast<uint8_t>(s->getOpacity() - 3));
            advanceBar(kDirtStep);
        } else if (s->getRotation() == 0) {
            s->setOpacity(0);
            s->setRotation(1);
            ++stepCount_;
            pic(nth(Pic::CutRing1, i))->setVisible(false);
            spotBurst("buttonShine copy.plist", s->getPosition());
        }
    }
    if (stepCount_ != 3) return;
    // Clearing the count also keeps the moves that follow from running this ending again.
    stepCount_ = 0;
    playSound("return_tool.mp3");
    // The cotton has no separate thumbnail, so it is not hidden here: plateToolBack slides this
    // same picture off the screen.
    pic(Pic::Cotton)->runAction(sequence(moveTo(0.5f, returnPoint_), delay(0.5f)));
    toolBackAfter(kJointsWaiting, 1);
    praiseAfter(1);
}

// --- joints ---------------------------------------------------------------------------------------

// A joint counts on its sensor or on its own picture (the second joint's
// sensor lies above it), once: a tapped joint's sensor is parked.
bool Finger_Surgery::jointTapped(int i) const {
    const Node* sensor = pic(nth(Pic::JointSensor1, i));
    // tapJoint parks a used sensor at design x 2000, so a sensor left of 1000 is still to be
    // tapped. The joint's own picture stays where it is and needs this test to stop answering.
    const bool open = sensor->getPositionX() < P(1000, 0).x;
    return contains(nth(Pic::JointSensor1, i)) || (open && contains(nth(Pic::Pulse1, i)));
}

// The search stops at the first joint hit, so a touch where two overlap counts for the lower
// number.
void Finger_Surgery::tapJoint() {
    int a = 0;
    for (int i = 1; i <= 3 && a == 0; ++i)
        if (jointTapped(i)) a = i;
    if (a == 0) return;
    char texture[64];
    std::snprintf(texture, sizeof texture, "jorv_puls_joint_%d_pardo.png", a);
    sprite(nth(Pic::Pulse1, a))->setTexture(texture);
    pic(nth(Pic::PulseCut1, a))->setVisible(true);
    Node* sensor = pic(nth(Pic::JointSensor1, a));
    spotBurst("buttonShine copy.plist", sensor->getPosition());
    // arrowCome puts pointer i on joint i, so the joint's number is also its pointer's.
    arrowHide(a);
    stage_ = kJointHeld;
    // This comes after the burst, which reads the sensor's place.
    sensor->setPosition(P(2000, 2000));  // a joint is tapped once
    if (++stepCount_ != 3) return;
    stepCount_ = 0;
    // Replaces the kJointHeld set above, so after the third joint the scissors' stage holds even
    // before their offer arrives.
    stage_ = kScissorsWaiting;
    praiseAfter(0.5f);
    offerAfter(kScissorsWaiting, 1);
}

// --- scissors -------------------------------------------------------------------------------------

void Finger_Surgery::pickUpScissors() {
    stage_ = kScissorsHeld;
    playSound("button_tap_new.mp3");
    Node* scissors = pic(Pic::SciccerUse);
    // A return trip has two halves, as in releasePart: the tool moves back and hides, and the
    // thumbnail shows after a delay. Both must stop, or the held scissors could vanish and the
    // thumbnail reappear.
    stopTagged(scissors, kReturnTag);
    stopTagged(pic(Pic::Sciccer), kReturnTag);
    scissors->setPosition(P(202, 84));
    returnPoint_ = scissors->getPosition();
    scissors->setVisible(true);
    pic(Pic::Sciccer)->setVisible(false);
    // Only the first pick-up finds 1 here. By then plateCome has moved the three rings onto the
    // cuts and stopped their old rotation.
    if (ringState_ == 1) {
        for (int i = 1; i <= 3; ++i) {
            pic(nth(Pic::CutRing1, i))->setVisible(true);
            spinForever(pic(nth(Pic::CutRing1, i)));
        }
        ringState_ = 2;
    }
    plateBackSoon();
    // Off the top of the screen, the 102 added after the layout scale.
    const Vec2 away{P(238, 0).x, 1300 * layout::factorY() - 102};
    pic(Pic::LiquidThmb)->runAction(sequence(delay(0.1f), moveTo(0.5f, away)));
    pic(Pic::ToolPlate)->runAction(moveTo(0.5f, P(204, 75)));
}

void Finger_Surgery::cutJoints() {
    for (int i = 1; i <= 3; ++i) {
        const Pic cut = nth(Pic::PulseCut1, i);
        if (!meets(Pic::ScissorsTipSensor, cut)) continue;
        rubSound("towel.mp3");
        Node* c = pic(cut);
        // A cut that starts at 255 drops by 10 a pass to 5 in 25 passes; the next one marks it
        // with rotation 1 and counts it. No meter runs in this step.
        if (c->getOpacity() >= 10) {
            c->setOpacity(static_cast<uint8_t>(c->getOpacity() - 10));
        } else if (c->getRotation() == 0) {
            c->setOpacity(0);
            c->setRotation(1);
            ++stepCount_;
            pic(nth(Pic::CutRing1, i))->setVisible(false);
            spotBurst("buttonShine copy.plist", c->getPosition());
        }
        if (stepCount_ != 3) continue;
        playSound("return_tool.mp3");
        pic(Pic::SciccerUse)->runAction(sequence(moveTo(0.5f, returnPoint_), hide()));
        pic(Pic::Sciccer)->runAction(sequence(delay(0.5f), show()));
        stepCount_ = 0;
        toolBackAfter(kClampTap, 1);
        praiseAfter(1);
        // Leaving the loop matters: stepCount_ is zero again, and a further cut must not be
        // handled for a finished step.
        return;
    }
}

// --- clamp --------------------------------------------------------------------------------------------

void Finger_Surgery::tapClamp() {
    stage_ = kClampClosing;
    // The stapler's stage waits for the next frame, so the touch that shuts the clamp is not also
    // taken as one for the stapler.
    nextFrame([this] { stage_ = kStaplerWaiting; });
    playSound("12_popup_open.mp3");
    sprite(Pic::ClampClose)->setTexture("jorv_clamp_close_pardo.png");
    // The shut clamp stays in view for half a second, then moves to a point far below the screen.
    pic(Pic::ClampClose)->runAction(sequence(delay(0.5f), moveTo(1, P(202, -1244))));
    later(0.2f, [this] { genralParticle(P(437, 549)); });
    pic(Pic::OpenPart)->setVisible(false);
    pic(Pic::Cut2)->setVisible(true);
    arrowHide(kFirstTapPointer);
    offerAfter(kStaplerWaiting, 1.5f);
    praiseAfter(0.5f);
}

// --- stapler ----------------------------------------------------------------------------------------------

void Finger_Surgery::staplerMove() {
    if (!meets(Pic::StaplerTipSensor, Pic::Stiching1)) return;
    // The stage opens the taps; stepCount_ is still zero, so arrowCome chooses the first of the
    // two stapling places.
    stage_ = kStapleTap;
    arrowCome(kTapStaples);
}

void Finger_Surgery::tapStapler() {
    Node* stapler = pic(Pic::SteplerUse);
    for (int k = 1; k <= kStaples; ++k) {
        // The body runs once for each stitch at opacity 255, so one staple a tap rests on just one
        // of the eight having that value.
        if (!contains(Pic::SteplerUse) || pic(nth(Pic::Stiching1, k))->getOpacity() != 255) continue;
        stage_ = kStapling;
        playSound("Nail_cut.mp3");
        ++stepCount_;
        arrowHide(kFirstTapPointer);
        // It walks along the stitch line, by a plain step from where it stands.
        stapler->runAction(
            sequence(delay(0.4f), callFunc([stapler] { stapler->setPosition(stapler->getPosition() + Vec2(5, -20)); })));
        // The handle's press and release take 0.4 seconds. The stapler then steps on, and the next
        // tap opens at 0.5 seconds, when it stands over its new place.
        pic(Pic::SteplerHandle)->runAction(sequence(rotateBy(0.2f, -10), rotateBy(0.2f, 10)));
        // After the eighth staple the stage stays kStapling, so no further tap is invited.
        if (stepCount_ <= kStaples - 1)
            later(0.5f, [this] {
                stage_ = kStapleTap;
                arrowCome(kTapStaples);
            });
        // The count, not k, picks the stitch: the third tap shows the third one.
        pic(nth(Pic::Stiching1, stepCount_))->setVisible(true);
    }
    if (stepCount_ != kStaples) return;
    stepCount_ = 0;
    genralParticle(P(462, 470));
    stapler->runAction(sequence(moveTo(0.5f, returnPoint_), hide()));
    pic(Pic::SteplerThmb)->runAction(sequence(delay(0.5f), show()));
    toolBackAfter(kCreamWaiting, 0.5f);
    praiseAfter(1);
}
