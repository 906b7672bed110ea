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
    m_n63->maxLength = static_cast<int>(StartActions::NameLengthLimit());
    OfferRandomName();
    // The field has the focus at once: its caret shows that the name can be typed over.
    GRoot::inst().SetFocus(m_n63);
    m_n61->onClick.Add([this](EventContext&) { OfferRandomName(); });
    m_n59->onClick.Add([h = UIHandle<UI_UICreateName>(this)](EventContext&) {
        if (auto* w = h.get()) w->Confirm();
    });
}

// A random name shows in the current language (in English its pinyin); the player keeps it or types another.
void UI_UICreateName::OfferRandomName() {
    offered_ = ConfigManager::GetRandomName();
    m_n63->SetText(ContentText::Show(offered_));
}

void UI_UICreateName::Confirm() {
    // A random name kept as offered is saved as the name list has it, like the name given to a player who
    // chose none.
    const std::string typed = m_n63->Text();
    const bool kept = !offered_.empty() && typed == ContentText::Show(offered_);
    if (const auto r = StartActions::SetPlayerName(kept ? offered_ : typed); !r) {
        UI_UINotice::Show(r.notice, false);
        return;
    }
    auto& data = DataController::inst();
    data.setArea(AreaName::None);
    UI_UITouXiang::Open();
    RemoveUI();
}
