/*
 * Waits out kShowMs, then puts a newly built main screen in place of this one and starts the
 * guide; if this window is gone by then, none of that happens.
 */
#include "screens/start/UI_UIThroughTime.h"

#include "game/StartActions.h"

#include "core/Scheduler.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UIMain.h"

void UI_UIThroughTime::Init() {
    Scheduler::Instance().After(kShowMs, [h = UIHandle<UI_UIThroughTime>(this)] {
        UI_UIThroughTime* through = h.get();
        if (!through) return;
        auto* main = UI_UIMain::CreateInstance();
        main->name = UI_UIMain::ScreenName;
        main->Init();
        main->ShowUI();
        main->BindingAllComponents();
        // Goes only after the main screen is shown, so no gap appears between the two.
        through->RemoveUI();
        StartActions::GivePlayerCard(false);
        GuideManager::Instance().StartGuide(GuideType::Shop);
    });
}
