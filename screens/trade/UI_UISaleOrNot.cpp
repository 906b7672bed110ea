/*
 * Pauses on opening, then either cancels with Release or sells and closes, calling Release only
 * after a sale that went through.
 */
#include "screens/trade/UI_UISaleOrNot.h"

#include "screens/trade/TradeKit.h"
#include "trade/TradeActions.h"
#include "ui/GButton.h"

void UI_UISaleOrNot::Init(std::int32_t itemId) {
    TradeKit::Pause();
    ItemId = itemId;
    m_n87->onClick.Add([this](EventContext&) {
        TradeKit::Release();
        RemoveUI();
    });
    m_n88->onClick.Add([this](EventContext&) {
        // ItemId is read before RemoveUI; after it the handler uses only the local result.
        const ActionResult sold = TradeActions::SellItem(ItemId);
        RemoveUI();
        if (!sold) {
            TradeKit::ShowNotice(sold.notice);
            return;
        }
        TradeKit::Release();
    });
}
