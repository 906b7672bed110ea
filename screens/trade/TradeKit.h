#pragma once
// What every trade, travel, item, research and places window shares: holding and releasing the clock, a
// step of a running tutorial guide, the notice of a refused action, and opening windows of other areas
// through the game's window table.
#include <cstdint>
#include <string>
#include <utility>

#include "data/UIEventCenter.h"
#include "core/UIWindowFactory.h"
#include "data/GuideType.h"

namespace TradeKit {

// The clock's temporary pause of a modal window.
void Pause();
void Release();

// Advances the guide of this type when it is in progress.
void GuideStep(GuideType type);

// A refused action's notice in the shared notice window. The plain notice releases the clock when it
// is closed; keepClock leaves the clock as it is (the research and training screens).
void ShowNotice(const std::string& text, bool keepClock = false);

// A window of another area (an advertisement, the staff chooser, the rumor window ...), built through
// the window table the screens register. Nothing opens, and it is logged, when no table knows it.
void OpenOther(const std::string& windowClass, const UIWindowArgs& args = {});
// The set-up argument of the time-sand advertisement window: the form it is opened in.
inline constexpr std::int32_t TimeSandAdInResearch = 1;
inline constexpr std::int32_t TimeSandAdInStrengthPerson = 2;

// Builds a window class, names it for the scripts and the screen lookups, runs its set-up and shows it
// full-screen on the root.
template <class W, class... A>
W* Open(const char* name, A&&... args) {
    W* w = W::CreateInstance();
    if (name) w->name = name;
    w->Init(std::forward<A>(args)...);
    w->ShowUI();
    return w;
}

}  // namespace TradeKit
