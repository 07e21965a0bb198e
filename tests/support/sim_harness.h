// Helpers for tests that drive the game in-process through the headless
// driver: run a script with options, then ask the trace what happened.
//   sim::Result r = simtest::runScript("wait 9\ntap @Loading_Screen_Play_Button.png\ndump");
//   EXPECT_EQ(simtest::sceneNames(r).back(), "mainScreen");
#pragma once

#include <string>
#include <vector>

#include "engine/trace.h"
#include "tools/clinic-sim/sim.h"

namespace simtest {

// Options of a test run: strict (any error event gives exit status 1), the
// project's assets, seed 1, the 768 x 1024 screen.
sim::Options testOptions();

// Runs the script text (named "script" in messages) with options.
sim::Result runScript(const std::string& script, const sim::Options& options = testOptions());

// Every event of one kind ("scene", "effect", "dump"...), in order.
std::vector<eng::Json> eventsOf(const sim::Result& result, const std::string& kind);
// The effect events that played FILE.
std::vector<eng::Json> effectsPlayed(const sim::Result& result, const std::string& file);
// The java bridge calls of one method.
std::vector<eng::Json> javaCalls(const sim::Result& result, const std::string& method);
// The names of the scene events, in order.
std::vector<std::string> sceneNames(const sim::Result& result);
// The texts of the error events.
std::vector<std::string> errorTexts(const sim::Result& result);

// The last dump event; null when the run made none.
eng::Json lastDump(const sim::Result& result);
// The K-th node (1-based, drawing order) of a dump whose picture shown now or
// picture made from is FILE; null when there is none.
eng::Json nodeByPicture(const eng::Json& dump, const std::string& file, int k = 1);

}  // namespace simtest
