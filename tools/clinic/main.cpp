// clinic: the desktop player. Plays the game in a window, or renders one frame
// of a headless run on the simulated clock to a PNG (--screenshot FILE --at S).
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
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

// The driver's messages, as this program's.
std::string renamed(std::string message) {
    const std::string driver = "clinic-sim: ";
    if (message.rfind(driver, 0) == 0) message.replace(0, driver.size(), "clinic: ");
    return message;
}

// The player's own options; the rest are clinic-sim's, parsed and checked by
// its parser.
// The window and the screenshot stay within the driver's 1 to 16384 pixels a side.
constexpr double kMinScale = 1.0 / 768, kMaxScale = 16;
// The screenshot's script waits one second past the frame it takes.
constexpr double kMaxAt = sim::kMaxScriptSeconds - 1;

struct PlayerOptions {
    float scale = 0;
    std::string screenshot, lastFrame;
    double at = 0;
    int chunk = 1024;
    bool unthrottled = false;
    sim::Options game;
};

// The window plays the driver's run: after each simulated frame it takes the
// mouse, draws and keeps to the wall clock; closing it ends the run.
int playWindow(const PlayerOptions& o) {
    sdlfront::WindowOptions w;
    w.scale = o.scale;
    w.chunkFrames = o.chunk;
    w.unthrottled = o.unthrottled;
    w.lastFrameFile = o.lastFrame;
    if (o.game.screenGiven)
        w.screen = eng::Size(static_cast<float>(o.game.screenWidth), static_cast<float>(o.game.screenHeight));
    sdlfront::GameWindow window;
    std::string error;
    if (!window.start(w, error)) {
        std::cerr << "clinic: cannot start the window: " << error << "\n";
        return 1;
    }
    sim::Options options = o.game;
    options.keepTrace = false;
    options.screenWidth = static_cast<int>(window.screen().width);
    options.screenHeight = static_cast<int>(window.screen().height);
    // About a tenth of the screen, as a phone's top banner.
    if (!options.bannerHeightGiven)
        options.bannerHeight = std::to_string(static_cast<int>(std::lround(window.screen().height * 100 / 1024)));
    // With neither a script nor --seconds, play until the window closes.
    if (options.scriptFile.empty() && !options.secondsGiven) options.seconds = sim::kMaxScriptSeconds;
    options.afterFrame = [&window](sim::Session& session) {
        sdlfront::WindowHooks hooks;
        hooks.background = [&session] { session.background(); };
        hooks.foreground = [&session] { session.foreground(); };
        return window.frame(session.ads(), hooks);
    };
    const sim::Result result = sim::runFromOptions(options);
    if (!result.message.empty()) std::cerr << renamed(result.message) << "\n";
    if (!window.finish()) {
        std::cerr << "clinic: " << window.error() << "\n";
        return result.exitStatus == 0 ? 1 : result.exitStatus;
    }
    return result.exitStatus;
}

// The script's text: FILE, or standard input for "-"; a folder or an
// unreadable file is an error.
bool readScriptText(const std::string& file, std::string& text, std::string& error) {
    if (file == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ec)) {
        error = sim::printable(file, 200) + ": cannot read the script";
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

int screenshot(const PlayerOptions& o) {
    std::string error;
    if (!sdlfront::initVideo(true, error)) {
        std::cerr << "clinic: cannot start offscreen drawing: " << error << "\n";
        return 1;
    }
    sim::Options s = o.game;
    // The picture is the game's screen: --screen, or the design times --scale.
    if (!s.screenGiven) {
        const float factor = o.scale > 0 ? o.scale : 1;
        s.screenWidth = std::clamp(static_cast<int>(768 * factor), 1, 16384);
        s.screenHeight = std::clamp(static_cast<int>(1024 * factor), 1, 16384);
    }
    const float width = static_cast<float>(s.screenWidth), height = static_cast<float>(s.screenHeight);
    std::string script;
    // The driver's own wording: "FILE: cannot read the script".
    if (!s.scriptFile.empty() && !readScriptText(s.scriptFile, script, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    // Run on past the script until the frame is taken (the renderer ends the run there).
    script += "\nwait " + std::to_string(o.at + 1) + "\n";
    const auto atFrame = static_cast<uint64_t>(std::llround(o.at * 60));
    int status = 0;
    {
        sdlfront::ScreenshotRenderer renderer(eng::Size(width, height), atFrame, o.screenshot);
        eng::Director::getInstance()->setRenderer(&renderer);
        const std::string name = s.scriptFile.empty() ? "screenshot" : s.scriptFile == "-" ? "stdin" : s.scriptFile;
        const sim::Result result = sim::run(s, script, name);
        eng::Director::getInstance()->setRenderer(nullptr);
        if (!result.message.empty()) std::cerr << renamed(result.message) << "\n";
        if (result.exitStatus != 0) {
            status = result.exitStatus;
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
std::string checkPlayerValues(const std::string& scale, const std::string& at, const std::string& chunk,
                              PlayerOptions& o) {
    double value = 0;
    if (!chunk.empty()) {
        uint32_t frames = 0;
        if (!sim::parseUnsigned32(chunk, frames) || frames < 256 || frames > 16384)
            return "--audio-chunk: '" + sim::printable(chunk) + "' is not a number of frames 256 to 16384";
        o.chunk = static_cast<int>(frames);
    }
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

// An option that would be ignored where it was given; "" when none is.
std::string misplacedOption(const PlayerOptions& o, bool atGiven, bool scaleGiven) {
    if (o.screenshot.empty()) return atGiven ? "--at is the time of a --screenshot" : "";
    if (!o.lastFrame.empty()) return "--last-frame is the window's; --screenshot writes its own picture";
    if (o.game.secondsGiven) return "--seconds is the window's; a --screenshot is taken at --at";
    if (o.game.screenGiven && scaleGiven) return "--screen and --scale both give the screenshot's size: give one";
    return "";
}

int main(int argc, char** argv) {
    const std::vector<std::string> playerValueOptions = {"--scale", "--screenshot", "--at", "--audio-chunk",
                                                         "--last-frame"};
    std::vector<std::string> valueOptions = sim::valueOptionNames();
    valueOptions.insert(valueOptions.end(), playerValueOptions.begin(), playerValueOptions.end());
    const std::string missing = sim::missingOptionValue(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                                        valueOptions);
    if (!missing.empty()) {
        std::cerr << "clinic: " << missing << "\n";
        return 2;
    }
    CLI::App cli{"clinic: the children's doctor game in a window; it takes clinic-sim's options too (below)"};
    cli.allow_extras();
    PlayerOptions o;
    std::string scale, at, chunk;
    cli.add_option("--scale", scale, "window scale factor, 0.0013 to 16 (default: fit the display)")->type_name("F");
    cli.add_option("--screenshot", o.screenshot, "render headless and write the frame at --at seconds as PNG")
        ->type_name("FILE");
    cli.add_option("--at", at, "simulated second of the screenshot, 0 to 86399 (0)")->type_name("S");
    cli.add_option("--audio-chunk", chunk, "audio buffer in frames, 256 to 16384 (1024)")->type_name("N");
    cli.add_flag("--unthrottled", o.unthrottled, "run the window's frames as fast as they are drawn");
    cli.add_option("--last-frame", o.lastFrame, "when the window closes, write its last frame as PNG")
        ->type_name("FILE");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {
            std::cout << cli.help() << "\nclinic-sim's " << sim::gameOptionsHelp();
            return 0;
        }
        std::cerr << "clinic: " << sim::printable(e.what(), 200) << "\n";
        return 2;
    }
    if (const std::string problem = checkPlayerValues(scale, at, chunk, o); !problem.empty()) {
        std::cerr << "clinic: " << problem << "\n";
        return 2;
    }
    // The rest are the game's options, checked as clinic-sim checks them.
    std::vector<std::string> rest = cli.remaining();
    std::vector<const char*> gameArgs{argv[0]};
    for (const std::string& arg : rest) gameArgs.push_back(arg.c_str());
    std::string error;
    if (sim::parseCommandLine(static_cast<int>(gameArgs.size()), gameArgs.data(), o.game, error) != 0) {
        std::cerr << renamed(error) << "\n";
        return 2;
    }
    if (o.game.listScenes) {
        for (const std::string& name : sceneClassNames()) std::cout << name << "\n";
        return 0;
    }
    if (o.game.monkey > 0) {
        std::cerr << "clinic: --monkey runs in clinic-sim only\n";
        return 2;
    }
    if (const std::string problem = misplacedOption(o, !at.empty(), !scale.empty()); !problem.empty()) {
        std::cerr << "clinic: " << problem << "\n";
        return 2;
    }
    return o.screenshot.empty() ? playWindow(o) : screenshot(o);
}
