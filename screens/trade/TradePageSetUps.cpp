// The set-ups of this area's pages of the main screen (see screens/PageRegistry.h for the names and how
// to add one).
#include "screens/PageRegistry.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_BornMap_0.h"
#include "screens/main/UI_UIMain.h"
#include "screens/trade/UI_Distrubute_8.h"
#include "screens/trade/UI_ExchangeItems_6.h"
#include "screens/trade/UI_MoveToMap_1.h"
#include "screens/trade/UI_Places_7.h"
#include "screens/trade/UI_UIMap.h"
#include "screens/trade/UI_UsedItemMarket_2.h"

namespace {

template <class P>
void SetUp(GComponent& page) {
    if (auto* p = dynamic_cast<P*>(&page)) p->Init();
}

}  // namespace

void RegisterTradePages(PageRegistry& pages) {
    pages.Add("BornMap_0_UI_UIMap", [](GComponent& page) {
        auto* map = dynamic_cast<UI_UIMap*>(&page);
        auto* bornMap = map ? dynamic_cast<UI_BornMap_0*>(map->Parent()) : nullptr;
        UI_UIMain* main = UI_UIMain::Find();
        if (!map || !main) return;
        map->InitBornMap(main->AreaChangeEvent, [h = UIHandle<UI_BornMap_0>(bornMap)] {
            if (auto* b = h.get()) b->updateAreaInfo();
        });
    });
    pages.Add("m_UI_MoveToMap_1", SetUp<UI_MoveToMap_1>);
    pages.Add("m_UI_UsedItemMarket_2", SetUp<UI_UsedItemMarket_2>);
    pages.Add("m_UI_ExchangeItems_6", SetUp<UI_ExchangeItems_6>);
    pages.Add("m_UI_Places_7", SetUp<UI_Places_7>);
    pages.Add("m_UI_Distrubute_8", [](GComponent& page) {
        auto* staff = dynamic_cast<UI_Distrubute_8*>(&page);
        if (!staff) return;
        staff->Init();
        // Leaving the page brings it back to its first tab with every list at its start.
        if (UI_UIMain* main = UI_UIMain::Find())
            main->m_c1->onChanged.Add([h = UIHandle<UI_Distrubute_8>(staff)](Controller&) {
                if (auto* s = h.get()) s->ResetPos();
            });
    });
}
