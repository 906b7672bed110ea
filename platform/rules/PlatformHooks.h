#pragma once
// The few places where a bridge must reach something above the rules or not yet in them. The app (and
// tests) plug in the real calls at start-up; every hook is a no-op until then, so the rules run alone.
#include <functional>
#include <string>

struct PlatformHooks {
    // The modal wait pane (LoadingCanvasController, above the rules): shown while a video loads.
    static inline std::function<void()> ShowLoading;
    static inline std::function<void()> HideLoading;
    // Ends the app cleanly (saves, then leaves the frame loop).
    static inline std::function<void()> QuitApp;
    // The per-installation user id, the preference "userID".
    static inline std::function<std::string()> LoadUserId;
    static inline std::function<void(const std::string&)> StoreUserId;
    // The preference "IsADRemoved" is 1.
    static inline std::function<bool()> IsAdRemoved;

    static void Reset() {
        ShowLoading = HideLoading = QuitApp = nullptr;
        LoadUserId = nullptr;
        StoreUserId = nullptr;
        IsAdRemoved = nullptr;
    }
};
