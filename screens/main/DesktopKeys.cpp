#include "screens/main/DesktopKeys.h"

#include <array>
#include <deque>
#include <string_view>
#include <utility>

#include "data/TimeController.h"
#include "screens/main/UI_UICalendar01.h"
#include "screens/main/UI_UICalendar02.h"
#include "screens/main/UI_UIMain.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"
#include "ui/PackageFormat.h"

namespace {

// A tap on the button, if a tap at its centre would reach it.
bool Tap(GObject* button) {
    if (!button || !button->Shown() || !button->OnStage()) return false;
    GRoot& root = GRoot::inst();
    // The rectangle and the hit test below both read positions, so pending layout is settled
    // first.
    root.LayoutPass();
    const Rect r = button->RootRect();
    GObject* hit = root.ObjectAt({r.x + r.w / 2, r.y + r.h / 2});
    // The hit may be a part inside the button, such as its label, so the walk climbs the parents.
    // If something else covers the centre, the button is not among them and the click is refused.
    for (GObject* o = hit; o; o = o->Parent())
        if (o == button) return root.Click(button);
    return false;
}

// The calendar strip of the main screen's page on show.
std::optional<CalendarParts> ShownCalendar() {
    UI_UIMain* main = UI_UIMain::Find();
    if (!main) return std::nullopt;
    GComponent* page = main->Page(main->m_c1->SelectedIndex());
    if (!page) return std::nullopt;
    // The search covers the page's direct children, not deeper ones, and the first strip found
    // wins.
    for (GObject* c : page->Children()) {
        if (auto* c1 = dynamic_cast<UI_UICalendar01*>(c)) return c1->Parts();
        if (auto* c2 = dynamic_cast<UI_UICalendar02*>(c)) return c2->Parts();
    }
    return std::nullopt;
}

GButton* SpeedButton(const CalendarParts& parts, TimeState state) {
    switch (state) {
        case TimeState::OnTwoSpeedUp: return parts.twoSpeed;
        case TimeState::OnFourSpeedUp: return parts.fourSpeed;
        case TimeState::OnPause: return parts.pause;
        // OnRunning lands here, as would a state without a button of its own.
        default: return parts.play;
    }
}

bool Speed(TimeState state) {
    const auto parts = ShownCalendar();
    return parts && Tap(SpeedButton(*parts, state));
}

bool PauseOrResume() {
    const auto parts = ShownCalendar();
    if (!parts) return false;
    const TimeState now = TimeController::Instance().GetTimeState();
    // After a pause at double speed this taps the double-speed button, so the clock resumes at the
    // speed it had.
    if (now == TimeState::OnPause) return Tap(SpeedButton(*parts, CalendarStrip::LastRunningSpeed()));
    if (now == TimeState::OnRunning || now == TimeState::OnTwoSpeedUp || now == TimeState::OnFourSpeedUp)
        return Tap(parts->pause);
    return false;
}

// The buttons that close a dialog: the package's close and return buttons, and the notice's.
constexpr std::array<std::string_view, 12> kCloseButtons{
    "BtnClose",      "BtnClosePay",    "BtnCloseProject", "BtnCloseQuarterReport", "BtnCloseResearch", "BtnStaffClose",
    "BtnInviteClose", "BtnReturn",     "BtnCancel",       "BtnCancelPay",          "BtnSaleCancel",    "BtnInviteCancel"};

bool IsCloseButton(const GObject* o) {
    const auto* comp = dynamic_cast<const GComponent*>(o);
    if (!comp || !comp->Def()) return false;
    for (std::string_view name : kCloseButtons)
        if (comp->Def()->name == name) return true;
    return false;
}

// The first close button of a window, nearest the window first.
// Windows whose one way out is a button of another kind: the notice's, and the achievements' 好的.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kDismissButtons{
    {{"UINotice", "n87"}, {"UIAchievement", "n72"}}};

GObject* CloseButtonOf(GComponent* window) {
    if (window->Def())
        for (const auto& [component, button] : kDismissButtons)
            if (window->Def()->name == component) return window->GetChild(button);
    std::deque<GComponent*> todo{window};
    while (!todo.empty()) {
        GComponent* c = todo.front();
        todo.pop_front();
        for (GObject* child : c->Children()) {
            if (!child->Shown()) continue;
            if (IsCloseButton(child)) return child;
            if (auto* sub = dynamic_cast<GComponent*>(child)) todo.push_back(sub);
        }
    }
    return nullptr;
}

bool CloseTopDialog() {
    const auto& screens = GRoot::inst().Children();
    // Later children lie over earlier ones, so walking backwards meets the topmost window first.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        auto* window = dynamic_cast<GComponent*>(*it);
        if (!window || window->Disposed() || !window->Shown()) continue;
        if (window->name == UI_UIMain::ScreenName) return false;  // no dialog over the game
        // The search ends at this window: if its close button is covered, the key is not passed on
        // to a window underneath.
        if (GObject* close = CloseButtonOf(window)) return Tap(close);
        // A dialog without a close button (a choice the player must make) keeps the key.
        return false;
    }
    return false;
}

}  // namespace

namespace DesktopKeys {

bool Press(Key key) {
    switch (key) {
        case Key::Space: return PauseOrResume();
        case Key::Speed1: return Speed(TimeState::OnRunning);
        case Key::Speed2: return Speed(TimeState::OnTwoSpeedUp);
        case Key::Speed4: return Speed(TimeState::OnFourSpeedUp);
        case Key::Escape: return CloseTopDialog();
    }
    return false;
}

}  // namespace DesktopKeys
