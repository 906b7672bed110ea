// Items: owned once each with their bonus, sold for their price, lost at random, restored at Init with
// the saved badge, and the advertisement's random item with its two windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "business/SettleManager.h"
#include "core/Error.h"
#include "tests/trade/RecordingWindowFactory.h"
#include "tests/trade/TradeWorld.h"

namespace {
using trade_test::TradeWorld;

class Items : public TradeWorld {};

TEST_F(Items, AnItemIsOwnedOnceWithItsBonus) {
    auto& settle = SettleManager::Instance();  // a run's chronicle with a line for the second item
    settle.SettleText.emplace();
    settle.SettlementConfigs = std::vector<SettlementConfig>{SettlementConfig{SettleType::Item, 2, "集齐xx"}};
    int itemRefreshes = 0;
    center().ReflashItem += [&] { ++itemRefreshes; };
    EXPECT_TRUE(items().AddItem(401));
    items().HasNewItem = false;  // the item page was opened
    EXPECT_FALSE(items().AddItem(401));
    EXPECT_FALSE(items().HasNewItem);
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 10);
    EXPECT_TRUE(items().AddItem(408));
    EXPECT_EQ(*settle.SettleText, (std::vector<std::string>{"1997集齐粮票"}));
    EXPECT_EQ(itemRefreshes, 2);
    EXPECT_THROW(items().AddItem(999), PlainError);
    EXPECT_EQ(items().ItemList->size(), 2u);
    EXPECT_NE(items().GetItem(408), nullptr);
    EXPECT_EQ(items().GetItem(402), nullptr);
}

TEST_F(Items, SellingPaysThePriceOnceAndTakesTheBonus) {
    items().AddItem(401);
    items().SellItem(401);
    EXPECT_EQ(Cash(), 5000 + 5000);
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 0);
    items().SellItem(401);  // no longer owned: nothing is paid
    EXPECT_EQ(Cash(), 10000);
    EXPECT_FALSE(items().IsInItemList(401));
}

TEST_F(Items, LosingAnItemPicksOneAtRandom) {
    items().LoseItem();  // nothing owned: nothing happens
    items().AddItem(401);
    items().AddItem(402);
    items().AddItem(408);
    Random::Script({1});
    items().LoseItem();
    ASSERT_EQ(items().ItemList->size(), 2u);
    EXPECT_FALSE(items().IsInItemList(402));
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 10);
}

TEST_F(Items, InitRestoresItemsBonusesAndTheSavedBadge) {
    items().AddItem(401);
    items().AddItem(403);
    items().HasNewItem = false;
    items().SaveData();
    ItemData saved = data().getItemData();
    saved.ItemList.push_back(Item{999});  // an item the configuration no longer has
    data().SetItemData(saved);

    clock().Init();
    ASSERT_EQ(items().ItemList->size(), 2u);
    EXPECT_FALSE(items().HasNewItem);  // re-adding set it on the way
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 10);
    EXPECT_EQ(travel().TransportList.back()->Id, 6);

    items().Settle();
    EXPECT_FALSE(items().ItemList.has_value());
    items().SaveData();  // nothing loaded: nothing written
    EXPECT_EQ(data().getItemData().ItemList.size(), 3u);
}

TEST_F(Items, TheAdvertisementsRandomItemOpensItsWindow) {
    auto factory = std::make_shared<RecordingWindowFactory>();
    center().SetWindowFactory(factory);
    const auto& all = ConfigManager::Instance().config.ItemConfigs;
    const int pick = 2;
    Random::Script({double(pick)});
    items().GetRandomItem();
    EXPECT_TRUE(items().IsInItemList(all[pick].Id));
    EXPECT_FALSE(items().HasNewItem);
    Random::Script({double(pick)});
    items().GetRandomItem();
    EXPECT_EQ(factory->log, (std::vector<std::string>{"create UI_UIADSGetItem", "show UI_UIADSGetItem",
                                                      "create UI_UIReappearItemOrResearch",
                                                      "show UI_UIReappearItemOrResearch"}));
    EXPECT_EQ(factory->made[1]->args, (UIWindowArgs{all[pick].Id, 1}));
}

}  // namespace
