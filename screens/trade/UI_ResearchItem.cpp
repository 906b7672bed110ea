/*
 * Fills a research card and opens the confirm window from its button. The click handler is added
 * at construction while Init may run again with another id, so the handler reads ResearchId at the
 * tap and does not pile up.
 */
#include "screens/trade/UI_ResearchItem.h"

#include <string>

#include "data/ConfigManager.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UIComfirmResearch.h"
#include "trade/ResearchManager.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"

void UI_ResearchItem::ConstructFromXML(const ComponentDef& xml) {
    UI_ResearchItemBase::ConstructFromXML(xml);
    m_n62->onClick.Add([this](EventContext&) {
        // Asked again at the tap, so a card showing a later grade opens nothing.
        if (ResearchManager::Instance().IsCanResearch(ResearchId))
            TradeKit::Open<UI_UIComfirmResearch>("m_UI_UIComfirmResearch", ResearchId);
    });
}

void UI_ResearchItem::Init(std::int32_t researchId) {
    ResearchId = researchId;
    const ResearchConfig& config = ConfigManager::GetResearchConfig(researchId);
    m_n63->SetText(config.Name);
    m_n64->SetText(config.Describe);
    m_n65->SetVar("TimeSand", std::to_string(config.CostTimeSand));
    if (ResearchManager::Instance().IsCanResearch(researchId)) {
        m_c1->SetSelectedIndex(0);
        return;
    }
    // Grades of one kind have consecutive ids: the card names the grade below it.
    m_c1->SetSelectedIndex(1);
    // Card 12, if not yet open to research, names config 11. This relies on the first available
    // grade having returned above.
    m_n67->SetVar("Name", ConfigManager::GetResearchConfig(researchId - 1).Name);
}
