// The cotton bud (kCottonOffer) rubbed over two wounds until their liquid is up.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/particles.h"
#include "scenes/common/rub.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;

namespace {

constexpr int kWounds = 2;
constexpr int kLiquidFull = 250;  // at most this, the liquid still rises

}  // namespace

// Runs for each move while the cotton is held. The tip is placed first, so the contact tests use
// this move's finger position, and a second wound finished by rubWound is noticed in the same
// call. The kDone set below makes laterToolsMoved skip the cotton from then on, so the closing
// steps run once.
void Neck_Surgery::cottonMoved() {
    placeAtFinger(Pic::SharedTip, -110, 85);
    for (int i = 0; i < kWounds; ++i)
        if (meets(nth(Pic::CottonWound1, i), Pic::SharedTip)) rubWound(i);
    if (s_.cottonCount != kWounds) return;
    flyBackToPlate(Pic::Cotton, Pic::CottonThumb, 2, 2.5f, {});
    slidePlateOut(Pic::CottonThumb, 2.7f);
    burst(Fx::StepEnd, layout::point(384, 512), 3, 1);
    s_.of(Tool::Cotton) = kDone;
    s_.stage = kCottonDone;
    toolOutAfter(6);
}

void Neck_Surgery::rubWound(int i) {
    using namespace eng;
    Node* wound = pic(nth(Pic::CottonWound1, i));
    Node* liquid = pic(nth(Pic::CottonLiquid1, i));
    stopHideMove(pic(Pic::NeckPointer), 295, 770);
    stopHide(pic(nth(Pic::FirstRing1, i)));
    if (wound->isVisible()) surgery::playThrottled(pic(Pic::Cotton), "Wob_cotton_rub.mp3", 0.63f);
    // Each touching move takes one unit of opacity from the wound and gives one to the liquid.
    // From 0 that is 251 moves, the last going from 250 to 251; the next contact falls through and
    // finishes the wound.
    if (liquid->getOpacity() <= kLiquidFull) {
        liquid->setOpacity(static_cast<uint8_t>(liquid->getOpacity() + 1));
        wound->setOpacity(static_cast<uint8_t>(wound->getOpacity() - 1));
        return;
    }
    // Rotation doubles as the finished mark. Without it, more rubbing would count the same wound
    // again.
    if (wound->getRotation() != 0) return;
    wound->setOpacity(kFaint);
    wound->setRotation(1);
    wound->setVisible(false);
    liquid->setOpacity(255);
    flyBackToPlate(Pic::Cotton, Pic::CottonThumb, 2, 2.6f, [this] {
        // The count is read when this callback runs, so the cotton becomes ready again only while
        // a wound is left.
        if (s_.cottonCount < kWounds) s_.of(Tool::Cotton) = kReady;
        pic(Pic::CottonThumb)->runAction(sequence(delay(0.5f), callFunc([this] { randomSound(); })));
    });
    wound->runAction(hide());
    wound->setOpacity(kUsed);
    ++s_.cottonCount;
    // A burst of its own per wound, kept until the scene goes.
    auto flower = ParticleSystem::create("flower_right 3 copy 2.plist");
    flower->setPosition(wound->getPosition());
    addChild(flower);
    play("ParticleSound1 (1).mp3");
}
