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
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/sim.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

struct PlayerOptions {
    float scale = 0;
    std::string screenshot;
    double at = 0;
    std::string script;
    uint32_t seed = 1;
    std::string start;
    std::optional<int> hero;
    std::string bannerHeight;  // "" = a realistic height for the window
    bool noAds = false;
    int chunk = 1024;
    std::string assets;
};

int playWindow(const PlayerOptions& o) {
    sim::Options options;
    options.seed = o.seed;
    options.noAds = o.noAds;
    options.assetsDir = o.assets;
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
        options.bannerHeight = o.bannerHeight.empty()
                                   ? std::to_string(static_cast<int>(std::lround(pixels.height * 100 / 1024)))
                                   : o.bannerHeight;
        session.launch();
        if (o.hero) session.setHero(*o.hero);
        if (!o.start.empty()) session.startScene(o.start);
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
    sim::Options s;
    s.seed = o.seed;
    s.startClass = o.start;
    s.hero = o.hero;
    s.bannerHeight = o.bannerHeight.empty() ? "0" : o.bannerHeight;
    s.noAds = o.noAds;
    s.assetsDir = o.assets;
    const float width = 768 * (o.scale > 0 ? o.scale : 1), height = 1024 * (o.scale > 0 ? o.scale : 1);
    s.screenWidth = static_cast<int>(width);
    s.screenHeight = static_cast<int>(height);
    std::string script;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            std::cerr << "clinic: cannot read script " << o.script << "\n";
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
        const sim::Result result = sim::run(s, script, o.script.empty() ? "screenshot" : o.script);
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

int main(int argc, char** argv) {
    CLI::App cli{"clinic: the children's doctor game in a window"};
    PlayerOptions o;
    cli.add_option("--scale", o.scale, "window scale factor (default: fit the display)")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", o.screenshot, "render headless and write the frame at --at seconds as PNG");
    cli.add_option("--at", o.at, "simulated second of the screenshot")->check(CLI::NonNegativeNumber);
    cli.add_option("--script", o.script, "clinic-sim script played before the screenshot");
    cli.add_option("--seed", o.seed, "seed of every random source");
    cli.add_option("--start", o.start, "open this scene class at once after the launch");
    cli.add_option("--hero", o.hero, "set whichHero before --start");
    cli.add_option("--banner-height", o.bannerHeight, "what the ad service answers to bannerHeight");
    cli.add_flag("--no-ads", o.noAds, "the ad service's bridge class is missing");
    cli.add_option("--audio-chunk", o.chunk, "audio buffer in frames")->check(CLI::Range(256, 16384));
    cli.add_option("--assets", o.assets, "asset folder");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::cerr << "clinic: " << e.what() << "\n";
        return 2;
    }
    const std::vector<std::string> classes = sceneClassNames();
    if (!o.start.empty() && std::find(classes.begin(), classes.end(), o.start) == classes.end()) {
        std::cerr << "clinic: unknown scene class " << o.start << "\n";
        return 2;
    }
    return o.screenshot.empty() ? playWindow(o) : screenshot(o);
}
