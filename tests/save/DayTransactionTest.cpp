// A day step commits every record it changed in the day's own transaction: after each day the store file,
// as another connection reads it, holds exactly what the managers hold, and a save pass finds nothing left
// to write. (Before, the managers' records waited for pause or quit, so a killed process kept the cash of
// a day's sales without the units sold.)
#include <gtest/gtest.h>

#include <string>

#include "core/Paths.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/save/TempFolder.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"

namespace {

class DayTransaction : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder.path());
        Prefs::OpenDataFolder();
        ConfigManager::UseConfigFile(VELTRANE_TEST_DATA "/trade/config/Config.json");
        Random::Seed(7);
        auto& data = DataController::inst();
        data.Start();
        data.setArea(AreaName::East);
        data.setCash(1'000'000);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
    }
    void TearDown() override {
        Singletons::ResetAll();
        Paths::SetDataFolder(std::nullopt);
        Random::Seed(1);
    }

    TempFolder folder;
};

TEST_F(DayTransaction, AfterEveryDayTheStoreHoldsWhatTheManagersHold) {
    // Goods on sale in every slot there is, so that every day sells, books the sale and changes the cash.
    auto& shop = ShopManager::Instance();
    for (const auto& [id, listing] : std::vector(shop.CurrentShopGoods->begin(), shop.CurrentShopGoods->end())) {
        if (shop.GetSlotOf(id) >= 0 || listing.Num < 2) continue;
        if (!TradeActions::BuyGoods(id, listing.Num).ok) continue;
        if (!TradeActions::PutOnSale(id).ok) break;
    }
    ASSERT_TRUE(shop.OnSellGoods->front().has_value()) << "a sale slot sells";
    DataController::inst().SaveData();

    // Another connection to the file, as another process would read it (without the one-game lock).
    auto other = SqlitePrefsStore::OpenFile(folder.File(std::string(Prefs::StoreFileName)),
                                            SqlitePrefsStore::Durability::SyncEachFrame, SqlitePrefsStore::Sharing::Shared);
    auto& clock = TimeController::Instance();
    for (int day = 0; day < 100; ++day) {
        const std::string soldBefore = other->GetString("GoodsData", "");
        const std::string cashBefore = other->GetString("UserData", "");
        clock.PassOneDay();
        for (std::string_view key : Prefs::RecordKeys)
            ASSERT_EQ(other->GetString(key, ""), Prefs::GetText(key)) << key << " after " << clock.CurrentTime.ToString();
        if (day < 3) {
            EXPECT_NE(other->GetString("GoodsData", ""), soldBefore) << "the day's sales are in the store";
            EXPECT_NE(other->GetString("UserData", ""), cashBefore);
        }
        const auto revision = Prefs::Revision();
        DataController::inst().SaveData();
        ASSERT_EQ(Prefs::Revision(), revision) << "the save pass found records the day step left unsaved, after "
                                               << clock.CurrentTime.ToString();
    }
}

}  // namespace
