#pragma once
// The app entry: registers the two UI packages and binds their classes when created; when started, sets
// up the engine (one touch at a time, 60 frames a second, the package's font), shows the logo with its
// version and age-rating badge, and 2 seconds later (or once the age notice the player opened is closed)
// starts the music, shows the story screen in the logo's place and starts the sign-in and play-time
// compliance bridge.
#include <string>

class AppEnterSceneController {
public:
    static constexpr double kLogoMs = 2000;
    static constexpr const char* kDefaultFont = "UIFUIGame_p0v8d17h";

    struct EngineSettings {
        bool multiTouchEnabled = true;
        int targetFrameRate = 0;
    };

    AppEnterSceneController();
    void Start(EngineSettings& engine);

private:
    static void OpenAgeNotice();
    static void LogoDone();
    static inline bool logoWaiting_ = false;  // the logo's time is up but the age notice is still open
};
