// The reward windows, registered by class name (see screens/WindowRegistry.h for how to add one). Every
// one of them opens from a button of another area; UI_UIADSGetItem is opened by the item rule with the
// item won as its argument, UI_UIADSTimeSand takes where it was opened from (0 the main screen, or
// TradeKit::TimeSandAdInResearch / TimeSandAdInStrengthPerson).
#include "screens/WindowRegistry.h"
#include "screens/rewards/UI_UIADSCash.h"
#include "screens/rewards/UI_UIADSGetItem.h"
#include "screens/rewards/UI_UIADSItem.h"
#include "screens/rewards/UI_UIADSPower.h"
#include "screens/rewards/UI_UIADSSellPrice.h"
#include "screens/rewards/UI_UIADSTimeSand.h"
#include "screens/rewards/UI_UIADSTimeSpeedUp.h"
#include "screens/rewards/UI_UIADSUnlockStruggleBuff.h"

namespace {

std::int32_t Arg(const UIWindowArgs& args, std::size_t i) { return i < args.size() ? args[i] : 0; }

// The window under "m_" and its class name, as the scripts and the screens find it, set up.
template <class W, class... A>
GComponent* Build(A... a) {
    W* w = W::CreateInstance();
    w->name = std::string("m_UI_") + W::ComponentName;
    return SetUpWindow(w, [&](W& window) { window.Init(a...); });
}

}  // namespace

void RegisterRewardWindows(WindowRegistry& windows) {
    const std::pair<const char*, WindowRegistry::Builder> builders[] = {
        {UI_UIADSCash::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIADSCash>(); }},
        {UI_UIADSTimeSand::WindowClass, [](const UIWindowArgs& a) { return Build<UI_UIADSTimeSand>(Arg(a, 0)); }},
        {UI_UIADSPower::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIADSPower>(); }},
        {UI_UIADSItem::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIADSItem>(); }},
        {UI_UIADSGetItem::WindowClass, [](const UIWindowArgs& a) { return Build<UI_UIADSGetItem>(Arg(a, 0)); }},
        {UI_UIADSSellPrice::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIADSSellPrice>(); }},
        {UI_UIADSTimeSpeedUp::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIADSTimeSpeedUp>(); }},
        {UI_UIADSUnlockStruggleBuff::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIADSUnlockStruggleBuff>(); }},
    };
    for (const auto& [windowClass, builder] : builders) windows.Add(windowClass, builder);
}
