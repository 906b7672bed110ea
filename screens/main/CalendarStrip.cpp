#include "screens/main/CalendarStrip.h"

#include "core/Time.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/soundController.h"
#include "screens/WindowRegistry.h"
#include "screens/main/UI_UIMain.h"
#include "ui/GButton.h"
#include "ui/GProgressBar.h"
#include "ui/GTextField.h"
#include "VeltranePackage/UI_Power.h"

namespace CalendarStrip {

namespace {
// One value for the whole namespace, not one per strip. It starts at normal speed, so a resume
// before another speed was seen means play.
TimeState lastRunning = TimeState::OnRunning;
}

TimeState LastRunningSpeed() { return lastRunning; }

void KeepClock() {
    Prefs::SetClock(static_cast<std::int32_t>(TimeController::Instance().GetTimeState()),
                    static_cast<std::int32_t>(lastRunning));
}

void RestoreClock() {
    const auto running = [](std::int32_t v) {
        return v == static_cast<std::int32_t>(TimeState::OnRunning) || v == static_cast<std::int32_t>(TimeState::OnTwoSpeedUp) ||
               v == static_cast<std::int32_t>(TimeState::OnFourSpeedUp);
    };
    // x4 only while it is unlocked (a new run has not bought it yet): then a day a second.
    const bool fourAllowed = DataController::inst().GetAdsData().HasUnlockSpeedUp;
    const auto allowed = [&](std::int32_t v) {
        return v == static_cast<std::int32_t>(TimeState::OnFourSpeedUp) && !fourAllowed ? TimeState::OnRunning
                                                                                        : static_cast<TimeState>(v);
    };
    if (const std::int32_t speed = Prefs::ClockSpeed(); running(speed)) lastRunning = allowed(speed);
    const std::int32_t state = Prefs::ClockState();
    if (running(state) || state == static_cast<std::int32_t>(TimeState::OnPause))
        TimeController::Instance().ChangeState(allowed(state));
}

void gotoPersonalEventPage() {
    UI_UIMain* main = UI_UIMain::Find();
    // On the birth map the run has not started: leaving it would leave the player on pages that are not
    // set up yet, with no way back to choose an area.
    const int page = main ? main->m_c1->SelectedIndex() : UI_UIMain::HomePage;
    // Without a main screen the page counts as HomePage, so this return also keeps the null
    // pointer from being used below.
    if (page == UI_UIMain::HomePage || page == UI_UIMain::BornMapPage) return;
    main->m_c1->SetSelectedIndex(UI_UIMain::HomePage);
    // The home page's typewriter starts again, with its keyboard sound.
    main->m_n240->StartTypewriter();
}

void ReflashDate(const CalendarParts& parts) {
    const Time now = DataController::inst().getUserData().CurrentTime;
    parts.date->SetText(now.ToString());
    // The bar's full length is the number of days in the month, so day 15 of a 30-day month stands
    // at half.
    parts.progress->SetMax(Time::GetMonthDay(now.Year, now.Month));
    parts.progress->SetValue(now.Day);
}

void InitTimeBtn(const CalendarParts& parts) {
    for (GButton* b : {parts.play, parts.twoSpeed, parts.fourSpeed, parts.pause}) b->SetSelected(false);
    const TimeState state = TimeController::Instance().GetTimeState();
    if (state == TimeState::OnRunning || state == TimeState::OnTwoSpeedUp || state == TimeState::OnFourSpeedUp)
        lastRunning = state;
    // The birth map's strip: the clock is held until the birth area is confirmed, whatever its state.
    if (parts.heldUntilBirth) {
        parts.pause->SetSelected(true);
        return;
    }
    switch (state) {
        case TimeState::OnRunning: parts.play->SetSelected(true); break;
        case TimeState::OnTwoSpeedUp: parts.twoSpeed->SetSelected(true); break;
        case TimeState::OnFourSpeedUp: parts.fourSpeed->SetSelected(true); break;
        case TimeState::OnPause: parts.pause->SetSelected(true); break;
        default: break;
    }
}

void ReflashPower(const CalendarParts& parts) {
    const std::int32_t power = DataController::inst().getUserData().Power;
    // The switch is at exactly 30: a power of 30 selects index 1, 29 selects index 0.
    parts.power->m_c1->SetSelectedIndex(power >= 30 ? 1 : 0);
    parts.powerNumber->SetText(std::to_string(power));
}

void Init(GComponent* owner, const CalendarParts& parts) {
    parts.home->onClick.Add([](EventContext&) { gotoPersonalEventPage(); });
    ReflashDate(parts);
    InitTimeBtn(parts);

    // A radio button selects itself when clicked; the clock's state decides, so every click ends with
    // the buttons redrawn from it.
    parts.twoSpeed->onClick.Add([parts](EventContext&) {
        TimeController::Instance().ChangeState(TimeState::OnTwoSpeedUp);
        InitTimeBtn(parts);
        KeepClock();
    });
    parts.fourSpeed->onClick.Add([parts](EventContext&) {
        if (DataController::inst().GetAdsData().HasUnlockSpeedUp) {
            TimeController::Instance().ChangeState(TimeState::OnFourSpeedUp);
        } else {
            WindowRegistry::Game().Open("UI_UIADSTimeSpeedUp");
        }
        InitTimeBtn(parts);
        KeepClock();
    });
    parts.play->onClick.Add([parts](EventContext&) {
        TimeController::Instance().ChangeState(TimeState::OnRunning);
        auto& guide = GuideManager::Instance();
        if (guide.IsOnGuiding(GuideType::Shop)) guide.NextGuide();
        InitTimeBtn(parts);
        KeepClock();
    });
    parts.pause->onClick.Add([parts](EventContext&) {
        TimeController::Instance().ChangeState(TimeState::OnPause);
        InitTimeBtn(parts);
        KeepClock();
    });
    parts.powerAd->onClick.Add([](EventContext&) { WindowRegistry::Game().Open("UI_UIADSPower"); });
    ReflashPower(parts);

    auto& events = UIEventCenter::Instance();
    ListenWhileAlive(owner, events.ReflashTime, [parts](GComponent&) { ReflashDate(parts); });
    ListenWhileAlive(owner, events.OnTimeStateChange, [parts](GComponent&) { InitTimeBtn(parts); });
    ListenWhileAlive(owner, events.ReflashPower, [parts](GComponent&) { ReflashPower(parts); });
}

}  // namespace CalendarStrip
