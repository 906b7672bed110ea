// The windows of the main screen and of the way into and out of a run, registered by class name (see
// screens/WindowRegistry.h for how to add one).
#include "screens/WindowRegistry.h"
#include "screens/start/UI_UICreateName.h"
#include "screens/start/UI_UIEndQuickStory.h"
#include "screens/start/UI_UIEndStory.h"
#include "screens/start/UI_UIStart.h"
#include "screens/start/UI_UISystemOptions.h"
#include "screens/start/UI_UITouXiang.h"

namespace {

template <class W>
void AddSimple(WindowRegistry& windows, const char* windowClass, const char* screenName) {
    windows.Add(windowClass, [screenName](const UIWindowArgs&) -> GComponent* {
        auto* w = W::CreateInstance();
        w->name = screenName;
        return SetUpWindow(w, [](W& window) { window.Init(); });
    });
}

}  // namespace

void RegisterMainWindows(WindowRegistry& windows) {
    AddSimple<UI_UIStart>(windows, UI_UIStart::WindowClass, UI_UIStart::ScreenName);
    AddSimple<UI_UICreateName>(windows, UI_UICreateName::WindowClass, UI_UICreateName::ScreenName);
    AddSimple<UI_UITouXiang>(windows, UI_UITouXiang::WindowClass, UI_UITouXiang::ScreenName);
    AddSimple<UI_UISystemOptions>(windows, UI_UISystemOptions::WindowClass, UI_UISystemOptions::ScreenName);
    AddSimple<UI_UIEndStory>(windows, UI_UIEndStory::WindowClass, UI_UIEndStory::ScreenName);
    AddSimple<UI_UIEndQuickStory>(windows, UI_UIEndQuickStory::WindowClass, UI_UIEndQuickStory::ScreenName);
}
