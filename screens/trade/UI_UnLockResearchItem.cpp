/*
 * Copies the name and description of a research into the card and keeps no id.
 */
#include "screens/trade/UI_UnLockResearchItem.h"

#include "data/ConfigManager.h"
#include "ui/GTextField.h"

void UI_UnLockResearchItem::Init(std::int32_t researchId) {
    const ResearchConfig& config = ConfigManager::GetResearchConfig(researchId);
    m_n63->SetText(config.Name);
    m_n64->SetText(config.Describe);
}
