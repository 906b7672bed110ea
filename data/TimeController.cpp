#include "data/TimeController.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "data/DataController.h"
#include "data/SaveMoment.h"
#include "platform/rules/umengController.h"
#include "core/Algorithm.h"

namespace {
// Runs `after` when the scope ends, also when a handler threw: a failing day must still use up its time,
// or the clock would pass a day on every following frame.
template <class F>
struct Finally {
    F after;
    ~Finally() { after(); }
};
template <class F>
Finally(F) -> Finally<F>;
}  // namespace

void TimeController::Start() {
    TempPause = true;
    for (const auto& step : StartSteps) step.Run();
}

void TimeController::Init() {
    const UserData user = DataController::inst().getUserData();
    if (user.CurrentArea == AreaName::None) return;
    TempPause = false;
    CurrentTime = user.CurrentTime;
    // The steps' order is a contract (see game/GameSetup.cpp): handlers attach in their manager's first
    // Init and run in this order.
    for (const auto& step : InitSteps) step.Run();
}

void TimeController::Update(float deltaTime) {
    if (TempPause) return;
    // Before a birth area is chosen no run has begun: the clock holds no date of the run yet (a process
    // that opened between runs has never been set up), and a day passed then would stamp that date on the
    // player record, so that the run began in year 0. Whatever released the pause, no day passes.
    if (DataController::inst().getArea() == AreaName::None) {
        Timer = 0;
        return;
    }
    try {
        switch (CurrentState) {
            case TimeState::OnRunning: Running(deltaTime); break;
            case TimeState::OnTwoSpeedUp:
            case TimeState::OnFourSpeedUp: SpeedUp(deltaTime); break;
            default: break;
        }
    } catch (const std::exception& e) {
        Log::Error("the day step to {} failed: {}", CurrentTime.ToString(), e.what());
    }
}

void TimeController::Running(float deltaTime) {
    Timer += deltaTime;
    if (Timer >= 1.0f) {
        Finally spent{[this] { Timer -= 1.0f; }};
        PassOneDay();
        PassOneSecond.Raise();
    }
}

void TimeController::SpeedUp(float deltaTime) {
    Timer += deltaTime;
    if (Timer >= 1.0f / SpeedUpFold) {
        Finally spent{[this] { Timer -= 1.0f / SpeedUpFold; }};
        PassOneDay();
    }
}

void TimeController::ChangeState(TimeState state) {
    if (state == TimeState::OnTwoSpeedUp) SpeedUpFold = 2.0f;
    if (state == TimeState::OnFourSpeedUp) SpeedUpFold = 4.0f;
    Timer = 0.0f;
    CurrentState = state;
    OnTimeStateChange.Raise();
}

void TimeController::ChangetSpeedUpFold(float Fold) {
    Timer = 0.0f;
    SpeedUpFold = Fold;
}

void TimeController::Stop() { DataController::inst().setTime(CurrentTime); }

bool TimeController::IsBigMonth(int month) const { return Contains(BigMonth, month); }
bool TimeController::IsSmallMonth(int month) const {
    return Contains(SmallMonth, month);
}

void TimeController::PassOneDay() {
    // Everything a day step changes commits in that day's one store transaction: the date and the player
    // record as they change, then (on the way out, also when a handler threw) every manager's record that
    // the day changed. A process killed at any moment leaves the state after some whole day, never cash
    // spent on goods that are not in the storeroom.
    const SaveMoment day;
    if (CurrentTime == Time::StartTime()) umengController::instance().StartLevel("Level1");

    bool quarter = false;
    if (IsBigMonth(CurrentTime.Month)) {
        if (CurrentTime.Day <= 30) {
            ++CurrentTime.Day;
        } else {
            if (CurrentTime.Month == 12) {
                // Handlers of the year see the new year in the clock (month 1, still day 31) while the
                // player record still holds 31 December: the settlement counts played years from it.
                ++CurrentTime.Year;
                CurrentTime.Month = 1;
                DataController::inst().setAge(DataController::inst().getUserData().Age + 1);
                SpendOneYear.Raise();
                quarter = true;
            } else {
                quarter = CurrentTime.Month == 3;
                ++CurrentTime.Month;
            }
            CurrentTime.Day = 1;
            SpendOneMonth.Raise();
        }
    } else if (IsSmallMonth(CurrentTime.Month)) {
        if (CurrentTime.Day <= 29) {
            ++CurrentTime.Day;
        } else {
            quarter = CurrentTime.Month == 6 || CurrentTime.Month == 9;
            ++CurrentTime.Month;
            CurrentTime.Day = 1;
            SpendOneMonth.Raise();
        }
    } else {
        const int lastDay = Time::IsLearYear(CurrentTime.Year) ? 29 : 28;
        if (CurrentTime.Day < lastDay) {
            ++CurrentTime.Day;
        } else {
            ++CurrentTime.Month;
            CurrentTime.Day = 1;
            SpendOneMonth.Raise();
        }
    }

    DataController::inst().setTime(CurrentTime);
    CheckWeekDay();
    SpendOneDay.Raise();
    if (quarter) SpendOneQuarter.Raise();
}

void TimeController::CheckWeekDay() {
    ++CurrentTime.WeekDay;
    if (CurrentTime.WeekDay > 7) {
        CurrentTime.WeekDay = 1;
        ++CurrentTime.WeekNum;
        SpendOneWeek.Raise();
    }
    if (CurrentTime.WeekNum >= 2) {
        CurrentTime.WeekNum = 0;
        SpendTwoWeek.Raise();
    }
}
