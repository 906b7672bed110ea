#include "screens/start/GameEntry.h"

#include "business/BusinessActions.h"
#include "business/SettleManager.h"
#include "core/Scheduler.h"
#include "data/TimeController.h"
#include "data/DataController.h"
#include "data/UIEventCenter.h"
#include "platform/rules/soundController.h"
#include "screens/UIHandle.h"
#include "screens/main/CalendarStrip.h"
#include "screens/main/UI_UIMain.h"
#include "screens/start/UI_UICreateName.h"
#include "screens/start/UI_UIThroughTime.h"
#include "ui/GRoot.h"

namespace GameEntry {

void EnterMainScreen(GComponent* leaving) {
    if (soundController::instance) soundController::instance->PlayingSound("loading");
    auto* main = UI_UIMain::CreateInstance();
    main->name = UI_UIMain::ScreenName;
    main->Init();
    // The clock is ready but waits while the player cannot see the game: no day passes under the cover.
    TimeController::Instance().TempPause = true;
    // On the root at once, so that nothing is left unowned if the game quits meanwhile; the through-time
    // screen covers it until it is ready.
    main->ShowUI();
    auto* through = UI_UIThroughTime::CreateInstance();
    through->name = UI_UIThroughTime::ScreenName;
    through->ShowUI();
    Scheduler::Instance().After(kCoverMs, [m = UIHandle<UI_UIMain>(main), t = UIHandle<UI_UIThroughTime>(through),
                                           l = UIHandle<GComponent>(leaving)] {
        // A run under way goes on; before a birth area the clock stays paused until the area is confirmed.
        const bool runUnderWay = DataController::inst().getArea() != AreaName::None;
        if (runUnderWay) {
            TimeController::Instance().TempPause = false;
            CalendarStrip::RestoreClock();
        }
        if (UI_UIMain* screen = m.get()) screen->BindingAllComponents();
        if (auto* cover = t.get()) cover->RemoveUI();
        if (auto* start = l.get()) start->RemoveUI();
        if (m.get() && !runUnderWay) UI_UICreateName::Open();
        // The game quit while the offer of one more year waited for an answer: it is asked again.
        if (m.get() && runUnderWay && BusinessActions::ExtendOfferPending()) {
            SettleManager::Instance().ExtendOfferOpen = true;
            UIEventCenter::Instance().OpenWindow("UI_UIExtendTime");
        }
    });
}

}  // namespace GameEntry
