// Five single-hit steps: the injection empties the bladder and leaves a wound,
// the cream covers it while the timer popup counts, the dropper lets two drops
// fall into the cut, the needle sews it by itself along a fixed path and the
// scalpel opens the stomach for the robot's second visit.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

namespace {
// Both the period of the repeat and the value handed to countNumber(), so the two stay equal when
// it is changed.
constexpr float kCountInterval = 0.15f;
}  // namespace

void StomachSurgery::injectionHitTest() {
    if (tipMeets(Pic::Bladder)) inject();
}

// The stage moves on at the hit, not at the end of the show; the cream itself is offered only by
// the last call of the injection's sequence.
void StomachSurgery::inject() {
    parkHint();
    Sprite* ring = pic(Pic::RingBladder);
    ring->setVisible(false);
    ring->setPosition(parkingPoint());
    Sprite* wound = pic(Pic::Wound);
    // The call fires as the bladder starts to shrink, so the wound grows during the same second.
    // It needs its own runAction because an action changes only the sprite that runs it.
    pic(Pic::Bladder)->runAction(spawn(scaleTo(1, 0), callFunc([wound] { wound->runAction(scaleTo(1, 1)); })));
    stage_ = kCreamWaiting;
    playSound("injection_levels.mp3");
    Sprite* injection = pic(Pic::InjectionInHand);
    injection->setPosition(P(505, 378));
    burstAt(pic(Pic::Bladder)->getPosition());
    // This runs on the injection, so stopping that sprite's actions early would also cancel the
    // cream's offer and hint.
    injection->runAction(sequence(
        show(), animate(Animation{{"injection_use_1_tirsa.png", "injection_use_2_tirsa.png"}, 0.3f, 1}), delay(1),
        callFunc([this] {
            playSound("wonderful-01.mp3");
            toolOUT(kOutInjection);
        }),
        delay(2.5f), callFunc([this] {
            toolIN(kOfferCream);
            handoneway(kHintOntoBladder);
            stage_ = kCreamWaiting;
        })));
}

void StomachSurgery::creamHitTest() {
    if (tipMeets(Pic::Wound)) spreadCream();
}

void StomachSurgery::spreadCream() {
    parkHint();
    Sprite* ring = pic(Pic::RingBladder);  // moved onto the wound by the pick-up
    ring->setVisible(false);
    ring->setPosition(parkingPoint());
    pic(Pic::CreamInHand)->setPosition(P(452, 337));
    pic(Pic::AppliedCream)->runAction(scaleTo(1, 1));
    playSound("drop.mp3");
    stage_ = kDropperWaiting;
    after(1.5f, [this] {
        playSound("great_job-01.mp3");
        toolOUT(kOutCream);
    });
    burstAt(pic(Pic::AppliedCream)->getPosition());
    openTimerPopup();
    // Counted from the hit, not from the cream's exit at 1.5 s. The popup starts counting at 2.5
    // s, which leaves 11.5 s, or about 76 ticks of 0.15 s, before the dropper comes.
    after(14, [this] {
        toolIN(kOfferDropper);
        handoneway(kHintOntoCut);
        stage_ = kDropperWaiting;
    });
}

void StomachSurgery::openTimerPopup() {
    timerPopup_->setPosition(P(0, 0));
    // Spawn starts the growth and the counting together, 2.5 s after the call. The repeat is
    // registered under the key "countNumber" and is not ended here.
    timerPopup_->runAction(sequence(delay(2.5f), spawn(scaleTo(0.5f, 1), callFunc([this] {
                                                      schedule([this] { countNumber(kCountInterval); },
                                                               kCountInterval, "countNumber");
                                                  }))));
}

void StomachSurgery::dropperHitTest() {
    if (tipMeets(Pic::Cut)) dropIntoCut();
}

void StomachSurgery::dropIntoCut() {
    parkHint();
    Sprite* dropper = pic(Pic::DropperInHand);
    Sprite* drop = pic(Pic::Drop);
    dropper->setPosition(P(535, 580));
    // Each fall squeezes the dropper to the layout factors, 0.9 upright; it is
    // not scaled back.
    auto squeeze = callFunc([dropper, drop] {
        dropper->runAction(scaleTo(0.5f, layout::factorX(), 0.9f * layout::factorY()));
        // Back to the top for the next round: moveTo has a fixed end, so without this the second
        // drop would appear at the bottom and not fall.
        drop->setPosition(P(434, 553));
    });
    // One round takes 1 s: 0.5 s to appear, then 0.5 s falling and fading. The squeeze runs on the
    // dropper and does not lengthen it, so the second one ends at about 2.5 s.
    drop->runAction(repeat(sequence(fadeTo(0.5f, 255), callFunc([] { playSound("drop.mp3"); }),
                                    spawn(moveTo(0.5f, P(435, 531)), fadeTo(0.5f, 0)), std::move(squeeze)),
                           2));
    burstAt(pic(Pic::Cut)->getPosition());
    stage_ = kNeedleWaiting;
    // Timed apart from the drops: the dropper leaves at 3 s, after the last squeeze, and the
    // needle comes at 5.5 s. More or slower rounds need a longer first delay.
    runAction(sequence(delay(3), callFunc([this] { toolOUT(kOutDropper); }), delay(2.5f), callFunc([this] {
                           toolIN(kOfferNeedle);
                           handoneway(kHintOntoCut);
                           stage_ = kNeedleWaiting;
                       })));
}

void StomachSurgery::needleHitTest() {
    if (tipMeets(Pic::Cut)) sewCut();
}

// After the hit the needle no longer needs the finger: stitches show at 1, 1.5 and 2 s, each when
// a move ends, and the scalpel is offered at 4.5 s.
void StomachSurgery::sewCut() {
    parkHint();
    Sprite* needle = pic(Pic::NeedleInHand);
    needle->setPosition(P(559, 476));
    stage_ = kScalpelWaiting;
    playSound("marker.mp3", true);
    // Captures p by value, since the call runs long after this helper has returned.
    auto showStitches = [this](Pic p) { return callFunc([this, p] { pic(p)->setVisible(true); }); };
    needle->runAction(sequence(
        delay(0.5f), moveTo(0.5f, P(549, 459)), showStitches(Pic::Stitches1), moveTo(0.5f, P(573, 445)),
        showStitches(Pic::Stitches2), moveTo(0.5f, P(555, 427)), callFunc([this] {
            pic(Pic::Stitches3)->setVisible(true);
            // It silences every effect, so the praise must start after it.
            stopAllSounds();  // ends the looped sewing sound
            playSound("awesome.mp3");
            burstAt(pic(Pic::Stitches3)->getPosition());
            toolOUT(kOutNeedle);
        }),
        delay(2.5f), callFunc([this] {
            toolIN(kOfferScalpel);
            handoneway(kHintOntoOpening);
            stage_ = kScalpelWaiting;
        })));
}

// The target is the very picture that openStomach() reveals when the cut ends; until then it
// serves only as the hit area.
void StomachSurgery::scalpelHitTest() {
    if (tipMeets(Pic::OpenedStomach)) openStomach();
}

void StomachSurgery::openStomach() {
    Sprite* scalpel = pic(Pic::ScalpelInHand);
    scalpel->setRotation(10);
    parkHint();
    pic(Pic::RingCut)->setVisible(false);
    scalpel->setPosition(P(563, 620));
    playSound("marker.mp3");
    scalpel->runAction(sequence(delay(0.5f), moveTo(1, P(477, 553)), callFunc([this] {
                                    Sprite* opened = pic(Pic::OpenedStomach);
                                    burstAt(opened->getPosition());
                                    opened->setVisible(true);
                                    toolOUT(kOutScalpel);
                                })));
    stage_ = kMagnetRobotWaiting;
    // The robot, still off-screen, will bring the magnet.
    pic(Pic::ScannerThumb)->setVisible(false);
    pic(Pic::MagnetThumb)->setVisible(true);
    // Independent of the scalpel's sequence, which ends at 1.5 s (0.5 s wait, 1 s cut). Keep this
    // longer, or the robot is offered before the scalpel is put away.
    after(3, [this] {
        playSound("great_job-01.mp3");
        toolIN(kOfferMagnetRobot);
        handoneway(kHintMagnetRobot);
        stage_ = kMagnetRobotWaiting;
    });
}
