// The second stretch of the finger surgery, on the close-up view: ointment
// onto the wound, cotton over the ointment liquid and over the blood, the tap
// that opens the cut, the clamp remote and the clamp knob on its track.
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/finger/finger_common.h"
#include "scenes/finger/finger_surgery.h"

using namespace finger;
using namespace eng;

namespace {

constexpr double kWipeStep = 0.4081;
// The knob's track, in design points.
constexpr float kTrackLeft = 133, kTrackRight = 234, kTrackLow = 580, kTrackHigh = 582;
constexpr float kKnobLeft = 134, kKnobRight = 233, kKnobY = 581;
// The knob's end sensor (a shared 200-wide picture) is met a third of the way
// along; the clamp opens only in the track's last tenth, where it always is.
constexpr float kKnobOpensAt = kKnobRight - (kKnobRight - kKnobLeft) / 10;

}  // namespace

void Finger_Surgery::ointmentMove() {
    if (!meets(Pic::OintmentTipSensor, Pic::RedInjury)) return;
    pic(Pic::Liquied)->runAction(sequence(delay(0.9f), show()));
    later(0.9f, [this] { genralParticle(P(646, 373)); });
    Node* tube = pic(Pic::OintmantUse);
    tube->setPosition(P(700, 467));
    pic(Pic::RedInjury)->runAction(sequence(delay(1), place({2000, 2000})));
    playSound("cream_squeez.mp3");
    const float fy = layout::factorY();
    tube->runAction(sequence(scaleTo(0.5f, 0.9f * fy), scaleTo(0.5f, fy), delay(0.5f), moveTo(1, returnPoint_), hide()));
    pic(Pic::OintmantThmb)->runAction(sequence(delay(2.5f), show()));
    toolBackAfter(kCottonLiquidWaiting, 2.5f);
    praiseAfter(1);
}

void Finger_Surgery::wipeLiquid() { wipe(Pic::Liquied, kCottonBloodWaiting, P(646, 373)); }

void Finger_Surgery::wipeBlood() { wipe(Pic::Blood, kCloseUpTap, P(482, 493)); }

void Finger_Surgery::wipe(Pic target, int nextStage, Vec2 burstAt) {
    if (meets(Pic::Cotton, target)) {
        rubSound("towel.mp3");
        Node* t = pic(target);
        if (t->getOpacity() >= 10) {
            t->setOpacity(static_cast<uint8_t>(t->getOpacity() - 1));
            advanceBar(kWipeStep);
        } else if (t->getRotation() == 0) {
            t->setOpacity(0);
            t->setRotation(1);
            ++stepCount_;
        }
    }
    if (stepCount_ != 1) return;
    stepCount_ = 0;
    spotBurst("clean.plist", burstAt);
    playSound("return_tool.mp3");
    pic(Pic::Cotton)->runAction(sequence(moveTo(0.5f, returnPoint_), delay(0.5f)));
    toolBackAfter(nextStage, 1);
    praiseAfter(1);
}

void Finger_Surgery::tapCloseUp() {
    stage_ = kCloseUpOpening;
    nextFrame([this] { stage_ = kRemoteWaiting; });
    playSound("baby bath_bubble pop 2.mp3");
    pic(Pic::BigHand)->setVisible(false);
    pic(Pic::BigHand2)->setVisible(true);
    pic(Pic::Cut2)->setVisible(true);
    pic(Pic::Cut)->setVisible(false);
    arrowHide(kFirstTapPointer);
    offerAfter(kRemoteWaiting, 1);
}

void Finger_Surgery::remoteMove() {
    if (!meets(Pic::Remot, Pic::RemoteSensor)) return;
    pic(Pic::Remot)->setPosition(P(184, 571));
    genralParticle(P(184, 571));
    pic(Pic::ToolPlate)->runAction(moveTo(1, P(-204, 75)));
    pic(Pic::ClampClose)->runAction(moveTo(0.5f, P(560, 219)));
    pic(Pic::ClampKnob)->setVisible(true);
    pic(Pic::RemotBtn)->setVisible(false);
    stage_ = kKnobArming;
    later(1, [this] { stage_ = kKnob; });
    pic(Pic::HintArrow)
        ->runAction(repeatForever(sequence(delay(1), show(), moveTo(1, P(262, 582)), delay(0.5f), hide(),
                                           moveTo(1, P(138, 583)))));
}

void Finger_Surgery::driveKnob() {
    Node* arrow = pic(Pic::HintArrow);
    arrow->stopAllActions();
    arrow->setVisible(false);
    // The track is kept in design points, whatever the window.
    float x = touchPoint_.x / layout::factorX();
    float y = touchPoint_.y / layout::factorY();
    if (x < kTrackLeft) x = kKnobLeft;
    if (x > kTrackRight) x = kKnobRight;
    if (y < kTrackLow) y = kKnobY;
    if (y > kTrackHigh) y = kKnobY;
    pic(Pic::ClampKnob)->setPosition(P(x, y));
    if (x < kKnobOpensAt) return;
    playSound("12_popup_open.mp3");
    sprite(Pic::ClampClose)->setTexture("jorv_clamp_open_pardo.png");
    pic(Pic::ClampClose)->setPosition(P(569, 220));
    for (Pic p : {Pic::OpenPart, Pic::GreenDirt1, Pic::GreenDirt2, Pic::GreenDirt3}) pic(p)->setVisible(true);
    toolBackAfter(kDirtWaiting, 1);
    praiseAfter(1);
}
