// The set-ups of this area's pages of the main screen (see screens/PageRegistry.h for the names and how
// to add one).
#include "screens/PageRegistry.h"
#include "screens/main/UI_UIMain.h"
#include "screens/people/UI_Peoples_5.h"
#include "screens/people/UI_PersonalEvent_9.h"
#include "screens/people/UI_PersonalInfo.h"

void RegisterPeoplePages(PageRegistry& pages) {
    pages.Add("BornMap_0_UI_PersonalInfo", [](GComponent& panel) {
        auto& info = static_cast<UI_PersonalInfo&>(panel);
        info.Init();
        if (UI_UIMain* main = UI_UIMain::Of(&panel))
            info.Follow(main->AreaChangeEvent, main->NameChangeEvent, main->AgeChangeEvent, main->TitleChangeEvent,
                        main->TouXiangChangeEvent);
    });
    pages.Add("m_UI_Peoples_5", [](GComponent& page) { static_cast<UI_Peoples_5&>(page).Init(); });
    pages.Add("m_UI_PersonalEvent_9", [](GComponent& page) { static_cast<UI_PersonalEvent_9&>(page).Init(); });
}
