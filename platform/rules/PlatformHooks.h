#pragma once
// The few places where a bridge must reach above the rules (into the UI or the app). The app plugs in
// the real calls at start-up; every hook is empty until then, so the rules run alone, and
// Singletons::ResetAll empties them again.
#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "platform/rules/SaveTransfer.h"

class PlatformHooks : public Singleton<PlatformHooks> {
public:
    // The modal wait pane (LoadingCanvasController, above the rules): shown while a video loads.
    std::function<void()> ShowLoading;
    std::function<void()> HideLoading;
    // Ends the app cleanly (saves, then leaves the frame loop).
    std::function<void()> QuitApp;
    // The window's full screen (F11), and whether it is on (false without a window).
    std::function<void()> ToggleFullScreen;
    std::function<bool()> FullScreenOn;
    // Export and import of the saved game as a file, in the platform's way (platform/rules/SaveTransfer.h).
    std::shared_ptr<SaveTransfer> saveTransfer;

    // Calls a hook when it is installed.
    static void Call(std::function<void()> PlatformHooks::*hook) {
        if (Exists() && Instance().*hook) (Instance().*hook)();
    }
};
