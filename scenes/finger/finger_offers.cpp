// Tool offers of the finger surgery: the carrier and thumbnail of each step,
// the switches between the three picture layers, the clean-up after a step,
// the hint hand's drag paths and the bouncing tap pointers. Each offer and
// clean-up carries the step it belongs to, whatever the stage is when its
// timer fires.
#include <array>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/finger/finger_common.h"
#include "scenes/finger/finger_surgery.h"

using namespace finger;
using namespace eng;

namespace {

// The carrier's two resting places as design points, below and above the screen's edge. The water
// bottle hangs at the lower one too.
const Vec2 kCarrierDown{202, 218};
const Vec2 kCarrierUp{202, 1500};

// Start and target of each drag hint (design points).
constexpr std::array<std::array<float, 4>, 14> kHandPaths = {{
    {504, 562, 342, 200},  // old glove into the dustbin
    {226, 197, 449, 370},  // water bottle
    {220, 79, 536, 482},   // towel
    {220, 79, 740, 370},   // ointment, cotton on the liquid
    {220, 79, 553, 498},   // cotton on the blood
    {251, 82, 204, 561},   // clamp remote
    {251, 82, 479, 568},   // cotton on the dirt spots
    {251, 82, 721, 434},   // scissors
    {251, 82, 466, 630},   // stapler
    {251, 82, 516, 562},   // cream, scanner
    {251, 82, 398, 788},   // finger parts
    {251, 82, 522, 601},   // finger parts after the first
    {251, 82, 565, 482},   // finger parts after the second
    {251, 82, 415, 799},   // new glove
}};

// These slides carry no tag, so stopTagged does not end them.
void slide(Node* node, Vec2 designPoint, float seconds = 1) {
    node->runAction(moveTo(seconds, P(designPoint.x, designPoint.y)));
}

}  // namespace

void Finger_Surgery::plateCome(int offerStage) {
    // The waiting value of a step comes with its offer.
    if (stage_ == kSettling) stage_ = offerStage;
    // This step brings no tool. clockMove runs once a second until the scanner's offer unschedules
    // it.
    if (offerStage == kClock) {
        offerState_ = 0;
        schedule([this] { clockMove(); }, 1, "clockMove");
        return;
    }
    playSound("star_flying.mp3");
    // A fresh offer lets plateBack play its sound once more.
    offerState_ = 0;
    Node* carrier = pic(Pic::ToolCarrier);
    // The hint hand comes only when the carrier has arrived, after 1 second. Slide and hint share
    // one tagged sequence, so plateBack can cancel both if the tool is taken early.
    auto carrierIn = [this, carrier](int hint) {
        carrier->runAction(tagged(
            sequence(moveTo(1, P(kCarrierDown.x, kCarrierDown.y)), callFunc([this, hint] { HandOneWay(hint); })),
            kCarrierInTag));
    };
    // plateToolBack left the cotton beyond the left edge. It is put above the screen first, so
    // that it comes down with the carrier.
    auto bringCottonAgain = [this] {
        pic(Pic::Cotton)->setPosition(surgery::Place{202, 1500, 0, -123}.laidOut());
        slide(pic(Pic::Cotton), {191, 95});
    };
    // Moves the three rings to the next targets, hidden and still. The pick-up of the tool shows
    // them and starts the rotation, so stopping the old one here keeps a ring from turning at
    // double speed.
    auto ringsOnto = [this](const std::array<Vec2, 3>& places) {
        for (int i = 1; i <= 3; ++i) {
            Node* ring = pic(nth(Pic::CutRing1, i));
            ring->stopAllActions();
            ring->setVisible(false);
            ring->setPosition(P(places[i - 1].x, places[i - 1].y));
        }
    };

    switch (offerStage) {
    case kWaterWaiting:
        // The bottle comes down by itself, without the carrier, but under the carrier's tag, which
        // pickUpWater stops.
        pic(Pic::Water1)->runAction(tagged(
            sequence(moveTo(1, P(kCarrierDown.x, kCarrierDown.y)), callFunc([this] { HandOneWay(kHintWater); })),
            kCarrierInTag));
        break;
    case kTowelWaiting:
        carrierIn(kHintTowel);
        slide(pic(Pic::TowelThumb), {202, 74});
        break;
    case kOintmentWaiting:
        showLayer(Pic::CloseUp, Pic::Overview);
        carrierIn(kHintOntoLiquid);
        slide(pic(Pic::OintmantThmb), {206, 84});
        break;
    case kCottonLiquidWaiting:
        carrierIn(kHintOntoLiquid);
        slide(pic(Pic::Cotton), {191, 95});
        break;
    case kCottonBloodWaiting:
        carrierIn(kHintCottonOnBlood);
        bringCottonAgain();
        break;
    case kRemoteWaiting:
        carrierIn(kHintClampRemote);
        slide(pic(Pic::RemotThmb), {203, 81});
        break;
    case kDirtWaiting:
        ringsOnto({Vec2{395, 565}, Vec2{463, 532}, Vec2{463, 468}});
        carrierIn(kHintCottonOnDirt);
        bringCottonAgain();
        break;
    case kJointsWaiting:
        // The joints are tapped, so no carrier or tool comes; three pointers show at once instead.
        showLayer(Pic::Joint, Pic::CloseUp);
        pic(Pic::ClampClose)->setVisible(false);
        arrowCome(kTapJoints);
        break;
    case kScissorsWaiting:
        ringsOnto({Vec2{622, 425}, Vec2{426, 709}, Vec2{146, 557}});
        carrierIn(kHintScissors);
        slide(pic(Pic::LiquidThmb), {238, 116});
        slide(pic(Pic::Sciccer), {202, 84});
        break;
    case kClampTap:
        bounceAt(pic(Pic::TapPointer1), tapPoints_[8]);
        showLayer(Pic::CloseUp, Pic::Joint);
        pic(Pic::BigHand)->setVisible(false);
        pic(Pic::BigHand2)->setVisible(true);
        pic(Pic::OpenPart)->setVisible(true);
        pic(Pic::ClampClose)->setPosition(P(560, 219));
        pic(Pic::ClampClose)->setVisible(true);
        // The clamp returns open in the close-up; tapClamp swaps in the closed picture.
        sprite(Pic::ClampClose)->setTexture("jorv_clamp_open_pardo.png");
        for (Pic p : {Pic::Cut, Pic::Blood, Pic::RedInjury}) pic(p)->setVisible(false);
        break;
    case kStaplerWaiting:
        carrierIn(kHintStapler);
        slide(pic(Pic::SteplerThmb), {202, 86});
        break;
    case kCreamWaiting:
        carrierIn(kHintCreamScanner);
        slide(pic(Pic::CreamThmb), {202, 86});
        break;
    case kScannerWaiting:
        unschedule("clockMove");
        carrierIn(kHintCreamScanner);
        slide(pic(Pic::ScannerThmb), {202, 86});
        break;
    case kPartsWaiting:
        // Starts the way down from the top, wherever the carrier was left.
        carrier->setPosition(P(kCarrierUp.x, kCarrierUp.y));
        carrierIn(kHintFingerPart1);
        // The three thumbnails stop on one spot, and pickUpPart goes through them from the third
        // to the first.
        for (int i = 1; i <= 3; ++i) slide(pic(nth(Pic::FingerThmb1, i)), {202, 86});
        break;
    case kGloveWaiting:
        // Back to the overview, whatever view shows now.
        showLayer(Pic::Overview, Pic::CloseUp);
        // showLayer hides just the one layer it is given, so the joint view needs its own line.
        pic(Pic::Joint)->setVisible(false);
        pic(Pic::FinalHand)->setVisible(true);
        pic(Pic::Hand)->setVisible(false);
        // The parts placed on the old hand go with it, as the final hand takes its place.
        for (int i = 1; i <= 3; ++i) pic(nth(Pic::FingerPart1, i))->setVisible(false);
        carrier->setPosition(P(kCarrierUp.x, kCarrierUp.y));
        carrierIn(kNewGloveHint);
        slide(pic(Pic::GloveThmb), {202, 86});
        break;
    default:
        break;
    }
}

void Finger_Surgery::plateBack() {
    // offerState_ lets the sound play once for an offer, though the tool may be picked up again
    // and again.
    if (offerState_ == 0) {
        playSound("star_flying.mp3");
        offerState_ = 1;
    }
    Node* carrier = pic(Pic::ToolCarrier);
    // Taken before the carrier was down: its hint no longer applies.
    stopTagged(carrier, kCarrierInTag);
    carrier->runAction(moveTo(0.5f, P(kCarrierUp.x, kCarrierUp.y)));
}

// The short wait means a pick-up in the carrier's last tenth of a second can still see the hint
// start.
void Finger_Surgery::plateBackSoon() { scheduleOnce([this] { plateBack(); }, 0.1f, "plateBack"); }

void Finger_Surgery::slideBarIn() { meter_.slideIn({80, 503}, 0.5f); }

// Frame and bar move together for 1 second. The meter is emptied only at the end, off the screen;
// the next offer comes after 1.5 seconds, so the following step starts from zero.
void Finger_Surgery::slideBarOut() {
    pic(Pic::ProgressBack)->runAction(moveTo(1, P(-80, 503)));
    ProgressBar* bar = progressBar();
    bar->runAction(sequence(moveTo(1, P(-80, 503)), callFunc([bar] { bar->setPercentage(0); })));
}

// The argument names the step to come, while the case clears away the tool of the step just done:
// kTowelWaiting, for example, takes the water bottle off.
void Finger_Surgery::plateToolBack(int nextStage) {
    auto plateOut = [this] { slide(pic(Pic::ToolPlate), {-204, 75}); };
    switch (nextStage) {
    case kTowelWaiting:
        slide(pic(Pic::Water1), {202, 1218});
        playSound("star_flying.mp3");
        slideBarOut();
        // The old tool needs 1 second to leave, so the new one comes half a second after it has
        // gone.
        offerAfter(nextStage, 1.5f);
        break;
    case kOintmentWaiting:
        slide(pic(Pic::TowelThumb), {-202, 74});
        plateOut();
        slideBarOut();
        offerAfter(nextStage, 1.5f);
        break;
    case kCottonLiquidWaiting:
        slide(pic(Pic::OintmantThmb), {-206, 84});
        plateOut();
        offerAfter(nextStage, 1.5f);
        break;
    case kCottonBloodWaiting:
    case kJointsWaiting:
        // Two steps end with the cotton and share this clean-up; the cotton itself is moved, as it
        // is its own thumbnail.
        slide(pic(Pic::Cotton), {-191, 95});
        plateOut();
        slideBarOut();
        offerAfter(nextStage, 1.5f);
        break;
    case kCloseUpTap:
        slide(pic(Pic::Cotton), {-191, 95});
        plateOut();
        slideBarOut();
        // The pointer shows where to tap on the hand.
        bounceAt(pic(Pic::TapPointer1), tapPoints_[4]);
        // No offer: the tap on the hand brings the next one.
        if (stage_ == kSettling) stage_ = kCloseUpTap;
        break;
    case kDirtWaiting:
        // The remote and its knob are separate pictures and get the same target and time. The
        // plate is left alone here.
        slide(pic(Pic::Remot), {-184, 571});
        slide(pic(Pic::ClampKnob), {-184, 571});
        offerAfter(nextStage, 1.5f);
        break;
    case kClampTap:
        slide(pic(Pic::Sciccer), {-202, 84});
        plateOut();
        offerAfter(nextStage, 1.5f);
        break;
    case kCreamWaiting:
        slide(pic(Pic::SteplerThmb), {-215, 86});
        plateOut();
        offerAfter(nextStage, 1.5f);
        break;
    case kClock:
        slide(pic(Pic::CreamThmb), {-215, 86});
        plateOut();
        // This offer starts the clock, once the cream has left.
        offerAfter(nextStage, 1);
        break;
    default:
        break;
    }
}

// Touches two layers and leaves the third as it was; the caller must know which one is showing.
void Finger_Surgery::showLayer(Pic shown, Pic hidden) {
    pic(shown)->setVisible(true);
    pic(hidden)->setVisible(false);
}

// --- hints ------------------------------------------------------------------------------

void Finger_Surgery::HandOneWay(int k) {
    // A number outside the table is ignored. The check matters because releasePart computes its
    // hint: with one part placed, 10 + 1 gives row 11.
    if (k < 0 || k >= static_cast<int>(kHandPaths.size())) return;
    const auto& path = kHandPaths[static_cast<size_t>(k)];
    HandOneWayRun(P(path[0], path[1]), P(path[2], path[3]));
}

void Finger_Surgery::HandOneWayRun(Vec2 start, Vec2 target) {
    surgery::glideHint(pic(Pic::HandPointer), start, target);
}

// Shows the pointer and hops it by 10 on the spot, twice a second, without end. It does not stop
// an earlier loop, so a pointer in use has to be stopped first.
void Finger_Surgery::bounceAt(Node* pointer, Vec2 at) {
    pointer->setPosition(at);
    pointer->runAction(repeatForever(sequence(show(), jumpTo(0.5f, at, 10, 1))));
}

void Finger_Surgery::arrowCome(int k) {
    Node* first = pic(Pic::TapPointer1);
    switch (k) {
    case kTapOldGlovePeel:
        first->stopAllActions();
        // The place depends on the peel state, so callers set gloveState_ first. Past kGlovePeel2
        // the pointer is stopped and gets no new place.
        if (gloveState_ <= kGlovePeel2) bounceAt(first, tapPoints_[static_cast<size_t>(1 + gloveState_)]);
        return;
    case kTapJoints:
        // Joints 1 to 3 use places 5 to 7, one pointer each.
        for (int i = 1; i <= 3; ++i) bounceAt(pic(nth(Pic::TapPointer1, i)), tapPoints_[static_cast<size_t>(4 + i)]);
        return;
    case kTapNewGlove:
        // The stage chooses between places 13 and 14, so gloveMove and firstGloveTap set it before
        // they call.
        if (stage_ != kGloveTap1 && stage_ != kGloveTap2) return;
        first->stopAllActions();
        bounceAt(first, tapPoints_[stage_ == kGloveTap1 ? 13 : 14]);
        return;
    case kTapStaples:
        // Only the first two staples are pointed at, at places 11 and 12. From the third on, the
        // pointer that tapStapler hid stays away.
        if (stepCount_ != 0 && stepCount_ != 1) return;
        first->stopAllActions();
        bounceAt(first, tapPoints_[stepCount_ == 0 ? 11 : 12]);
        return;
    default:
        return;
    }
}

void Finger_Surgery::arrowHide(int k) {
    // Pointers are numbered from 1, and nth counts on from TapPointer1; a number beyond 10 would
    // reach a different picture.
    if (k < 1 || k > 10) return;
    surgery::parkHint(pic(nth(Pic::TapPointer1, k)));
}
