#pragma once
// The game process: the display, the long-lived components (sound, ads, sign-in, rating), the scene
// and the frame loop. One frame runs input, the main-thread timers, the game clock's tick, the
// animations and drawing; an error thrown by any of them ends that step only, is logged, and the game
// goes on. Minimising or hiding the window pauses the app and saves; closing it saves and quits.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "core/Error.h"

class AppScene;
class Display;
class ManualDeviceClock;
class adController;
class rateController;
class soundController;
class taptapController;

// The window cannot show its text: no font with Chinese characters is installed.
class MissingFontError : public PlainError {
public:
    static constexpr const char* kPackage = "fonts-noto-cjk";
    MissingFontError();
    // What the player reads, in English: without the font a Chinese text would be boxes.
    [[nodiscard]] static std::string PlayerText();
};

// A file the game ships cannot be read (the configuration, the UI package): the game does not start.
// The player has been told (over the window, or on stderr when headless) before it is thrown, and nothing
// of the saved game has been touched.
class DamagedFilesError : public PlainError {
public:
    using PlainError::PlainError;
    // "游戏文件已损坏……" with the file and the fault.
    [[nodiscard]] static std::string PlayerText(const std::string& detail);
};

class App {
public:
    // Frames a second until the game asks for its own rate; headless runs step in frames of this length.
    static constexpr int kFramesPerSecond = 60;

    // Builds the display and the components; throws PlainError when the display cannot be opened,
    // MissingFontError when the window would have no font to show its text, DamagedFilesError when the
    // UI package has a file that does not read.
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The windowed game until it quits; returns the process exit status.
    int RunWindowed();
    // One frame of the windowed game, `elapsed` seconds after the last: the waiting input, then (unless
    // paused) game time and drawing. The desktop's loop calls it and sleeps; the browser calls it each frame.
    void Frame(double elapsed);
    // The first scene: the logo and the launch sequence. Throws DamagedFilesError, before the saved game
    // is touched, when the configuration does not load.
    void Launch();

    // One frame of game time (not drawn): timers, the clock's tick, the animations. Headless frames
    // also move the device clock by the same amount.
    void Step(double seconds);
    // Draws the current state; when `screenshot` is given the frame is saved there before presenting.
    void Draw(const std::filesystem::path* screenshot = nullptr);
    void HandleEvent(const union SDL_Event& event);
    // A key pressed and released, as a keyboard sends it, through the same handling (scripts and walks).
    void PressKey(int sdlKeycode);

    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : kFramesPerSecond; }

    // Ends the game in play without saving it and launches it again, from the logo, on the saved game as
    // `replace` leaves it (an import puts another save in place): the same steps as a launch. Happens at
    // the start of the next frame, outside any input or timer.
    void RelaunchWith(std::function<void()> replace);

    void Pause();   // saves; the frame loop stops running game time until Resume
    void Resume();
    void RequestQuit();
    // F11 and the options: full screen and back, kept in the store for the next launch.
    void ToggleFullScreen();
    [[nodiscard]] bool QuitRequested() const { return quit_; }
    // Frames the loop has run, and of them the frames that changed and were presented.
    [[nodiscard]] std::uint64_t FramesDrawn() const { return framesDrawn_; }
    [[nodiscard]] std::uint64_t FramesPresented() const { return framesPresented_; }

    [[nodiscard]] AppScene& Scene() { return *scene_; }
    [[nodiscard]] Display& Screen() { return *display_; }
    [[nodiscard]] const AppOptions& Options() const { return options_; }

private:
    void Save();
    // Tells the player that a shipped file is damaged and throws DamagedFilesError.
    [[noreturn]] void RefuseToStart(const std::exception& fault);
    // The launch's first steps: the store in the data folder, refused when a newer game saved it.
    static void OpenSavedGame();
    // The interface language, once the store is open and before the configuration and the first window.
    void ChooseLanguage() const;
    // What the app plugs into the lower layers (PlatformHooks); Singletons::ResetAll empties them.
    void InstallHooks();
    void Relaunch();
    // Runs one part of a frame; an error it throws is logged and the frame goes on.
    void Guarded(const char* what, const std::function<void()>& part);

    AppOptions options_;
    std::unique_ptr<Display> display_;
    ManualDeviceClock* virtualClock_ = nullptr;  // headless: owned by DeviceClock
    double virtualSeconds_ = 0;                  // headless: virtual time since launch
    std::unique_ptr<soundController> sound_;
    std::unique_ptr<adController> ads_;
    std::unique_ptr<taptapController> signIn_;
    std::unique_ptr<rateController> rating_;
    std::unique_ptr<AppScene> scene_;
    int targetFrameRate_ = kFramesPerSecond;
    bool paused_ = false;
    bool musicWasPlaying_ = false;
    bool exposed_ = false;  // the window has been on screen once
    bool quit_ = false;
    bool saved_ = false;
    std::function<void()> relaunch_;  // a relaunch asked for: what changes the store before it
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t framesPresented_ = 0;
    // The window's contents may be lost (exposed, resized, full screen): present the next frame whatever.
    bool forceDraw_ = true;
};
