// Events are built only when a sink takes them: without one every traced call
// still does its work (errors are still counted), and with one each call
// still writes its event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/trace.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Director;

struct TracedCall {
    const char* name;
    const char* event;                 // the kind the call writes
    std::function<bool(Director&)> run;  // true when the call took effect
};

const TracedCall kTracedCalls[] = {
    {"error", "error",
     [](Director& d) {
         const int before = d.errorCount();
         eng::reportError("trace test: something went wrong");
         return d.errorCount() == before + 1;
     }},
    {"log", "log", [](Director&) { eng::log("tag", "text"); return true; }},
    {"effect", "effect",
     [](Director& d) {
         const unsigned id = d.audio().playEffect("a b.wav", true);
         return id != 0 && d.audio().isEffectPlaying(id);
     }},
    {"music", "music",
     [](Director& d) {
         d.audio().playBackgroundMusic("theme.mp3", true);
         return d.audio().isBackgroundMusicPlaying();
     }},
    {"java", "java",
     [](Director& d) {
         d.bridge().registerMethod("org/x/Ads", "height", "()Ljava/lang/String;",
                                   [](const std::vector<std::string>&) { return std::optional<std::string>("7"); });
         const auto r = d.bridge().callStatic("org/x/Ads", "height", "()Ljava/lang/String;", {});
         return r.found && r.value == std::optional<std::string>("7");
     }},
    {"particles", "particles",
     [](Director& d) {
         testsupport::writeFile(d.assets().fullPath("trace-test.plist"), "<plist><dict></dict></plist>");
         auto system = eng::ParticleSystem::create("trace-test.plist");
         system->stopSystem();
         return !system->isActive();
     }},
    {"director", "director",
     [](Director& d) {
         d.pause();
         const bool paused = d.isPaused();
         d.resume();
         return paused && !d.isPaused();
     }},
    {"input", "input",
     [](Director& d) {
         d.queueTouchBegan({100, 100});
         d.deliverInput();
         return d.touches().touchDown();
     }},
};

class TraceTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<TracedCall> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runSceneWithLayer();
        auto claim = eng::TouchListener::create();
        claim->onTouchBegan = [](const eng::Touch&) { return true; };
        director()->getRunningScene()->addTouchListener(claim);
        sink.events.clear();
    }
};

void PrintTo(const TracedCall& c, std::ostream* os) { *os << c.name; }

TEST_P(TraceTest, WithoutASinkTheCallStillTakesEffect) {
    director()->setTraceSink(nullptr);
    EXPECT_FALSE(eng::tracing());
    EXPECT_TRUE(GetParam().run(*director()));
    EXPECT_TRUE(sink.events.empty());
}

TEST_P(TraceTest, WithASinkTheCallWritesItsEvent) {
    EXPECT_TRUE(eng::tracing());
    EXPECT_TRUE(GetParam().run(*director()));
    EXPECT_FALSE(sink.ofKind(GetParam().event).empty());
}

INSTANTIATE_TEST_SUITE_P(Calls, TraceTest, ::testing::ValuesIn(kTracedCalls),
                         [](const ::testing::TestParamInfo<TracedCall>& row) { return std::string(row.param.name); });

}  // namespace
