/*
 * Shows one storeroom entry on a card and opens the put-on-sale window for it. The card remembers
 * the entry's position rather than its goods, and the click passes that position on, so the cards
 * must be filled again whenever the storeroom's order changes.
 */
#include "screens/trade/UI_storeItem.h"

#include <string>

#include "core/Text.h"
#include "data/ConfigManager.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UINeedOnSaleExchange.h"
#include "data/DataController.h"
#include "trade/PriceBoard.h"
#include "trade/ShopManager.h"
#include "ui/GLabel.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_storeItem::ConstructFromXML(const ComponentDef& xml) {
    UI_storeItemBase::ConstructFromXML(xml);
    onClick.Add([this](EventContext&) {
        // A card not yet filled still has position -1 and ignores the click.
        if (Position < 0) return;
        // The guide's page first: passing it empties the window queue, which releases the clock, and the
        // window opened after it holds the clock again.
        TradeKit::GuideStep(GuideType::Shop);
        TradeKit::Open<UI_UINeedOnSaleExchange>("m_UI_UINeedOnSaleExchange", Position);
    });
}

void UI_storeItem::Init(int position, const Goods& goods) {
    Position = position;
    const GoodsConfig& config = ConfigManager::GetGoodsConfig(goods.Id);
    const std::int32_t local = ShopManager::Instance().GetGoodsPrice(goods.Id);
    m_n116->SetText(std::to_string(goods.Num));
    m_n117->SetText(TrFormat("number.yen", fmt::arg("amount", NumberText::Grouped(goods.Price))));
    m_n126->SetText(TrFormat("number.yen", fmt::arg("amount", NumberText::Grouped(local))));
    // The colour goes by today's local price against the entry's cost: a local price of 450
    // against a cost of 500 gives page 1, lower.
    m_n126->m_c1->SetSelectedIndex(CompareToCost(local, goods.Price));
    m_n115->SetUrl(config.SpritePath);
    m_n120->SetText(config.Name);
    m_n127->SetText(PriceBoard::CardText(config.Id, DataController::inst().getArea()));
}
