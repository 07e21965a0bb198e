// Fixture of the arm surgery's tests: a fresh game on the arm scene and
// questions to its state (the shared ones to the trace come with the base).
#pragma once

#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/scenes/arm/arm_play.h"
#include "tests/support/surgery_fixture.h"

namespace armtest {

class ArmTest : public testsupport::SurgeryTest<ArmPlay> {
protected:
    const arm::State& state() { return scene().state(); }
    int stage() { return scene().stage(); }
    eng::Sprite* sprite(arm::Pic role) { return static_cast<eng::Sprite*>(pic(role)); }
    // Where a touch meets the role's picture now (the centre of its box).
    eng::Vec2 centre(arm::Pic role) {
        return pic(role)->getBoundingBox().center();
    }
    // A touch the system cancels, at p (design space).
    void cancelAt(eng::Vec2 p) {
        eng::Director* director = eng::Director::getInstance();
        director->touches().touchCancelled(game.scene(), p, director->getOpenGLView()->designToView(p));
        game.frames(1);
    }
};

}  // namespace armtest
