// The last steps: the stapler closes the opened stomach by itself while the cut
// closes frame by frame, a tap closes the scanner view, the new gadget goes
// where the broken one was, and the celebration brings the next button.
#include "engine/action.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

void StomachSurgery::staplerHitTest() {
    if (tipMeets(Pic::OpenedStomach)) staple();
}

// Two timelines start together here: the opened stomach plays its closing frames while the stapler
// walks a path of three one-second moves. The callback at the end of that path, three seconds in,
// does the clearing up and lets the surgery go on.
void StomachSurgery::staple() {
    parkHint();
    Sprite* stapler = pic(Pic::StaplerInHand);
    Sprite* handle = pic(Pic::StaplerHandle);
    Sprite* opened = pic(Pic::OpenedStomach);
    // Snapping to a fixed start makes the path the same wherever the finger had brought the
    // stapler.
    stapler->setPosition(P(560, 668));
    // The handle swings between 0 and 15 degrees for ever, so it has to be stopped by hand when
    // the path ends.
    handle->runAction(repeatForever(sequence(rotateTo(0.3f, 0), rotateTo(0.3f, 15))));
    playSound("Nail_cut.mp3", true);
    // Busy until the path has ended: only then may the final tap close the view.
    stage_ = kStaplerWorking;
    opened->runAction(sequence(show(),
                               animate(Animation{{"cutStomach_tirsa.png", "cut_ani_1_tirsa.png",
                                                  "cut_ani_2_tirsa.png", "cut_ani_3_tirsa.png"},
                                                 1, 1}),
                               delay(1)));
    // The closing work hangs on the stapler's own sequence, so it cannot run before the last move
    // is done.
    stapler->runAction(sequence(moveTo(1, P(531, 647)), moveTo(1, P(508, 628)), moveTo(1, P(484, 608)),
                                callFunc([this, handle, opened] {
                                    handle->stopAllActions();
                                    // This must come before the praise and before toolOUT, because
                                    // it would silence their sounds as well.
                                    stopAllSounds();  // ends the looped stapler sound
                                    burstAt(opened->getPosition());
                                    playSound("great_job-01.mp3");
                                    toolOUT(kOutStapler);
                                    arrowjump(kJumpFinalTap);
                                    // The tap is accepted from this moment, although arrowjump
                                    // waits another second before the hand starts to bounce.
                                    stage_ = kFinalTapWaiting;
                                })));
}

void StomachSurgery::finalTap() {
    // Accepted once: a second tap would offer the new gadget twice.
    stage_ = kScannerClosing;
    // The callback sits beside the shrink and not after it, so the pictures vanish as the view
    // begins to close.
    pic(Pic::ScannerView)->runAction(spawn(scaleTo(1, 0), callFunc([this] {
                                               // These pictures are children of the scene and not
                                               // of the scanner view, so shrinking the view would
                                               // leave them standing at full size.
                                               for (Pic p : {Pic::AppliedCream, Pic::Stitches1, Pic::Stitches2,
                                                             Pic::Stitches3})
                                                   pic(p)->setVisible(false);
                                               playSound("pop_up_open.mp3");
                                               pic(Pic::Cut)->setVisible(false);
                                           })));
    pic(Pic::OpenedStomach)->runAction(scaleTo(0.9f, 0));
    // The wait outlasts both shrinks (1 s and 0.9 s), so the new gadget is offered after the view
    // has gone.
    after(1.9f, [this] {
        handoneway(kHintNewGadgetOntoPlace);
        toolIN(kOfferNewGadget);
        stage_ = kNewGadgetWaiting;
    });
}

void StomachSurgery::newGadgetHitTest() {
    // One of two points inside the gadget's box is enough. They lie 34 left and 21 right of the
    // resting place at x = 391, which forgives a slightly sideways drop.
    const Rect gadget = pic(Pic::NewGadgetInHand)->getBoundingBox();
    if (gadget.containsPoint(P(357, 164)) || gadget.containsPoint(P(412, 162))) placeNewGadget();
}

void StomachSurgery::placeNewGadget() {
    parkHint();
    pic(Pic::NewGadgetInHand)->setPosition(P(391, 165));
    playSound("Fantastic.mp3");
    Sprite* plate = pic(Pic::Plate);
    // The next button appears in the callback after the slide, so it comes one second after the
    // gadget is placed. The 1000 is added to the laid-out position and is not scaled itself.
    plate->runAction(sequence(easeBackInOut(moveTo(1, plate->getPosition() - Vec2(1000, 0))), callFunc([this, plate] {
                                  Sprite* next = pic(Pic::NextButton);
                                  next->setVisible(true);
                                  const float normal = layout::scale();
                                  next->runAction(
                                      repeatForever(sequence(scaleTo(0.5f, 0.9f * normal), scaleTo(0.5f, normal))));
                                  plate->setVisible(false);
                              })));
    after(1.5f, [this] { celebrate(); });
    stage_ = kFinished;
}

void StomachSurgery::celebrate() {
    auto party = ParticleSystem::create("full_screen.plist");
    // burst_ takes a bare pointer and does not keep the particles alive.
    burst_ = party.get();
    party->setScale(layout::scale());
    party->setPosition(pic(Pic::NewGadgetInHand)->getPosition());
    party->setDuration(1.5f);
    addChild(party, 0);
    playSound("Claping.mp3");
}
