#pragma once
// The few places where a bridge must reach above the rules (into the UI or the app). The app plugs in
// the real calls at start-up; every hook is a no-op until then, so the rules run alone.
#include <functional>

struct PlatformHooks {
    // The modal wait pane (LoadingCanvasController, above the rules): shown while a video loads.
    static inline std::function<void()> ShowLoading;
    static inline std::function<void()> HideLoading;
    // Ends the app cleanly (saves, then leaves the frame loop).
    static inline std::function<void()> QuitApp;

    static void Reset() {
        ShowLoading = HideLoading = QuitApp = nullptr;
    }
};
