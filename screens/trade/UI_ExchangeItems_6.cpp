/*
 * Lists the owned items straight from ItemManager. Init sets the renderer and the refresh
 * listener, then calls Reflash, which sets the count and so makes the list draw.
 */
#include "screens/trade/UI_ExchangeItems_6.h"

#include <string>

#include "screens/UIHandle.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_useageItem.h"
#include "trade/ItemManager.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GTextField.h"

void UI_ExchangeItems_6::Init() {
    m_n223->itemRenderer = [](int i, GObject* obj) {
        auto* card = dynamic_cast<UI_useageItem*>(obj);
        const auto& items = ItemManager::Instance().ItemList;
        // The card gets the item's id, not its index; an index past the current list draws
        // nothing.
        if (card && items && i < static_cast<int>(items->size())) card->Init((*items)[static_cast<std::size_t>(i)].Id);
    };
    m_n235->onClick.Add([](EventContext&) { TradeKit::OpenOther("UI_UIADSItem"); });
    // This page is the one listener of the item refresh.
    UIEventCenter::Instance().ReflashItem.Clear();
    // Has to follow the Clear, which would otherwise remove this page's own listener.
    ListenWhileAlive(this, UIEventCenter::Instance().ReflashItem, [](UI_ExchangeItems_6& p) { p.Reflash(); });
    Reflash();
}

void UI_ExchangeItems_6::Reflash() {
    const auto& items = ItemManager::Instance().ItemList;
    // A missing list counts as 0, the same as an empty one.
    const int count = items ? static_cast<int>(items->size()) : 0;
    m_n223->SetNumItems(count);
    m_n226->SetVar("Num", std::to_string(count));
    // Page 1 is for having no items.
    m_c1->SetSelectedIndex(count == 0 ? 1 : 0);
}
