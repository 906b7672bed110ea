/*
 * Fills the window from the item's config and stays on page 0 of m_c1 until a sale succeeds, with
 * the Pause of Init matched by the Release in the close handler that two buttons share.
 */
#include "screens/trade/UI_UISellItem.h"

#include "data/ConfigManager.h"
#include "screens/trade/TradeKit.h"
#include "trade/TradeActions.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_UISellItem::Init(std::int32_t itemId) {
    TradeKit::Pause();
    ItemId = itemId;
    const ItemConfig& config = ConfigManager::GetItemConfig(itemId);
    m_n84->SetUrl(config.SpritePath);
    m_n85->SetText(config.Name);
    m_n86->SetText(config.Describe);
    m_c1->SetSelectedIndex(0);
    auto close = [this](EventContext&) {
        TradeKit::Release();
        RemoveUI();
    };
    m_n80->onClick.Add(close);
    m_n81->onClick.Add(close);
    m_n82->onClick.Add([this](EventContext&) {
        // A refusal leaves page 0 up, so the sale can be tried again.
        if (auto sold = TradeActions::SellItem(ItemId); !sold) {
            TradeKit::ShowNotice(sold.notice, true);
            return;
        }
        m_c1->SetSelectedIndex(1);
    });
}
