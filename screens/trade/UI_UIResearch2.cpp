/*
 * Fills the training screen with one card per legend person and shows the time sand left. Init
 * wires the list and the buttons; ReflashTimeSand stands apart because a card calls it again after
 * a training has succeeded.
 */
#include "screens/trade/UI_UIResearch2.h"

#include <string>

#include "core/Text.h"
#include "business/PersonStrengthenManager.h"
#include "data/DataController.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_WeiDuItem.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GTextField.h"

void UI_UIResearch2::Init() {
    m_n89->itemRenderer = [](int i, GObject* obj) {
        // Read anew for each card and checked against the index, so a card asked for beyond the
        // present list is left as it was.
        const auto& persons = PersonStrengthenManager::Instance().LegendPersonList;
        if (auto* card = dynamic_cast<UI_WeiDuItem*>(obj); card && persons && i < static_cast<int>(persons->size()))
            card->Init((*persons)[static_cast<std::size_t>(i)]);
    };
    const auto& persons = PersonStrengthenManager::Instance().LegendPersonList;
    const int count = persons ? static_cast<int>(persons->size()) : 0;
    m_n89->SetNumItems(count);
    // A missing list counts as empty: both give no cards and page 1.
    m_c1->SetSelectedIndex(count == 0 ? 1 : 0);
    m_n69->onClick.Add([this](EventContext&) { RemoveUI(); });
    m_n93->onClick.Add([](EventContext&) { TradeKit::OpenOther("UI_UIADSTimeSand", {TradeKit::TimeSandAdInStrengthPerson}); });
    ReflashTimeSand();
}

void UI_UIResearch2::ReflashTimeSand() {
    m_n90->SetText(TrFormat("trade.research.time_sand", fmt::arg("n", DataController::inst().getUserData().TimeSand)));
}
