#include "platform/sdl/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/Log.h"

namespace {

struct EffectClip final : SoundClip {
    explicit EffectClip(Mix_Chunk* c) : chunk(c) {}
    ~EffectClip() override { Mix_FreeChunk(chunk); }
    Mix_Chunk* chunk;
};

struct MusicClip final : SoundClip {
    explicit MusicClip(Mix_Music* m) : music(m) {}
    ~MusicClip() override { Mix_FreeMusic(music); }
    Mix_Music* music;
};

}  // namespace

std::shared_ptr<SdlMixerDevice> SdlMixerDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio ({}); the game runs silent", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info("no audio device ({}); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(8);
    return std::shared_ptr<SdlMixerDevice>(new SdlMixerDevice());
}

SdlMixerDevice::~SdlMixerDevice() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Clips still held by soundController free themselves with Mix_Free*, which is safe after close.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundClip> SdlMixerDevice::LoadEffect(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::Warn("cannot load sound {}: {}", path, Mix_GetError());
        return nullptr;
    }
    return std::make_shared<EffectClip>(chunk);
}

std::shared_ptr<SoundClip> SdlMixerDevice::LoadMusic(const std::string& path) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        Log::Warn("cannot load music {}: {}", path, Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MusicClip>(music);
}

void SdlMixerDevice::PlayOnce(const SoundClip& effect) {
    const auto* clip = dynamic_cast<const EffectClip*>(&effect);
    if (!clip) return;
    // All channels busy means the oldest sounds are still ringing; dropping this one is fine.
    Mix_PlayChannel(-1, clip->chunk, 0);
}

void SdlMixerDevice::PlayLooping(const SoundClip& music) {
    const auto* clip = dynamic_cast<const MusicClip*>(&music);
    if (!clip) return;
    if (current_ == &music && Mix_PlayingMusic() && Mix_PausedMusic()) {
        Mix_ResumeMusic();
        return;
    }
    if (Mix_PlayMusic(clip->music, -1) != 0) {
        Log::Warn("cannot play the music: {}", Mix_GetError());
        return;
    }
    current_ = &music;
}

void SdlMixerDevice::PauseMusic() {
    if (Mix_PlayingMusic()) Mix_PauseMusic();
}

bool SdlMixerDevice::MusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
