// What one process saves of the trade (storeroom, slots, the markets of the areas visited this month,
// the double-price list, items, research) is what the next process loads: two connections to one store
// file in a temporary data folder, with every singleton dropped in between.
#include <gtest/gtest.h>

#include <vector>

#include "core/Paths.h"
#include "platform/rules/Prefs.h"
#include "tests/save/TempFolder.h"
#include "tests/trade/TradeWorld.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "game/GameSetup.h"

namespace {

struct TradeState {
    GoodsData::AreaShopGoods markets;
    std::vector<Goods> storeroom;
    std::vector<std::optional<OnSellGoods>> slots;
    std::vector<std::int32_t> doublePrice;
    OrderedDict<GoodsType, std::int32_t> summary;
    std::int32_t sellNums;
    std::vector<Item> items;
    bool hasNewItem;
    std::vector<std::int32_t> researched;
    OrderedDict<BuffType, std::vector<std::int32_t>> available;
    AreaName area;
    std::int64_t cash;
    std::int32_t timeSand;
    std::int32_t sellBonus;

    static TradeState Now() {
        const auto& shop = ShopManager::Instance();
        const auto& items = ItemManager::Instance();
        const auto& research = ResearchManager::Instance();
        const UserData user = DataController::inst().getUserData();
        return {*shop.AllAreaShopGoods, *shop.StoreRoomGoods, *shop.OnSellGoods, *shop.DoublePriceGoods,
                *shop.GoodsSummary,     shop.SellNums,        *items.ItemList,    items.HasNewItem,
                *research.ResearchList, *research.LockResearchDic, user.CurrentArea, user.Cash, user.TimeSand,
                BuffManager::Instance().GetBuffEffect(BuffType::Increase_SellPrice)};
    }
};

class TwoProcesses : public ::testing::Test {
protected:
    void TearDown() override {
        Singletons::ResetAll();
        Paths::SetDataFolder(std::nullopt);
        Random::Seed(1);
    }
    // A process starting: the store file in the data folder, the configuration, the clock's start-up and
    // the run's Init.
    void StartProcess() {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder.path());
        Prefs::OpenDataFolder();
        ConfigManager::UseConfigFile(trade_test::ConfigFile);
        Random::Seed(11);
        DataController::inst().Start();
        if (DataController::inst().getArea() == AreaName::None) DataController::inst().setArea(AreaName::East);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
    }
    // The app quitting: the save pass, made durable.
    static void QuitProcess() {
        DataController::inst().OnApplicationQuit();
        Singletons::ResetAll();
    }

    TempFolder folder;
};

// The journey lives in memory only: a quit in its few seconds kept the fare and the days and left the player
// where they set off. The quit save now lands them at their destination.
TEST_F(TwoProcesses, AQuitDuringAJourneyArrivesBeforeItSaves) {
    StartProcess();
    DataController::inst().setCash(100000);
    ASSERT_TRUE(TradeActions::ChooseDestination(AreaName::North));
    ASSERT_TRUE(TradeActions::Travel());
    const std::int64_t paid = DataController::inst().getUserData().Cash;
    ASSERT_LT(paid, 100000);
    ASSERT_TRUE(TradeActions::ArriveBeforeQuit());
    EXPECT_FALSE(TransportManager::Instance().OnMoving);
    QuitProcess();

    StartProcess();
    EXPECT_EQ(DataController::inst().getArea(), AreaName::North);
    EXPECT_EQ(DataController::inst().getUserData().Cash, paid) << "the fare is paid once";
    EXPECT_FALSE(TradeActions::ArriveBeforeQuit()) << "no journey is under way after the restart";
}

TEST_F(TwoProcesses, TheNextProcessLoadsTheTradeStateThisOneSaved) {
    StartProcess();
    auto& shop = ShopManager::Instance();
    const std::int32_t speciality = shop.CurrentShopGoods->EntryAt(0).first;
    const std::int32_t second = shop.CurrentShopGoods->EntryAt(1).first;
    DataController::inst().setCash(1000000);
    ASSERT_TRUE(TradeActions::BuyGoods(speciality, 3));
    shop.SellNums = 5;
    DataController::inst().setCash(0);  // the batch is worth more than a tenth of what the player has
    ASSERT_TRUE(TradeActions::PutOnDoubleSale(speciality));
    DataController::inst().setCash(1000000);
    ASSERT_TRUE(TradeActions::BuyGoods(second, 1));
    ItemManager::Instance().AddItem(401);
    ItemManager::Instance().AddItem(407);  // a second sale slot from the next Init on
    ResearchManager::Instance().AddLockResearch(1003);
    DataController::inst().setTimeSand(100);
    ASSERT_TRUE(TradeActions::Research(2001));
    ASSERT_TRUE(TradeActions::ChooseDestination(AreaName::North));
    ASSERT_TRUE(TradeActions::Travel());
    ASSERT_TRUE(TradeActions::FinishJourney());
    ASSERT_TRUE(TradeActions::CloseJourney());
    ASSERT_EQ(shop.AllAreaShopGoods->size(), 2u);
    const TradeState before = TradeState::Now();
    QuitProcess();

    StartProcess();
    const TradeState after = TradeState::Now();
    EXPECT_EQ(after.markets, before.markets);  // North's market is current again, unchanged
    EXPECT_EQ(ShopManager::Instance().CurrentShopGoods,
              ShopManager::Instance().AllAreaShopGoods->TryGet(AreaName::North));
    EXPECT_EQ(after.storeroom, before.storeroom);
    ASSERT_EQ(after.slots.size(), 2u);  // the item's slot is opened at Init
    EXPECT_EQ(after.slots[0], before.slots[0]);
    EXPECT_FALSE(after.slots[1].has_value());
    EXPECT_EQ(after.doublePrice, before.doublePrice);
    EXPECT_EQ(after.summary, before.summary);
    EXPECT_EQ(after.sellNums, 5);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.hasNewItem, before.hasNewItem);
    EXPECT_EQ(after.researched, before.researched);
    EXPECT_EQ(after.available, before.available);
    EXPECT_EQ(after.area, AreaName::North);
    EXPECT_EQ(after.cash, before.cash);
    EXPECT_EQ(after.timeSand, 85);
    EXPECT_EQ(after.sellBonus, before.sellBonus + 5);  // the research made last time counts now
}

}  // namespace
