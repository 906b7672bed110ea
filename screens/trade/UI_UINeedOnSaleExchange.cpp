/*
 * Lists the storeroom and puts the chosen entry on sale, at the ordinary price or through an
 * advertisement at double price. Select records the position, and the sale buttons turn it into a
 * goods id only when pressed. A sale or a cancel closes the window before the clock is released; a
 * refused sale closes it and ends in a notice.
 */
#include "screens/trade/UI_UINeedOnSaleExchange.h"

#include <string>

#include "data/ExtensionFunction.h"
#include "core/NoticeText.h"
#include "data/ConfigManager.h"
#include "people/RewardActions.h"
#include "VeltranePackage/UI_NeedOnSaleExchangeItem.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

namespace {
// Gives null when there is no storeroom or the position is outside it, which covers the -1 of no
// selection. The pointer leads into the storeroom's own list, so it must not be kept across a
// change to that list.
const Goods* StoreRoomEntry(int position) {
    const auto& store = ShopManager::Instance().StoreRoomGoods;
    if (!store || position < 0 || position >= static_cast<int>(store->size())) return nullptr;
    return &(*store)[static_cast<std::size_t>(position)];
}
}  // namespace

void UI_UINeedOnSaleExchange::Init(int position) {
    TradeKit::Pause();
    m_n76->itemRenderer = [](int i, GObject* obj) {
        auto* card = dynamic_cast<UI_NeedOnSaleExchangeItem*>(obj);
        const Goods* goods = StoreRoomEntry(i);
        if (!card || !goods) return;
        const GoodsConfig& config = ConfigManager::GetGoodsConfig(goods->Id);
        card->m_n78->SetUrl(config.SpritePath);
        card->m_n82->SetText(ExtensionFunction::GetGoodsTypeName(config.Type));
        card->m_n83->SetText(std::to_string(goods->Num));
        card->m_c1->SetSelectedIndex(0);
    };
    const auto& store = ShopManager::Instance().StoreRoomGoods;
    // The count is set after the renderer, which the list calls to fill its cards.
    m_n76->SetNumItems(store ? static_cast<int>(store->size()) : 0);
    m_n76->onClickItem.Add([this](GObject* item) { Select(m_n76->GetChildIndex(item)); });
    m_n85->SetText("");
    m_c1->SetSelectedIndex(0);
    // Comes after the cards exist and after m_c1 is reset, because Select marks a card and may
    // turn m_c1 to the double-price page.
    if (position >= 0) Select(position);

    m_n83->onClick.Add([this](EventContext&) {
        const std::int32_t goods = SelectedGoods();
        if (goods < 0) return;
        // The result is kept in a local so that the window can close first; after Close() nothing
        // here touches its members.
        const ActionResult placed = TradeActions::PutOnSale(goods);
        Close();
        if (!placed) {
            TradeKit::ShowNotice(placed.notice);
            return;
        }
        TradeKit::Release();
        TradeKit::GuideStep(GuideType::Shop);
    });
    m_n74->onClick.Add([this](EventContext&) {
        const std::int32_t goods = SelectedGoods();
        if (goods < 0) return;
        // The free slot is checked before the advertisement is asked for, so a player with no slot
        // gets the notice without that call.
        if (!ShopManager::Instance().HasSlot()) {
            Close();
            TradeKit::ShowNotice(NoticeText::NoSellSlot);
            return;
        }
        const ActionResult placed = RewardActions::WatchDoubleSell(goods);
        Close();
        if (!placed) {
            TradeKit::ShowNotice(placed.notice);
            return;
        }
        TradeKit::Release();
    });
    auto cancel = [this](EventContext&) {
        Close();
        TradeKit::Release();
    };
    m_n87->onClick.Add(cancel);
    m_n50->onClick.Add(cancel);
}

void UI_UINeedOnSaleExchange::Select(int position) {
    const Goods* goods = StoreRoomEntry(position);
    // A position with no entry leaves the earlier selection and its texts in place.
    if (!goods) return;
    Selected = position;
    // Goes through all the cards, so the one marked before is unmarked as the new one is marked.
    for (int i = 0; i < m_n76->NumChildren(); ++i)
        if (auto* card = dynamic_cast<UI_NeedOnSaleExchangeItem*>(m_n76->GetChildAt(i))) card->m_c1->SetSelectedIndex(i == position ? 1 : 0);
    // Widened before multiplying: 3,000,000 a unit times 1,000 units is 3,000,000,000, more than
    // 32 signed bits hold.
    m_n85->SetText(TrFormat("trade.sale_earnings", fmt::arg("amount", NumberText::Grouped(static_cast<std::int64_t>(goods->Price) * goods->Num))));
    m_c1->SetSelectedIndex(TradeActions::IsDoubleSaleOffered(goods->Id) ? 1 : 0);
}

std::int32_t UI_UINeedOnSaleExchange::SelectedGoods() const {
    const Goods* goods = StoreRoomEntry(Selected);
    // The id is looked up afresh on each call; -1 tells the sale buttons to do nothing.
    return goods ? goods->Id : -1;
}

void UI_UINeedOnSaleExchange::Close() { RemoveUI(); }
