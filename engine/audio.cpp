/*
 * Keeps the state of one music track and a table of sound effects, and passes each change on to a
 * backend when one is plugged in. The calls that play, pause, stop or set a volume first write a
 * trace event, then update the recorded state, then tell the backend. Queries answer from the
 * recorded state, so they also work with no backend; only the music query asks the backend as
 * well. Effects are found by the id that playEffect hands out, and a shared pause flag decides
 * whether new ones start paused.
 */
#include "engine/audio.h"

#include "engine/decimal.h"
#include "engine/trace.h"

namespace eng {

namespace {

// An audio event: its op, then the fields of that op.
void traceAudio(const char* kind, const char* op, std::initializer_list<TraceField> rest = {}) {
    if (!tracing()) return;
    TraceField fields[4];
    size_t count = 0;
    // The op takes the first of the four slots, leaving three for the caller; playEffect fills
    // them all with file, loop and id. Further fields would be dropped.
    fields[count++] = TraceField::ofText("op", op);
    for (const TraceField& f : rest)
        if (count < 4) fields[count++] = f;
    traceFields(kind, fields, count);
}

void traceMusic(const char* op, std::initializer_list<TraceField> rest = {}) { traceAudio("music", op, rest); }

void traceEffect(const char* op, std::initializer_list<TraceField> rest = {}) { traceAudio("effect", op, rest); }

// Headless, a one-shot effect never ends by itself; beyond this many the
// oldest one-shots are forgotten so that a long run stays bounded.
constexpr size_t kRememberedOneShots = 256;

// Relies on the map being ordered by id, so walking from the front meets the lowest ids first.
// Looping effects are stepped over and not counted. With 256 one-shots held, one is erased,
// leaving 255 and room for the one about to be added.
template <class EffectMap>
void forgetOldestOneShots(EffectMap& effects) {
    size_t oneShots = 0;
    for (const auto& entry : effects) oneShots += entry.second.loop ? 0 : 1;
    for (auto it = effects.begin(); oneShots >= kRememberedOneShots && it != effects.end();) {
        if (it->second.loop) {
            ++it;
            continue;
        }
        it = effects.erase(it);
        --oneShots;
    }
}

}  // namespace

// --- music -------------------------------------------------------------------

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    traceMusic("play", {TraceField::ofText("file", file), TraceField::ofFlag("loop", loop)});
    musicFile_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    if (backend_) backend_->playMusic(file, loop);
}

void Audio::pauseBackgroundMusic() {
    traceMusic("pause");
    // The trace comes before this test, so a pause with no music, or a second pause, is still
    // recorded but doesn't reach the backend.
    if (!musicPlaying_ || musicPaused_) return;
    musicPaused_ = true;
    if (backend_) backend_->pauseMusic();
}

void Audio::resumeBackgroundMusic() {
    traceMusic("resume");
    if (!musicPlaying_ || !musicPaused_) return;
    musicPaused_ = false;
    if (backend_) backend_->resumeMusic();
}

void Audio::stopBackgroundMusic() {
    traceMusic("stop");
    // Read before the flags are cleared. Paused music still counts as playing here, so stopping it
    // reaches the backend too.
    const bool wasPlaying = musicPlaying_;
    musicPlaying_ = musicPaused_ = false;
    if (wasPlaying && backend_) backend_->stopMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
    // The backend is asked only while music is recorded as playing; without one, music plays until
    // stopped.
    return musicPlaying_ && !(backend_ && backend_->musicFinished());
}

void Audio::setBackgroundMusicVolume(float v) {
    // Traces 1.2f as 1.2 rather than its widened value 1.2000000476837158.
    traceMusic("volume", {TraceField::ofNumber("value", asWritten(v))});
    musicVolume_ = v;
    if (backend_) backend_->setMusicVolume(v);
}

// --- effects -----------------------------------------------------------------

void Audio::preloadEffect(const std::string& file) {
    traceEffect("preload", {TraceField::ofText("file", file)});
    if (backend_) backend_->preloadEffect(file);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float /*pitch*/, float /*pan*/,
                           float /*gain*/) {
    const unsigned id = nextId_++;
    // Unsigned overflow wraps to 0, so the count skips on to 1.
    if (nextId_ == 0) nextId_ = 1;  // 0 is never an id
    traceEffect("play", {TraceField::ofText("file", file), TraceField::ofFlag("loop", loop), TraceField::ofUnsigned("id", id)});
    // Runs before the insertion, so the new effect can't be the one forgotten.
    forgetOldestOneShots(effects_);
    effects_[id] = Effect{file, loop, allEffectsPaused_};
    if (backend_) {
        backend_->playEffect(id, file, loop);
        // The backend learns of the id through playEffect, so the pause has to follow it.
        if (allEffectsPaused_) backend_->pauseEffect(id);
    }
    return id;
}

void Audio::pauseEffect(unsigned id) {
    traceEffect("pause", {TraceField::ofUnsigned("id", id)});
    auto it = effects_.find(id);
    if (it == effects_.end() || it->second.paused) return;
    it->second.paused = true;
    if (backend_) backend_->pauseEffect(id);
}

void Audio::resumeEffect(unsigned id) {
    traceEffect("resume", {TraceField::ofUnsigned("id", id)});
    auto it = effects_.find(id);
    if (it == effects_.end() || !it->second.paused) return;
    // Leaves allEffectsPaused_ alone: after pauseAllEffects this wakes one effect, while new ones
    // still start paused.
    it->second.paused = false;
    if (backend_) backend_->resumeEffect(id);
}

void Audio::stopEffect(unsigned id) {
    traceEffect("stop", {TraceField::ofUnsigned("id", id)});
    // erase returns 0 for an unknown id, which keeps the backend call from happening.
    if (effects_.erase(id) && backend_) backend_->stopEffect(id);
}

void Audio::pauseAllEffects() {
    traceEffect("pause_all");
    allEffectsPaused_ = true;
    for (auto& [id, effect] : effects_) {
        if (effect.paused) continue;
        effect.paused = true;
        if (backend_) backend_->pauseEffect(id);
    }
}

void Audio::resumeAllEffects() {
    traceEffect("resume_all");
    allEffectsPaused_ = false;
    // Also resumes effects that were paused one by one, since a single flag per effect records
    // both kinds of pause.
    for (auto& [id, effect] : effects_) {
        if (!effect.paused) continue;
        effect.paused = false;
        if (backend_) backend_->resumeEffect(id);
    }
}

// Stopping does not end a pause: effects started afterwards still start paused.
void Audio::stopAllEffects() {
    traceEffect("stop_all");
    if (backend_) {
        // The ids come from the table, so the backend is told before it is cleared.
        for (const auto& entry : effects_) backend_->stopEffect(entry.first);
    }
    effects_.clear();
}

void Audio::setEffectsVolume(float v) {
    traceEffect("volume", {TraceField::ofNumber("value", asWritten(v))});
    effectsVolume_ = v;
    if (backend_) backend_->setEffectsVolume(v);
}

// --- state ---------------------------------------------------------------------

bool Audio::isEffectPlaying(unsigned id) const {
    auto it = effects_.find(id);
    // Unlike music, a paused effect does not count as playing.
    return it != effects_.end() && !it->second.paused;
}

bool Audio::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

int Audio::playingEffectCount() const {
    int n = 0;
    for (const auto& entry : effects_) n += entry.second.paused ? 0 : 1;
    return n;
}

// A new run starts silent with fresh ids; nothing is traced (the run has not begun).
void Audio::reset() {
    // Must come before the fields are cleared: it needs musicPlaying_ and the effect ids. The
    // backend itself stays plugged in, with both volumes back at 1.
    if (backend_) {
        if (musicPlaying_) backend_->stopMusic();
        for (const auto& entry : effects_) backend_->stopEffect(entry.first);
        backend_->setMusicVolume(1);
        backend_->setEffectsVolume(1);
    }
    musicFile_.clear();
    musicPlaying_ = musicPaused_ = false;
    musicVolume_ = effectsVolume_ = 1;
    allEffectsPaused_ = false;
    nextId_ = 1;
    effects_.clear();
}

}  // namespace eng
