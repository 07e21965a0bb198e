// sim::run: checks everything that can be checked before the game starts
// (script, start class, asset folder, trace file), then launches the game and
// plays the script or the plain seconds, then the monkey.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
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

}  // namespace

Result run(const Options& options, const std::string& scriptText, const std::string& scriptName) {
    const bool haveScript = !(scriptText.empty() && options.scriptFile.empty());
    Script script;
    std::string error;
    if (haveScript && !parseScript(scriptText, scriptName, script, error)) return usageError(error);
    if (!options.startClass.empty() && !knownSceneClass(options.startClass))
        return usageError("clinic-sim: unknown --start class '" + printable(options.startClass) + "'");
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsFolder(options), ec))
        return usageError("clinic-sim: no asset folder '" + printable(assetsFolder(options), 200) + "'");
    TraceWriter trace;
    trace.keepEvents(options.keepTrace);
    if (!trace.open(options.traceFile, error)) return usageError(error);

    Result result;
    int assetErrors = 0;
    {
        Session session(options, trace);
        session.launch();
        if (options.hero) session.setHero(*options.hero);
        if (!options.startClass.empty()) session.startScene(options.startClass);
        if (haveScript) playScript(session, script);
        else session.advance(framesFor(options.seconds));
        if (!session.ended() && options.monkey > 0) {
            std::string problem = runMonkey(session, options.monkey, options.tolerateAssetErrors);
            if (!problem.empty()) {
                result.exitStatus = 1;
                result.message = problem;
            }
        }
        assetErrors = session.assetErrorCount();
    }
    trace.close();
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

Result runFromOptions(const Options& options) {
    if (options.scriptFile.empty()) return run(options, "", "");
    if (options.scriptFile == "-") {
        std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        return run(options, text, "stdin");
    }
    std::ifstream in(options.scriptFile, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(options.scriptFile, ec))
        return usageError(printable(options.scriptFile, 200) + ": cannot read the script");
    std::ostringstream text;
    text << in.rdbuf();
    return run(options, text.str(), options.scriptFile);
}

}  // namespace sim
