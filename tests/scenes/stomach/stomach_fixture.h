// Fixture of the stomach surgery's tests: a fresh game on the stomach scene
// and its stage (the shared questions to the trace come with the base).
#pragma once

#include "engine/sprite.h"
#include "tests/scenes/stomach/stomach_play.h"
#include "tests/support/surgery_fixture.h"

namespace stomachtest {

class StomachTest : public testsupport::SurgeryTest<StomachPlay> {
protected:
    int stage() { return scene().stage(); }
};

}  // namespace stomachtest
