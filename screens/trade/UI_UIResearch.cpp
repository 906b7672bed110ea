/*
 * Shows the researches on offer and those done, in two lists. Init sets up the renderers and
 * buttons, and ReflashResearch sets the counts, which has the cards drawn. The confirm window
 * calls ReflashResearch again after a success, so it must not add handlers.
 */
#include "screens/trade/UI_UIResearch.h"

#include <string>

#include "core/Log.h"
#include "data/DataController.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_ResearchItem.h"
#include "screens/trade/UI_UnLockResearchItem.h"
#include "trade/ResearchManager.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GTextField.h"

void UI_UIResearch::Init() {
    m_n66->itemRenderer = [](int i, GObject* obj) {
        const std::int32_t id = ResearchManager::Instance().GetLockResearchFromIndex(i);
        Log::Info("research on offer: {}", id);
        if (auto* card = dynamic_cast<UI_ResearchItem*>(obj)) card->Init(id);
    };
    m_n69->itemRenderer = [](int i, GObject* obj) {
        const auto& done = ResearchManager::Instance().ResearchList;
        // The list is read again for each card, and the index is checked against its current size.
        if (auto* card = dynamic_cast<UI_UnLockResearchItem*>(obj); card && done && i < static_cast<int>(done->size()))
            card->Init((*done)[static_cast<std::size_t>(i)]);
    };
    m_n53->onClick.Add([this](EventContext&) { RemoveUI(); });
    m_n76->onClick.Add([](EventContext&) { TradeKit::OpenOther("UI_UIADSTimeSand", {TradeKit::TimeSandAdInResearch}); });
    // Must follow the renderers, since setting the counts already uses them.
    ReflashResearch();
}

void UI_UIResearch::ReflashResearch() {
    auto& research = ResearchManager::Instance();
    // A list not yet created counts as none done, which also brings up m_n75.
    const int done = research.ResearchList ? static_cast<int>(research.ResearchList->size()) : 0;
    // This count and GetLockResearchFromIndex in the renderer must describe the same list, or a
    // card would ask for an index that is not there.
    m_n66->SetNumItems(research.GetLockReserchNum());
    m_n69->SetNumItems(done);
    m_n75->SetVisible(done == 0);
    m_n74->SetText(std::to_string(DataController::inst().getUserData().TimeSand));
}
