// Sound through the SDL mixer: music and effects by file name from the asset
// folder. A file that does not exist plays nothing and is reported once.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/audio.h"

namespace sdlfront {

class SdlAudio : public eng::AudioBackend {
public:
    // chunkFrames: mixer buffer (small, so a tap sounds at once).
    explicit SdlAudio(int chunkFrames = 1024);
    ~SdlAudio() override;
    bool ok() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float v) override;
    void preloadEffect(const std::string& file) override;
    void playEffect(unsigned id, const std::string& file, bool loop) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float v) override;

private:
    Mix_Chunk* chunk(const std::string& file);
    bool reportMissing(const std::string& file, const std::string& path);
    int channelOf(unsigned id) const;

    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, int> channels_;  // effect id -> mixer channel
    std::set<std::string> reported_;
    float effectsVolume_ = 1;
};

}  // namespace sdlfront
