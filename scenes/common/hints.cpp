/*
 * Builds each hint as an action loop that lives on the hint node itself, with no other record of
 * it. Stopping the node's actions is therefore enough to end a hint. The gliding hints clear the
 * node first, while the tap and bounce pointers add their loop to what is already running.
 */
#include "scenes/common/hints.h"

#include "engine/action.h"

namespace surgery {

void glideHint(eng::Node* hand, eng::Vec2 from, eng::Vec2 to, const GlideTiming& timing) {
    hand->stopAllActions();
    hand->setPosition(from);
    // With the default timing a cycle lasts 1 + 1 + 0.1 = 2.1 s; show leads it because the
    // previous cycle ended hidden.
    hand->runAction(eng::repeatForever(eng::sequence(eng::show(), eng::moveTo(timing.glide, to),
                                                     eng::delay(timing.hold), eng::hide(),
                                                     eng::moveTo(timing.back, from))));
}

void startDragHint(eng::Node* hand, const DragHint& hint, const GlideTiming& timing) {
    if (hint.turns) hand->setRotation(hint.rotation);
    glideHint(hand, hint.from.laidOut(), hint.to.laidOut(), timing);
}

// Nothing is stopped here, so a second call without parkHint between leaves two loops scaling the
// pointer at once.
void startTapHint(eng::Node* pointer, const TapHint& hint, float pulse, float pulseSeconds) {
    if (hint.turns) pointer->setRotation(hint.rotation);
    pointer->setPosition(hint.at.laidOut());
    pointer->runAction(eng::repeatForever(
        eng::sequence(eng::delay(hint.delay), eng::show(), eng::scaleTo(pulseSeconds, pulse),
                      eng::scaleTo(pulseSeconds, 1.0f))));
}

void delayedGlideHint(eng::Node* hand, eng::Vec2 from, eng::Vec2 to, float wait, const GlideTiming& timing) {
    hand->stopAllActions();
    hand->setOpacity(255);
    hand->setPosition(from);
    afterDelay(hand, wait, [hand, from, to, timing] {
        hand->runAction(eng::repeatForever(eng::sequence(eng::show(), eng::moveTo(timing.glide, to),
                                                         eng::delay(timing.hold), eng::hide(),
                                                         eng::moveTo(timing.back, from))));
    });
}

void bounceHint(eng::Node* pointer, eng::Vec2 at, float height, float seconds) {
    pointer->runAction(eng::repeatForever(eng::sequence(eng::show(), eng::jumpTo(seconds, at, height, 1))));
}

void parkHint(eng::Node* hint, Place parking) {
    // A loop left running would show the hint again on its next cycle.
    hint->stopAllActions();
    hint->setVisible(false);
    hint->setPosition(parking.laidOut());
}

void afterDelay(eng::Node* host, float seconds, std::function<void()> fn) {
    host->runAction(eng::sequence(eng::delay(seconds), eng::callFunc(std::move(fn))));
}

}  // namespace surgery
