#include "platform/sdl/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <type_traits>

#include "core/Log.h"
#include "core/QuietStderr.h"

namespace {

// SDL2_mixer is loaded when the first sound plays, not with the program: its decoders bring some two dozen
// libraries (FluidSynth, GLib, JACK, PulseAudio, ...) whose loading and relocation every launch would pay,
// headless runs included, before the first frame. The entry points used are those every 2.x release has.
struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
};

#ifdef __EMSCRIPTEN__
// The browser has no libraries to load: the page's program links SDL2_mixer in, with only the WAV and
// Ogg Vorbis decoders.
const MixerLibrary* Mixer() {
    static const MixerLibrary mixer{&Mix_Init, &Mix_Quit, &Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels,
                                    &Mix_LoadWAV_RW, &Mix_FreeChunk, &Mix_LoadMUS, &Mix_FreeMusic,
                                    &Mix_PlayChannelTimed, &Mix_HaltChannel, &Mix_PlayMusic, &Mix_HaltMusic,
                                    &Mix_PauseMusic, &Mix_ResumeMusic, &Mix_PlayingMusic, &Mix_PausedMusic};
    return &mixer;
}
#else
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// The library's entry points, or nullptr when it (or one of them) is missing: said once, and the game
// runs silent. Loaded once per process and kept until it ends.
const MixerLibrary* Mixer() {
    static const MixerLibrary* loaded = [] () -> const MixerLibrary* {
        void* handle = SDL_LoadObject(kMixerLibrary);
        if (!handle) {
            Log::Info("no sound: {} cannot be loaded ({}); install libsdl2-mixer-2.0-0", kMixerLibrary, SDL_GetError());
            return nullptr;
        }
        static MixerLibrary mixer;
        bool complete = true;
        const auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(handle, name));
            if (!fn && complete) {
                Log::Info("no sound: {} has no {}", kMixerLibrary, name);
                complete = false;
            }
        };
        bind(mixer.Init, "Mix_Init");
        bind(mixer.Quit, "Mix_Quit");
        bind(mixer.OpenAudio, "Mix_OpenAudio");
        bind(mixer.CloseAudio, "Mix_CloseAudio");
        bind(mixer.AllocateChannels, "Mix_AllocateChannels");
        bind(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
        bind(mixer.FreeChunk, "Mix_FreeChunk");
        bind(mixer.LoadMUS, "Mix_LoadMUS");
        bind(mixer.FreeMusic, "Mix_FreeMusic");
        bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed");
        bind(mixer.HaltChannel, "Mix_HaltChannel");
        bind(mixer.PlayMusic, "Mix_PlayMusic");
        bind(mixer.HaltMusic, "Mix_HaltMusic");
        bind(mixer.PauseMusic, "Mix_PauseMusic");
        bind(mixer.ResumeMusic, "Mix_ResumeMusic");
        bind(mixer.PlayingMusic, "Mix_PlayingMusic");
        bind(mixer.PausedMusic, "Mix_PausedMusic");
        bind(mixer.Volume, "Mix_Volume");
        bind(mixer.VolumeMusic, "Mix_VolumeMusic");
        if (!complete) {
            SDL_UnloadObject(handle);
            return nullptr;
        }
        return &mixer;
    }();
    return loaded;
}
#endif

// Clips are decoded only once the device is open, so the library is loaded whenever a clip holds a sound.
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

Mix_Chunk* LoadChunk(const char* path) { return Mixer()->LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1); }
void FreeChunk(Mix_Chunk* chunk) { Mixer()->FreeChunk(chunk); }
Mix_Music* LoadMusic(const char* path) { return Mixer()->LoadMUS(path); }
void FreeMusic(Mix_Music* music) { Mixer()->FreeMusic(music); }
using EffectClip = LazyClip<Mix_Chunk, LoadChunk, FreeChunk>;
using MusicClip = LazyClip<Mix_Music, LoadMusic, FreeMusic>;

bool Readable(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::shared_ptr<SdlMixerDevice> SdlMixerDevice::Open() { return std::shared_ptr<SdlMixerDevice>(new SdlMixerDevice()); }

bool SdlMixerDevice::Ready() {
    if (state_ != State::NotYet) return state_ == State::Open;
    state_ = State::Silent;
    const MixerLibrary* mix = Mixer();
    if (!mix) return false;
    // ALSA prints its search for a sound card (eight lines without one); the line below says what matters.
    const auto opened = [&] {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;
        mix->Init(MIX_INIT_OGG);
        return mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0 ? 1 : 0;
    }();
    if (opened < 0) {
        Log::Info("no audio ({}); the game runs silent", SDL_GetError());
        return false;
    }
    if (opened > 0) {
        // The audio subsystem stays up until the game quits (SDL_Quit): shutting it down now would wait
        // on its device-watching thread, a tenth of a second, in the middle of the game.
        Log::Info("no audio device ({}); the game runs silent", Mix_GetError());
        mix->Quit();
        return false;
    }
    mix->AllocateChannels(8);
    state_ = State::Open;
    ApplyVolumes();
    return true;
}

void SdlMixerDevice::SetVolumes(int musicPercent, int effectPercent) {
    musicPercent_ = std::clamp(musicPercent, 0, 100);
    effectPercent_ = std::clamp(effectPercent, 0, 100);
    if (state_ == State::Open) ApplyVolumes();  // otherwise when the device opens
}

void SdlMixerDevice::ApplyVolumes() const {
    const MixerLibrary* mix = Mixer();
    mix->VolumeMusic(musicPercent_ * MIX_MAX_VOLUME / 100);
    mix->Volume(-1, effectPercent_ * MIX_MAX_VOLUME / 100);
}

SdlMixerDevice::~SdlMixerDevice() {
    if (state_ != State::Open) return;
    const MixerLibrary* mix = Mixer();
    mix->HaltMusic();
    mix->HaltChannel(-1);
    // Clips still held by soundController free themselves with Mix_Free*, which is safe after close.
    mix->CloseAudio();
    mix->Quit();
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
    if (Mix_Chunk* chunk = clip->Get()) Mixer()->PlayChannelTimed(-1, chunk, 0, -1);
}

void SdlMixerDevice::PlayLooping(const SoundClip& music) {
    const auto* clip = dynamic_cast<const MusicClip*>(&music);
    if (!clip) return;
    if (!Ready()) {
        silentPlaying_ = true;
        return;
    }
    const MixerLibrary* mix = Mixer();
    if (current_ == &music && mix->PlayingMusic() && mix->PausedMusic()) {
        mix->ResumeMusic();
        return;
    }
    Mix_Music* m = clip->Get();
    if (!m) return;
    if (mix->PlayMusic(m, -1) != 0) {
        Log::Warn("cannot play the music: {}", Mix_GetError());
        return;
    }
    current_ = &music;
}

void SdlMixerDevice::PauseMusic() {
    silentPlaying_ = false;
    if (state_ == State::Open && Mixer()->PlayingMusic()) Mixer()->PauseMusic();
}

bool SdlMixerDevice::MusicPlaying() const {
    if (state_ != State::Open) return silentPlaying_;
    return Mixer()->PlayingMusic() && !Mixer()->PausedMusic();
}
