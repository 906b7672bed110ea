#pragma once
// The story screen shown when the logo is done. After 2 seconds it removes itself and sends the player
// on by the saved state: to the opening story the first time, to the start screen while the run has not
// begun, otherwise straight into the running game.
#include "VeltranePackage/UI_UIStory01Base.h"

class UI_UIStory01 : public UI_UIStory01Base {
public:
    static constexpr double kShowMs = 2000;

    void Init();
    void EnterGame();

    enum class Route { OpeningStory, StartScreen, RunningGame };
    // Where the saved state leads.
    [[nodiscard]] static Route ChooseRoute();
    // The start screen as it stands when no screen behind a route exists yet.
    static void ShowPlainStartScreen();
};
