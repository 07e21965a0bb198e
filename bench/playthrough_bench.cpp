// The headless driver as its users run it: each surgery's walkthrough under
// tests/scenes/ with the trace written to a file or with no trace, all of them
// one after another in one process, the ten as ten clinic-sim processes, the
// start-up of one, and frames of the story screen while it types. Every
// figure is a cost (wall seconds per simulated second, per frame), so the
// "min" row is the fastest repetition in every column (goal for the ten:
// 1e-4 s a simulated second, 10,000 times real time, trace written). The
// floors set each walkthrough against the same work done by plain loops.
#include "clinic_paths.h"
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "bench/plain_loops.h"
#include "engine/director.h"
#include "engine/work_counts.h"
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
    fs::path file;
    sim::Options options;
    sim::Script script;
};

// A trace file of this process (users write real files; /dev/null would hide
// the cost of writing).
std::string traceFile(const std::string& name) {
    return (fs::temp_directory_path() / ("playthrough_bench_" + std::to_string(::getpid()) + "_" + name + ".jsonl"))
        .string();
}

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
        w.file = file;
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
    if (traced) trace.open(traceFile(w.area), error);
    sim::Session session(w.options, trace);
    session.launch();
    if (w.options.hero) session.setHero(*w.options.hero);
    session.startScene(w.options.startClass);
    sim::playScript(session, w.script);
    return eng::Director::getInstance()->frame();
}

// Costs only (smaller is faster), so that "min" takes every column from the
// fastest repetition: real time x = 1 / wall_s_per_sim_s.
void report(benchmark::State& state, uint64_t frames) {
    const auto cost = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
    state.counters["wall_s_per_sim_s"] = benchmark::Counter(static_cast<double>(frames) / 60.0, cost);
    state.counters["s_per_frame"] = benchmark::Counter(static_cast<double>(frames), cost);
}

void BM_Walkthrough(benchmark::State& state, const Walkthrough* w, bool traced) {
    uint64_t frames = 0;
    for (auto _ : state) frames += play(*w, traced);
    report(state, frames);
    std::remove(traceFile(w->area).c_str());
}

void BM_Playthrough(benchmark::State& state) {
    uint64_t frames = 0;
    for (auto _ : state)
        for (const Walkthrough& w : walkthroughs()) frames += play(w, true);
    state.counters["walkthroughs"] = static_cast<double>(walkthroughs().size());
    report(state, frames);
    for (const Walkthrough& w : walkthroughs()) std::remove(traceFile(w.area).c_str());
}
BENCHMARK(BM_Playthrough)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The story screen of level 1 from its first typing tick; restarted (outside
// the timing) before its dialogue ends, so every frame measured types.
void BM_StoryTypingFrame(benchmark::State& state, bool traced) {
    sim::Options options;
    sim::TraceWriter trace;
    trace.keepEvents(false);
    std::string error;
    if (traced) trace.open(traceFile("story"), error);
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
    std::remove(traceFile("story").c_str());
}
BENCHMARK_CAPTURE(BM_StoryTypingFrame, trace, true)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_StoryTypingFrame, no_trace, false)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

// --- as processes ----------------------------------------------------------------------

// Runs PROGRAM with args (standard output and errors dropped); its exit status.
int runProgram(std::string program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> own = args;
    for (std::string& a : own) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&files, CLINIC_SOURCE_DIR);  // as users run it, from the checkout
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> processArgs(const Walkthrough& w) {
    std::vector<std::string> args = {"--start", w.options.startClass};
    if (w.options.hero) args.insert(args.end(), {"--hero", std::to_string(*w.options.hero)});
    args.insert(args.end(), {"--script", w.file.string(), "--trace", traceFile("process_" + w.area)});
    return args;
}

// `clinic-sim --seconds 0`: loading, linking and launching, no frame.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state)
        if (runProgram(CLINIC_SIM_PROGRAM, {"--seconds", "0"}) != 0) state.SkipWithError("clinic-sim failed");
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

// A process that does nothing, linked as clinic-sim is: the floor of a start-up.
void BM_FloorProcess(benchmark::State& state) {
    for (auto _ : state)
        if (runProgram(EMPTY_PROCESS_PROGRAM, {}) != 0) state.SkipWithError("the empty process failed");
}
BENCHMARK(BM_FloorProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

// The ten walkthroughs as ten clinic-sim processes one after another, each
// writing its trace to a file.
void BM_WalkthroughProcesses(benchmark::State& state) {
    uint64_t frames = 0;
    for (const Walkthrough& w : walkthroughs()) frames += play(w, false);  // their lengths, outside the timing
    uint64_t played = 0;
    for (auto _ : state) {
        for (const Walkthrough& w : walkthroughs())
            if (runProgram(CLINIC_SIM_PROGRAM, processArgs(w)) != 0) state.SkipWithError(("clinic-sim failed on " + w.area).c_str());
        played += frames;
    }
    report(state, played);
    for (const Walkthrough& w : walkthroughs()) std::remove(traceFile("process_" + w.area).c_str());
}
BENCHMARK(BM_WalkthroughProcesses)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

// One walkthrough as one clinic-sim process writing its trace to a file, as a
// user runs it: start-up, launch and play counted once each (a walkthrough's
// in-process time and BM_StartUp both count the launch).
void BM_WalkthroughProcess(benchmark::State& state, const Walkthrough* w) {
    const uint64_t frames = play(*w, false);  // its length, outside the timing
    uint64_t played = 0;
    for (auto _ : state) {
        if (runProgram(CLINIC_SIM_PROGRAM, processArgs(*w)) != 0) state.SkipWithError(("clinic-sim failed on " + w->area).c_str());
        played += frames;
    }
    report(state, played);
    std::remove(traceFile("process_" + w->area).c_str());
}

// --- floors ----------------------------------------------------------------------------
// A walkthrough's floor: its running actions (summed over frames) at the cost
// of a plain interpolation, its living particles at the cost of a plain
// particle loop, the nodes of its tree walks at the cost of a plain walk, and
// its trace lines at the cost of writing one plain line; bench/README.md adds
// them up from the counts and unit costs below.

// What one walkthrough did: the engine's work counts and its trace lines.
void BM_WalkthroughWork(benchmark::State& state, const Walkthrough* w) {
    eng::WorkCounts before = eng::workCounts();
    uint64_t frames = 0;
    for (auto _ : state) frames = play(*w, true);
    const eng::WorkCounts after = eng::workCounts();
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["action_steps"] = static_cast<double>(after.actionSteps - before.actionSteps) / runs;
    state.counters["particle_steps"] = static_cast<double>(after.particleSteps - before.particleSteps) / runs;
    state.counters["tree_walks"] = static_cast<double>(after.treeWalks - before.treeWalks) / runs;
    state.counters["walked_nodes"] = static_cast<double>(after.walkedNodes - before.walkedNodes) / runs;
    std::FILE* in = std::fopen(traceFile(w->area).c_str(), "rb");
    double lines = 0;
    for (int c; in && (c = std::fgetc(in)) != EOF;) lines += c == '\n';
    if (in) std::fclose(in);
    state.counters["trace_lines"] = lines;
    std::remove(traceFile(w->area).c_str());
}

constexpr int kFloorItems = 10000;
constexpr float kDt = static_cast<float>(eng::Director::kFrameSeconds);

void perItem(benchmark::State& state) {
    state.counters["per_item"] =
        benchmark::Counter(kFloorItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FloorInterpolation(benchmark::State& state) {
    eng::Director::resetInstance();
    std::vector<eng::NodePtr> nodes;
    auto items = plain::interpolations(kFloorItems, nodes);
    for (auto _ : state)
        for (auto& item : items) item->step(eng::Director::kFrameSeconds);
    perItem(state);
    items.clear();
    nodes.clear();
    eng::Director::resetInstance();
}
BENCHMARK(BM_FloorInterpolation)->ComputeStatistics("min", fastest);

// Particles that never die, so every frame moves them all.
void BM_FloorParticle(benchmark::State& state) {
    std::vector<eng::Particle> particles(kFloorItems);
    for (size_t i = 0; i < particles.size(); ++i) {
        particles[i].life = 1e30f;
        particles[i].velocity = {static_cast<float>(i % 17), static_cast<float>(i % 5)};
    }
    for (auto _ : state) {
        plain::advanceParticles(particles, kDt, eng::Vec2(0, -100) * kDt);
        benchmark::DoNotOptimize(particles.data());
    }
    perItem(state);
}
BENCHMARK(BM_FloorParticle)->ComputeStatistics("min", fastest);

// A tree of 10,000 nodes, 10 children each node down to the leaves; one in 50 wants updates.
void BM_FloorTreeWalk(benchmark::State& state) {
    plain::TreeNode root;
    int made = 1;
    std::vector<plain::TreeNode*> open = {&root};
    for (size_t i = 0; made < kFloorItems; ++i) {
        plain::TreeNode* parent = open[i];
        parent->children.resize(10);
        for (plain::TreeNode& c : parent->children) {
            c.wantsUpdate = made++ % 50 == 0;
        }
        for (plain::TreeNode& c : parent->children) open.push_back(&c);
    }
    std::vector<const plain::TreeNode*> out;
    out.reserve(kFloorItems);
    for (auto _ : state) {
        out.clear();
        plain::walk(root, out);
        benchmark::DoNotOptimize(out.data());
    }
    perItem(state);
}
BENCHMARK(BM_FloorTreeWalk)->ComputeStatistics("min", fastest);

// A typical trace line (an input event), formatted with snprintf and written to a file.
void BM_FloorTraceLine(benchmark::State& state) {
    const std::string path = traceFile("floor_line");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    char line[128];
    int frame = 0;
    for (auto _ : state)
        for (int i = 0; i < kFloorItems; ++i, ++frame) {
            const int n = std::snprintf(line, sizeof line, "{\"t\":%.4f,\"f\":%d,\"ev\":\"input\",\"phase\":\"moved\",\"x\":%.1f,\"y\":%.1f}\n",
                                        frame / 60.0, frame, 100.0 + i % 300, 200.0 + i % 200);
            std::fwrite(line, 1, static_cast<size_t>(n), out);
        }
    std::fclose(out);
    std::remove(path.c_str());
    perItem(state);
}
BENCHMARK(BM_FloorTraceLine)->ComputeStatistics("min", fastest);

// One benchmark per walkthrough found: in process with and without the trace,
// as a process, and its work counts.
const bool registered = [] {
    for (const Walkthrough& w : walkthroughs()) {
        benchmark::RegisterBenchmark(("BM_Walkthrough/" + w.area + "/trace").c_str(), BM_Walkthrough, &w, true)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("BM_Walkthrough/" + w.area + "/no_trace").c_str(), BM_Walkthrough, &w, false)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("BM_WalkthroughProcess/" + w.area).c_str(), BM_WalkthroughProcess, &w)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("BM_WalkthroughWork/" + w.area).c_str(), BM_WalkthroughWork, &w)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
