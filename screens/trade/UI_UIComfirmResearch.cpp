#include "screens/trade/UI_UIComfirmResearch.h"

#include <algorithm>

#include "core/Text.h"
#include "core/Algorithm.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UIResearch.h"
#include "trade/TradeActions.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"

void UI_UIComfirmResearch::Init(std::int32_t researchId) {
    ResearchId = researchId;
    m_c1->SetSelectedIndex(0);
    // What it costs and what the player has, so that the answer is not a guess.
    const auto& researches = ConfigManager::Instance().config.ReserchConfigs;
    const auto research = FindBy(researches, researchId, &ResearchConfig::Id);
    if (research != researches.end()) {  // an unknown one keeps the layout's words; paying refuses it
        const std::int32_t cost = research->CostTimeSand;
        const std::int32_t have = DataController::inst().getUserData().TimeSand;
        m_n66->SetText(TrFormat(have < cost ? "trade.research.short" : "trade.research.confirm",
                                fmt::arg("cost", NumberText::Grouped(cost)), fmt::arg("have", NumberText::Grouped(have))));
    }
    m_n71->onClick.Add([this](EventContext&) {
        if (auto r = TradeActions::Research(ResearchId); !r) {
            RemoveUI();
            TradeKit::ShowNotice(r.notice, true);  // the research screen leaves the clock alone
            return;
        }
        if (auto* screen = dynamic_cast<UI_UIResearch*>(FGUIManager::GetUIObj(UI_UIResearch::ScreenName))) screen->ReflashResearch();
        m_c1->SetSelectedIndex(1);
    });
    auto close = [this](EventContext&) { RemoveUI(); };
    m_n70->onClick.Add(close);
    m_n73->onClick.Add(close);
}
