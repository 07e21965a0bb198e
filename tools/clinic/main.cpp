// clinic: the desktop player. Plays the game in a window, or renders one frame
// of a headless run on the simulated clock to a PNG (--screenshot FILE --at S).
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_app.h"
#include "app/scene_registry.h"
#include "engine/director.h"
#include "engine/sdl/sdl_window.h"
#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/sim.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

// The player's own options; the game's (--seed, --start, --hero,
// --banner-height, --no-ads, --assets, --script) are clinic-sim's, parsed and
// checked by its parser.
// The window and the screenshot stay within the driver's 1 to 16384 pixels a side.
constexpr double kMinScale = 1.0 / 768, kMaxScale = 16;
// The screenshot's script waits one second past the frame it takes.
constexpr double kMaxAt = sim::kMaxScriptSeconds - 1;

struct PlayerOptions {
    float scale = 0;
    std::string screenshot;
    double at = 0;
    int chunk = 1024;
    bool bannerHeightGiven = false;  // else a realistic height for the window
    sim::Options game;
};

int playWindow(const PlayerOptions& o) {
    sim::Options options = o.game;
    sim::TraceWriter trace;
    trace.keepEvents(false);
    sim::Session session(options, trace);
    sdlfront::WindowOptions window;
    window.scale = o.scale;
    window.chunkFrames = o.chunk;
    sdlfront::GameHooks hooks;
    hooks.launch = [&](eng::Size pixels) {
        options.screenWidth = static_cast<int>(pixels.width);
        options.screenHeight = static_cast<int>(pixels.height);
        // About a tenth of the screen, as a phone's top banner.
        if (!o.bannerHeightGiven)
            options.bannerHeight = std::to_string(static_cast<int>(std::lround(pixels.height * 100 / 1024)));
        session.launch();
        if (options.hero) session.setHero(*options.hero);
        if (!options.startClass.empty()) session.startScene(options.startClass);
    };
    hooks.background = [&] { session.background(); };
    hooks.foreground = [&] { session.foreground(); };
    hooks.ads = [&] { return session.ads(); };
    return sdlfront::runWindow(window, hooks);
}

int screenshot(const PlayerOptions& o) {
    std::string error;
    if (!sdlfront::initVideo(true, error)) {
        std::cerr << "clinic: cannot start offscreen drawing: " << error << "\n";
        return 1;
    }
    sim::Options s = o.game;
    const float factor = o.scale > 0 ? o.scale : 1;
    s.screenWidth = std::clamp(static_cast<int>(768 * factor), 1, 16384);
    s.screenHeight = std::clamp(static_cast<int>(1024 * factor), 1, 16384);
    const float width = static_cast<float>(s.screenWidth), height = static_cast<float>(s.screenHeight);
    std::string script;
    if (!s.scriptFile.empty()) {
        std::ifstream in(s.scriptFile);
        if (!in) {
            std::cerr << "clinic: cannot read script " << s.scriptFile << "\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    // Run on past the script until the frame is taken (the renderer ends the run there).
    script += "\nwait " + std::to_string(o.at + 1) + "\n";
    const auto atFrame = static_cast<uint64_t>(std::llround(o.at * 60));
    int status = 0;
    {
        sdlfront::ScreenshotRenderer renderer(eng::Size(width, height), atFrame, o.screenshot);
        eng::Director::getInstance()->setRenderer(&renderer);
        const sim::Result result = sim::run(s, script, s.scriptFile.empty() ? "screenshot" : s.scriptFile);
        eng::Director::getInstance()->setRenderer(nullptr);
        if (result.exitStatus == 2) {
            std::cerr << result.message << "\n";
            status = 2;
        } else if (!renderer.written()) {
            std::cerr << "clinic: no screenshot written"
                      << (renderer.error().empty() ? "" : ": " + renderer.error()) << "\n";
            status = 1;
        }
    }
    eng::Director::resetInstance();
    destroyGameApp();
    sdlfront::quitVideo();
    return status;
}

}  // namespace

// Checks the player's own values (read as text); "" when they are good.
std::string checkPlayerValues(const std::string& scale, const std::string& at, PlayerOptions& o) {
    double value = 0;
    if (!scale.empty()) {
        if (!sim::parseNumber(scale, value) || value < kMinScale || value > kMaxScale)
            return "--scale: '" + sim::printable(scale) +
                   "' is not a scale of 0.0013 to 16 (the screen must stay within 1 to 16384 pixels a side)";
        o.scale = static_cast<float>(value);
    }
    if (!at.empty()) {
        if (!sim::parseNumber(at, value) || value < 0 || value > kMaxAt)
            return "--at: '" + sim::printable(at) + "' is not a time of 0 to 86399 seconds";
        o.at = value;
    }
    return "";
}

int main(int argc, char** argv) {
    const std::vector<std::string> playerValueOptions = {"--scale", "--screenshot", "--at", "--audio-chunk"};
    std::vector<std::string> valueOptions = sim::valueOptionNames();
    valueOptions.insert(valueOptions.end(), playerValueOptions.begin(), playerValueOptions.end());
    const std::string missing = sim::missingOptionValue(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                                        valueOptions);
    if (!missing.empty()) {
        std::cerr << "clinic: " << missing << "\n";
        return 2;
    }
    CLI::App cli{"clinic: the children's doctor game in a window; it also takes clinic-sim's --seed, --start, "
                 "--hero, --banner-height, --no-ads, --assets and --script"};
    cli.allow_extras();
    PlayerOptions o;
    std::string scale, at;
    cli.add_option("--scale", scale, "window scale factor, 0.0013 to 16 (default: fit the display)");
    cli.add_option("--screenshot", o.screenshot, "render headless and write the frame at --at seconds as PNG");
    cli.add_option("--at", at, "simulated second of the screenshot, 0 to 86399 (0)");
    cli.add_option("--audio-chunk", o.chunk, "audio buffer in frames")->check(CLI::Range(256, 16384));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::cerr << "clinic: " << sim::printable(e.what(), 200) << "\n";
        return 2;
    }
    if (const std::string problem = checkPlayerValues(scale, at, o); !problem.empty()) {
        std::cerr << "clinic: " << problem << "\n";
        return 2;
    }
    // The rest are the game's options, checked as clinic-sim checks them.
    std::vector<std::string> rest = cli.remaining();
    o.bannerHeightGiven = std::find(rest.begin(), rest.end(), "--banner-height") != rest.end();
    std::vector<const char*> gameArgs{argv[0]};
    for (const std::string& arg : rest) gameArgs.push_back(arg.c_str());
    std::string error;
    if (sim::parseCommandLine(static_cast<int>(gameArgs.size()), gameArgs.data(), o.game, error) != 0) {
        const std::string driver = "clinic-sim: ";
        if (error.rfind(driver, 0) == 0) error.replace(0, driver.size(), "clinic: ");
        std::cerr << error << "\n";
        return 2;
    }
    const std::vector<std::string> classes = sceneClassNames();
    const std::string& start = o.game.startClass;
    if (!start.empty() && std::find(classes.begin(), classes.end(), start) == classes.end()) {
        std::cerr << "clinic: unknown scene class " << start << "\n";
        return 2;
    }
    return o.screenshot.empty() ? playWindow(o) : screenshot(o);
}
