#pragma once
// The full-screen wait pane shown while a rewarded video loads. It blocks every tap and goes away when
// the video's answer comes, or after 3 seconds at the latest.
#include "platform/rules/LongLived.h"

class GComponent;

class LoadingCanvasController : public LongLived<LoadingCanvasController> {
public:
    static constexpr double kTimeoutMs = 3000;
    static constexpr const char* kPaneName = "LoadingCanvasController.pane";

    // Shows the pane unless one is up, and (in every case) starts a 3-second timer that hides it.
    void showLoading();
    // Removes and disposes the pane, if one is up.
    void hideLoading();

    // The pane on the root, or nullptr.
    [[nodiscard]] static GComponent* Pane();
};
