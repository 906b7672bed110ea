/*
 * Draws one sale slot from ShopManager and handles its two buttons, one opening the put-on-sale
 * window and one taking the goods off sale. Init may be run again on the same item: it works out
 * the slot's state afresh, and GoodsId tells the handlers added at construction whether anything
 * is on sale.
 */
#include "screens/trade/UI_UIHeiShiItem.h"

#include <string>

#include "core/Text.h"
#include "data/ExtensionFunction.h"
#include "data/ConfigManager.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UINeedOnSaleExchange.h"
#include "screens/trade/UI_storeItem.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "ui/GButton.h"
#include "ui/GLabel.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

namespace {
constexpr int Locked = 0, Empty = 1, Selling = 2;
}

void UI_UIHeiShiItem::ConstructFromXML(const ComponentDef& xml) {
    UI_UIHeiShiItemBase::ConstructFromXML(xml);
    // -1 opens the window with no storeroom entry chosen.
    m_n165->onClick.Add([](EventContext&) { TradeKit::Open<UI_UINeedOnSaleExchange>("m_UI_UINeedOnSaleExchange", -1); });
    m_n152->onClick.Add([this](EventContext&) {
        if (GoodsId < 0) return;
        if (auto r = TradeActions::TakeOffSale(GoodsId); !r) TradeKit::ShowNotice(r.notice);
    });
}

void UI_UIHeiShiItem::Init(int position) {
    Position = position;
    // Reset before the early returns, so a slot that has become locked or empty does not keep the
    // id of its former goods for the take-off button.
    GoodsId = -1;
    auto& shop = ShopManager::Instance();
    // Positions count from 0: with UnLockItemNum at 3, positions 0 to 2 are open and 3 is locked.
    // The list's presence and length are checked too, before it is indexed below.
    if (position >= shop.UnLockItemNum || !shop.OnSellGoods || position >= static_cast<int>(shop.OnSellGoods->size())) {
        m_c1->SetSelectedIndex(Locked);
        return;
    }
    const auto& slot = (*shop.OnSellGoods)[static_cast<std::size_t>(position)];
    if (!slot) {
        m_c1->SetSelectedIndex(Empty);
        return;
    }
    GoodsId = slot->Id;
    const GoodsConfig& config = ConfigManager::GetGoodsConfig(slot->Id);
    m_c1->SetSelectedIndex(Selling);
    m_n155->SetUrl(config.SpritePath);
    m_n157->SetText(config.Name);
    // The word against the goods' own heat, and what it means: the units the slot sells a day here.
    const std::int32_t heat = shop.GetGoodsReddegree(slot->Id);
    m_n158->SetText(TrFormat("trade.black_market.heat", fmt::arg("heat", ExtensionFunction::GetGoodsHeatDescribe(heat, config.Reddegree)),
                             fmt::arg("n", heat)));
    m_n160->SetText(TrFormat("trade.black_market.cost", fmt::arg("price", NumberText::Grouped(slot->Price))));
    // GetFinalPrice is given the slot number counted from 1, so position 0 asks for slot 1.
    m_n173->SetText(TrFormat("trade.black_market.price", fmt::arg("price", NumberText::Grouped(shop.GetFinalPrice(slot->Id, position + 1)))));
    // The comparison with the cost takes GetGoodsPrice, which is not given a slot, rather than the
    // final price shown in the text.
    m_n173->m_c1->SetSelectedIndex(UI_storeItem::CompareToCost(shop.GetGoodsPrice(slot->Id), slot->Price));
    m_n161->SetText(TrFormat("trade.black_market.left", fmt::arg("n", slot->Num)));
}
