// Costs of the palm surgery: building the whole scene (73 pictures, the clock
// layer, three particle systems, listeners and timers), and one frame of its
// busiest moments: a towel rub move (box test, particles restarted, bar and
// burn updated) and a frame of the celebration with its particles flying.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "bench/scene_build.h"
#include "tests/scenes/palm/palm_play.h"

namespace {

void BM_BuildPalmScene(benchmark::State& state) {
    palmtest::PalmPlay game;  // a launched engine with the project's catalog
    benchsupport::measureSceneBuilds(state, &palmSurgery::createScene);
}
BENCHMARK(BM_BuildPalmScene)->Unit(benchmark::kMicrosecond);

void BM_TowelRubFrame(benchmark::State& state) {
    palmtest::PalmPlay game;
    game.reachArrived("towel");
    game.down(game.at("cottonpanel_dovel.png"));
    game.play("glide @burn-skin_1_dovel.png in 0.2\n");
    eng::Director* director = eng::Director::getInstance();
    director->setTraceSink(nullptr);  // keep the run's memory flat
    auto* bar = static_cast<eng::ProgressBar*>(game.surgery()->picture(palm::Pic::ProgressBar));
    const eng::Vec2 centre = game.session().finger();
    int i = 0;
    for (auto _ : state) {
        if (bar->getPercentage() > 90) bar->setPercentage(10);  // never let the step end
        const float a = static_cast<float>(i++) * 0.2f;
        game.move(centre + eng::Vec2(12 * std::cos(a), 12 * std::sin(a)));
    }
}
BENCHMARK(BM_TowelRubFrame)->Unit(benchmark::kMicrosecond);

void BM_CelebrationFrame(benchmark::State& state) {
    palmtest::PalmPlay game;
    game.reach("next");
    game.wait(3.3);  // the celebration has started
    eng::Director::getInstance()->setTraceSink(nullptr);
    eng::ParticleSystem* confetti = nullptr;
    for (const eng::NodePtr& child : game.surgery()->getChildren())
        if (child->madeFrom() == "success.plist") confetti = static_cast<eng::ParticleSystem*>(child.get());
    if (!confetti) {
        state.SkipWithError("no celebration");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) confetti->resetSystem();  // keep the confetti flying
        game.frames(1);
    }
}
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
