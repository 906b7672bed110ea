// A player action between two days is one moment of the save: everything it changed is in the store file
// when it returns, in one transaction. The settlement of a run (time sand, achievements and the fresh
// run's records) is one such moment too, and nothing of the old run is written over it afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <string>

#include "business/BusinessActions.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/RecordCodec.h"
#include "data/TimeController.h"
#include "game/GameSetup.h"
#include "game/StartActions.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/save/TempFolder.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"

namespace {

class ActionMoment : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder.path());
        Prefs::OpenDataFolder();
        ConfigManager::UseConfigFile(VELTRANE_SOURCE_DIR "/assets/config/Config.json");
        Random::Seed(7);
        auto& data = DataController::inst();
        data.Start();
        data.setArea(AreaName::East);
        data.setCash(1'000'000);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
        PrefsStore::BeforeCommit() += [this] { ++commits; };
        // Another connection to the file, as another process (or the next launch after a kill) reads it.
        other = SqlitePrefsStore::OpenFile(folder.File(std::string(Prefs::StoreFileName)),
                                           SqlitePrefsStore::Durability::SyncEachFrame,
                                           SqlitePrefsStore::Sharing::Shared);
    }
    void TearDown() override {
        other.reset();
        Singletons::ResetAll();
        Paths::SetDataFolder(std::nullopt);
        Random::Seed(1);
    }

    // The file holds every record as the game holds it, and a save pass finds nothing left to write.
    void ExpectAllOnDisk(const std::string& after) {
        for (std::string_view key : Prefs::RecordKeys)
            EXPECT_EQ(other->GetString(key, ""), Prefs::GetText(key)) << key << " after " << after;
        const auto revision = Prefs::Revision();
        DataController::inst().SaveData();
        EXPECT_EQ(Prefs::Revision(), revision) << "a save pass found records left unsaved after " << after;
    }

    // The record as the file holds it.
    template <class R>
    R OnDisk(std::string_view key) {
        return RecordCodec::Decode<R>(other->GetString(key, ""));
    }

    // Runs `action` and expects it done in one store transaction with everything on the disk.
    void ExpectOneMoment(const std::string& name, const std::function<ActionResult()>& action) {
        commits = 0;
        const ActionResult result = action();
        ASSERT_TRUE(result.ok) << name << ": " << result.notice;
        EXPECT_EQ(commits, 1) << name << " took " << commits << " store transactions";
        ExpectAllOnDisk(name);
    }

    TempFolder folder;
    std::unique_ptr<SqlitePrefsStore> other;
    int commits = 0;
};

TEST_F(ActionMoment, ASettlementAndTheNextRunsStartAreEachOneTransactionAndTheOldRunNeverComesBack) {
    // A run with goods in the storeroom and on sale, a few days into it.
    auto& shop = ShopManager::Instance();
    const std::int32_t goods = shop.CurrentShopGoods->EntryAt(0).first;
    ExpectOneMoment("buy", [&] { return TradeActions::BuyGoods(goods, 5); });
    ExpectOneMoment("put on sale", [&] { return TradeActions::PutOnSale(goods); });
    for (int day = 0; day < 3; ++day) TimeController::Instance().PassOneDay();

    // The time sand awarded and the fresh run's records land together: a kill cannot leave the time sand
    // paid with the old run still there to be settled again.
    ExpectOneMoment("the early end of the run", BusinessActions::EndRunEarly);
    const UserData user = OnDisk<UserData>(Prefs::UserDataKey);
    EXPECT_EQ(user.Cash, 5000);
    EXPECT_EQ(user.CurrentArea, AreaName::None);
    EXPECT_GT(user.TimeSand, 0);
    const GoodsData goodsOnDisk = OnDisk<GoodsData>(Prefs::GoodsDataKey);
    EXPECT_TRUE(goodsOnDisk.StoreRoomGoods.empty());
    EXPECT_EQ(goodsOnDisk.OnSellGoods, DataController::NewGoodsData().OnSellGoods);
    EXPECT_TRUE(OnDisk<SettleData>(Prefs::SettleDataKey).SettleText.empty());
    EXPECT_EQ(OnDisk<AchievementData>(Prefs::AchievementDataKey).Times, 1);

    // Nothing the managers held of the old run is written later: not by the quit save, not by the next run.
    const std::string freshGoods = other->GetString(Prefs::GoodsDataKey, "");
    DataController::inst().OnApplicationQuit();
    EXPECT_EQ(other->GetString(Prefs::GoodsDataKey, ""), freshGoods);
    ExpectOneMoment("a new run", StartActions::StartNewRun);
    ExpectOneMoment("the birth area", [] { return StartActions::PickBirthArea(AreaName::South); });
    ExpectOneMoment("the birth area confirmed", StartActions::ConfirmBirthArea);
    EXPECT_TRUE(ShopManager::Instance().StoreRoomGoods->empty());
    EXPECT_EQ(OnDisk<UserData>(Prefs::UserDataKey).Cash, 5000);
}

// Every player action opens its moment first, so that nothing it does can commit on its own. A new action
// without one would commit its cash at once and its goods only with the next day. An action's check-only
// form (CanBuyGoods) changes nothing and opens none.
TEST(ActionMoments, EveryPlayerActionOpensASaveMomentFirst) {
    const std::regex definition(R"(^ActionResult (\w+::)?(\w+)\(.*\{$)");
    for (const char* file : {"trade/TradeActions.cpp", "business/BusinessActions.cpp", "people/PeopleActions.cpp",
                             "people/RewardActions.cpp", "game/StartActions.cpp"}) {
        std::ifstream in(std::string(VELTRANE_SOURCE_DIR) + "/" + file);
        ASSERT_TRUE(in) << file;
        std::string line;
        int number = 0, actions = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch match;
            if (!std::regex_match(line, match, definition)) continue;
            if (match[2].str().rfind("Can", 0) == 0) continue;  // a check-only form changes nothing
            ++actions;
            std::string next;
            std::getline(in, next);
            ++number;
            EXPECT_NE(next.find("const SaveMoment moment;"), std::string::npos)
                << file << ":" << number << ": " << match[2] << " does not open a SaveMoment first";
        }
        EXPECT_GT(actions, 0) << file;
    }
}

}  // namespace
