/*
 * Plays one piece of music at a time and many effects at once through SDL_mixer. File names are
 * resolved by the director's assets; loaded effects stay cached until the destructor, while music
 * is loaded anew on each play. An effect's id leads to the mixer channel it was started on, and
 * pausing, resuming and stopping go through that map. If the device did not open, the calls do
 * nothing.
 */
#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "engine/director.h"

namespace sdlfront {

namespace {

// Rounds to the mixer's 0..128 scale: 0.25 gives 32.5, cut to 32.
int mixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

bool fileExists(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

std::string pathOf(const std::string& file) { return eng::Director::getInstance()->assets().fullPath(file); }

}  // namespace

SdlAudio::SdlAudio(int chunkFrames) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, std::max(256, chunkFrames)) != 0) {
        std::cerr << "clinic: no audio: " << Mix_GetError() << "\n";
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
}

// Playback is halted before the music and chunks are freed, and the device is closed last, since
// the mixer must not play freed data.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
}

// True when the file is missing; the set lets each name be reported once.
bool SdlAudio::reportMissing(const std::string& file, const std::string& path) {
    if (fileExists(path)) return false;
    if (reported_.insert(file).second) std::cerr << "clinic: no sound file " << file << " (plays nothing)\n";
    return true;
}

// The old music goes first, so a missing file leaves silence and a null music_.
void SdlAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    const std::string path = pathOf(file);
    if (reportMissing(file, path)) return;
    music_ = Mix_LoadMUS(path.c_str());
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::setMusicVolume(float v) {
    if (open_) Mix_VolumeMusic(mixerVolume(v));
}

// A null result is cached too, so a file that failed is not tried again.
Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    const std::string path = pathOf(file);
    Mix_Chunk* c = reportMissing(file, path) ? nullptr : Mix_LoadWAV(path.c_str());
    chunks_[file] = c;
    return c;
}

void SdlAudio::preloadEffect(const std::string& file) {
    // Wildcards and folders are not sound files: nothing to load.
    if (open_ && file.find('*') == std::string::npos) chunk(file);
}

void SdlAudio::playEffect(unsigned id, const std::string& file, bool loop) {
    if (!open_) return;
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;
    // Volume belongs to the channel, which is known only once the mixer has picked it.
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    // The mixer reuses finished channels. Older ids still mapped to this one are dropped, or
    // stopping an old effect would halt the new sound.
    for (auto it = channels_.begin(); it != channels_.end();) {
        it = it->second == channel ? channels_.erase(it) : std::next(it);
    }
    channels_[id] = channel;
}

int SdlAudio::channelOf(unsigned id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? -1 : it->second;
}

void SdlAudio::pauseEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}

void SdlAudio::resumeEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}

void SdlAudio::stopEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) {
        Mix_HaltChannel(ch);
        channels_.erase(id);
    }
}

// Stored for effects started later; channel -1 applies it to all current ones.
void SdlAudio::setEffectsVolume(float v) {
    effectsVolume_ = v;
    if (open_) Mix_Volume(-1, mixerVolume(v));
}

}  // namespace sdlfront
