#pragma once
// The through-time screen between the story and the game. Set up (Init), it is the first run's way in:
// after 3 s it builds the main screen, gives the player a random name and the first portrait and starts
// the shop guide. Shown without Init, it only covers the main screen while that is being built.
#include "VeltranePackage/UI_UIThroughTimeBase.h"

class UI_UIThroughTime : public UI_UIThroughTimeBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIThroughTime";
    static constexpr double kShowMs = 3000;

    void Init();
};
