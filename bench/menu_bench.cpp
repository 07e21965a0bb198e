// Simulated seconds per wall second of the banner poll (a polling layer and
// nothing else) and of a full menu walk from the launch to the story of level
// 1 through clinic-sim. Goal: at least 5,000 simulated seconds a wall second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/globals.h"
#include "app/orbisk.h"
#include "engine/ad_service_sim.h"
#include "engine/director.h"
#include "tools/clinic-sim/sim.h"

namespace {

constexpr int kFramesPerSecond = 60;

void BM_BannerPoll(benchmark::State& state) {
    eng::Director::resetInstance();
    eng::Director* d = eng::Director::getInstance();
    d->setOpenGLView(std::make_shared<eng::View>("bench", eng::Size(768, 1024)));
    d->getOpenGLView()->setDesignResolution(eng::Size(768, 1024), eng::ResolutionPolicy::ExactFit);
    eng::SimulatedAdService ads;
    ads.settings.bannerHeight = "0";  // never squeezed: every poll asks again
    ads.install(d->bridge(), Orbisk::kBridgeClass);
    Device_Resosultion_Height = 1024;
    d->audio().playBackgroundMusic("bg_new_one.mp3", true);

    auto scene = eng::Scene::create();
    auto layer = eng::Layer::create();
    scene->addChild(layer);
    d->runWithScene(scene);
    GameApp::startBannerPoll(layer.get());

    const int seconds = 60;
    for (auto _ : state)
        for (int f = 0; f < seconds * kFramesPerSecond; ++f) d->mainLoop();
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(seconds) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    eng::Director::resetInstance();
}
BENCHMARK(BM_BannerPoll)->Unit(benchmark::kMillisecond);

// Loading screen play once the buttons are in, title play once the robot has
// gone, then patient 1.
const char* const kWalkToStoryOfLevelOne =
    "wait 8.7\ntap @Loading_Screen_Play_Button.png\nwait 14.6\ntap @play_button_dovel.png#2\n"
    "wait 1.6\ntap @charecter_1_dovel.png\nwait 0.5\n";

void BM_MenuWalk(benchmark::State& state) {
    sim::Options options;
    double simulated = 0;
    for (auto _ : state) {
        sim::Result r = sim::run(options, kWalkToStoryOfLevelOne, "walk");
        if (r.exitStatus != 0 || r.trace.empty()) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        simulated += r.trace.back().value("t", 0.0);
        benchmark::DoNotOptimize(r.trace.size());
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuWalk)->Unit(benchmark::kMillisecond);

}  // namespace
