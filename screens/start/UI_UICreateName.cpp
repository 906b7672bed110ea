#include "screens/start/UI_UICreateName.h"

#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "data/DataController.h"
#include "game/StartActions.h"
#include "screens/OpenScreen.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UINotice.h"
#include "screens/start/UI_UITouXiang.h"
#include "ui/GRoot.h"
#include "ui/GTextInput.h"


UI_UICreateName* UI_UICreateName::Open() { return OpenScreen<UI_UICreateName>(ScreenName); }

void UI_UICreateName::Init() {
    // A random name in the current language (in English its pinyin); the player keeps it or types another.
    m_n63->SetText(ContentText::Show(ConfigManager::GetRandomName()));
    // The field has the focus at once: its caret shows that the name can be typed over.
    GRoot::inst().SetFocus(m_n63);
    m_n61->onClick.Add([this](EventContext&) { m_n63->SetText(ContentText::Show(ConfigManager::GetRandomName())); });
    m_n59->onClick.Add([h = UIHandle<UI_UICreateName>(this)](EventContext&) {
        if (auto* w = h.get()) w->Confirm();
    });
}

void UI_UICreateName::Confirm() {
    if (const auto r = StartActions::SetPlayerName(m_n63->Text()); !r) {
        UI_UINotice::Show(r.notice, false);
        return;
    }
    auto& data = DataController::inst();
    data.setArea(AreaName::None);
    UI_UITouXiang::Open();
    RemoveUI();
}
