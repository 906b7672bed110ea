#include "app/App.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <thread>

#include "core/Text.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/SaveFormat.h"
#include "platform/rules/Prefs.h"
#include "app/AppScene.h"
#include "app/Display.h"
#include "app/GameScene.h"
#include "app/MessageWindow.h"
#include "app/SaveTransfers.h"
#include "app/SystemLocale.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "core/DeviceClock.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "game/GameSetup.h"
#include "game/Language.h"
#include "platform/rules/BuildSettings.h"
#include "platform/rules/LocalComplianceService.h"
#include "platform/rules/PlatformHooks.h"
#include "platform/rules/StoreProblem.h"
#include "platform/rules/adController.h"
#include "platform/rules/rateController.h"
#include "platform/rules/soundController.h"
#include "platform/rules/taptapController.h"
#include "platform/sdl/SdlMixerDevice.h"
#include "screens/main/MuteSign.h"
#include "trade/TradeActions.h"

namespace {

// Headless runs start at a fixed device time, so cooldowns and real-day counts repeat exactly:
// 2025-03-01 09:00 at UTC+8.
DeviceTime VirtualStart() {
    using namespace std::chrono;
    const sys_days day = year{2025} / March / 1;
    return DeviceTime{day + hours(1), 8 * 60};
}

// A long stall (a dragged window, a debugger) must not fast-forward the game by seconds.
constexpr double kLongestFrame = 0.25;

#if defined(__SANITIZE_ADDRESS__)
// The leak check runs after main returns, when SDL has unloaded the libraries it opened (the GL driver,
// Mesa's swrast_dri, among them): what they leaked would be reported from "<unknown module>", which no
// suppression can name. In the sanitizer build every loaded library is kept mapped to the end, so the
// suppressions (tests/window_smoke.supp) can name the system library and the game's own leaks still show.
void KeepLibrariesForTheLeakCheck() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] == '/') (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepLibrariesForTheLeakCheck() {}
#endif

}  // namespace

MissingFontError::MissingFontError()
    : PlainError(fmt::format("no font with Chinese characters found: install the package {}", kPackage)) {}

std::string MissingFontError::PlayerText() {
    return fmt::format(
        "{} needs a font with Chinese characters, and none is installed.\n\n"
        "Install the package {} (sudo apt install {}) and start the game again.",
        BuildSettings::kDisplayName, kPackage, kPackage);
}

App::App(AppOptions options) : options_(std::move(options)) {
    if (options_.dataDir) Paths::SetDataFolder(*options_.dataDir);
    if (options_.assets) Paths::SetAssetsFolder(*options_.assets);
    if (options_.seed) Random::Seed(*options_.seed);

    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw PlainError(std::string("SDL could not start: ") + SDL_GetError());
    // No display, no game: said before the store is touched.
    if (!options_.headless) Display::RequireDisplay();
    Log::Info("the saved game in {}, the assets from {}", Paths::DataFolder().string(), Paths::AssetsFolder().string());
    // Before any window: a store that another game holds, or that is full or read-only, stops the launch
    // with a message (main) and no window flashes up.
    OpenSavedGame();
    ChooseLanguage();

    if (options_.headless) {
        auto clock = std::make_unique<ManualDeviceClock>(VirtualStart());
        virtualClock_ = clock.get();
        DeviceClock::Use(std::move(clock));
        display_ = Display::OpenHeadless(options_.windowed);
    } else {
        display_ = Display::OpenWindow(BuildSettings::kDisplayName, options_.windowed,
                                       Paths::AssetsFolder() / "images" / "veltrane.svg");
        // Text input (and the IME) runs only while a text field has the focus; the scene switches it.
        SDL_StopTextInput();
    }

    // Headless runs are silent: a script must not depend on, or wait for, a sound card.
    std::shared_ptr<SoundDevice> audio;
    if (!options_.headless) audio = SdlMixerDevice::Open();
    sound_ = std::make_unique<soundController>(std::move(audio));
    sound_->SetUp(Paths::AssetsFolder() / "sounds");
    sound_->SetVolumes(Prefs::MusicVolume(), Prefs::SoundVolume());  // as the options left them
    ads_ = std::make_unique<adController>();
    signIn_ = std::make_unique<taptapController>(std::make_unique<LocalComplianceService>(options_.complianceAnswer));
    rating_ = std::make_unique<rateController>();
    InstallHooks();
    // Full screen as the player left it (F11 or the options).
    if (!options_.headless && Prefs::FullScreen() && !display_->Fullscreen()) display_->ToggleFullscreen();

    try {
        scene_ = MakeGameScene(*this);  // registers the UI packages, which checks every file of them
    } catch (const MissingFontError&) {
        throw;
    } catch (const PlainError& e) {
        RefuseToStart(e);
    }
}

std::string DamagedFilesError::PlayerText(const std::string& detail) {
    return TrFormat("store.files_damaged", fmt::arg("detail", detail));
}

void App::RefuseToStart(const std::exception& fault) {
    const std::string text = DamagedFilesError::PlayerText(fault.what());
    Log::Error("a file of the game is damaged; the game does not start: {}", fault.what());
    if (options_.headless || !MessageWindow::Show(BuildSettings::kDisplayName, text))
        std::fprintf(stderr, "%s\n", text.c_str());
    throw DamagedFilesError(fault.what());
}

void App::OpenSavedGame() {
    Prefs::OpenDataFolder();
    // A store saved by a newer game is refused here, with the same message box, before it is touched.
    SaveFormat::Check();
}

void App::ChooseLanguage() const {
    const std::string system = SystemLocale::Preferred();
    GameLanguage::Use(GameLanguage::Decide(options_.lang, system));
    if (options_.lang)
        Log::Info("the interface in {} (--lang)", Text::Code(Text::Current()));
    else
        Log::Info("the interface in {} (chosen in the options: \"{}\", the system's: \"{}\")", Text::Code(Text::Current()),
                  Prefs::Language(), system);
}

void App::InstallHooks() {
    PlatformHooks::Instance().QuitApp = [this] { RequestQuit(); };
    if (!display_->Headless()) {  // only a window has a full screen
        PlatformHooks::Instance().ToggleFullScreen = [this] { ToggleFullScreen(); };
        PlatformHooks::Instance().FullScreenOn = [this] { return display_->Fullscreen(); };
    }
    PlatformHooks::Instance().saveTransfer = MakeSaveTransfer(*this);
}

void App::RelaunchWith(std::function<void()> replace) { relaunch_ = replace ? std::move(replace) : [] {}; }

void App::Relaunch() {
    const std::function<void()> replace = std::move(relaunch_);
    relaunch_ = nullptr;
    Log::Info("launching again on the saved game");
    try {
        // Everything of the game in play goes, unsaved: its windows, managers, clock, timers and store.
        scene_.reset();
        Singletons::ResetAll();
        Prefs::OpenDataFolder();
        replace();
        SaveFormat::Check();
        ChooseLanguage();  // the store put in place may have chosen another
        InstallHooks();
        scene_ = MakeGameScene(*this);
    } catch (const std::exception& e) {
        // No game to go on with (the store could not be opened again): end as a failed launch ends.
        Log::Error("launching again failed: {}", e.what());
        const auto* store = dynamic_cast<const StoreError*>(&e);
        const std::string text = store ? store->PlayerText() : TrFormat("store.restart_failed", fmt::arg("error", e.what()));
        saved_ = true;  // nothing of this game is there to save
#ifdef __EMSCRIPTEN__
        WebPage::ShowMessage(text);  // the page keeps the message up; the frames do nothing without screens
#else
        if (!options_.headless) MessageWindow::Show(BuildSettings::kDisplayName, text);
        quit_ = true;
#endif
        return;
    }
    forceDraw_ = true;
    Launch();
}

App::~App() {
    Log::Info("frames: {} run, {} presented", framesDrawn_, framesPresented_);
    Save();
    scene_.reset();
    if (PlatformHooks::Exists()) {
        PlatformHooks::Instance().QuitApp = nullptr;
        PlatformHooks::Instance().ToggleFullScreen = nullptr;
        PlatformHooks::Instance().FullScreenOn = nullptr;
    }
    rating_.reset();
    signIn_.reset();
    ads_.reset();
    KeepLibrariesForTheLeakCheck();
    sound_.reset();
    display_.reset();
    if (virtualClock_) DeviceClock::Use(nullptr);
    SDL_Quit();
}

void App::Guarded(const char* what, const std::function<void()>& part) {
    try {
        part();
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", what, e.what());
    }
}

void App::Launch() {
    GameSetup::Install();
    // A configuration that does not load would leave a dark window whose clock runs and saves: stop here,
    // before the saved game is touched.
    try {
        (void)ConfigManager::Instance();
    } catch (const std::exception& e) {
        RefuseToStart(e);
    }
    Guarded("the saved game", [] { DataController::inst().Start(); });
    Guarded("the game clock's start", [] { TimeController::Instance().Start(); });
    Guarded("the first scene", [this] { scene_->Launch(); });
}

void App::Step(double seconds) {
    if (paused_) return;
    if (relaunch_) Relaunch();
    if (!scene_) return;
    if (virtualClock_) {
        // From the running total, so that frames of 1/60 s add up to whole seconds without drift.
        virtualSeconds_ += seconds;
        DeviceTime now = VirtualStart();
        now.utc += std::chrono::milliseconds(static_cast<long long>(std::llround(virtualSeconds_ * 1000.0)));
        virtualClock_->Set(now);
    }
    Guarded("a timer", [&] { Scheduler::Instance().Advance(seconds); });
    Guarded("the game clock", [&] { TimeController::Instance().Update(static_cast<float>(seconds)); });
    Guarded("the animations", [&] { scene_->Update(seconds); });
    Guarded("saving the frame", [] { Prefs::EndFrame(); });
}

void App::Draw(const std::filesystem::path* screenshot) {
    if (!scene_) return;
    ++framesDrawn_;
    const bool force = forceDraw_ || screenshot != nullptr;
    forceDraw_ = false;
    bool drew = force;
    Guarded("drawing", [&] { drew = scene_->Draw(*display_, force); });
    if (!drew) return;  // the same frame as on screen: presenting it again would only cost the GPU
    if (screenshot) display_->SavePng(*screenshot);  // a failed screenshot is the caller's failure
    display_->Present();
    ++framesPresented_;
}

void App::PressKey(int sdlKeycode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sdlKeycode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
    HandleEvent(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    HandleEvent(e);
}

void App::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RequestQuit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Resume();
            return;
        case SDL_WINDOWEVENT:
            forceDraw_ = true;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // X11 reports shown, hidden, shown while mapping a new window: only a window that has
                    // been on screen (exposed) can be hidden for real.
                    if (exposed_) Pause();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    exposed_ = true;
                    Resume();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Resume();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                ToggleFullScreen();
                return;
            }
            // M mutes, unless the player is typing (then it is a letter).
            if (event.key.keysym.sym == SDLK_m && !event.key.repeat && !SDL_IsTextInputActive() &&
                (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
                sound_->SetMuted(!sound_->Muted());
                Log::Info("sound {}", sound_->Muted() ? "off" : "on");
                Guarded("the mute sign", [&] { MuteSign::Reflash(sound_->Muted()); });
                return;
            }
            break;
        default:
            break;
    }
    if (scene_) Guarded("an input event", [&] { scene_->HandleEvent(event); });
}

void App::Pause() {
    if (paused_) return;
    paused_ = true;
    Log::Info("paused");
    musicWasPlaying_ = sound_->MusicPlaying();
    if (musicWasPlaying_) sound_->StopBGM();
    Guarded("saving", [] { DataController::inst().OnApplicationPause(true); });
}

void App::Resume() {
    if (!paused_) return;
    paused_ = false;
    Log::Info("resumed");
    if (musicWasPlaying_) sound_->PlayBGM();
    DataController::inst().OnApplicationPause(false);
}

void App::ToggleFullScreen() {
    if (display_->Headless()) return;
    display_->ToggleFullscreen();
    forceDraw_ = true;
    Prefs::SetFullScreen(display_->Fullscreen());  // the next launch opens the same way
}

void App::RequestQuit() {
    if (quit_) return;
    quit_ = true;
    Save();
}

void App::Save() {
    if (saved_) return;
    saved_ = true;
    Guarded("arriving", [] { (void)TradeActions::ArriveBeforeQuit(); });  // refused when not travelling
    Guarded("saving", [] { DataController::inst().OnApplicationQuit(); });
}

void App::Frame(double elapsed) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (paused_ || quit_) return;
    Step(std::min(elapsed, kLongestFrame));
    if (quit_) return;
    Draw();
    if (options_.frames && framesDrawn_ >= static_cast<std::uint64_t>(*options_.frames)) RequestQuit();
}

int App::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    auto frame = [this] {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate_));
    };
    auto last = Clock::now();
    auto next = last + frame();
    while (!quit_) {
        if (paused_) {
            SDL_Event event;
            // Nothing moves while paused: sleep until the window comes back.
            if (SDL_WaitEventTimeout(&event, 250)) HandleEvent(event);
            last = Clock::now();
            next = last + frame();
            continue;
        }
        const auto now = Clock::now();
        const double elapsed = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
        last = now;
        Frame(elapsed);

        const auto after = Clock::now();
        if (after < next) {
            std::this_thread::sleep_until(next);
            next += frame();
        } else {
            next = after + frame();  // late: don't try to catch up
        }
    }
    if (const SaveStatus& status = Prefs::SaveState(); !status.Saved()) {
        // The quit save could not land either: the player must not believe the game was saved.
        const std::string text = TrFormat("store.quit_unsaved", fmt::arg("reason", StoreProblemText::Reason(status.problem)));
        MessageWindow::Show(BuildSettings::kDisplayName, text);
        return 1;
    }
    return 0;
}
