// The spray that fades the back skin into the opened skin while the bar
// fills, and the new-skin gadget set on the skin.
#include <algorithm>

#include "engine/action.h"
#include "scenes/head/head_offers.h"
#include "scenes/head/head_steps.h"
#include "scenes/head/head_surgery.h"

using head::P;
using head::Pic;
using namespace eng;

namespace {
// Two steps of opacity out of 255, as a percentage: 2 / 255 * 100 = 0.7843, so the bar and the
// fade advance together. From opacity 255 and an empty bar, 127 counted moves leave the skin at 1
// and the bar at about 99.6.
constexpr float kSprayStep = 0.7843f;
const Vec2 kSprayAside{-200, 100};
const Vec2 kSkin{321.599243f, 651.718262f};
const Vec2 kThumbGone{-200, 185};
}  // namespace

void Head_Surgery::dragSpray() {
    pic(Pic::SprayCan)->setPosition(touchPoint_);
    placeSensor(-45, -132);
    sprayParticles()->setPosition(pic(Pic::Sensor)->getPosition());
    // Every move of the mist over the skin it fades counts.
    if (!meets(Pic::Sensor, Pic::BackSkin)) return;
    bar()->setPosition(P(54, 506));
    bar()->setPercentage(bar()->getPercentage() + kSprayStep);
    Node* skin = pic(Pic::BackSkin);
    Node* opened = pic(Pic::OpenedSkin);
    // The sums are clamped as ints before the cast; an opacity of 1 less 2 would otherwise wrap
    // round to 255 and bring the skin back.
    skin->setOpacity(static_cast<uint8_t>(std::max(0, skin->getOpacity() - 2)));
    opened->setOpacity(static_cast<uint8_t>(std::min(255, opened->getOpacity() + 2)));
    if (skin->getOpacity() <= 2) sprayDone();
}

// Leaving the held state first keeps later moves and the release away from the can, which now
// flies off by itself.
void Head_Surgery::sprayDone() {
    s_.spray = head::kDone;
    // The fade stops a step short, at 2 or less, so both skins are set to their exact end values.
    pic(Pic::BackSkin)->setOpacity(0);
    pic(Pic::OpenedSkin)->setOpacity(255);
    const Vec2 barOut = P(-54, 506);
    pic(Pic::BarBack)->runAction(moveTo(0.5f, barOut));
    ProgressBar* meter = bar();
    // The meter is emptied only once it has slid out, so the drop to zero is not seen on the way.
    meter->runAction(sequence(moveTo(0.5f, barOut), callFunc([meter] { meter->setPercentage(0); })));
    stopLoop();
    pic(Pic::Sensor)->setPosition(kSprayAside);
    ParticleSystem* mist = sprayParticles();
    mist->setPosition(kSprayAside);
    mist->setVisible(false);
    mist->setScale(0);
    mist->stopAllActions();
    burst("Butterfly_star_particle.plist", kSkin);
    praiseAfter(0);
    pic(Pic::SprayCan)->runAction(sequence(callFunc([this] { playSound("tool_back.mp3"); }),
                                           moveTo(1, P(head::kSprayHover)), moveTo(1, P(-1000, 185)),
                                           callFunc([this] {
                                               // The next offer waits for both one-second moves of
                                               // the can. Offer state 1 lets sendCarrier work
                                               // again.
                                               plateCome(head::kOfferGadget);
                                               s_.offerState = 1;
                                           })));
}

// An early release leaves the skin's opacity and the bar as they are, so the next spraying goes on
// from there.
void Head_Surgery::returnSpray() {
    s_.spray = head::kReady;
    handoneway(head::kHintSpray);
    pic(Pic::SprayCan)->runAction(moveTo(0.5f, P(head::kSprayHover)));
    sprayParticles()->setVisible(false);
    stopLoop();
    pic(Pic::Sensor)->setPosition(kSprayAside);
    sprayParticles()->setPosition(kSprayAside);
}

void Head_Surgery::dragGadget() {
    pic(Pic::GadgetInHand)->setPosition(touchPoint_);
    // The back skin is clear by now, but its box still answers.
    if (meets(Pic::GadgetInHand, Pic::BackSkin)) placeGadget();
}

void Head_Surgery::placeGadget() {
    s_.gadget = head::kDone;
    pic(Pic::Plate)->setVisible(false);
    playSound("button_tap_new.mp3");
    Node* gadget = pic(Pic::GadgetInHand);
    gadget->setGlobalZOrder(0);
    gadget->setPosition(P(kSkin));
    // The zero-length move puts the thumbnail away before the callback starts the next offer.
    pic(Pic::GadgetThumb)->runAction(sequence(moveTo(0, P(kThumbGone)), callFunc([this] {
        plateCome(head::kOfferCut3);
        s_.offerState = 1;
    })));
    burst("bigSparkles.plist", {321, 651});
    praiseAfter(0);
}
