#pragma once
// A fresh game for the trade tests: an in-memory store with the new-game records, the small trade
// configuration (tests/data/trade/config), the player in East on 1 January 1997 and the clock's Init
// run, so that every trade manager is loaded as in a real run (the business managers are left out).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/Paths.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/ShopManager.h"
#include "trade/TransportManager.h"
#include "tests/save/TempFolder.h"

namespace trade_test {

inline const char* const ConfigFile = VELTRANE_TEST_DATA "/trade/config/Config.json";

class TradeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        // The business managers have tests of their own; a trade run goes without them.
        GameSetup::Install({.Without = {"SettleManager", "StaffManager", "ProjectManager", "CompanyManager",
                                        "QuarterReportManager"}});
        Paths::SetDataFolder(folder.path());
        ConfigManager::UseConfigFile(ConfigPath());
        Random::Seed(7);
        data().Start();
        data().setArea(AreaName::East);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
    }
    void TearDown() override {
        Singletons::ResetAll();
        Random::Seed(1);
        Paths::SetDataFolder(std::nullopt);
    }

    // The configuration the world plays with: the small trade one, unless a fixture wants another.
    [[nodiscard]] virtual std::filesystem::path ConfigPath() const { return ConfigFile; }

    TempFolder folder;

    static DataController& data() { return DataController::inst(); }
    static ShopManager& shop() { return ShopManager::Instance(); }
    static BuffManager& buffs() { return BuffManager::Instance(); }
    static ItemManager& items() { return ItemManager::Instance(); }
    static ResearchManager& research() { return ResearchManager::Instance(); }
    static TransportManager& travel() { return TransportManager::Instance(); }
    static TimeController& clock() { return TimeController::Instance(); }
    static UIEventCenter& center() { return UIEventCenter::Instance(); }

    static std::int64_t Cash() { return data().getUserData().Cash; }
    static void SetCash(std::int64_t cash) { data().setCash(cash); }
    static std::int32_t TimeSand() { return data().getUserData().TimeSand; }

    // Replaces the current market by exactly these listings (no draws).
    static void SetMarket(std::initializer_list<Goods> listings) {
        shop().CurrentShopGoods->clear();
        for (const Goods& g : listings) shop().CurrentShopGoods->Set(g.Id, g);
    }
    static void AddBuff(BuffType type, std::int32_t effect, std::int32_t id = 9000) {
        buffs().AddBuff(std::make_unique<Buff>(Buff{id, type, effect, {}}));
    }
    static const Goods& Slot(std::size_t i) { return *shop().OnSellGoods->at(i); }
};

}  // namespace trade_test
