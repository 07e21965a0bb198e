// The first stretch of the finger surgery: three taps peel the old glove, a
// fourth frees it and it is dragged into the dustbin; the water bottle pours
// over thirteen drop marks; the towel dries them while the meter fills.
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/finger/finger_common.h"
#include "scenes/finger/finger_surgery.h"

using namespace finger;
using namespace eng;

namespace {

// One pouring step's share of the meter. pickUpWater starts a drop at opacity 50 and pour adds 5 a
// pass, so a drop takes 41 steps to reach 255; 41 x 13 = 533 steps add up to 99.999.
constexpr double kPourStep = 0.18761538461538463;
// One drying step's share. Going from 255 down by 5 until below 10 takes 50 steps a drop, 650 for
// the thirteen, which would add up to 102. The meter is therefore full at about the 638th step,
// before the last drop is quite dry.
constexpr double kDryStep = 0.15692307692307692;
constexpr int kDrops = 13;

}  // namespace

// --- glove peel -----------------------------------------------------------------------------

void Finger_Surgery::glovePeelTap() {
    // gloveState_ and tapStep_ must agree before a tap counts, and the else-if chain lets one tap
    // advance the peel by a single step. While the glove shrinks no branch matches, so taps do
    // nothing until thirdGloveTap's timer sets kGloveLoose.
    if (gloveState_ == kGloveOn && contains(Pic::GloveAni1)) {
        gloveTap(kGlovePeel1, "jorv_glove_ani_2_pardo.png");
        tapStep_ = 1;
    } else if (gloveState_ == kGlovePeel1 && tapStep_ == 1 && contains(Pic::GloveAni1)) {
        gloveTap(kGlovePeel2, "jorv_glove_ani_3_pardo.png");
        tapStep_ = 2;
    } else if (gloveState_ == kGlovePeel2 && tapStep_ == 2 && contains(Pic::GloveAni1)) {
        thirdGloveTap();
        tapStep_ = 3;
    } else if (gloveState_ == kGloveLoose && tapStep_ == 3) {
        // After a release the loose glove lies in sight: it answers too.
        Node* loose = pic(Pic::DustbinGlove);
        if (contains(Pic::GloveAni1) || (loose->isVisible() && contains(Pic::DustbinGlove))) takeLooseGlove();
    }
}

// The new state is stored before arrowCome runs, because arrowCome picks the pointer's place from
// gloveState_.
void Finger_Surgery::gloveTap(int next, const char* texture) {
    gloveState_ = next;
    arrowHide(kFirstTapPointer);
    sprite(Pic::GloveAni1)->setTexture(texture);
    playSound("button_tap_new.mp3");
    arrowCome(kTapOldGlovePeel);
}

void Finger_Surgery::thirdGloveTap() {
    gloveState_ = kGloveShrinking;
    arrowHide(kFirstTapPointer);
    // The glove turns loose when its one-second shrink ends, together with the hint. By then both
    // bin halves, sent to one point in half a second, are in place.
    later(1, [this] { gloveState_ = kGloveLoose; });
    pic(Pic::GloveAni1)->runAction(scaleTo(1, 0.4f));
    later(1, [this] { genralParticle(P(426, 532)); });
    playSound("button_tap_new.mp3");
    pic(Pic::DustbinBack)->runAction(spawn(moveTo(0.5f, P(151, 123)), callFunc([] { playSound("tool_back.mp3"); })));
    pic(Pic::DustbinFront)->runAction(moveTo(0.5f, P(151, 123)));
    later(1, [this] { HandOneWay(kHintOldGloveIntoBin); });
}

void Finger_Surgery::takeLooseGlove() {
    gloveState_ = kGloveDragged;
    pic(Pic::GloveAni1)->setVisible(false);
    Node* loose = pic(Pic::DustbinGlove);
    // A return trip still running from releaseGlove would pull the glove off the finger and then
    // bring the hint hand back.
    stopTagged(loose, kReturnTag);
    playSound("button_tap_new.mp3");
    loose->setPosition(P(426, 548));
    returnPoint_ = loose->getPosition();
    loose->setVisible(true);
}

void Finger_Surgery::dragGlove() {
    Node* loose = pic(Pic::DustbinGlove);
    loose->setPosition(touchPoint_);
    parkHintHand();
    if (!meets(Pic::DustbinGlove, Pic::DustbinBack)) return;
    pic(Pic::DustbinFront)->setLocalZOrder(6);  // the glove (5) passes behind the bin's front
    gloveState_ = kGloveBinned;
    // The glove hops, sinks and vanishes within 1.5 seconds. The bin halves wait 2 seconds, so
    // they leave after it has gone, and are off the screen at 3 seconds, when the water offer is
    // due.
    loose->runAction(sequence(jumpTo(0.5f, P(206, 269), 20, 1),
                              spawn(rotateBy(1, 360), moveTo(1, P(205, 116)), scaleTo(1, 0.5f),
                                    callFunc([] { playSound("item_dust 11.mp3"); })),
                              hide()));
    pic(Pic::DustbinBack)
        ->runAction(sequence(delay(2), spawn(moveTo(1, P(-151, 123)), callFunc([] { playSound("tool_back.mp3"); }))));
    pic(Pic::DustbinFront)->runAction(sequence(delay(2), moveTo(1, P(-151, 123))));
    // plateCome turns kSettling into the waiting stage of the step it offers.
    stage_ = kSettling;
    offerAfter(kWaterWaiting, 3);
    praiseAfter(1);
}

void Finger_Surgery::releaseGlove() {
    // Loose again at once, so the glove can be caught on its way back. The trip does not hide it,
    // and glovePeelTap accepts a touch on it where it lies.
    gloveState_ = kGloveLoose;
    pic(Pic::DustbinGlove)
        ->runAction(tagged(
            sequence(moveTo(0.5f, returnPoint_), callFunc([this] { HandOneWay(kHintOldGloveIntoBin); })), kReturnTag));
}

// --- water -------------------------------------------------------------------------------------

void Finger_Surgery::pickUpWater() {
    stage_ = kWaterHeld;
    Node* water = pic(Pic::Water1);
    // A bottle taken while still coming down has plateCome's slide and hint pending; both end
    // here.
    stopTagged(water, kCarrierInTag);
    stopTagged(water, kReturnTag);
    water->setPosition(P(202, 218));
    for (int k = 1; k <= kDrops; ++k) {
        Node* drop = pic(nth(Pic::Drop1, k));
        // Opacity 0 marks a drop not yet prepared. On a later pick-up the others keep their
        // progress and do not get a second pulse on top of the first.
        if (drop->getOpacity() != 0) continue;
        drop->setOpacity(50);
        drop->runAction(repeatForever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1.0f))));
    }
    returnPoint_ = water->getPosition();
    playSound("button_tap_new.mp3");
    slideBarIn();
}

void Finger_Surgery::pour() {
    Node* jet = pic(Pic::ShowerParticle);
    // Only the drops change in the loop: the tip's box is taken once.
    const eng::Rect tip = pic(Pic::WaterTipSensor)->getBoundingBox();
    for (int k = 1; k <= kDrops; ++k) {
        const Pic drop = nth(Pic::Drop1, k);
        if (!meets(tip, drop)) continue;
        jet->setVisible(meets(tip, Pic::Hand));
        rubSound("water pouring sound.mp3");
        Node* d = pic(drop);
        // Opacity is the drop's fill and rotation its done mark. The limit of 250 keeps the sum
        // within a byte: 250 becomes 255, and the next pass sets rotation to 1, which counts the
        // drop once.
        if (d->getOpacity() <= 250) {
            d->setOpacity(static_cast<uint8_t>(d->getOpacity() + 5));
            advanceBar(kPourStep);
        } else if (d->getRotation() == 0) {
            d->setOpacity(255);
            d->setRotation(1);
            ++stepCount_;
        }
        if (stepCount_ != kDrops) continue;
        // Other steps, such as the dirt spots and the staples, count with the same field and
        // expect it to start at zero.
        stepCount_ = 0;
        jet->setPosition({2000, 2000});
        jet->setVisible(false);
        playSound("return_tool.mp3");
        toolBackAfter(kTowelWaiting, 1.3f);
        finishBurst();
        pic(Pic::Water1)->runAction(moveTo(1, P(202, 218)));
        praiseAfter(1);
        return;  // the step is over: no drop after this one is poured on
    }
}

// --- towel ---------------------------------------------------------------------------------------

void Finger_Surgery::dry() {
    Node* dust = pic(Pic::Dust);
    // Only the drops change in the loop: the towel's box is taken once.
    const eng::Rect towel = pic(Pic::Towel)->getBoundingBox();
    for (int k = 1; k <= kDrops; ++k) {
        const Pic drop = nth(Pic::Drop1, k);
        if (!meets(towel, drop)) continue;
        // The dust fades by 1 for each drop under the towel, down to 9 at the lowest; the end of
        // the step clears the rest.
        if (dust->getOpacity() >= 10) dust->setOpacity(static_cast<uint8_t>(dust->getOpacity() - 1));
        rubSound("towel.mp3");
        Node* d = pic(drop);
        // Stopping below 10 keeps the subtraction above zero: 10 becomes 5, and the next pass
        // clears the drop and the done mark pour left.
        if (d->getOpacity() >= 10) {
            d->setOpacity(static_cast<uint8_t>(d->getOpacity() - 5));
            advanceBar(kDryStep);
        } else if (d->getRotation() == 1) {
            d->setOpacity(0);
            d->setRotation(0);
        }
        // The full meter ends this step, not a count of drops. The comparison is exact, so it
        // needs the bar to stop at 100 and to have started from zero, which slideBarOut sees to.
        if (progressBar()->getPercentage() != 100) continue;
        playSound("return_tool.mp3");
        dust->setOpacity(0);
        finishBurst();
        pic(Pic::Towel)->runAction(sequence(moveTo(0.5f, returnPoint_), hide()));
        pic(Pic::TowelThumb)->runAction(sequence(delay(0.5f), show()));
        // Drops still faintly visible when the meter fills are put away with the others.
        for (int j = 1; j <= kDrops; ++j) {
            Node* each = pic(nth(Pic::Drop1, j));
            each->setVisible(false);
            each->setPosition({2000, 2000});
        }
        toolBackAfter(kOintmentWaiting, 1);
        praiseAfter(1);
        return;
    }
}
