#pragma once
// What soundController needs from an audio back end: load clips, play one-shot effects, play, pause and
// query one looping music track. The SDL2_mixer back end lives outside the rules (platform/sdl/); the
// null device below stands in when there is no audio device, which is not an error.
#include <memory>
#include <string>

class SoundClip {
public:
    virtual ~SoundClip() = default;
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // nullptr when the file cannot be read or decoded (the caller logs it).
    virtual std::shared_ptr<SoundClip> LoadEffect(const std::string& path) = 0;
    virtual std::shared_ptr<SoundClip> LoadMusic(const std::string& path) = 0;
    virtual void PlayOnce(const SoundClip& effect) = 0;
    // Starts the music looping, or resumes it where it was paused.
    virtual void PlayLooping(const SoundClip& music) = 0;
    virtual void PauseMusic() = 0;
    [[nodiscard]] virtual bool MusicPlaying() const = 0;
    // The music's and the effects' loudness, 0 to 100 (a device without it plays at full).
    virtual void SetVolumes(int /*musicPercent*/, int /*effectPercent*/) {}
};

// Plays nothing but keeps the music state, so the game behaves the same with or without speakers.
class NullSoundDevice final : public SoundDevice {
public:
    std::shared_ptr<SoundClip> LoadEffect(const std::string&) override { return std::make_shared<SoundClip>(); }
    std::shared_ptr<SoundClip> LoadMusic(const std::string&) override { return std::make_shared<SoundClip>(); }
    void PlayOnce(const SoundClip&) override {}
    void PlayLooping(const SoundClip&) override { playing_ = true; }
    void PauseMusic() override { playing_ = false; }
    [[nodiscard]] bool MusicPlaying() const override { return playing_; }

private:
    bool playing_ = false;
};
