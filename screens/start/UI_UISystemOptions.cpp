#include "screens/start/UI_UISystemOptions.h"

#include "business/BusinessActions.h"
#include "business/SettleManager.h"
#include "data/TimeController.h"
#include "data/DataController.h"
#include "platform/rules/PlatformHooks.h"
#include "screens/OpenScreen.h"
#include "screens/UIHandle.h"
#include "screens/main/NumberText.h"
#include "screens/main/UI_UINotice.h"
#include "screens/start/UI_UIEndQuickStory.h"
#include "screens/start/UI_UIImportSave.h"

void UI_UISystemOptions::Init() {
    TimeController::Instance().TempPause = true;
    // Ending the run cannot be undone: the first tap asks again and says what the settlement gives now.
    m_n94->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        UI_UISystemOptions* options = h.get();
        if (!options) return;
        options->m_n101->SetVar("Sand", NumberText::Cash(SettleManager::SettleReward()));
        options->m_c1->SetSelectedIndex(1);
    });
    m_n103->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        if (auto* options = h.get()) options->m_c1->SetSelectedIndex(0);
    });
    m_n102->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        UI_UISystemOptions* options = h.get();
        if (!options) return;
        if (const ActionResult r = BusinessActions::EndRunEarly(); !r) {
            UI_UINotice::Show(r.notice, false);
            return;
        }
        if (!DataController::inst().GetGuideData().FinishQuickEndStory)
            OpenScreen<UI_UIEndQuickStory>(UI_UIEndQuickStory::ScreenName);
        options->RemoveUI();
    });
    // The saved game carried as a file, in the platform's way (the clock stays paused over the notices).
    m_n130->onClick.Add([](EventContext&) {
        if (const auto transfer = PlatformHooks::Instance().saveTransfer) UI_UINotice::Show(transfer->Export(), false);
    });
    m_n131->onClick.Add([](EventContext&) {
        const auto transfer = PlatformHooks::Instance().saveTransfer;
        if (!transfer) return;
        if (transfer->TypesPath()) OpenScreen<UI_UIImportSave>(UI_UIImportSave::ScreenName);
        else transfer->Import({}, [](const std::string& notice) { UI_UINotice::Show(notice, false); });
    });
    m_n95->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        TimeController::Instance().TempPause = false;
        if (auto* options = h.get()) options->RemoveUI();
    });
}
