#pragma once
// The story screen shown when the logo is done. After 2 seconds it removes itself and sends the player
// on by the saved state: to the opening story the first time, back onto the first run's path (the birth
// map with the shop guide) while no run was ever played, to the start screen while the run has not
// begun, otherwise straight into the running game.
#include "VeltranePackage/UI_UIStory01Base.h"

class UI_UIStory01 : public UI_UIStory01Base {
public:
    static constexpr double kShowMs = 2000;

    void Init();
    // Into the running game: the through-time screen over the main screen for 3 s.
    void EnterGame();

    enum class Route { OpeningStory, FirstRun, StartScreen, RunningGame };
    // Where the saved state leads.
    [[nodiscard]] static Route ChooseRoute();
};
