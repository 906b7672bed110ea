#pragma once
// The game's main loop. Every frame the engine hands it the elapsed real seconds; it turns them into game
// days (one per second, two or four when sped up, none while paused), rolls the days into months,
// quarters and years, keeps the player record's date and age, and raises one signal per step. Every
// periodic rule of the game hangs on these signals; the managers attach their handlers in their first
// Init, so the order of the Init steps is also the order in which the handlers run.
//
// The clock knows no manager: what Start and Init set up is a table of named steps that the composition
// layer (game/GameSetup) installs. A fresh clock (after Singletons::ResetAll) has no steps.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "core/Singleton.h"
#include "core/Time.h"
#include "core/TimeState.h"

// One named step of the start-up or Init sequence.
struct ClockStep {
    std::string Name;
    std::function<void()> Run;
};

class TimeController : public Singleton<TimeController> {
public:
    Signal<> SpendOneDay;
    Signal<> SpendOneWeek;
    Signal<> SpendTwoWeek;
    Signal<> SpendOneMonth;
    Signal<> SpendOneQuarter;
    Signal<> SpendOneYear;
    Signal<> OnTimeOver;    // declared for the settlement's handler; the clock never raises it
    Signal<> OnMonthStart;  // declared; never raised
    Signal<> PassOneSecond;  // after each day step at normal speed only
    Signal<> OnTimeStateChange;

    TimeState CurrentState = TimeState::OnRunning;
    Time CurrentTime;
    float Timer = 0.0f;  // real seconds accumulated towards the next day
    std::vector<int> BigMonth{1, 3, 5, 7, 8, 10, 12};
    std::vector<int> SmallMonth{4, 6, 9, 11};
    float SpeedUpFold = 2.0f;  // days per real second while sped up
    std::int32_t EndYear = 0;  // the year whose start ends the run
    bool TempPause = false;    // set by every modal window: nothing advances while it is set

    // Installed by the composition layer; run in order by Start and Init.
    std::vector<ClockStep> StartSteps;
    std::vector<ClockStep> InitSteps;

    // When the app starts, before any Init: pause, and run the start-up steps (what the start screen
    // already shows).
    void Start();
    // The per-frame tick. At most one day passes per frame; a surplus of time waits in Timer. A rule that
    // fails inside a day step ends that step only: the error is logged and the game goes on.
    void Update(float deltaTime);
    // Prepares a run for play once a birth area is chosen (takes the date from the player record, then
    // runs the Init steps); may run again for every new main screen.
    void Init();

    void ChangeState(TimeState state);
    void ChangetSpeedUpFold(float Fold);
    void SetTempPause(bool b) { TempPause = b; }
    [[nodiscard]] TimeState GetTimeState() const { return CurrentState; }
    // Writes the clock's date into the player record.
    void Stop();

    // One game day: the date moves on, the player record follows, and the signals are raised.
    void PassOneDay();

private:
    void Running(float deltaTime);
    void SpeedUp(float deltaTime);
    void CheckWeekDay();
    [[nodiscard]] bool IsBigMonth(int month) const;
    [[nodiscard]] bool IsSmallMonth(int month) const;
};
