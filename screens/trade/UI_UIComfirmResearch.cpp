/*
 * Pays for one research on confirmation and then shows the done page. A refusal closes the window
 * before its notice appears, while a success leaves it open until a close button is tapped.
 */
#include "screens/trade/UI_UIComfirmResearch.h"

#include "screens/main/FGUIManager.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UIResearch.h"
#include "trade/TradeActions.h"
#include "ui/GButton.h"

void UI_UIComfirmResearch::Init(std::int32_t researchId) {
    ResearchId = researchId;
    m_c1->SetSelectedIndex(0);
    m_n71->onClick.Add([this](EventContext&) {
        if (auto r = TradeActions::Research(ResearchId); !r) {
            RemoveUI();
            TradeKit::ShowNotice(r.notice, true);  // the research screen leaves the clock alone
            return;
        }
        // The research screen behind must redraw its lists and time sand. If it is not open, the
        // cast gives null and the refresh is skipped.
        if (auto* screen = dynamic_cast<UI_UIResearch*>(FGUIManager::GetUIObj(UI_UIResearch::ScreenName))) screen->ReflashResearch();
        m_c1->SetSelectedIndex(1);
    });
    auto close = [this](EventContext&) { RemoveUI(); };
    m_n70->onClick.Add(close);
    m_n73->onClick.Add(close);
}
