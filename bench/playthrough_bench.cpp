// The headless driver as its users run it: each surgery's walkthrough under
// tests/scenes/ with the trace written (to /dev/null) or with no trace, all of
// them one after another in one process, and frames of the story screen while
// it types. Rates are simulated seconds per wall second (goal for the whole
// playthrough: 10,000 with the trace written); frame costs are wall time per
// simulated frame, the driver's own work included.
#include "clinic_paths.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/director.h"
#include "tools/clinic-sim/picture_ref.h"
#include "tools/clinic-sim/player.h"
#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/sim.h"

namespace {

namespace fs = std::filesystem;

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// A walkthrough and the options its header names ("--start CLASS", "--hero N").
struct Walkthrough {
    std::string area;
    sim::Options options;
    sim::Script script;
};

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<Walkthrough> loadWalkthroughs() {
    std::vector<Walkthrough> out;
    const fs::path scenes = fs::path(CLINIC_ASSETS_DIR).parent_path() / "tests" / "scenes";
    std::error_code ec;
    for (fs::directory_iterator it(scenes, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path file = it->path() / "walkthrough.sim";
        if (!fs::is_regular_file(file, ec)) continue;
        const std::string text = readText(file);
        std::smatch start, hero;
        if (!std::regex_search(text, start, std::regex("--start (\\w+)"))) continue;
        Walkthrough w;
        w.area = it->path().filename().string();
        w.options.startClass = start[1];
        if (std::regex_search(text, hero, std::regex("--hero (\\d+)"))) w.options.hero = std::stoi(hero[1]);
        w.options.keepTrace = false;
        std::string error;
        if (!sim::parseScript(text, file.string(), w.script, error)) continue;
        out.push_back(std::move(w));
    }
    std::sort(out.begin(), out.end(), [](const Walkthrough& a, const Walkthrough& b) { return a.area < b.area; });
    return out;
}

const std::vector<Walkthrough>& walkthroughs() {
    static const std::vector<Walkthrough> all = loadWalkthroughs();
    return all;
}

// Plays one walkthrough as clinic-sim does; the frames it took.
uint64_t play(const Walkthrough& w, bool traced) {
    sim::TraceWriter trace;
    trace.keepEvents(false);
    std::string error;
    if (traced) trace.open("/dev/null", error);
    sim::Session session(w.options, trace);
    session.launch();
    if (w.options.hero) session.setHero(*w.options.hero);
    session.startScene(w.options.startClass);
    sim::playScript(session, w.script);
    return eng::Director::getInstance()->frame();
}

void report(benchmark::State& state, uint64_t frames) {
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
    state.counters["s_per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Walkthrough(benchmark::State& state, const Walkthrough* w, bool traced) {
    uint64_t frames = 0;
    for (auto _ : state) frames += play(*w, traced);
    report(state, frames);
}

void BM_Playthrough(benchmark::State& state) {
    uint64_t frames = 0;
    for (auto _ : state)
        for (const Walkthrough& w : walkthroughs()) frames += play(w, true);
    state.counters["walkthroughs"] = static_cast<double>(walkthroughs().size());
    report(state, frames);
}
BENCHMARK(BM_Playthrough)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The story screen of level 1 from its first typing tick; restarted (outside
// the timing) before its dialogue ends, so every frame measured types.
void BM_StoryTypingFrame(benchmark::State& state, bool traced) {
    sim::Options options;
    sim::TraceWriter trace;
    trace.keepEvents(false);
    std::string error;
    if (traced) trace.open("/dev/null", error);
    sim::Session session(options, trace);
    session.launch();
    const auto restart = [&] {
        session.startScene("levelStory");
        session.advance(90);
        // The panel button opens the dialogue, which types from then on.
        if (eng::Node* button = sim::findPicture(session.scene(), "button_1_dovel.png", 1)) {
            const eng::Vec2 at = sim::touchPointOf(session.scene(), *button);
            session.touchDown(at);
            session.touchUp(at);
        }
        session.advance(30);
    };
    restart();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 600 == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        session.advance(1);
    }
    state.counters["nodes"] = session.nodeCount();
}
BENCHMARK_CAPTURE(BM_StoryTypingFrame, trace, true)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_StoryTypingFrame, no_trace, false)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

// One benchmark per walkthrough found, with and without the trace.
const bool registered = [] {
    for (const Walkthrough& w : walkthroughs()) {
        benchmark::RegisterBenchmark(("BM_Walkthrough/" + w.area + "/trace").c_str(), BM_Walkthrough, &w, true)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("BM_Walkthrough/" + w.area + "/no_trace").c_str(), BM_Walkthrough, &w, false)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", fastest);
    }
    return true;
}();

}  // namespace
