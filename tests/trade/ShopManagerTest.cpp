// The goods market: listings and their price bands, rounding and local adjustments, building the markets
// and keeping them for the month, buying and free goods, sale slots, the daily sale with its double
// price, goods loss, and the clock's day and month steps driving it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "business/QuarterReportManager.h"
#include "core/Error.h"
#include "people/EventManager.h"
#include "trade/TradeActions.h"
#include "tests/trade/TradeWorld.h"

namespace {
using trade_test::TradeWorld;

// Follows goods from listing to sale. CreateShopGoods draws a listing, AddBuff fits it to the
// area, the news and the bonuses, buying moves units to wherever the goods are already held, and
// each passing day sells from the slots. CurrentShopGoods points at the current area's entry in
// AllAreaShopGoods, so travelling switches markets and a new month drops them. The helpers write
// storeroom and slots directly, and scripted random numbers must be given in the order in which
// the code draws them.
class Market : public TradeWorld {
protected:
    static Goods MakeListing(std::int32_t goodsId) {
        return ShopManager::CreateShopGoods(ConfigManager::GetGoodsConfig(goodsId));
    }
    static void Store(std::initializer_list<Goods> goods) { *shop().StoreRoomGoods = goods; }
    static void PutInSlot(std::size_t i, Goods g) {
        ::OnSellGoods s;
        // Assigning through the base fills in the Goods fields and leaves anything the slot type
        // adds at its default.
        static_cast<Goods&>(s) = g;
        // The slot must already exist, since at() does not add one.
        shop().OnSellGoods->at(i) = s;
    }
};

TEST_F(Market, ThePriceBandDrawPicksBandsByWeights1_4_10_4_1) {
    // Base price 100, bands 50-70, 70-90, 90-110, 110-130, 130-150: a percentage outside the picked band
    // would be refused by the scripted source, so each case proves its band.
    struct Case {
        int r, percent;
    };
    // The weights add up to 20, so r runs from 0 to 19 and the bands end before 1, 5, 15, 19 and
    // 20. The cases sit on those edges: 4 is the last r of the second band and 5 the first of the
    // third.
    for (const Case c : {Case{0, 70}, Case{1, 70}, Case{4, 90}, Case{5, 90}, Case{14, 110}, Case{15, 110},
                         Case{18, 130}, Case{19, 150}}) {
        // Three draws make a listing, in this order: band, percentage, stock. The heat is not
        // drawn.
        Random::Script({double(c.r), double(c.percent), 30});
        const Goods g = MakeListing(0);
        EXPECT_EQ(g.Price, c.percent) << "r = " << c.r;
        EXPECT_EQ(g.Num, 30);
        EXPECT_EQ(g.Reddegree, 3);
    }
    Random::Script({0, 71, 30});  // 71 is not in the first band
    EXPECT_THROW(MakeListing(0), PlainError);
}

TEST_F(Market, ListingPricesRoundHalfToEven) {
    // Base 25: 110 % is 27.5 -> 28, 90 % is 22.5 -> 22, 98 % is 24.5 -> 24, 102 % is 25.5 -> 26.
    for (const auto& [percent, price] : std::vector<std::pair<int, int>>{{110, 28}, {90, 22}, {98, 24}, {102, 26}}) {
        // A band draw of 10 picks 90-110, the one band that holds all four percentages.
        Random::Script({10, double(percent), 10});
        EXPECT_EQ(MakeListing(1).Price, price) << percent << " %";
    }
}

TEST_F(Market, LocalAdjustmentsOfTheAreaEventsAndBonuses) {
    data().setArea(AreaName::South);  // electronics -15 %, food heat -5
    Goods radio{2, 333, 20, 5};
    shop().AddBuff(radio);
    EXPECT_EQ(radio.Price, 284);  // 333 - 49.95 cut to 49
    EXPECT_EQ(radio.Reddegree, 5);
    Goods rice{0, 100, 20, 3};
    shop().AddBuff(rice);
    EXPECT_EQ(rice.Reddegree, 1);  // 3 - 5, never below 1

    data().setArea(AreaName::North);  // food +50 %, food heat +2
    EventConfig harvest;  // a running news event: food +10 % and heat -1 everywhere
    // AreaName::None in the list makes the event count in every area.
    harvest.AreaList = {AreaName::None};
    harvest.DurationTime = 1;
    harvest.Results = {{ResultType::GoodsPrice, EnumValue(GoodsType::Food), 10},
                       {ResultType::GoodsReddegree, EnumValue(GoodsType::Food), -1}};
    EventManager::Instance().EffectiveEvent->push_back(harvest);
    AddBuff(BuffType::Increase_GoodsReflashNum, 50);
    AddBuff(BuffType::Increase_FoodReddegree, 4);
    Goods flour{1, 25, 15, 4};
    shop().AddBuff(flour);
    // The event's 10 % is taken from the 37 left by the area step. Taken from the base 25 it would
    // add only 2 and give 39.
    EXPECT_EQ(flour.Price, 40);  // 25 + 12 (12.5 cut) = 37, then + 3 (3.7 cut)
    // Half of 15 is 7.5, cut to 7.
    EXPECT_EQ(flour.Num, 22);    // 15 + 7
    EXPECT_EQ(flour.Reddegree, 4 + 2 + 4 - 1);
}

TEST_F(Market, AMarketOffersItsSpecialityFirstThenDistinctRandomGoodsThenHeldGoods) {
    Store({Goods{8, 90000, 1, 1}});  // a house is held, so it gets a local price too
    PutInSlot(0, Goods{6, 4000, 2, 1});
    // The offer is random, so twenty seeds check that its rules do not depend on one lucky draw.
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(static_cast<std::uint64_t>(seed));
        shop().ReflashShopGoods();
        const auto& market = *shop().CurrentShopGoods;
        ASSERT_GE(market.size(), 4u);
        EXPECT_EQ(ConfigManager::GetGoodsType(market.EntryAt(0).first), GoodsType::Food);  // East's speciality
        std::set<int> offer;
        for (std::size_t i = 0; i < 4; ++i) offer.insert(market.EntryAt(i).first);
        EXPECT_EQ(offer.size(), 4u);
        EXPECT_TRUE(market.ContainsKey(8));
        EXPECT_TRUE(market.ContainsKey(6));
        // Four offered goods plus the two held ones make at most 6; there are fewer entries when a
        // held one is already in the offer.
        EXPECT_LE(market.size(), 6u);
        // Both must be the same object, not equal copies, or purchases would be lost when the
        // player comes back to the area.
        EXPECT_EQ(&market, shop().AllAreaShopGoods->TryGet(AreaName::East));
    }
}

TEST_F(Market, GoodsKindGrowsEveryFiveYears) {
    for (const auto& [year, kind] : std::vector<std::pair<int, int>>{
             {1997, 3}, {2001, 3}, {2002, 4}, {2006, 4}, {2007, 5}, {2011, 5}, {2012, 6}, {2040, 6}}) {
        // The kind is 3 plus one for each full five years since 1997, at most 6: 2006 gives 3 + 9
        // / 5 = 4, and 2040 would give 11 but stays at 6.
        clock().CurrentTime.Year = year;
        shop().ReflashShopGoods();
        EXPECT_EQ(shop().GoodsKind, kind) << year;
        // The extra one is the speciality. Nothing is held here, so no further listing is added.
        EXPECT_EQ(shop().CurrentShopGoods->size(), static_cast<std::size_t>(1 + kind)) << year;
    }
}

TEST_F(Market, AMarketKeepsItsStockForTheMonthAcrossVisitsAndTheMonthDropsThemAll) {
    SetMarket({Goods{0, 100, 50, 3}});
    ASSERT_TRUE(TradeActions::BuyGoods(0, 20));
    int shopRefreshes = 0;
    center().ReflashShop += [&] { ++shopRefreshes; };

    data().setArea(AreaName::South);
    // The area has to be set before the signal, because the handler opens the market of the
    // current area.
    travel().ChangeArea.Raise();
    EXPECT_EQ(shop().AllAreaShopGoods->size(), 2u);
    EXPECT_TRUE(shop().CurrentShopGoods->ContainsKey(0));  // the storeroom's goods get a South price
    data().setArea(AreaName::East);
    travel().ChangeArea.Raise();
    EXPECT_EQ(shopRefreshes, 2);
    ASSERT_EQ(shop().CurrentShopGoods->size(), 1u);
    // The stock is 50 - 20 = 30 at the old price, so coming back reuses the stored market and
    // draws nothing new.
    EXPECT_EQ(shop().CurrentShopGoods->at(0), (Goods{0, 100, 30, 3}));

    // The last day of January, so that one more day starts a new month.
    clock().CurrentTime = Time(1997, 1, 31, 3, 0);
    clock().PassOneDay();
    EXPECT_EQ(shop().AllAreaShopGoods->size(), 1u);
    EXPECT_EQ(shop().CurrentShopGoods, shop().AllAreaShopGoods->TryGet(AreaName::East));
    // A fresh offer of four, and the held rice priced again if the offer left it out.
    EXPECT_TRUE(shop().CurrentShopGoods->ContainsKey(0));
    EXPECT_GE(shop().CurrentShopGoods->size(), 4u);
    EXPECT_LE(shop().CurrentShopGoods->size(), 5u);
}

TEST_F(Market, BuyingAveragesTheCostOfWhatIsHeldAndBooksIt) {
    SetMarket({Goods{0, 100, 50, 3}});
    Store({Goods{0, 50, 10, 3}});
    auto& report = QuarterReportManager::Instance();
    report.GoodsReports.emplace();
    shop().BuyGoods(0, 10);
    // The cost is weighted by units: (10 * 50 + 10 * 100) / 20 = 75.
    EXPECT_EQ(shop().StoreRoomGoods->at(0), (Goods{0, 75, 20, 3}));
    EXPECT_EQ(shop().CurrentShopGoods->at(0).Num, 40);
    EXPECT_EQ(Cash(), 4000);
    EXPECT_EQ(report.GoodsReports->at(0).BuyNum, 10);
    EXPECT_EQ(report.GoodsReports->at(0).BuyPrice, 1000);
    // This counts units bought, not units held: the 10 placed in the storeroom beforehand are left
    // out.
    EXPECT_EQ(shop().GetTypeOfGoodsNum(GoodsType::Food), 10);

    shop().BuyGoods(0, 0);  // nothing
    EXPECT_EQ(Cash(), 4000);

    AddBuff(BuffType::Reduce_BuyFoodPrice, 15);
    shop().CurrentShopGoods->Set(9, Goods{9, 2000, 5, 3});
    PutInSlot(0, Goods{9, 1000, 1, 3});  // held in a slot: the slot's entry grows
    shop().BuyGoods(9, 1);
    // (1000 + 2000) / 2 = 1500: the food discount does not touch electronics.
    EXPECT_EQ(Slot(0), (Goods{9, 1500, 2, 3}));
    EXPECT_EQ(shop().GetBuyPrice(0), 85);
    EXPECT_EQ(shop().GetTypeOfGoodsNum(GoodsType::Electronic), 1);
    // GoodsType::None asks for the total over all types: 10 food + 1 electronic.
    EXPECT_EQ(shop().GetTypeOfGoodsNum(GoodsType::None), 11);
    EXPECT_EQ(shop().GetTypeOfGoodsNum(GoodsType::House), 0);
    EXPECT_THROW(shop().BuyGoods(5, 1), PlainError);  // not offered here
}

TEST_F(Market, FreeGoodsLowerTheAverageCostAndMoveNoCash) {
    Store({Goods{0, 50, 10, 3}});
    shop().AddGoodsFree(0, 10);
    shop().AddGoodsFree(4, 3);
    shop().AddGoodsFree(5, 0);  // nothing
    ASSERT_EQ(shop().StoreRoomGoods->size(), 2u);
    // Ten free units spread the old cost of 500 over 20 units, which gives 25 each.
    EXPECT_EQ(shop().StoreRoomGoods->at(0), (Goods{0, 25, 20, 3}));
    EXPECT_EQ(shop().StoreRoomGoods->at(1), (Goods{4, 0, 3, 2}));
    EXPECT_EQ(Cash(), 5000);
    // Free units do not count as bought.
    EXPECT_EQ(shop().GetTypeOfGoodsNum(GoodsType::None), 0);
}

TEST_F(Market, SaleSlotsTakeStoreroomGoodsAndGiveThemBack) {
    Store({Goods{0, 50, 10, 3}, Goods{1, 20, 5, 4}});
    EXPECT_TRUE(shop().HasSlot());
    EXPECT_FALSE(shop().SetGoodsOnSell(7));  // not in the storeroom
    // A double sale fills a slot like a normal one and also adds the goods to DoublePriceGoods.
    EXPECT_TRUE(shop().SetGoodsOnDoubleSell(0));
    EXPECT_EQ(Slot(0), (Goods{0, 50, 10, 3}));
    EXPECT_FALSE(shop().HasSlot());
    EXPECT_FALSE(shop().SetGoodsOnSell(1));  // one slot only
    EXPECT_FALSE(shop().SetGoodsOnDoubleSell(1));
    // The refused double sale of goods 1 left no mark behind.
    EXPECT_EQ(*shop().DoublePriceGoods, (std::vector<std::int32_t>{0}));

    shop().SetGoodsOnStoreRoom(0);
    EXPECT_FALSE(shop().OnSellGoods->at(0).has_value());
    EXPECT_EQ(shop().StoreRoomGoods->back(), (Goods{0, 50, 10, 3}));
    EXPECT_EQ(*shop().DoublePriceGoods, (std::vector<std::int32_t>{0}));  // kept for the next placement
}

TEST_F(Market, ASlotSellsAsManyUnitsADayAsTheHeatAllows) {
    SetMarket({Goods{0, 100, 50, 3}});
    PutInSlot(0, Goods{0, 60, 7, 3});
    auto& report = QuarterReportManager::Instance();
    report.GoodsReports.emplace();
    std::vector<std::int64_t> cash;
    for (int day = 0; day < 3; ++day) {
        // SellNums counts emptied slots, not units or days, so it stays 0 until the third day's
        // sale.
        EXPECT_EQ(shop().SellNums, 0);
        clock().PassOneDay();
        cash.push_back(Cash());
    }
    // The heat of 3 is the daily limit. Units go at the market price of 100, not at their cost of
    // 60.
    EXPECT_EQ(cash, (std::vector<std::int64_t>{5300, 5600, 5700}));  // 3, 3, then the last 1 at 100
    EXPECT_FALSE(shop().OnSellGoods->at(0).has_value());
    EXPECT_EQ(shop().SellNums, 1);
    EXPECT_EQ(report.GoodsReports->at(0).SellNum, 7);
    EXPECT_EQ(report.GoodsReports->at(0).SellPrice, 700);
    EXPECT_EQ(shop().CurrentShopGoods->at(0).Num, 50);  // sales leave the market's stock alone
}

TEST_F(Market, ADoublePriceGoodsSellsItsLastBatchDoubleAndLosesOneMark) {
    SetMarket({Goods{0, 100, 50, 3}});
    AddBuff(BuffType::Increase_SellPrice, 10);
    PutInSlot(0, Goods{0, 60, 5, 3});
    *shop().DoublePriceGoods = {0, 0};
    // The bonus comes first and the doubling after it: (100 + 10) * 2 = 220.
    EXPECT_EQ(shop().GetFinalPrice(0, 1), 220);
    clock().PassOneDay();
    clock().PassOneDay();
    // Heat 3 sells 3 units and then 2, all of them at the double price.
    EXPECT_EQ(Cash(), 5000 + 5 * 220);
    // Emptying the slot uses up one of the two marks; the other stays for a later batch.
    EXPECT_EQ(*shop().DoublePriceGoods, (std::vector<std::int32_t>{0}));
}

TEST_F(Market, ADailySaleOfGoodsThisMarketDoesNotListPricesItHere) {
    SetMarket({});
    PutInSlot(0, Goods{3, 5, 10, 6});
    Random::Script({10, 100, 20});  // the new listing: band 2, 100 %, 20 in stock
    clock().PassOneDay();
    ASSERT_TRUE(shop().CurrentShopGoods->ContainsKey(3));
    EXPECT_EQ(shop().CurrentShopGoods->at(3), (Goods{3, 20, 20, 6}));
    // Heat 6 sells 6 of the 10 units at the price just drawn, 100 % of 20.
    EXPECT_EQ(Slot(0).Num, 4);
    EXPECT_EQ(Cash(), 5000 + 6 * 20);
}

TEST_F(Market, HeatOfAGoodsNotListedComesFromTheAreaAloneAndStaysAboveZero) {
    data().setArea(AreaName::South);
    SetMarket({});
    EXPECT_EQ(shop().GetGoodsReddegree(2), 5);
    // Asking for the heat also leaves a listing behind, at the price the radio got in the South
    // above.
    EXPECT_EQ(shop().CurrentShopGoods->at(2).Price, 284);
    EXPECT_EQ(shop().GetGoodsReddegree(0), 1);  // 3 - 5 would sell nothing, or fewer than nothing
    EXPECT_THROW(shop().GetGoodsReddegree(42), PlainError);
}

TEST_F(Market, LossGoodsTakesAtLeastOneUnit) {
    Store({Goods{0, 50, 2, 3}, Goods{1, 20, 50, 4}, Goods{4, 400, 1, 2}});
    *shop().DoublePriceGoods = {4, 1, 4};
    // The draws are storeroom positions. They stay valid because the first two losses leave units
    // behind, so no entry moves.
    Random::Script({0, 1, 2});
    EXPECT_EQ(shop().LossGoods(-30)->Num, -1);  // -0.6 is cut to 0, raised to the minimum loss
    // 30 % of 50 is 15; the result carries the loss as a negative number.
    EXPECT_EQ(shop().LossGoods(-30)->Num, -15);
    const auto gone = shop().LossGoods(-30);
    EXPECT_EQ(gone->Id, 4);
    // The single unit is lost through the minimum of one, and an entry without units is removed.
    EXPECT_EQ(shop().StoreRoomGoods->size(), 2u);
    EXPECT_EQ(shop().StoreRoomGoods->at(0).Num, 1);
    EXPECT_EQ(shop().StoreRoomGoods->at(1).Num, 35);
    // Losing the whole batch takes away the first mark for goods 4 and keeps the second.
    EXPECT_EQ(*shop().DoublePriceGoods, (std::vector<std::int32_t>{1, 4}));
    Store({});
    EXPECT_FALSE(shop().LossGoods(-30).has_value());
}

TEST_F(Market, InitOpensEveryUnlockedSaleSlot) {
    EXPECT_EQ(shop().UnLockItemNum, 1);
    items().AddItem(407);  // +1 sale slot
    items().SaveData();
    // The count is taken before the second Init: another subscription would run the daily sale
    // twice.
    const auto handlers = clock().SpendOneDay.Count();
    clock().Init();
    EXPECT_EQ(shop().UnLockItemNum, 2);
    EXPECT_EQ(shop().OnSellGoods->size(), 2u);
    EXPECT_EQ(clock().SpendOneDay.Count(), handlers);  // subscribed once
}

}  // namespace
