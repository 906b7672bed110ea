#pragma once
// Background music and the named one-shot sounds. The list of sounds, the music and the starting switches
// are set up from assets/sounds/sounds.json; the game plays sounds by name ("question", "loading", ...).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/rules/LongLived.h"
#include "platform/rules/SoundDevice.h"

struct SoundGroup {
    std::shared_ptr<SoundClip> audioClip;
    std::string soundName;
};

// The looping music source: its clip and whether it loops (always, for the background music).
struct AudioSource {
    std::shared_ptr<SoundClip> clip;
    bool loop = true;
};

class soundController : public LongLived<soundController> {
public:
    // Without a device, sounds go to a NullSoundDevice.
    explicit soundController(std::shared_ptr<SoundDevice> device = nullptr);
    ~soundController();

    std::vector<SoundGroup> sound_List;
    AudioSource bgmSound;
    bool soundIsOn = true;  // effects play only while set; the music does not depend on it
    bool effectIsOn = true;

    // Reads sounds.json in `folder`: {"music": file, "soundIsOn": b, "effectIsOn": b,
    // "sounds": [{"soundName": n, "file": f}, ...]}. A missing or broken manifest or clip is logged and
    // leaves that sound silent; the game goes on. Returns false when the manifest could not be used.
    bool SetUp(const std::filesystem::path& folder);

    void PlayBGM();
    void StopBGM();
    void toggleStopBGM();
    void togglePlayBGM();
    void PlayingSound(const std::string& soundName);
    [[nodiscard]] int FindSound(const std::string& soundName) const;
    void PlayGameOver();
    void PlayGameWin();

    [[nodiscard]] bool MusicPlaying() const;

    // The player's mute (the M key on desktop), in memory only. Muted, nothing is heard; the music the
    // game asks for meanwhile starts when the sound comes back. Separate from soundIsOn.
    void SetMuted(bool muted);
    [[nodiscard]] bool Muted() const { return muted_; }
    [[nodiscard]] SoundDevice& Device() { return *device_; }
    // The player's music and sound volumes, 0 to 100 (the options window; kept in the store by it).
    void SetVolumes(int musicPercent, int effectPercent);
    [[nodiscard]] int MusicVolume() const { return musicVolume_; }
    [[nodiscard]] int EffectVolume() const { return effectVolume_; }

private:
    std::shared_ptr<SoundDevice> device_;
    std::vector<std::string> warnedMissing_;
    bool muted_ = false;
    bool musicWanted_ = false;  // asked for while muted
    int musicVolume_ = 100, effectVolume_ = 100;
};
