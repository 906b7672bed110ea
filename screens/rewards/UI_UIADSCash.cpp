/*
 * Offers the cash reward through RewardKit and redraws the remaining wait by a timer that rearms
 * itself. The timer ends with the wait or with the window.
 */
#include "screens/rewards/UI_UIADSCash.h"

#include <string>

#include "core/Scheduler.h"
#include "people/RewardActions.h"
#include "screens/UIHandle.h"
#include "screens/rewards/RewardKit.h"
#include "ui/Controller.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"
#include "screens/main/NumberText.h"

namespace {
constexpr int ReadyPage = 0, CooldownPage = 1;
}

void UI_UIADSCash::Init() {
    OnShowing = true;
    m_n58->SetText("+" + NumberText::Grouped(RewardActions::CashRewardAmount()));
    RewardKit::Wire({this, m_n55, m_n59, RewardActions::WatchCash});
    // Closed or claimed, the countdown ends with the window.
    auto closed = [this](EventContext&) {
        // Added after Wire because its handlers remove the window, and Disposed is true only after
        // that. A refused claim leaves the countdown going.
        if (Disposed()) OnShowing = false;
    };
    m_n55->onClick.Add(closed);
    m_n59->onClick.Add(closed);
    ReflashCooldown();
    CountDown();
}

void UI_UIADSCash::ReflashCooldown() {
    const bool waiting = RewardActions::CashCooldownLeft() > 0;
    m_c1->SetSelectedIndex(waiting ? CooldownPage : ReadyPage);
    if (waiting) m_n61->SetText(RewardActions::CashCooldownText());
    m_n59->SetGrayed(waiting);
    // Greying alone would still let a tap reach the claim handler.
    m_n59->SetTouchable(!waiting);
}

void UI_UIADSCash::CountDown() {
    // Each call schedules one tick. The handle guards against a window gone within that second,
    // and the last tick redraws the active button before the chain stops.
    Scheduler::Instance().After(1000, [window = UIHandle<UI_UIADSCash>(this)] {
        UI_UIADSCash* w = window.get();
        if (!w || !w->OnShowing) return;
        w->ReflashCooldown();
        if (RewardActions::CashCooldownLeft() > 0) w->CountDown();
    });
}
