// Fixture of the elbow surgery's tests: a fresh game on the elbow scene, its
// stage and pictures by role (the shared questions to the trace come with the
// base).
#pragma once

#include "engine/node.h"
#include "scenes/elbow/elbow_pictures.h"
#include "tests/scenes/elbow/elbow_play.h"
#include "tests/support/surgery_fixture.h"

namespace elbowtest {

class ElbowTest : public testsupport::SurgeryTest<ElbowPlay> {
protected:
    int stage() { return scene().stage(); }
    eng::Node* node(elbow::Pic role) { return scene().picture(role); }
    eng::Node* node(elbow::Pic first, int k) { return scene().picture(elbow::nth(first, k)); }
    // Where the game's hit tests see a picture now (the centre of its box).
    eng::Vec2 centreOf(elbow::Pic role) { return node(role)->getBoundingBox().center(); }
};

}  // namespace elbowtest
