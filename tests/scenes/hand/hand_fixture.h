// Fixture of the hand surgery's tests: a fresh game on the hand scene,
// questions to its state (the shared ones to the trace come with the base) and
// touches for calling its handlers directly.
#pragma once

#include "engine/director.h"
#include "engine/progress_bar.h"
#include "tests/scenes/hand/hand_play.h"
#include "tests/support/surgery_fixture.h"
#include "tools/clinic-sim/picture_ref.h"

namespace handtest {

class HandTest : public testsupport::SurgeryTest<HandPlay> {
protected:
    const hand::State& state() { return scene().state(); }
    float percentage() { return static_cast<eng::ProgressBar*>(pic(hand::Pic::ProgressBar))->getPercentage(); }
    // Where a touch meets the picture of a role now (design space).
    eng::Vec2 centre(hand::Pic role) { return sim::touchPointOf(game.scene(), *pic(role)); }

    // A touch of the given id at a design point, for calling the scene's
    // handlers directly (a second finger the engine would not deliver).
    static eng::Touch touchAt(eng::Vec2 design, int id) {
        eng::Touch t;
        t.id = id;
        t.locationInView = eng::Director::getInstance()->getOpenGLView()->designToView(design);
        t.location = design;
        return t;
    }
};

}  // namespace handtest
