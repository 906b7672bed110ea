#pragma once
// soundController's audio back end on SDL2_mixer: effects as chunks on free channels, the music as one
// looping stream. Nothing of audio starts with the game: SDL2_mixer is loaded and the device opened when
// the first sound plays, and each clip is decoded when it is first played. Without an audio device the game runs silent (said
// once, as information) and the device keeps the music state as NullSoundDevice does.
#include <memory>
#include <string>

#include "platform/rules/SoundDevice.h"

class SdlMixerDevice final : public SoundDevice {
public:
    static std::shared_ptr<SdlMixerDevice> Open();
    ~SdlMixerDevice() override;

    // nullptr when the file does not exist; a file that cannot be decoded is reported when first played.
    std::shared_ptr<SoundClip> LoadEffect(const std::string& path) override;
    std::shared_ptr<SoundClip> LoadMusic(const std::string& path) override;
    void PlayOnce(const SoundClip& effect) override;
    void PlayLooping(const SoundClip& music) override;
    void PauseMusic() override;
    [[nodiscard]] bool MusicPlaying() const override;
    void SetVolumes(int musicPercent, int effectPercent) override;

    enum class State { NotYet, Open, Silent };
    [[nodiscard]] State DeviceState() const { return state_; }

private:
    SdlMixerDevice() = default;
    bool Ready();  // opens the device on first use; false when there is none
    void ApplyVolumes() const;
    int musicPercent_ = 100, effectPercent_ = 100;

    State state_ = State::NotYet;
    const SoundClip* current_ = nullptr;  // the music last started (resume only resumes the same one)
    bool silentPlaying_ = false;          // the music state while there is no device
};
