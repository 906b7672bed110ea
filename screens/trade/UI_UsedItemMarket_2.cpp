/*
 * Feeds three lists, the market's offer, the storeroom and the sale slots, and redraws them when
 * the shop signals a change. Init sets the renderers before any count, then adds the listeners.
 * The count methods only set a list's length; the market and storeroom renderers look their goods
 * up by position in ShopManager, while a slot card gets just its number.
 */
#include "screens/trade/UI_UsedItemMarket_2.h"

#include "trade/TradeActions.h"

#include "data/ExtensionFunction.h"
#include "data/DataController.h"
#include "screens/UIHandle.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UIHeiShiItem.h"
#include "screens/trade/UI_exchangeItem.h"
#include "screens/trade/UI_storeItem.h"
#include "trade/ShopManager.h"
#include "ui/GButton.h"
#include "ui/GList.h"

void UI_UsedItemMarket_2::Init() {
    m_n94->itemRenderer = [](int i, GObject* obj) {
        auto* card = dynamic_cast<UI_exchangeItem*>(obj);
        const auto* market = ShopManager::Instance().CurrentShopGoods;
        const Goods* goods = market ? ExtensionFunction::GetGoodsFormDicIndex(*market, i) : nullptr;
        // The first listing is the area's speciality, so the position alone decides the flag. With
        // no goods at i the card keeps what it showed.
        if (card && goods) card->Init(*goods, i == 0);
    };
    m_n110->itemRenderer = [](int i, GObject* obj) {
        auto* card = dynamic_cast<UI_storeItem*>(obj);
        const auto& store = ShopManager::Instance().StoreRoomGoods;
        if (card && store && i < static_cast<int>(store->size())) card->Init(i, (*store)[static_cast<std::size_t>(i)]);
    };
    m_n150->itemRenderer = [](int i, GObject* obj) {
        if (auto* card = dynamic_cast<UI_UIHeiShiItem*>(obj)) card->Init(i);
    };
    SetMarketCount();
    SetStoreRoomCount();
    SetSlotCount();
    Reflash();

    auto advert = [] { TradeKit::OpenOther("UI_UIADSSellPrice"); };
    m_n161->onClick.Add([advert](EventContext&) { advert(); });
    m_n163->onClick.Add([advert](EventContext&) { advert(); });
    m_c1->onChanged.Add([this](Controller& tabs) {
        // Runs on a switch in either direction, unlike the guide step below.
        SetStoreRoomCount();
        // The shop guide's page points at the storeroom tab; going back to the market is no step of it.
        if (tabs.SelectedIndex() == StoreRoomTab) TradeKit::GuideStep(GuideType::Shop);
    });

    auto& center = UIEventCenter::Instance();
    ListenWhileAlive(this, center.ReflashShopGoods, [](UI_UsedItemMarket_2& p) {
        // Both lists, since a storeroom card also shows the area's local price.
        p.SetMarketCount();
        p.SetStoreRoomCount();
    });
    ListenWhileAlive(this, center.ReflashShopMyGoods, [](UI_UsedItemMarket_2& p) { p.SetSlotCount(); });
    ListenWhileAlive(this, center.ReflashShop, [](UI_UsedItemMarket_2& p) { p.Reflash(); });
}

void UI_UsedItemMarket_2::Reflash() {
    // Page 0 once the selling bonus is unlocked, page 1 while it is not.
    m_c2->SetSelectedIndex(DataController::inst().GetAdsData().HasUnlockSellBuff ? 0 : 1);
    SetMarketCount();
    SetStoreRoomCount();
    SetSlotCount();
}

void UI_UsedItemMarket_2::SetMarketCount() {
    TradeActions::NoteMarketSeen();  // before the cards, which show the best known place to sell
    // The offer only: the speciality and the random goods. Listings that merely price held goods follow
    // them in the market and are not shown.
    const auto* market = ShopManager::Instance().CurrentShopGoods;
    // The speciality plus GoodsKind random goods. With a GoodsKind of 4 and 7 listings, min(5, 7)
    // shows 5; with 3 listings only 3 are shown, and without a market none.
    const int offered = 1 + ShopManager::Instance().GoodsKind;
    const int listed = market ? static_cast<int>(market->size()) : 0;
    m_n94->SetNumItems(std::min(offered, listed));
}

void UI_UsedItemMarket_2::SetStoreRoomCount() {
    const auto& store = ShopManager::Instance().StoreRoomGoods;
    m_n110->SetNumItems(store ? static_cast<int>(store->size()) : 0);
}

// The count is constant; it is set again so that the slot cards are drawn anew.
void UI_UsedItemMarket_2::SetSlotCount() { m_n150->SetNumItems(ShownSlots); }
