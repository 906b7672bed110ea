// The set-ups of this area's pages of the main screen (see screens/PageRegistry.h for the names and how
// to add one).
#include "people/FriendManager.h"
#include "screens/PageRegistry.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UIMain.h"
#include "screens/people/UI_Peoples_5.h"
#include "screens/people/UI_PersonalEvent_9.h"
#include "screens/people/UI_PersonalInfo.h"

namespace {

// The player's card also follows the main screen's change signals.
void FollowMainScreen(UI_PersonalInfo& info) {
    if (UI_UIMain* main = UI_UIMain::Of(&info))
        info.Follow(main->AreaChangeEvent, main->NameChangeEvent, main->AgeChangeEvent, main->TitleChangeEvent,
                    main->TouXiangChangeEvent);
}

}  // namespace

void RegisterPeoplePages(PageRegistry& pages) {
    pages.Add("BornMap_0_UI_PersonalInfo", [](GComponent& panel) {
        auto& info = static_cast<UI_PersonalInfo&>(panel);
        info.Init();
        FollowMainScreen(info);
    });
    pages.Add("m_UI_Peoples_5", [](GComponent& page) {
        static_cast<UI_Peoples_5&>(page).Init();
        // A friend met while the friend guide waits unlocks the main screen's friends button.
        if (UI_UIMain* main = UI_UIMain::Of(&page))
            ListenWhileAlive(main, FriendManager::Instance().UnlockContacts, [](UI_UIMain& m) { m.UnlockMap(); });
    });
    pages.Add("m_UI_PersonalEvent_9", [](GComponent& page) {
        auto& home = static_cast<UI_PersonalEvent_9&>(page);
        home.Init();
        FollowMainScreen(*home.m_n242);
    });
}
