/*
 * Pauses, shows the research's config and, on its one button, removes itself and then reports
 * AddResearch, the type that tells this closing from an item's.
 */
#include "screens/trade/UI_UIUnlockResearch.h"

#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "screens/trade/TradeKit.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"

void UI_UIUnlockResearch::Init(std::int32_t researchId) {
    TradeKit::Pause();
    const ResearchConfig& config = ConfigManager::GetResearchConfig(researchId);
    m_n71->SetText(config.Name);
    m_n73->SetText(config.Describe);
    m_n76->onClick.Add([this](EventContext&) {
        RemoveUI();
        UIEventCenter::Instance().CloseWindowCallBack(UIWindowType::AddResearch);
    });
}
