#include "platform/sdl/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "core/Log.h"

namespace {

// A clip names its file until it is first played; then it holds the decoded sound (or nothing, said once).
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
struct LazyClip final : SoundClip {
    LazyClip(std::string p, const char* k) : path(std::move(p)), kind(k) {}
    ~LazyClip() override {
        if (sound) Free(sound);
    }
    Sound* Get() const {
        if (!tried) {
            tried = true;
            sound = Load(path.c_str());
            if (!sound) Log::Warn("cannot load {} {}: {}", kind, path, Mix_GetError());
        }
        return sound;
    }
    std::string path;
    const char* kind;
    mutable Sound* sound = nullptr;
    mutable bool tried = false;
};

Mix_Chunk* LoadChunk(const char* path) { return Mix_LoadWAV(path); }
using EffectClip = LazyClip<Mix_Chunk, LoadChunk, Mix_FreeChunk>;
using MusicClip = LazyClip<Mix_Music, Mix_LoadMUS, Mix_FreeMusic>;

bool Readable(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::shared_ptr<SdlMixerDevice> SdlMixerDevice::Open() { return std::shared_ptr<SdlMixerDevice>(new SdlMixerDevice()); }

bool SdlMixerDevice::Ready() {
    if (state_ != State::NotYet) return state_ == State::Open;
    state_ = State::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio ({}); the game runs silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The audio subsystem stays up until the game quits (SDL_Quit): shutting it down now would wait
        // on its device-watching thread, a tenth of a second, in the middle of the game.
        Log::Info("no audio device ({}); the game runs silent", Mix_GetError());
        Mix_Quit();
        return false;
    }
    Mix_AllocateChannels(8);
    state_ = State::Open;
    return true;
}

SdlMixerDevice::~SdlMixerDevice() {
    if (state_ != State::Open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Clips still held by soundController free themselves with Mix_Free*, which is safe after close.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundClip> SdlMixerDevice::LoadEffect(const std::string& path) {
    if (!Readable(path)) {
        Log::Warn("cannot load sound {}: no such file", path);
        return nullptr;
    }
    return std::make_shared<EffectClip>(path, "sound");
}

std::shared_ptr<SoundClip> SdlMixerDevice::LoadMusic(const std::string& path) {
    if (!Readable(path)) {
        Log::Warn("cannot load music {}: no such file", path);
        return nullptr;
    }
    return std::make_shared<MusicClip>(path, "music");
}

void SdlMixerDevice::PlayOnce(const SoundClip& effect) {
    const auto* clip = dynamic_cast<const EffectClip*>(&effect);
    if (!clip || !Ready()) return;
    // All channels busy means the oldest sounds are still ringing; dropping this one is fine.
    if (Mix_Chunk* chunk = clip->Get()) Mix_PlayChannel(-1, chunk, 0);
}

void SdlMixerDevice::PlayLooping(const SoundClip& music) {
    const auto* clip = dynamic_cast<const MusicClip*>(&music);
    if (!clip) return;
    if (!Ready()) {
        silentPlaying_ = true;
        return;
    }
    if (current_ == &music && Mix_PlayingMusic() && Mix_PausedMusic()) {
        Mix_ResumeMusic();
        return;
    }
    Mix_Music* m = clip->Get();
    if (!m) return;
    if (Mix_PlayMusic(m, -1) != 0) {
        Log::Warn("cannot play the music: {}", Mix_GetError());
        return;
    }
    current_ = &music;
}

void SdlMixerDevice::PauseMusic() {
    silentPlaying_ = false;
    if (state_ == State::Open && Mix_PlayingMusic()) Mix_PauseMusic();
}

bool SdlMixerDevice::MusicPlaying() const {
    if (state_ != State::Open) return silentPlaying_;
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}
