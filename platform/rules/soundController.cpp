/*
 * Keeps the game's named effects and its one music clip, and passes play, pause and volume
 * requests to a SoundDevice. SetUp fills the clips from the manifest; until then PlayingSound
 * finds no names and PlayBGM has no clip to start. Muting sits above the device: while muted,
 * effects are dropped, but a request for music is remembered in musicWanted_ and honoured when the
 * sound returns.
 */
#include "platform/rules/soundController.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/Log.h"

soundController::soundController(std::shared_ptr<SoundDevice> device)
    : device_(device ? std::move(device) : std::make_shared<NullSoundDevice>()) {}

// device_ is declared after the clips, so default member destruction would release it first.
soundController::~soundController() {
    // The clips belong to the device: let them go before it closes.
    sound_List.clear();
    bgmSound.clip.reset();
}

bool soundController::SetUp(const std::filesystem::path& folder) {
    const auto manifestPath = folder / "sounds.json";
    std::ifstream in(manifestPath);
    if (!in) {
        Log::Warn("no sound list at {}; the game runs silent", manifestPath.string());
        return false;
    }
    nlohmann::json manifest;
    try {
        manifest = nlohmann::json::parse(in);
        soundIsOn = manifest.value("soundIsOn", true);
        effectIsOn = manifest.value("effectIsOn", true);
    } catch (const std::exception& e) {
        Log::Warn("sound list {} is broken ({}); the game runs silent", manifestPath.string(), e.what());
        return false;
    }

    // Failures above return before this point, so a list loaded by an earlier SetUp survives them.
    sound_List.clear();
    for (const auto& entry : manifest.value("sounds", nlohmann::json::array())) {
        if (!entry.is_object() || !entry.contains("soundName") || !entry["soundName"].is_string() ||
            !entry.contains("file") || !entry["file"].is_string()) {
            Log::Warn("sound list {}: skipping an entry without soundName and file: {}", manifestPath.string(),
                      entry.dump());
            continue;
        }
        SoundGroup group{nullptr, entry["soundName"].get<std::string>()};
        const auto file = folder / entry["file"].get<std::string>();
        group.audioClip = device_->LoadEffect(file.string());
        if (!group.audioClip) Log::Warn("sound \"{}\": cannot load {}", group.soundName, file.string());
        // An entry whose clip failed to load is still kept: PlayingSound then finds the name and
        // stays quiet instead of reporting it as unknown.
        sound_List.push_back(std::move(group));
    }

    if (manifest.contains("music") && manifest["music"].is_string()) {
        const auto file = folder / manifest["music"].get<std::string>();
        bgmSound.clip = device_->LoadMusic(file.string());
        if (!bgmSound.clip) Log::Warn("background music: cannot load {}", file.string());
    }
    return true;
}

void soundController::PlayBGM() {
    if (muted_) {
        musicWanted_ = true;
        return;
    }
    // Music already playing is left alone rather than restarted. Paused music does not count as
    // playing, so it reaches PlayLooping, where SdlMixerDevice resumes the same clip from where it
    // stopped.
    if (!bgmSound.clip || device_->MusicPlaying()) return;
    device_->PlayLooping(*bgmSound.clip);
}

void soundController::StopBGM() {
    // Clearing the wish matters while muted: without it, music stopped during the mute would start
    // again on unmuting.
    musicWanted_ = false;
    device_->PauseMusic();
}
void soundController::toggleStopBGM() { StopBGM(); }
void soundController::togglePlayBGM() { PlayBGM(); }

void soundController::PlayingSound(const std::string& soundName) {
    if (!soundIsOn || muted_) return;
    const auto index = static_cast<std::size_t>(FindSound(soundName));
    if (index >= sound_List.size()) {
        // A name the list lacks has nothing to play; say so once rather than every time.
        if (std::find(warnedMissing_.begin(), warnedMissing_.end(), soundName) == warnedMissing_.end()) {
            Log::Warn("no sound named \"{}\"", soundName);
            warnedMissing_.push_back(soundName);
        }
        return;
    }
    if (const auto& clip = sound_List[index].audioClip) device_->PlayOnce(*clip);
}

// Returns the first match when names repeat, or the list's size when there is none: with three
// sounds, a missing name gives 3. Callers must check the result before indexing.
int soundController::FindSound(const std::string& soundName) const {
    const auto it = std::find_if(sound_List.begin(), sound_List.end(),
                                 [&](const SoundGroup& g) { return g.soundName == soundName; });
    return static_cast<int>(it - sound_List.begin());
}

void soundController::PlayGameOver() {
    StopBGM();
    PlayingSound("over");
}

void soundController::PlayGameWin() {
    StopBGM();
    PlayingSound("win");
}

bool soundController::MusicPlaying() const { return device_->MusicPlaying(); }

// Out-of-range percentages are clamped, so 130 becomes 100 and -5 becomes 0.
void soundController::SetVolumes(int musicPercent, int effectPercent) {
    musicVolume_ = std::clamp(musicPercent, 0, 100);
    effectVolume_ = std::clamp(effectPercent, 0, 100);
    device_->SetVolumes(musicVolume_, effectVolume_);
}

void soundController::SetMuted(bool muted) {
    if (muted == muted_) return;
    if (muted) {
        // Read before pausing, since afterwards the device would report no music and unmuting
        // would not bring it back.
        const bool playing = device_->MusicPlaying();
        device_->PauseMusic();
        muted_ = true;
        musicWanted_ = playing;
    } else {
        // Must be cleared before PlayBGM, which while muted only records the wish and starts
        // nothing.
        muted_ = false;
        if (musicWanted_) PlayBGM();
        musicWanted_ = false;
    }
}
