// The scanner on the neck with its on-button (kScannerOffer), and the green
// liquid on four spots (kGreenLiquidOffer).
#include "app/layout.h"
#include "engine/action.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

// --- scanner and on-button --------------------------------------------------------------

void Neck_Surgery::scannerBegan() {
    // Once scannerMoved has placed the scanner, its state is kDone and the thumbnail no longer
    // reacts.
    if (!pic(Pic::ScannerThumb)->getBoundingBox().containsPoint(s_.touchPoint) || s_.of(Tool::Scanner) == kDone) return;
    s_.of(Tool::Scanner) = kHeld;
    play("touch_.mp3");
    // The carrier and the plate move only on the first pick-up of the offer; later pick-ups after
    // a return find them already moved.
    if (firstPickUp(Pic::ScannerThumb)) {
        carrierUp(Pic::Carrier1);
        pic(Pic::Plate)->runAction(eng::moveTo(1, layout::point(152, 147)));
    }
    stopHide(pic(Pic::ScannerHint));
    // Stores the thumbnail's position in returnPosition, which is where scannerEnded sends the
    // scanner.
    takeInHand(Pic::ScannerThumb, Pic::ScannerInHand, s_.returnPosition);
}

void Neck_Surgery::scannerMoved() {
    placeAtFinger(Pic::ScannerInHand);
    const Vec2 corner = layout::point(410, 252);
    // Until the scanner's box touches this 100 by 100 target, it just follows the finger.
    if (!pic(Pic::ScannerInHand)->getBoundingBox().intersectsRect(eng::Rect(corner.x, corner.y, 100, 100))) return;
    using namespace eng;
    s_.of(Tool::Scanner) = kDone;
    Node* pointer = pic(Pic::ScannerHint);
    stopHide(pointer);
    // Snaps to a fixed place, so the scanner ends up at the same spot wherever its box first
    // touched the target.
    pic(Pic::ScannerInHand)->setPosition(layout::point(412, 279));
    pic(Pic::OnButton)->setVisible(true);
    // The hint hand becomes the on-button's tap pointer, standing on the
    // button's lower part so that a tap on it presses the button.
    pointer->runAction(sequence(moveTo(0.01f, layout::point(415, 122)), rotateTo(0.01f, 90)));
    pointer->setOpacity(255);
    // show() comes after the 1.2 s delay, by which time the two 0.01 s actions have placed and
    // turned the hand. Each round lasts 1.2 + 0.5 + 0.5 = 2.2 s.
    pointer->runAction(repeatForever(sequence(delay(1.2f), show(), scaleTo(0.5f, layout::scale()),
                                              scaleTo(0.5f, layout::scale(0.8f)))));
}

// For a scanner let go short of the neck: it can be picked up again, flies home, and the hint
// starts over, gliding from the plate towards the neck.
void Neck_Surgery::scannerEnded() {
    s_.of(Tool::Scanner) = kReady;
    returnToThumbnail(Pic::ScannerInHand, Pic::ScannerThumb, s_.returnPosition);
    loopHint(pic(Pic::ScannerHint), {wait(1), moveTo(261, 143, 1), kShow, moveTo(517, 289, 1), wait(0.5f), kHide,
                                     moveTo(261, 143, 0.1f), kShow});
}

void Neck_Surgery::onButtonBegan() {
    eng::Node* button = pic(Pic::OnButton);
    // Three taps count. They raise onButtonTaps to 1, 2 and 3, and the third then sets it to 4, so
    // a further tap fails the test here.
    if (!button->getBoundingBox().containsPoint(s_.touchPoint) || !button->isVisible() || s_.onButtonTaps > 3) return;
    using namespace eng;
    stopHide(pic(Pic::ScannerHint));
    play("tap_item-02.mp3");
    ++s_.onButtonTaps;
    const char* yellow = "Neck_yellow_light.png";
    // Both lights start together and flash over the same 0.8 s frames; the scan sound hangs on the
    // left one alone so that it plays once per tap.
    pic(Pic::LightLeft)->runAction(sequence(show(), delay(0.1f), playAction("x_ray_scan.mp3"),
                                            animate(Animation{{yellow, "Neck_red_light.png", yellow,
                                                               "Neck_red_light.png", yellow}, 0.8f, 1})));
    pic(Pic::LightRight)->runAction(sequence(show(), delay(0.1f),
                                             animate(Animation{{yellow, "Neck_green_btn.png", yellow,
                                                                "Neck_green_btn.png", yellow}, 0.8f, 1})));
    if (s_.onButtonTaps != 3) return;
    s_.onButtonTaps = 4;
    // Passes the effect's own position back in, because burst overwrites the position and this one
    // should stay where the particle table put it.
    burst(Fx::ScanSparkle, fx(Fx::ScanSparkle)->getPosition(), 3, 1);
    // ToolOut reads the stage when it runs 5 s later, so the stage has to be set by then.
    s_.stage = kScannerDone;
    toolOutAfter(5);
}

// --- green liquid -------------------------------------------------------------------------

namespace {

// Row i gives the bottle's place while spot i is treated, and the next table the sparkle's place.
const Vec2 kToolAtSpot[] = {{586, 627}, {61, 351}, {633, 239}, {38, 630}};
const Vec2 kSparkleAtSpot[] = {{675, 557}, {133, 289}, {717, 191}, {100, 582}};
// Neither table is sized by this constant, so a change in the number of spots must be made in all
// three places.
constexpr int kSpots = 4;

}  // namespace

void Neck_Surgery::greenBegan() {
    if (!pic(Pic::GreenTool)->getBoundingBox().containsPoint(s_.touchPoint) || s_.of(Tool::GreenLiquid) == kDone)
        return;
    s_.of(Tool::GreenLiquid) = kHeld;
    play("touch_.mp3");
    // Stops the flight that greenEnded started; otherwise it would go on pulling the bottle home
    // while the finger drags it.
    endReturn(Pic::GreenTool);
}

void Neck_Surgery::greenMoved() {
    placeAtFinger(Pic::GreenTool);
    // The tip sensor sits at the bottle's working end, away from the finger, and it alone decides
    // which spot is hit.
    placeAtFinger(Pic::SharedTip, 80, -51);
    for (int i = 0; i < kSpots; ++i) {
        const Pic spot = nth(Pic::Green1, i);
        // The spot's opacity flag tells a treated spot: a float scale compare
        // could miss a spot whose shrink has not started yet.
        if (meets(Pic::SharedTip, spot) && pic(spot)->getOpacity() == kFresh) treatSpot(i);
    }
    // treatSpot raises spotsFinished before it returns, so the move that treats the fourth spot
    // also closes the step.
    if (s_.spotsFinished != kSpots) return;
    using namespace eng;
    pic(Pic::GreenTool)->runAction(sequence(delay(4), moveTo(1, layout::point(399, 768))));
    burst(Fx::StepEnd, layout::point(384, 512), 4, 1);
    s_.of(Tool::GreenLiquid) = kDone;
    s_.stage = kGreenLiquidDone;
    toolOutAfter(4.5f);
}

void Neck_Surgery::treatSpot(int i) {
    using namespace eng;
    const Pic spot = nth(Pic::Green1, i);
    // Keeps the bottle out of use during the treatment; the callback below ends this after 4 + 1 =
    // 5 s.
    s_.of(Tool::GreenLiquid) = kDone;
    ++s_.spotCount;
    stopHide(pic(nth(Pic::SpotRing1, i)));
    stopHideMove(pic(Pic::NeckPointer), 170, 747);
    // Moves the sensor onto this spot, so the rest of the loop in greenMoved tests from here and
    // no longer from the finger.
    pic(Pic::SharedTip)->setPosition(pic(spot)->getPosition());
    Node* tool = pic(Pic::GreenTool);
    tool->setPosition(layout::point(kToolAtSpot[i]));
    burst(Fx::SpotSparkle, layout::point(kSparkleAtSpot[i]), 2, 1);
    Node* bar = pic(Pic::GreenBar);
    // The bar fills in the same 2 s that the spot takes to shrink.
    bar->runAction(sequence(show(), progressTo(2, 100)));
    pic(spot)->runAction(scaleTo(2, 0));
    play("syringe_injects copy.mp3");
    // The last spot gets a flight without a callback, so the state stays kDone.
    if (s_.spotCount == kSpots) {
        tool->runAction(sequence(delay(4), moveTo(1, layout::point(399, 768))));
    } else {
        // The bottle is held again once it is back, unless the last spot was
        // treated meanwhile.
        tool->runAction(sequence(delay(4), moveTo(1, layout::point(399, 768)), callFunc([this] {
                                     if (s_.spotCount < kSpots) s_.of(Tool::GreenLiquid) = kHeld;
                                 })));
        // Hides the full bar at 3 s and runs it back to 0 unseen by 4 s, before the bottle is home
        // at 5 s, so the next spot starts with an empty bar.
        bar->runAction(sequence(delay(3), hide(), progressTo(1, 0)));
    }
    pic(spot)->runAction(scaleTo(2, 0));
    // From here on greenMoved skips this spot, although its shrinking has only begun.
    pic(spot)->setOpacity(kUsed);
    ++s_.spotsFinished;
}

void Neck_Surgery::greenEnded() {
    s_.of(Tool::GreenLiquid) = kReady;
    play("tool_fly_back copy.mp3");
    // The tag lets greenBegan find and end this flight when the bottle is caught on the way.
    pic(Pic::GreenTool)->runAction(eng::moveTo(0.5f, layout::point(399, 768)))->setTag(kReturnTag);
}
