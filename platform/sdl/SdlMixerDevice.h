#pragma once
// soundController's audio back end on SDL2_mixer: effects as chunks on free channels, the music as one
// looping stream. Open() fails softly: without an audio device the game uses the NullSoundDevice.
#include <memory>

#include "platform/rules/SoundDevice.h"

class SdlMixerDevice final : public SoundDevice {
public:
    // nullptr when no audio device can be opened (logged as information, not as an error).
    static std::shared_ptr<SdlMixerDevice> Open();
    ~SdlMixerDevice() override;

    std::shared_ptr<SoundClip> LoadEffect(const std::string& path) override;
    std::shared_ptr<SoundClip> LoadMusic(const std::string& path) override;
    void PlayOnce(const SoundClip& effect) override;
    void PlayLooping(const SoundClip& music) override;
    void PauseMusic() override;
    [[nodiscard]] bool MusicPlaying() const override;

private:
    SdlMixerDevice() = default;
    const SoundClip* current_ = nullptr;  // the music last started (resume only resumes the same one)
};
