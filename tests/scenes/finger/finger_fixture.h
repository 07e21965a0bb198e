// Fixture of the finger surgery's tests: a fresh game on the finger scene,
// its stage and pictures by role, and the touch phases the scripts lack.
#pragma once

#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/scenes/finger/finger_play.h"
#include "tests/support/surgery_fixture.h"

namespace fingertest {

class FingerTest : public testsupport::SurgeryTest<FingerPlay> {
protected:
    int stage() { return scene().stage(); }
    eng::Node* node(finger::Pic role) { return scene().picture(role); }
    // Where the picture stands now, in the scene layer's space.
    eng::Vec2 where(finger::Pic role) { return node(role)->getPosition(); }
    // The finger that is down is lost (the platform cancels it).
    void cancel(eng::Vec2 p) {
        eng::Director* d = eng::Director::getInstance();
        d->touches().touchCancelled(game.scene(), p, d->getOpenGLView()->designToView(p));
        game.frames(1);
    }
    // The hint hand is gliding on its path again.
    bool hintRuns() {
        eng::Node* hand = node(finger::Pic::HandPointer);
        return hand->getNumberOfRunningActions() > 0 && hand->getPositionX() < 1000;
    }
};

}  // namespace fingertest
