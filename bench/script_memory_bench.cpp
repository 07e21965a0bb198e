// Memory of the command's own path (sim::runFromOptions, the trace written,
// no events kept) for scripts of a thousand to a million lines, half of them
// taps on a missing picture (an error line each). A script is read as it
// plays and only the error lines printed lately are remembered, so the peak
// of the heap should not grow with the script: compare peak_heap_MB across
// the sizes (per_line_B is the growth over the smallest, per extra line).
// Run with 2>/dev/null: the error lines go to standard error.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "tools/clinic-sim/sim.h"

// --- live heap bytes ---------------------------------------------------------------------
namespace {
std::atomic<long long> gLive{0}, gPeak{0};

[[gnu::noinline]] void* allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const long long live = gLive.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                           static_cast<long long>(malloc_usable_size(p));
    long long peak = gPeak.load();
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return p;
}
[[gnu::noinline]] void release(void* p) noexcept {
    if (!p) return;
    gLive.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

namespace fs = std::filesystem;

constexpr long kSmallest = 1000;

std::string writeScript(long lines) {
    const fs::path path =
        fs::temp_directory_path() / ("clinic-script-memory-" + std::to_string(::getpid()) + ".sim");
    std::ofstream out(path);
    for (long i = 0; i < lines; ++i) out << (i % 2 ? "wait 0\n" : "tap @no_such_picture.png\n");
    return path.string();
}

// Peak live heap of the process over one run (what earlier runs left, such
// as the remembered error lines, included).
long long peakOfRun(const sim::Options& options) {
    gPeak.store(gLive.load());
    const sim::Result result = sim::runFromOptions(options);
    if (result.exitStatus != 0) std::fprintf(stderr, "%s\n", result.message.c_str());
    return gPeak.load();
}

void BM_PeakHeapOfAScriptRun(benchmark::State& state) {
    const long lines = state.range(0);
    sim::Options options;
    options.keepTrace = false;  // as the command runs
    options.traceFile = "/dev/null";
    options.scriptFile = writeScript(kSmallest);
    const long long smallest = peakOfRun(options);
    fs::remove(options.scriptFile);
    options.scriptFile = writeScript(lines);
    long long peak = 0;
    for (auto _ : state) peak = peakOfRun(options);
    fs::remove(options.scriptFile);
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["per_line_B"] =
        lines > kSmallest ? static_cast<double>(peak - smallest) / static_cast<double>(lines - kSmallest) : 0;
}
BENCHMARK(BM_PeakHeapOfAScriptRun)->Arg(kSmallest)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
