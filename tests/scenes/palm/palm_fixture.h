// Fixture of the palm surgery's tests: a fresh game on the palm scene and
// questions to its state (the shared ones to the trace come with the base).
#pragma once

#include <cstddef>

#include "engine/progress_bar.h"
#include "tests/scenes/palm/palm_play.h"
#include "tests/support/surgery_fixture.h"

namespace palmtest {

class PalmTest : public testsupport::SurgeryTest<PalmPlay> {
protected:
    const palm::State& state() { return scene().state(); }
    int tool(palm::Tool t) { return state().tool[static_cast<size_t>(t)]; }
    float percentage() { return static_cast<eng::ProgressBar*>(pic(palm::Pic::ProgressBar))->getPercentage(); }
};

}  // namespace palmtest
