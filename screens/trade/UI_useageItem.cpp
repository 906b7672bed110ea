/*
 * Adds the click handler once, when the card is built, and reads ItemId at the click, so Init can
 * refill the card with another item.
 */
#include "screens/trade/UI_useageItem.h"

#include <string>

#include "data/ConfigManager.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UISellItem.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_useageItem::ConstructFromXML(const ComponentDef& xml) {
    UI_useageItemBase::ConstructFromXML(xml);
    onClick.Add([this](EventContext&) {
        // ItemId starts at -1, so a card not yet filled opens nothing; 0 counts as an item.
        if (ItemId >= 0) TradeKit::Open<UI_UISellItem>("m_UI_UISellItem", ItemId);
    });
}

void UI_useageItem::Init(std::int32_t itemId) {
    ItemId = itemId;
    const ItemConfig& config = ConfigManager::GetItemConfig(itemId);
    m_n219->SetUrl(config.SpritePath);
    m_n220->SetText(config.Name);
    m_n221->SetVar("Price", NumberText::Grouped(config.Price));
    m_n228->SetText(config.BuffEffectDescribe);
    m_n229->SetText(config.BuffDescribe);
}
