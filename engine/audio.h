// The simple audio engine: background music and sound effects by file name.
// File names are used exactly (spaces and case matter). Volumes are recorded as
// asked (1.2 included); only a backend clamps what it must. Every call is
// traced. Effect ids are unique and start at 1; stale or 0 ids are harmless. An
// effect started while effects are paused starts paused. Headless, an effect
// counts as playing until stopped (there is no sound to end it).
#pragma once

#include <map>
#include <memory>
#include <string>

namespace eng {

// What a front end plugs in to make sound; all calls optional.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float v) = 0;  // as asked; clamp inside
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(unsigned id, const std::string& file, bool loop) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void setEffectsVolume(float v) = 0;
    // Whether the backend's music has stopped by itself (a non-looping track ended).
    virtual bool musicFinished() { return false; }
};

class Audio {
public:
    void setBackend(std::shared_ptr<AudioBackend> b) { backend_ = std::move(b); }

    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    // True at once after play, false after stop; pause keeps it true.
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }

    // State for tests and dumps. Of the one-shot effects only the latest 256
    // are remembered (headless none ends by itself); looping ones until stopped.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    const std::string& musicFile() const { return musicFile_; }
    bool musicPaused() const { return musicPaused_; }
    int playingEffectCount() const;
    void reset();  // stops everything, forgets ids (new run)

private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    std::shared_ptr<AudioBackend> backend_;
    std::string musicFile_;
    bool musicPlaying_ = false, musicPaused_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool allEffectsPaused_ = false;
    unsigned nextId_ = 1;
    std::map<unsigned, Effect> effects_;
};

}  // namespace eng
