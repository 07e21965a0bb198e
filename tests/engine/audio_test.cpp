// The audio interface: what every call traces, the music and effect state the
// game reads back, and what reaches a backend.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Json;

// Writes every backend call as one line of text.
class RecordingBackend : public eng::AudioBackend {
public:
    // The loop mark is added only for looping sound, so tests comparing whole lines check the flag
    // as well.
    void playMusic(const std::string& file, bool loop) override { note("playMusic " + file + (loop ? " loop" : "")); }
    void pauseMusic() override { note("pauseMusic"); }
    void resumeMusic() override { note("resumeMusic"); }
    void stopMusic() override { note("stopMusic"); }
    // The number goes into a field and only the call into the text, so tests compare the exact
    // float and not its printed form.
    void setMusicVolume(float v) override {
        musicVolume = v;
        note("setMusicVolume");
    }
    void preloadEffect(const std::string& file) override { note("preloadEffect " + file); }
    void playEffect(unsigned id, const std::string& file, bool loop) override {
        note("playEffect " + std::to_string(id) + " " + file + (loop ? " loop" : ""));
    }
    void pauseEffect(unsigned id) override { note("pauseEffect " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { note("resumeEffect " + std::to_string(id)); }
    void stopEffect(unsigned id) override { note("stopEffect " + std::to_string(id)); }
    void setEffectsVolume(float v) override {
        effectsVolume = v;
        note("setEffectsVolume");
    }
    // This query writes no line, so the lists of calls that tests compare hold only commands. A
    // test sets the flag to imitate a track that has run out.
    bool musicFinished() override { return finished; }

    void note(const std::string& s) { calls.push_back(s); }
    std::vector<std::string> calls;
    // The start value of -1 differs from every volume the tests set, so a call that never arrived
    // would show.
    float musicVolume = -1, effectsVolume = -1;
    bool finished = false;
};

class AudioTest : public testsupport::EngineFixture {
protected:
    // The fields of the last audio event, without the clock stamps.
    Json lastEvent() const {
        // With no events this gives an empty value, which matches none of the expected objects.
        if (sink.events.empty()) return Json();
        // The event is copied, so removing the stamps leaves the sink's own record whole.
        Json e = sink.events.back();
        e.erase("t");
        e.erase("f");
        return e;
    }
    eng::Audio audio;
};

struct TraceCase {
    const char* name;
    std::function<void(eng::Audio&)> call;
    Json expected;
};

TEST_F(AudioTest, EveryCallIsTracedWithItsFields) {
    // Volumes are traced as rounded decimals: 1.2f widened to double is about 1.20000005 and would
    // not equal the expected 1.2. Calls are traced whether or not they have an effect, such as
    // pausing id 7 when nothing was started.
    const std::vector<TraceCase> cases = {
        {"music_play_looped", [](eng::Audio& a) { a.playBackgroundMusic("Music Loop.mp3", true); },
         {{"ev", "music"}, {"op", "play"}, {"file", "Music Loop.mp3"}, {"loop", true}}},
        {"music_play_once", [](eng::Audio& a) { a.playBackgroundMusic("intro.mp3", false); },
         {{"ev", "music"}, {"op", "play"}, {"file", "intro.mp3"}, {"loop", false}}},
        {"music_pause", [](eng::Audio& a) { a.pauseBackgroundMusic(); }, {{"ev", "music"}, {"op", "pause"}}},
        {"music_resume", [](eng::Audio& a) { a.resumeBackgroundMusic(); }, {{"ev", "music"}, {"op", "resume"}}},
        {"music_stop", [](eng::Audio& a) { a.stopBackgroundMusic(); }, {{"ev", "music"}, {"op", "stop"}}},
        {"music_volume_above_one", [](eng::Audio& a) { a.setBackgroundMusicVolume(1.2f); },
         {{"ev", "music"}, {"op", "volume"}, {"value", 1.2}}},
        {"effect_preload", [](eng::Audio& a) { a.preloadEffect("Clock Treeing.mp3"); },
         {{"ev", "effect"}, {"op", "preload"}, {"file", "Clock Treeing.mp3"}}},
        {"effect_play", [](eng::Audio& a) { a.playEffect("choosing_item_2.mp3", true); },
         {{"ev", "effect"}, {"op", "play"}, {"file", "choosing_item_2.mp3"}, {"loop", true}, {"id", 1}}},
        {"effect_pause", [](eng::Audio& a) { a.pauseEffect(7); }, {{"ev", "effect"}, {"op", "pause"}, {"id", 7}}},
        {"effect_resume", [](eng::Audio& a) { a.resumeEffect(0); }, {{"ev", "effect"}, {"op", "resume"}, {"id", 0}}},
        {"effect_stop", [](eng::Audio& a) { a.stopEffect(3); }, {{"ev", "effect"}, {"op", "stop"}, {"id", 3}}},
        {"effect_pause_all", [](eng::Audio& a) { a.pauseAllEffects(); }, {{"ev", "effect"}, {"op", "pause_all"}}},
        {"effect_resume_all", [](eng::Audio& a) { a.resumeAllEffects(); }, {{"ev", "effect"}, {"op", "resume_all"}}},
        {"effect_stop_all", [](eng::Audio& a) { a.stopAllEffects(); }, {{"ev", "effect"}, {"op", "stop_all"}}},
        {"effect_volume", [](eng::Audio& a) { a.setEffectsVolume(0.3f); },
         {{"ev", "effect"}, {"op", "volume"}, {"value", 0.3}}},
    };
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own audio object, which is why the played effect can be expected to
        // get id 1.
        eng::Audio fresh;
        sink.events.clear();
        c.call(fresh);
        // Exactly one event is allowed, so a call that also traced some inner step would fail
        // here.
        ASSERT_EQ(sink.events.size(), 1u);
        EXPECT_EQ(lastEvent(), c.expected);
    }
}

TEST_F(AudioTest, MusicIsPlayingAtOnceStaysSoWhilePausedAndEndsWithStop) {
    // No backend is attached in this test: the state is kept by the audio object itself.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("theme.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.musicFile(), "theme.mp3");
    audio.pauseBackgroundMusic();
    // For music, playing means started and not stopped, so a paused track still counts. Effects
    // differ: a paused effect is not playing.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.musicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.musicPaused());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Stopping also clears the pause, leaving nothing to resume.
    EXPECT_FALSE(audio.musicPaused());
}

TEST_F(AudioTest, PlayingNewMusicWhilePausedPlaysIt) {
    audio.playBackgroundMusic("a.mp3", true);
    audio.pauseBackgroundMusic();
    // Starting a track replaces the paused one and lifts the pause, with no stop or resume in
    // between.
    audio.playBackgroundMusic("b.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.musicPaused());
    EXPECT_EQ(audio.musicFile(), "b.mp3");
}

TEST_F(AudioTest, VolumesAreKeptAsAskedAndPassedUnclampedToTheBackend) {
    auto backend = std::make_shared<RecordingBackend>();
    audio.setBackend(backend);
    audio.setBackgroundMusicVolume(1.2f);
    audio.setEffectsVolume(-0.5f);
    // Exact comparison of floats works because the value is stored and returned untouched, even
    // outside the range 0 to 1.
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.2f);
    EXPECT_EQ(audio.getEffectsVolume(), -0.5f);
    EXPECT_EQ(backend->musicVolume, 1.2f);
    EXPECT_EQ(backend->effectsVolume, -0.5f);
}

TEST_F(AudioTest, EffectIdsAreUniqueAndStartAtOne) {
    // Numbering from 1 leaves 0 free, so an id of 0 never names an effect.
    EXPECT_EQ(audio.playEffect("a.mp3"), 1u);
    EXPECT_EQ(audio.playEffect("a.mp3"), 2u);
    audio.stopEffect(2);
    EXPECT_EQ(audio.playEffect("b.mp3", true), 3u);  // a stopped id is not handed out again
    audio.stopAllEffects();
    // Stopping everything does not restart the count either, so a caller still holding an old id
    // cannot hit a newer effect.
    EXPECT_EQ(audio.playEffect("c.mp3"), 4u);
}

TEST_F(AudioTest, HeadlessAnEffectPlaysUntilStopped) {
    runSceneWithLayer();
    const unsigned id = audio.playEffect("ding.mp3", false);
    // Without a backend nothing reports the end of a sound, so even an effect that does not loop
    // stays playing however long the clock runs.
    advance(600);
    EXPECT_TRUE(audio.isEffectPlaying(id));
    audio.stopEffect(id);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_EQ(audio.playingEffectCount(), 0);
}

// call receives the id of an effect that has already been stopped; cases with a fixed id ignore
// it.
struct StaleCase {
    const char* name;
    std::function<void(eng::Audio&, unsigned stopped)> call;
};

TEST_F(AudioTest, StaleAndZeroIdsAreTracedAndChangeNothing) {
    const std::vector<StaleCase> cases = {
        {"pause_zero", [](eng::Audio& a, unsigned) { a.pauseEffect(0); }},
        {"resume_zero", [](eng::Audio& a, unsigned) { a.resumeEffect(0); }},
        {"stop_zero", [](eng::Audio& a, unsigned) { a.stopEffect(0); }},
        {"pause_unknown", [](eng::Audio& a, unsigned) { a.pauseEffect(999); }},
        {"stop_unknown", [](eng::Audio& a, unsigned) { a.stopEffect(999); }},
        {"pause_stopped", [](eng::Audio& a, unsigned s) { a.pauseEffect(s); }},
        {"resume_stopped", [](eng::Audio& a, unsigned s) { a.resumeEffect(s); }},
        {"stop_stopped", [](eng::Audio& a, unsigned s) { a.stopEffect(s); }},
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Audio a;
        auto backend = std::make_shared<RecordingBackend>();
        a.setBackend(backend);
        // The looping effect gets id 1 and stays on as a witness that a stale id does not touch
        // its neighbours; the one stopped next had id 2.
        const unsigned kept = a.playEffect("kept.mp3", true);
        const unsigned stopped = a.playEffect("gone.mp3");
        a.stopEffect(stopped);
        // Both records are emptied after the setup, so what follows comes from the one call under
        // test.
        backend->calls.clear();
        sink.events.clear();
        c.call(a, stopped);
        EXPECT_EQ(sink.ofKind("effect").size(), 1u);
        // The event is traced, but an id that names no live effect is never passed to the backend.
        EXPECT_TRUE(backend->calls.empty());
        EXPECT_TRUE(a.isEffectPlaying(kept));
        EXPECT_EQ(a.playingEffectCount(), 1);
    }
}

TEST_F(AudioTest, PauseAndResumeOneEffect) {
    const unsigned a = audio.playEffect("a.mp3", true);
    const unsigned b = audio.playEffect("b.mp3", true);
    audio.pauseEffect(a);
    EXPECT_TRUE(audio.isEffectPaused(a));
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    // Paused effects are left out of the count, so one of the two remains.
    EXPECT_EQ(audio.playingEffectCount(), 1);
    audio.resumeEffect(a);
    EXPECT_TRUE(audio.isEffectPlaying(a));
}

TEST_F(AudioTest, EffectStartedWhileAllArePausedStartsPausedUntilResumeAll) {
    auto backend = std::make_shared<RecordingBackend>();
    audio.setBackend(backend);
    const unsigned before = audio.playEffect("before.mp3", true);
    audio.pauseAllEffects();
    // The pause of all effects is a lasting state and not just a sweep over those present, so a
    // newcomer falls under it too.
    const unsigned during = audio.playEffect("during.mp3", true);
    EXPECT_TRUE(audio.isEffectPaused(before));
    EXPECT_TRUE(audio.isEffectPaused(during));
    EXPECT_EQ(audio.playingEffectCount(), 0);
    // The backend must not sound it in between.
    ASSERT_GE(backend->calls.size(), 2u);
    // The last two calls must be the play and, directly after it, the pause of the same id. The
    // backend thus knows the effect and can resume it later.
    EXPECT_EQ(backend->calls[backend->calls.size() - 2], "playEffect 2 during.mp3 loop");
    EXPECT_EQ(backend->calls.back(), "pauseEffect 2");
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(before));
    EXPECT_TRUE(audio.isEffectPlaying(during));
}

TEST_F(AudioTest, StopAllDoesNotEndThePause) {
    audio.pauseAllEffects();
    audio.playEffect("a.mp3");
    // Stopping removes the effects but leaves the paused state, so the next one also starts
    // paused. Resuming all ends it.
    audio.stopAllEffects();
    const unsigned later = audio.playEffect("b.mp3");
    EXPECT_TRUE(audio.isEffectPaused(later));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(later));
}

// expected is the complete list of backend calls in order, so one too many fails as surely as one
// missing.
struct ForwardCase {
    const char* name;
    std::function<void(eng::Audio&)> call;
    std::vector<std::string> expected;
};

TEST_F(AudioTest, CallsReachTheBackend) {
    // Only changes of state are forwarded: a second pause adds nothing, and with no music started
    // the three music calls leave the backend idle.
    const std::vector<ForwardCase> cases = {
        {"music_round", [](eng::Audio& a) {
             a.playBackgroundMusic("m.mp3", true);
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
             a.stopBackgroundMusic();
         }, {"playMusic m.mp3 loop", "pauseMusic", "resumeMusic", "stopMusic"}},
        {"music_pause_twice_once", [](eng::Audio& a) {
             a.playBackgroundMusic("m.mp3", false);
             a.pauseBackgroundMusic();
             a.pauseBackgroundMusic();
         }, {"playMusic m.mp3", "pauseMusic"}},
        {"music_calls_without_music", [](eng::Audio& a) {
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
             a.stopBackgroundMusic();
         }, {}},
        {"effect_round", [](eng::Audio& a) {
             a.preloadEffect("e.mp3");
             const unsigned id = a.playEffect("e.mp3", false);
             a.pauseEffect(id);
             a.resumeEffect(id);
             a.stopEffect(id);
         }, {"preloadEffect e.mp3", "playEffect 1 e.mp3", "pauseEffect 1", "resumeEffect 1", "stopEffect 1"}},
        {"all_effects", [](eng::Audio& a) {
             a.playEffect("x.mp3", true);
             a.playEffect("y.mp3", true);
             a.pauseEffect(1);
             a.pauseAllEffects();  // 1 is paused already
             // Resuming all also wakes effect 1, which had been paused on its own before, so both
             // ids appear again in the expected list.
             a.resumeAllEffects();
             a.stopAllEffects();
         }, {"playEffect 1 x.mp3 loop", "playEffect 2 y.mp3 loop", "pauseEffect 1", "pauseEffect 2",
             "resumeEffect 1", "resumeEffect 2", "stopEffect 1", "stopEffect 2"}},
    };
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Audio a;
        auto backend = std::make_shared<RecordingBackend>();
        a.setBackend(backend);
        c.call(a);
        EXPECT_EQ(backend->calls, c.expected);
    }
}

TEST_F(AudioTest, MusicThatEndedInTheBackendIsNotPlaying) {
    auto backend = std::make_shared<RecordingBackend>();
    audio.setBackend(backend);
    audio.playBackgroundMusic("once.mp3", false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // No call tells the audio object that the track is over; it learns this by asking the backend
    // when it is queried.
    backend->finished = true;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, ResetSilencesTheBackendAndForgetsIdsWithoutTracing) {
    auto backend = std::make_shared<RecordingBackend>();
    audio.setBackend(backend);
    audio.playBackgroundMusic("m.mp3", true);
    audio.setBackgroundMusicVolume(0.2f);
    // The pause comes before the effect starts, so the reset has both a paused state and a live
    // effect to clear.
    audio.pauseAllEffects();
    audio.playEffect("e.mp3", true);
    // Emptying both records here leaves only what the reset itself causes.
    backend->calls.clear();
    sink.events.clear();
    audio.reset();
    EXPECT_TRUE(sink.events.empty());
    // Music and effects are stopped before the volumes go back, so nothing still sounding jumps in
    // loudness.
    EXPECT_EQ(backend->calls,
              (std::vector<std::string>{"stopMusic", "stopEffect 1", "setMusicVolume", "setEffectsVolume"}));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    const unsigned id = audio.playEffect("e.mp3");
    // Unlike stopping, a reset restarts the ids at 1, so an id kept from before it may name a
    // different effect afterwards.
    EXPECT_EQ(id, 1u);
    EXPECT_TRUE(audio.isEffectPlaying(id));  // the pause ended with the run
}

TEST_F(AudioTest, OneShotsAreForgottenOldestFirstLoopsNever) {
    const unsigned loop = audio.playEffect("loop.mp3", true);
    unsigned last = 0;
    // The loop has id 1 and the taps get ids 2 to 1001. Nothing ends them without a backend, so
    // the list would keep growing if old ones were not dropped.
    for (int i = 0; i < 1000; ++i) last = audio.playEffect("tap.mp3");
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_TRUE(audio.isEffectPlaying(last));
    // Id 2 is the oldest tap and so among the first to go, while the loop, older still, is kept.
    EXPECT_FALSE(audio.isEffectPlaying(2));
    // The upper bound leaves room for 256 one-shots and the loop; the lower one makes sure that
    // trimming does not throw away recent sounds in bulk.
    EXPECT_LE(audio.playingEffectCount(), 257);
    EXPECT_GE(audio.playingEffectCount(), 200);
}

}  // namespace
