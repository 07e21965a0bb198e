// The ointment tube on the head wound and the scissors-and-cotton wipe that
// rubs the ointment away while the progress bar fills.
#include <algorithm>

#include "engine/action.h"
#include "scenes/common/rub.h"
#include "scenes/head/head_offers.h"
#include "scenes/head/head_steps.h"
#include "scenes/head/head_surgery.h"

using head::P;
using head::Pic;
using namespace eng;

namespace {
// Each touching call adds this much, so the bar passes kWipeFull on call 254: 253 x 0.3921 =
// 99.20, 254 x 0.3921 = 99.59.
constexpr float kWipeStep = 0.3921f;
constexpr float kWipeFull = 99.5f;
const Vec2 kBlob{310.799225f, 634.591492f};
const Vec2 kBarOut{-54, 506};
}  // namespace

// The sensor, set off from the finger, is what must meet the wound; the tube's own box doesn't
// count. One contact is enough.
void Head_Surgery::dragOintment() {
    pic(Pic::OintmentTube)->setPosition(touchPoint_);
    placeSensor(-35, -164);  // the sensor keeps the tweezers' scale
    if (meets(Pic::Sensor, Pic::Wound)) ointmentDone();
}

// Takes the tube from the finger to a fixed place and lets the blob grow from the zero scale of
// its picture row.
void Head_Surgery::ointmentDone() {
    s_.ointment = head::kDone;
    Node* tube = pic(Pic::OintmentTube);
    tube->setPosition(P(357.599213f, 827.492859f));
    pic(Pic::OintmentBlob)
        ->runAction(sequence(scaleTo(0.3f, layout::scale()), callFunc([this] { playSound("cream_squeez.mp3"); })));
    burst("bigSparkles.plist", {384, 512});
    praiseAfter(0);
    tube->runAction(sequence(delay(0.8f), callFunc([this] { playSound("tool_back.mp3"); }),
                             moveTo(1, P(head::kHover)), delay(0.5f), moveTo(0.5f, P(head::kBinOutFront)),
                             callFunc([this] {
                                 // Reached when the tube has left: 0.8 + 1 + 0.5 + 0.5 = 2.8 s
                                 // after the contact.
                                 plateCome(head::kOfferWipe);
                                 s_.offerState = 1;
                             })));
}

void Head_Surgery::returnOintment() {
    s_.ointment = head::kReady;
    pic(Pic::OintmentTube)->runAction(moveTo(0.5f, P(head::kHover)));
    handoneway(head::kHintOntoWound);
}

// Progress counts calls in which the sensor meets the blob, not distance or time; calls off the
// blob change neither bar nor blob.
void Head_Surgery::dragWipe() {
    pic(Pic::WipeInHand)->setPosition(touchPoint_);
    placeSensor(-88, -81);
    if (!meets(Pic::Sensor, Pic::OintmentBlob)) return;
    bar()->setVisible(true);
    Node* blob = pic(Pic::OintmentBlob);
    // Clamped before the cast: -1 as uint8_t would be 255 and bring the blob back at full
    // strength.
    blob->setOpacity(static_cast<uint8_t>(std::max(0, blob->getOpacity() - 1)));
    bar()->setPercentage(bar()->getPercentage() + kWipeStep);
    // A zero id is not stored, so loopId keeps the last sound that did start, for stopLoop.
    if (const unsigned id = surgery::playThrottled(pic(Pic::Sensor), "towel.mp3", 0.65f)) s_.loopId = id;
    if (bar()->getPercentage() >= kWipeFull) wipeDone();
}

void Head_Surgery::wipeDone() {
    s_.wipe = head::kDone;
    // The fade takes 1 per call, so a blob that began at 255 still has 1 left after 254 calls.
    pic(Pic::OintmentBlob)->setOpacity(0);
    stopLoop();
    burst("Yellow_star_blast.plist", kBlob);
    praiseAfter(0);
    pic(Pic::WipeInHand)->runAction(sequence(callFunc([this] { playSound("tool_back.mp3"); }),
                                             moveTo(0.5f, P(head::kOnPlate)), hide(),
                                             callFunc([this] { plateGo(head::kClearWipeThumb); })));
    pic(Pic::BarBack)->runAction(moveTo(0.5f, P(kBarOut)));
    ProgressBar* meter = bar();
    // Emptied only once it is off the side, so the player doesn't see it drop.
    meter->runAction(sequence(moveTo(0.5f, P(kBarOut)), callFunc([meter] { meter->setPercentage(0); })));
}
