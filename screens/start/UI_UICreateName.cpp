#include "screens/start/UI_UICreateName.h"

#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "screens/OpenScreen.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UINotice.h"
#include "screens/start/UI_UITouXiang.h"
#include "ui/GRoot.h"
#include "ui/GTextInput.h"

namespace {

// The name without the spaces around it; a name of spaces only is no name.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

}  // namespace

UI_UICreateName* UI_UICreateName::Open() { return OpenScreen<UI_UICreateName>(ScreenName); }

void UI_UICreateName::Init() {
    m_n63->SetText(ConfigManager::GetRandomName());
    // The field has the focus at once: its caret shows that the name can be typed over.
    GRoot::inst().SetFocus(m_n63);
    m_n61->onClick.Add([this](EventContext&) { m_n63->SetText(ConfigManager::GetRandomName()); });
    m_n59->onClick.Add([h = UIHandle<UI_UICreateName>(this)](EventContext&) {
        if (auto* w = h.get()) w->Confirm();
    });
}

void UI_UICreateName::Confirm() {
    const std::string name = Trimmed(m_n63->Text());
    if (name.empty()) {
        UI_UINotice::Show("请输入名字", false);
        return;
    }
    auto& data = DataController::inst();
    data.setName(name);
    data.setArea(AreaName::None);
    UI_UITouXiang::Open();
    RemoveUI();
}
