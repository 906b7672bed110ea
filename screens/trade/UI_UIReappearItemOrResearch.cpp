/*
 * Names what was gained again and has it converted at once in Init, so the button merely closes
 * the window.
 */
#include "screens/trade/UI_UIReappearItemOrResearch.h"

#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "trade/TradeActions.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"

void UI_UIReappearItemOrResearch::Init(std::int32_t Id, bool IsItem) {
    m_n97->SetVar("Name", IsItem ? ConfigManager::GetItemConfig(Id).Name : ConfigManager::GetResearchConfig(Id).Name);
    (void)TradeActions::GainedAgain();
    m_n96->onClick.Add([this](EventContext&) {
        RemoveUI();
        // Reported after removal, so a window opened in response does not meet this one.
        UIEventCenter::Instance().CloseWindowCallBack(UIWindowType::ReappearGet);
    });
}
