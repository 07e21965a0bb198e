// Fixture of the wrist surgery's tests: a fresh game on the wrist scene, its
// stage, and touches sent straight to the scene's listener (the shared
// questions to the trace come with the base).
#pragma once

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "scenes/wrist/wrist_pictures.h"
#include "tests/scenes/wrist/wrist_play.h"
#include "tests/support/surgery_fixture.h"

namespace wristtest {

class WristTest : public testsupport::SurgeryTest<WristPlay> {
protected:
    using Pic = wrist::Pic;

    int stage() { return scene().stage(); }
    // Where a touch meets the picture of ROLE now (the centre of its box).
    eng::Vec2 centreOf(Pic role) {
        const eng::Rect box = pic(role)->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    // A touch that the system takes away: delivered as cancelled, then a frame.
    void cancel(eng::Vec2 design) {
        eng::Director* director = eng::Director::getInstance();
        director->touches().touchCancelled(game.scene(), design,
                                           director->getOpenGLView()->designToView(design));
        game.frames(1);
    }
    // The node made from FILE that is the K-th in drawing order.
    eng::Vec2 sensor(int k) { return game.at("CloseNormal_Tirsa.png", k); }
};

// The sensors, by their place in drawing order.
constexpr int kBinMouth = 1, kHandTap = 2, kTip = 3, kShieldTarget = 4, kArmTap2 = 5, kArmTap3 = 6,
              kXrayTarget = 7, kPlasterTarget = 8;

}  // namespace wristtest
