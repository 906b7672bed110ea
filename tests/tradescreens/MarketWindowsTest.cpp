// The trade page, its cards, the buy and put-on-sale windows, the items page and the staff assignment
// page's sale slots.
#include <gtest/gtest.h>

#include "business/StaffManager.h"
#include "core/NoticeText.h"
#include "screens/main/NumberText.h"
#include "screens/trade/UI_Distrubute_8.h"
#include "screens/trade/UI_ExchangeItemDis.h"
#include "screens/trade/UI_ExchangeItems_6.h"
#include "screens/trade/UI_UIExchangeBuy.h"
#include "ui/GTextInput.h"
#include "screens/trade/UI_UIHeiShiItem.h"
#include "screens/trade/UI_UINeedOnSaleExchange.h"
#include "screens/trade/UI_UISellItem.h"
#include "screens/trade/UI_UsedItemMarket_2.h"
#include "screens/trade/UI_exchangeItem.h"
#include "screens/trade/UI_storeItem.h"
#include "screens/trade/UI_useageItem.h"
#include "tests/tradescreens/TradeScreens.h"
#include "data/ExtensionFunction.h"
#include "people/GuideManager.h"
#include "trade/ItemManager.h"
#include "trade/TradeActions.h"
#include "ui/GList.h"
#include "ui/GSlider.h"
#include "ui/ScrollPane.h"

namespace tradescreens {
namespace {

constexpr std::int32_t Phone = 10;  // base price 3600

class MarketWindows : public TradeScreens {
protected:
    static UI_UIExchangeBuy* OpenBuy(std::int32_t goodsId) {
        auto* w = UI_UIExchangeBuy::CreateInstance();
        w->name = "m_UI_UIExchangeBuy";
        w->Init(goodsId);
        w->ShowUI();
        return w;
    }
    static UI_UsedItemMarket_2* OpenMarketPage() {
        auto* page = UI_UsedItemMarket_2::CreateInstance();
        page->name = "m_UI_UsedItemMarket_2";
        page->ShowUI();
        page->Init();
        return page;
    }
};

TEST(PriceBand, BandsFollowThePriceAgainstTheBasePrice) {
    Singletons::ResetAll();
    ConfigManager::UseConfigFile(std::string(VELTRANE_SOURCE_ASSETS) + "/config/Config.json");
    struct Case {
        int percent, band;
    };
    // 60 % is not below 60 %, 120 % is not above 120 %, 150 % is not below 150 %.
    for (const Case c : {Case{59, 0}, Case{60, 1}, Case{80, 1}, Case{81, 2}, Case{100, 2}, Case{120, 2}, Case{121, 3},
                         Case{149, 3}, Case{150, 4}, Case{400, 4}})
        EXPECT_EQ(UI_exchangeItem::GetPriceDesribe(Phone, 3600 * c.percent / 100), c.band) << c.percent << " %";
    Singletons::ResetAll();
}

TEST(BuySlider, QuantityRoundsToTheNearestWholeNumberTiesToEven) {
    struct Case {
        double value;
        int quantity;
    };
    for (const Case c : {Case{0.1, 0}, Case{0.5, 0}, Case{0.51, 1}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{2.49, 2},
                         Case{9, 9}})
        EXPECT_EQ(UI_UIExchangeBuy::RoundHalfToEven(c.value), c.quantity) << c.value;
}

TEST_F(MarketWindows, SliderGoesUpToWhatTheCashPaysForAndTheStockHolds) {
    struct Case {
        std::int64_t cash;
        std::int32_t stock;
        double max;
        double start;  // the most that can be bought; 0, with the grip on the left, when that is no unit
    };
    for (const Case c : {Case{950, 100, 9, 9}, Case{950, 5, 5, 5}, Case{99, 100, 0.1, 0}, Case{0, 100, 0.1, 0}}) {
        SetMarket({Goods{Phone, 100, c.stock, 10}});
        data().setCash(c.cash);
        UI_UIExchangeBuy* w = OpenBuy(Phone);
        EXPECT_DOUBLE_EQ(w->m_n57->Max(), c.max) << c.cash << " / " << c.stock;
        EXPECT_DOUBLE_EQ(w->m_n57->Value(), c.start);
        const GObject* grip = w->m_n57->GetChild("grip");
        EXPECT_EQ(grip->X() + grip->Width() / 2 > w->m_n57->Width() / 2, c.start > 0) << "grip of " << c.cash;
        EXPECT_TRUE(clock().TempPause);
        Tap(w->m_n56);
        EXPECT_FALSE(clock().TempPause);
        EXPECT_EQ(Screen("m_UI_UIExchangeBuy"), nullptr);
    }
}

TEST_F(MarketWindows, TheSteppersAndATypedAmountMoveTheSliderWithinItsRange) {
    SetMarket({Goods{Phone, 100, 50, 10}});
    data().setCash(950);  // 9 units at most
    UI_UIExchangeBuy* w = OpenBuy(Phone);
    Tap(w->m_n73);  // + at the most stays there
    EXPECT_EQ(w->Quantity(), 9);
    Tap(w->m_n72);
    EXPECT_EQ(w->Quantity(), 8);
    EXPECT_EQ(w->m_n71->Text(), "8");
    EXPECT_EQ(w->m_n58->Text(), "是否支付共计：￥800");
    struct Case {
        const char* typed;
        int quantity;
    };
    for (const Case c : {Case{"3", 3}, Case{"0", 0}, Case{"", 0}, Case{"1,2", 9}, Case{"x5", 5}, Case{"99999999999999999999", 9}}) {
        w->m_n71->SetText(c.typed);
        w->m_n71->onChanged.Raise();
        EXPECT_EQ(w->Quantity(), c.quantity) << c.typed;
    }
    w->m_n71->SetText("0");
    w->m_n71->onChanged.Raise();
    Tap(w->m_n72);  // - at nothing stays at nothing
    EXPECT_EQ(w->Quantity(), 0);
    Tap(w->m_n56);

    data().setCash(99);  // no unit: the steppers leave the grip where it rests
    w = OpenBuy(Phone);
    Tap(w->m_n73);
    EXPECT_EQ(w->Quantity(), 0);
    Tap(w->m_n56);
}

TEST_F(MarketWindows, BuyingThroughTheWindowPaysTheShownTotal) {
    SetMarket({Goods{Phone, 100, 50, 10}});
    data().setCash(5000);
    UI_UIExchangeBuy* w = OpenBuy(Phone);
    EXPECT_EQ(w->m_n58->Text(), "是否支付共计：￥5,000");  // money in groups of three
    w->m_n57->SetValue(2.5);  // rounds to 2
    w->m_n57->onChanged.Raise();
    EXPECT_EQ(w->m_n58->Text(), "是否支付共计：￥200");
    EXPECT_EQ(w->m_n62->Text(), "100");
    Tap(w->m_n55);
    EXPECT_EQ(Cash(), 4800);
    ASSERT_NE(shop().GetStoreRoomGoods(Phone), nullptr);
    EXPECT_EQ(shop().GetStoreRoomGoods(Phone)->Num, 2);
    EXPECT_EQ(shop().GetListing(Phone)->Num, 48);
    EXPECT_FALSE(clock().TempPause);
}

// A guide page that only tells which page it is, so a test can count the pages a window passes.
class CountedGuidePage final : public UIWindow {
public:
    explicit CountedGuidePage(int page) : page_(page) {}
    void ShowUI() override {}
    [[nodiscard]] std::optional<Pages> PageSwitch(std::string_view) const override { return Pages{20, page_}; }

private:
    int page_;
};

class CountedGuidePages final : public UIWindowFactory {
public:
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        if (windowClass != "UI_UIGuideShop" || args.empty()) return nullptr;
        return std::make_shared<CountedGuidePage>(args[0]);
    }
};

// The shop guide has one page for the buy window ("drag the slider, press buy"): opening the window from
// a market card passes the page before it, the purchase passes this one, and a drag of the slider none
// (a page passed by the drag put every later page one action ahead of the player). The window holds the
// clock while open, even though passing a guide page empties the window queue.
TEST_F(MarketWindows, TheShopGuidePassesOnePagePerBuyAndTheBuyWindowHoldsTheClock) {
    SetMarket({Goods{Phone, 100, 50, 10}});
    data().setCash(5000);
    center().SetWindowFactory(std::make_shared<CountedGuidePages>());
    auto& guide = GuideManager::Instance();
    guide.StartGuide(GuideType::Shop);
    ASSERT_TRUE(guide.IsOnGuiding(GuideType::Shop));
    auto page = [&] { return guide.GuideCom ? guide.GuideCom->PageSwitch(GuideManager::PageSwitch)->selected : -1; };
    const int before = page();

    UI_UsedItemMarket_2* market = OpenMarketPage();
    Tap(market->m_n94->GetChildAt(0));
    auto* w = dynamic_cast<UI_UIExchangeBuy*>(Screen("m_UI_UIExchangeBuy"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(page(), before + 1);
    EXPECT_TRUE(clock().TempPause);

    for (double value : {40.0, 30.0, 20.0, 10.0}) {
        w->m_n57->SetValue(value);
        w->m_n57->onChanged.Raise();
    }
    EXPECT_EQ(page(), before + 1);
    EXPECT_TRUE(clock().TempPause);

    Tap(w->m_n55);
    EXPECT_EQ(page(), before + 2);
    EXPECT_FALSE(clock().TempPause);

    // The next page points at the storeroom tab: going there passes it, going back to the market does not.
    market->m_c1->SetSelectedIndex(UI_UsedItemMarket_2::StoreRoomTab);
    EXPECT_EQ(page(), before + 3);
    market->m_c1->SetSelectedIndex(0);
    EXPECT_EQ(page(), before + 3);
}

TEST_F(MarketWindows, WithLessCashThanOneUnitBuyingDoesNothing) {
    SetMarket({Goods{Phone, 100, 50, 10}});
    data().setCash(60);
    UI_UIExchangeBuy* w = OpenBuy(Phone);
    EXPECT_EQ(w->m_n58->Text(), "是否支付共计：￥0");
    Tap(w->m_n55);
    EXPECT_EQ(Cash(), 60);
    EXPECT_EQ(shop().GetStoreRoomGoods(Phone), nullptr);
    EXPECT_EQ(Screen("m_UI_UIExchangeBuy"), nullptr);
    EXPECT_FALSE(clock().TempPause);
}

TEST_F(MarketWindows, MarketListShowsTheOfferOnlyWithTheSpecialityFirst) {
    shop().AddGoodsFree(Phone, 3);  // a held goods gets a local price in the market, not a card
    shop().ReflashCurrentShopGoods();
    ASSERT_GT(static_cast<int>(shop().CurrentShopGoods->size()), 1 + shop().GoodsKind);
    UI_UsedItemMarket_2* page = OpenMarketPage();
    ASSERT_EQ(page->m_n94->NumItems(), 1 + shop().GoodsKind);
    auto* first = dynamic_cast<UI_exchangeItem*>(page->m_n94->GetChildAt(0));
    auto* second = dynamic_cast<UI_exchangeItem*>(page->m_n94->GetChildAt(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(second->m_c1->SelectedIndex(), 0);
    const Goods& speciality = *ExtensionFunction::GetGoodsFormDicIndex(*shop().CurrentShopGoods, 0);
    EXPECT_EQ(first->m_n98->Text(), "数量：" + std::to_string(speciality.Num));
    EXPECT_EQ(first->m_n100->Text(), "￥：" + NumberText::Grouped(speciality.Price));
    EXPECT_EQ(first->m_n101->Text(), ConfigManager::GetGoodsConfig(speciality.Id).Name);
    EXPECT_EQ(page->m_n110->NumItems(), 1);
    EXPECT_EQ(page->m_n150->NumItems(), UI_UsedItemMarket_2::ShownSlots);

    // A click on a card opens the buy window for that listing.
    Tap(first);
    auto* buy = dynamic_cast<UI_UIExchangeBuy*>(Screen("m_UI_UIExchangeBuy"));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GoodsId, speciality.Id);
}

TEST_F(MarketWindows, SlotCardShowsTheSellingPriceAgainstTheCost) {
    struct Case {
        std::int32_t cost;
        int colour;
        const char* costText;
    };
    for (const Case c : {Case{100, 0, "进价：￥100"}, Case{150, 1, "进价：￥150"}, Case{60, 2, "进价：￥60"},
                         Case{12000, 1, "进价：￥12,000"}}) {
        SetMarket({Goods{Phone, 100, 50, 25}});
        shop().OnSellGoods->assign(shop().OnSellGoods->size(), std::nullopt);
        (*shop().OnSellGoods)[0] = OnSellGoods{Goods{Phone, c.cost, 7, 25}};
        auto* card = UI_UIHeiShiItem::CreateInstance();
        GRoot::inst().AddChild(card);
        card->Init(0);
        EXPECT_EQ(card->m_c1->SelectedIndex(), 2);
        EXPECT_EQ(card->m_n160->Text(), c.costText);
        EXPECT_EQ(card->m_n173->Text(), "售价：￥" + NumberText::Grouped(shop().GetFinalPrice(Phone, 1)));
        EXPECT_EQ(card->m_n173->m_c1->SelectedIndex(), c.colour) << c.cost;
        EXPECT_EQ(card->m_n158->Text(), "热度：炙手可热 · 日销25");  // far above the goods' own heat
        EXPECT_EQ(card->m_n161->Text(), "剩余：7");
        card->Dispose();
    }
}

TEST_F(MarketWindows, ADayOfSellingShowsOnTheSlotCard) {
    center().Init();  // the day's refreshes, as the main screen attaches them
    SetMarket({Goods{Phone, 100, 50, 3}});
    shop().AddGoodsFree(Phone, 7);
    ASSERT_TRUE(TradeActions::PutOnSale(Phone));
    UI_UsedItemMarket_2* page = OpenMarketPage();
    auto* slot = dynamic_cast<UI_UIHeiShiItem*>(page->m_n150->GetChildAt(0));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_n161->Text(), "剩余：7");
    clock().PassOneDay();
    EXPECT_EQ(slot->m_n161->Text(), "剩余：4");
}

TEST_F(MarketWindows, SlotsBeyondThoseUnlockedShowLockedAndTheStaffPageListsEverySlot) {
    UI_UsedItemMarket_2* page = OpenMarketPage();
    ASSERT_EQ(shop().UnLockItemNum, 1);
    auto slotPage = [&](int i) { return dynamic_cast<UI_UIHeiShiItem*>(page->m_n150->GetChildAt(i))->m_c1->SelectedIndex(); };
    EXPECT_EQ(slotPage(0), 1);
    EXPECT_EQ(slotPage(1), 0);
    EXPECT_EQ(slotPage(2), 0);

    // Five slots (a sell-slot bonus): the trade page still shows three, the staff page all five.
    shop().UnLockItemNum = 5;
    shop().OnSellGoods->resize(5);
    center().ReflashShopMyGoods.Raise();
    EXPECT_EQ(page->m_n150->NumItems(), 3);
    EXPECT_EQ(slotPage(2), 1);
    auto* staff = UI_Distrubute_8::CreateInstance();
    staff->ShowUI();
    staff->Init();
    EXPECT_EQ(staff->m_n258->NumItems(), 5);
    auto* fifth = dynamic_cast<UI_ExchangeItemDis*>(staff->m_n258->GetChildAt(4));
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(fifth->m_n272->Text(), "摊位五");
    EXPECT_EQ(fifth->m_n271->m_n267->Text(), "+0%");
}

TEST_F(MarketWindows, ALongStoreroomScrollsByTheWheelAndKeepsItsPlaceAcrossRefreshes) {
    for (std::int32_t id = 0; id < 8; ++id) shop().AddGoodsFree(id, 5);
    UI_UsedItemMarket_2* page = OpenMarketPage();
    page->m_c1->SetSelectedIndex(1);
    GRoot::inst().LayoutPass();
    ScrollPane* pane = page->m_n110->GetScrollPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_GT(pane->MaxY(), 200);
    const Rect r = page->m_n110->RootRect();
    GRoot::inst().OnWheel(r.x + r.w / 2, r.y + r.h / 2, 2);
    Advance(0.5);
    const float scrolled = pane->PosY();
    EXPECT_GT(scrolled, 0);
    // A day's refreshes and a purchase elsewhere refill the lists; the player's place stays.
    center().ReflashShopMyGoods.Raise();
    center().ReflashShop.Raise();
    GRoot::inst().LayoutPass();
    EXPECT_FLOAT_EQ(pane->PosY(), scrolled);
}

TEST_F(MarketWindows, PuttingOnSaleFillsAFreeSlotOrSaysThereIsNone) {
    shop().AddGoodsFree(Phone, 4);
    shop().AddGoodsFree(11, 2);
    auto open = [](int position) {
        auto* w = UI_UINeedOnSaleExchange::CreateInstance();
        w->name = "m_UI_UINeedOnSaleExchange";
        w->Init(position);
        w->ShowUI();
        return w;
    };
    UI_UINeedOnSaleExchange* w = open(0);
    EXPECT_EQ(w->m_n76->NumItems(), 2);
    EXPECT_EQ(w->m_n85->Text(), "预计收益：0");  // free goods cost nothing
    EXPECT_EQ(w->m_c1->SelectedIndex(), 0);      // no double sale before five sell-outs
    Tap(w->m_n83);
    EXPECT_EQ(shop().GetSlotOf(Phone), 0);
    EXPECT_FALSE(clock().TempPause);

    // The only slot is taken: the notice, and the goods stays in the storeroom.
    w = open(-1);
    Tap(w->m_n83);  // nothing chosen: nothing happens
    ASSERT_NE(Screen("m_UI_UINeedOnSaleExchange"), nullptr);
    Tap(w->m_n76->GetChildAt(0));
    EXPECT_EQ(w->Selected, 0);
    Tap(w->m_n83);
    EXPECT_EQ(Notice(), NoticeText::NoSellSlot);
    EXPECT_NE(shop().GetStoreRoomGoods(11), nullptr);
    EXPECT_TRUE(clock().TempPause);  // until the notice is closed
    Tap(dynamic_cast<GComponent*>(Screen("m_UI_UINotice"))->GetChild("n87"));
    EXPECT_FALSE(clock().TempPause);
}

TEST_F(MarketWindows, DoubleSaleIsOfferedAfterFiveSellOutsForABatchAboveATenthOfTheAssets) {
    SetMarket({Goods{Phone, 3600, 50, 10}});
    data().setCash(100000);
    ASSERT_TRUE(TradeActions::BuyGoods(Phone, 10));
    auto offer = [] {
        auto* w = UI_UINeedOnSaleExchange::CreateInstance();
        w->Init(0);
        const int page = w->m_c1->SelectedIndex();
        w->Dispose();
        return page;
    };
    shop().SellNums = 4;
    EXPECT_EQ(offer(), 0);
    shop().SellNums = 5;
    EXPECT_EQ(offer(), 1);
}

TEST_F(MarketWindows, ItemsPageListsOwnedItemsAndTheSellWindowSellsOne) {
    auto* page = UI_ExchangeItems_6::CreateInstance();
    page->ShowUI();
    page->Init();
    EXPECT_EQ(page->m_c1->SelectedIndex(), 1);
    ASSERT_TRUE(ItemManager::Instance().AddItem(401));
    EXPECT_EQ(page->m_c1->SelectedIndex(), 0);
    ASSERT_EQ(page->m_n223->NumItems(), 1);
    EXPECT_EQ(page->m_n226->DisplayText(), "共1件");
    auto* card = dynamic_cast<UI_useageItem*>(page->m_n223->GetChildAt(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_n220->Text(), "祖传铁算盘");
    EXPECT_EQ(card->m_n221->DisplayText(), "可售：￥6,000");

    const std::int64_t before = Cash();
    Tap(card);
    auto* sell = dynamic_cast<UI_UISellItem*>(Screen("m_UI_UISellItem"));
    ASSERT_NE(sell, nullptr);
    EXPECT_TRUE(clock().TempPause);
    Tap(sell->m_n82);
    EXPECT_EQ(sell->m_c1->SelectedIndex(), 1);  // the sold page; the window stays
    EXPECT_EQ(Cash(), before + 6000);
    EXPECT_EQ(page->m_c1->SelectedIndex(), 1);
    Tap(sell->m_n81);
    EXPECT_EQ(Screen("m_UI_UISellItem"), nullptr);
    EXPECT_FALSE(clock().TempPause);
}

}  // namespace
}  // namespace tradescreens
