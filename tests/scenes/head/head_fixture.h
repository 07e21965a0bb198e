// Fixture of the head surgery's tests: a fresh game on the head scene, its
// state, and a few moves by hand (the shared questions to the trace come
// with the base).
#pragma once

#include "app/layout.h"
#include "engine/director.h"
#include "engine/node.h"
#include "tests/scenes/head/head_play.h"
#include "tests/support/surgery_fixture.h"

namespace headtest {

// The walkthrough's left helmet piece: the tweezers' tip onto its ring, then
// into the dustbin.
inline const char* const kLeftPieceIntoBin =
    "down @pluker_front_quenor.png\n"
    "glide @Indicator_quenor.png#1 by @CloseNormal_quenor.png in 0.5\n"
    "glide @charecter_quenor.png+-192,-180 by @CloseNormal_quenor.png in 0.8\n"
    "up @charecter_quenor.png+-192,-180\n";

class HeadTest : public testsupport::SurgeryTest<HeadPlay> {
protected:
    const head::State& state() { return scene().state(); }
    eng::Vec2 positionOf(head::Pic role) { return pic(role)->getPosition(); }
    // Where a touch meets a picture of the scene now (its box centre, on screen).
    eng::Vec2 on(head::Pic role) {
        eng::Node* node = pic(role);
        return node->getParent()->convertToWorldSpace(node->getBoundingBox().center());
    }
    // A touch that the system takes away, as a call or a gesture would.
    void cancel(eng::Vec2 p) {
        eng::Director* d = eng::Director::getInstance();
        d->touches().touchCancelled(game.scene(), p, d->getOpenGLView()->designToView(p));
        game.frames(1);
    }
};

}  // namespace headtest
