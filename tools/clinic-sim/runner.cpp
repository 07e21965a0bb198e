// sim::run: checks everything that can be checked before the game starts
// (script, start class, asset folder, trace file), then launches the game and
// plays the script or the plain seconds, then the monkey. A trace that cannot
// be written ends the run with status 1.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/scene_registry.h"
#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/monkey.h"
#include "tools/clinic-sim/player.h"
#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/sim.h"

namespace sim {
namespace {

Result usageError(const std::string& message) {
    Result r;
    r.exitStatus = 2;
    r.message = message;
    return r;
}

bool knownSceneClass(const std::string& name) {
    for (const std::string& known : sceneClassNames())
        if (known == name) return true;
    return false;
}

std::string strictMessage(const TraceWriter& trace) {
    return "clinic-sim: strict run saw " + std::to_string(trace.errorCount()) +
           " error event(s); first: " + printable(trace.firstError(), 200);
}

// Launches and plays: script (null for none) is read one command at a time
// as it runs, so a long one costs what a short one does.
Result play(const Options& options, std::istream* script, const std::string& scriptName) {
    if (!options.startClass.empty() && !knownSceneClass(options.startClass))
        return usageError("clinic-sim: unknown --start class '" + printable(options.startClass) + "'");
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsFolder(options), ec))
        return usageError("clinic-sim: no asset folder '" + printable(assetsFolder(options), 200) + "'");
    TraceWriter trace;
    trace.keepEvents(options.keepTrace);
    std::string error;
    if (!trace.open(options.traceFile, error)) return usageError(error);

    Result result;
    int assetErrors = 0;
    {
        Session session(options, trace);
        session.launch();
        if (options.hero) session.setHero(*options.hero);
        if (!options.startClass.empty()) session.startScene(options.startClass);
        if (script) {
            ScriptReader reader(*script, scriptName);
            if (!playScript(session, reader)) result = usageError(reader.error());
        } else {
            session.advance(framesFor(options.seconds));
        }
        if (result.exitStatus == 0 && !session.stopped() && options.monkey > 0) {
            std::string problem = runMonkey(session, options.monkey, options.tolerateAssetErrors);
            if (!problem.empty()) {
                result.exitStatus = 1;
                result.message = problem;
            }
        }
        assetErrors = session.assetErrorCount();
    }
    if (!trace.close()) {
        result.exitStatus = 1;
        result.message = trace.failure();
    }
    const int tolerated = options.tolerateAssetErrors ? assetErrors : 0;
    if (result.exitStatus == 0 && options.strict && trace.errorCount() > tolerated) {
        result.exitStatus = 1;
        result.message = strictMessage(trace);
    }
    if (result.exitStatus == 0 && tolerated > 0)
        result.message = "clinic-sim: tolerated " + std::to_string(tolerated) + " asset error(s)";
    result.trace = trace.takeEvents();
    return result;
}

}  // namespace

Result run(const Options& options, const std::string& scriptText, const std::string& scriptName) {
    if (scriptText.empty() && options.scriptFile.empty()) return play(options, nullptr, "");
    std::istringstream check(scriptText);
    std::string error = checkScript(check, scriptName);
    if (!error.empty()) return usageError(error);
    std::istringstream script(scriptText);
    return play(options, &script, scriptName);
}

Result runFromOptions(const Options& options) {
    if (options.scriptFile.empty()) return play(options, nullptr, "");
    // Standard input cannot be read twice: a malformed line is found when it
    // is reached, and ends the run there.
    if (options.scriptFile == "-") return play(options, &std::cin, "stdin");
    std::ifstream in(options.scriptFile, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(options.scriptFile, ec))
        return usageError(printable(options.scriptFile, 200) + ": cannot read the script");
    // Checked in full first, kept nowhere: a malformed file never launches the game.
    std::string error = checkScript(in, options.scriptFile);
    if (!error.empty()) return usageError(error);
    if (in.bad()) return usageError(printable(options.scriptFile, 200) + ": cannot read the script");
    in.clear();
    in.seekg(0);
    return play(options, &in, options.scriptFile);
}

}  // namespace sim
