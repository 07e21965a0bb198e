// Events are built only when a sink takes them: without one every traced call
// still does its work (errors are still counted), and with one each call
// still writes its event.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/trace.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Director;

// One row of the table: run makes the call and also judges it, so both tests below share it, one
// with a sink and one without.
struct TracedCall {
    const char* name;
    const char* event;                 // the kind the call writes
    std::function<bool(Director&)> run;  // true when the call took effect
};

// Each name becomes the suffix of a test's name, so it must be unique here and hold only letters,
// digits and underscores.
const TracedCall kTracedCalls[] = {
    {"error", "error",
     [](Director& d) {
         // Compared as a difference, so errors counted before this call do not matter.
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
         // Registered before the call so that callStatic has something to find; found and value
         // are checked apart because the value is itself optional.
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
         // The paused state is read between the two calls, so the row holds only if both of them
         // took effect.
         d.pause();
         const bool paused = d.isPaused();
         d.resume();
         return paused && !d.isPaused();
     }},
    {"input", "input",
     [](Director& d) {
         // The touch is queued and then delivered by hand, without running a frame; the listener
         // added in SetUp claims it.
         d.queueTouchBegan({100, 100});
         d.deliverInput();
         return d.touches().touchDown();
     }},
};

class TraceTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<TracedCall> {
protected:
    // The scene must run before the listener can be added to it. Clearing comes last: an event
    // left from the setup would fail the test without a sink, or let the one with a sink pass for
    // nothing.
    void SetUp() override {
        EngineFixture::SetUp();
        runSceneWithLayer();
        auto claim = eng::TouchListener::create();
        claim->onTouchBegan = [](const eng::Touch&) { return true; };
        director()->getRunningScene()->addTouchListener(claim);
        sink.events.clear();
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TracedCall; without it a failing row is printed as raw bytes.
void PrintTo(const TracedCall& c, std::ostream* os) { *os << c.name; }

TEST_P(TraceTest, WithoutASinkTheCallStillTakesEffect) {
    // Only the director lets go of the sink; the fixture's object lives on, so its list can still
    // be read at the end.
    director()->setTraceSink(nullptr);
    EXPECT_FALSE(eng::tracing());
    EXPECT_TRUE(GetParam().run(*director()));
    EXPECT_TRUE(sink.events.empty());
}

TEST_P(TraceTest, WithASinkTheCallWritesItsEvent) {
    EXPECT_TRUE(eng::tracing());
    EXPECT_TRUE(GetParam().run(*director()));
    // At least one event of the kind is asked for, not exactly one, and events of other kinds are
    // let pass.
    EXPECT_FALSE(sink.ofKind(GetParam().event).empty());
}

INSTANTIATE_TEST_SUITE_P(Calls, TraceTest, ::testing::ValuesIn(kTracedCalls),
                         [](const ::testing::TestParamInfo<TracedCall>& row) { return std::string(row.param.name); });

// Standard error as the calls in between write it.
class StandardErrorCapture {
public:
    // Setting the new buffer returns the one in use, which is kept to be put back.
    StandardErrorCapture() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    // Runs before text_ is destroyed, so std::cerr is never left pointing at a dead buffer.
    ~StandardErrorCapture() { std::cerr.rdbuf(old_); }
    std::string text() const { return text_.str(); }

private:
    // Must stay declared before old_: members are initialised in this order, and the initialiser
    // of old_ already uses this stream's buffer.
    std::ostringstream text_;
    std::streambuf* old_;
};

class ErrorLines : public testsupport::EngineFixture {};

// Every error is counted and traced; a line repeated lately is printed once.
// Only the lines printed lately are remembered, so a run of a million
// distinct errors costs what one of a thousand does: a line comes again
// after a thousand others.
TEST_F(ErrorLines, RepeatsArePrintedOnceAndEveryOneCounts) {
    StandardErrorCapture err;
    const int before = director()->errorCount();
    eng::reportError("error lines: the same");
    eng::reportError("error lines: the same");
    eng::reportError("error lines: other");
    EXPECT_EQ(err.text(), "clinic: error: error lines: the same\nclinic: error: error lines: other\n");
    EXPECT_EQ(director()->errorCount(), before + 3);
    EXPECT_EQ(sink.ofKind("error").size(), 3u);
}

TEST_F(ErrorLines, ALineComesAgainAfterAThousandOthers) {
    StandardErrorCapture err;
    eng::reportError("error lines: early");
    // The number makes each filler a distinct line, so 2000 of them push the early one out of the
    // thousand remembered.
    for (int i = 0; i < 2000; ++i) eng::reportError("error lines: filler " + std::to_string(i));
    eng::reportError("error lines: early");
    const std::string text = err.text();
    int printed = 0;
    // The newline in the pattern ties the match to the end of a printed line; starting again at at
    // + 1 steps past the match just counted. One line before the fillers and one after give 2.
    for (size_t at = text.find("error lines: early\n"); at != std::string::npos;
         at = text.find("error lines: early\n", at + 1))
        ++printed;
    EXPECT_EQ(printed, 2);
}

TEST_F(ErrorLines, SilencedLinesAreStillCountedAndTraced) {
    StandardErrorCapture err;
    const int before = director()->errorCount();
    // The switch outlives this test, so it is turned back on before any check. The text is used
    // nowhere else here, so the silence cannot come from the rule on repeats.
    eng::setErrorsPrinted(false);
    eng::reportError("error lines: silenced");
    eng::setErrorsPrinted(true);
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(director()->errorCount(), before + 1);
    EXPECT_EQ(sink.ofKind("error").size(), 1u);
}

}  // namespace
