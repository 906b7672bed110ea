// The market's two periodic steps on the real SQLite store, with every manager the clock's Init runs:
// an ordinary game day (no month end) with three occupied sale slots, the daily sale alone, and the
// monthly market refresh of the current area. The shipped configuration gives the real goods and areas.
#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/Random.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "trade/ShopManager.h"

namespace {

// A run in progress in East on a store file, its clock initialised, with three sale slots holding goods
// that will not sell out while measured.
class Run {
public:
    Run() {
        Random::Seed(7);
        DataController::inst().Start();
        DataController::inst().setArea(AreaName::East);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
        auto& shop = ShopManager::Instance();
        shop.OnSellGoods->resize(3);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& [id, listing] = shop.CurrentShopGoods->EntryAt(i);
            ::OnSellGoods slot;
            static_cast<Goods&>(slot) = Goods{id, listing.Price, 1000000000, listing.Reddegree};
            (*shop.OnSellGoods)[i] = slot;
        }
    }

private:
    BenchStore store_{"trade"};
};

void BM_DayStep_ThreeSaleSlots(benchmark::State& state) {
    Run run;
    auto& clock = TimeController::Instance();
    for (auto _ : state) {
        clock.CurrentTime = Time(1998, 3, 10, 3, 0);  // an ordinary day: no month, week or quarter end
        clock.PassOneDay();
    }
}

void BM_SellGoodsEveryDay_ThreeSlots(benchmark::State& state) {
    Run run;
    auto& shop = ShopManager::Instance();
    for (auto _ : state) shop.SellGoodsEveryDay();
}

void BM_MarketRefresh(benchmark::State& state) {
    Run run;
    auto& shop = ShopManager::Instance();
    for (auto _ : state) shop.ReflashShopGoods();
    state.counters["listings"] = static_cast<double>(shop.CurrentShopGoods->size());
}

BENCHMARK(BM_DayStep_ThreeSaleSlots)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SellGoodsEveryDay_ThreeSlots)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MarketRefresh)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
