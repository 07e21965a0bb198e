// Fixture of the neck surgery's tests: a fresh game on the neck scene, its
// stage and tool states, and a few moves by hand (the shared questions to the
// trace come with the base).
#pragma once

#include "engine/director.h"
#include "engine/view.h"
#include "tests/scenes/neck/neck_play.h"
#include "tests/support/surgery_fixture.h"

namespace necktest {

using neck::Pic;
using neck::Tool;

class NeckTest : public testsupport::SurgeryTest<NeckPlay> {
protected:
    int stage() { return scene().stage(); }
    int tool(Tool t) { return scene().toolState(t); }
    const neck::State& state() { return scene().state(); }
    eng::Node* node(Pic role) { return scene().picture(role); }
    eng::Vec2 where(Pic role) { return node(role)->getPosition(); }

    // Plays the walkthrough until STEP's tool has arrived.
    void arriveAt(const char* step) { game.reachArrived(step); }
    // Touch down on a picture, one move to `to`, and (if asked) up there.
    void dragTo(eng::Vec2 from, eng::Vec2 to, bool lift = true) {
        game.down(from);
        game.move(from);
        game.move(to);
        if (lift) game.up(to);
    }
    // A lost touch, as the platform reports it.
    void cancelAt(eng::Vec2 p) {
        eng::Director* director = eng::Director::getInstance();
        director->touches().touchCancelled(game.scene(), p, director->getOpenGLView()->designToView(p));
        game.frames(1);
    }
};

}  // namespace necktest
