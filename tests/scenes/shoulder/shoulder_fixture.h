// Fixture of the shoulder surgery's tests: a fresh game on the shoulder scene,
// its state and pictures, and touches handed to the scene's own listener.
#pragma once

#include "app/layout.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "engine/view.h"
#include "tests/scenes/shoulder/shoulder_play.h"
#include "tests/support/surgery_fixture.h"

namespace shouldertest {

using shoulder::Pic;

class ShoulderTest : public testsupport::SurgeryTest<ShoulderPlay> {
protected:
    const shoulder::State& state() { return scene().state(); }
    eng::Node* node(Pic role) { return scene().picture(role); }
    float percentage() { return scene().meter(Pic::ProgressFront)->getPercentage(); }
    eng::Vec2 P(float x, float y) { return layout::point(x, y); }
    // Where a touch meets a picture now (the centre of its box).
    eng::Vec2 centreOf(Pic role) { return node(role)->getBoundingBox().center(); }

    // A touch with its own id, for the scene's listener.
    static eng::Touch touchAt(int id, eng::Vec2 design) {
        eng::Touch t;
        t.id = id;
        t.locationInView = eng::Director::getInstance()->getOpenGLView()->designToView(design);
        t.location = design;
        return t;
    }
    eng::TouchListener& listener() { return *scene().touchListeners().front(); }

    // The finger that puts a tool's tip sensor (offset dx, dy) on target's centre.
    eng::Vec2 fingerForTip(Pic target, float dx, float dy) {
        return centreOf(target) - eng::Vec2(dx * layout::factorX(), dy * layout::factorY());
    }
    // Picks the scissors up and rubs the wound at the finger until the rub
    // ends (or max moves), without lifting.
    int rubUntilDone(int heldState, int maxMoves = 400) {
        game.down(centreOf(Pic::ScissorsThumb));
        const eng::Vec2 at = fingerForTip(Pic::WoundSensor, -122, 12);
        int moves = 0;
        while (state().scissorsState == heldState && moves < maxMoves) {
            game.move(at + eng::Vec2(static_cast<float>(moves % 3), 0));
            ++moves;
        }
        return moves;
    }
    int praisePlays(size_t since) const {
        int n = 0;
        for (const char* clip : {"great.mp3", "awesome.mp3", "excellent.mp3", "perfect.mp3", "welldone.mp3"})
            n += plays(clip, since);
        return n;
    }
};

}  // namespace shouldertest
