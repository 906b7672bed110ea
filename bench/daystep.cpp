// One game day of the clock on the real SQLite store, with the shipped configuration, always inside a run:
//   - bare: the clock and the store alone (the date's rollover, the player record's date, the signals);
//   - with every manager the clock's Init runs, day after day through the five years of a run (the date
//     goes back to the run's first day before the run would end, so no day is past it);
//   - an ordinary day (14 to 15 March) with three sale slots selling: the day's sales, the cash, the
//     quarter report's booking, and every record the day changed committed in the day's transaction;
//   - bare again with the per-frame sync the frame loop does after a day.
// The floor is one record written as its own transaction to a store of the same kind; the ratios are
// printed at the end.
#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"
#include "bench/Floors.h"

#include "core/Random.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "platform/rules/Prefs.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"

namespace {

// A run in progress in East on the real store file, with the clock initialised.
class Run {
public:
    explicit Run(bool withManagers, std::int32_t saleSlots = 1) {
        if (!withManagers) Bare();
        Random::Seed(7);
        auto& data = DataController::inst();
        data.Start();
        data.SetBornArea(AreaName::East);
        data.setArea(AreaName::East);
        GoodsData goods = data.getGoodsData();
        goods.BaseUnLockItemNum = saleSlots;
        data.SetGoodsData(goods);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
        UIEventCenter::Instance().Init();
    }

private:
    // The clock alone: no manager is set up from Start or Init.
    static void Bare() {
        auto& clock = TimeController::Instance();
        clock.StartSteps.clear();
        clock.InitSteps.clear();
    }
    BenchStore store_{"daystep"};
};

void DaySteps(benchmark::State& state, bool withManagers, bool flush) {
    Run run(withManagers);
    auto& clock = TimeController::Instance();
    const int lastYear = Time::EndTime().Year - 1;
    for (auto _ : state) {
        // Back to the run's first day before the year of the end would begin: every day stays in the run.
        const Time& now = clock.CurrentTime;
        if (now.Year >= lastYear && now.Month == 12 && now.Day >= 30) clock.CurrentTime = Time::StartTime();
        clock.PassOneDay();
        if (flush) Prefs::Flush();
    }
    state.SetLabel(clock.CurrentTime.ToString());
}

void BM_DayStep(benchmark::State& state) { DaySteps(state, false, false); }
void BM_DayStep_WithManagers(benchmark::State& state) { DaySteps(state, true, false); }
void BM_DayStep_WithFrameSync(benchmark::State& state) { DaySteps(state, false, true); }

// An ordinary day of a run with three sale slots selling (stock enough never to sell out).
void BM_DayStep_ThreeSlotsSelling(benchmark::State& state) {
    Run run(true, 3);
    DataController::inst().setCash(100'000'000);
    auto& shop = ShopManager::Instance();
    for (const auto& [id, listing] : std::vector(shop.CurrentShopGoods->begin(), shop.CurrentShopGoods->end())) {
        if (listing.Num <= 0 || listing.Reddegree <= 0) continue;
        if (!TradeActions::BuyGoods(id, 1).ok || !TradeActions::PutOnSale(id).ok) break;
    }
    int selling = 0;
    for (auto& slot : *shop.OnSellGoods) {
        if (!slot) continue;
        slot->Num = 100'000'000;
        ++selling;
    }
    if (selling != 3) state.SkipWithError("three sale slots are not selling");
    DataController::inst().SaveData();

    auto& clock = TimeController::Instance();
    const Time march14(1998, 3, 14, 3, 0);
    for (auto _ : state) {
        clock.CurrentTime = march14;
        clock.PassOneDay();
    }
    state.counters["selling"] = selling;
    state.SetLabel(std::to_string(DataController::inst().getUserData().Cash) + " cash");
}

// The save pass when nothing changed since the last one: what every day step pays to find that out.
void BM_SavePass_NothingChanged(benchmark::State& state) {
    Run run(true, 3);
    TimeController::Instance().PassOneDay();
    for (auto _ : state) DataController::inst().SaveData();
}

void BM_Floor_OneRecordTransaction(benchmark::State& state) { BenchFloors::OneRecordTransaction(state); }
void BM_Floor_RawSqliteCommit(benchmark::State& state) { BenchFloors::RawCommit(state); }

BENCHMARK(BM_DayStep)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DayStep_WithManagers)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DayStep_ThreeSlotsSelling)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DayStep_WithFrameSync)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SavePass_NothingChanged);
BENCHMARK(BM_Floor_OneRecordTransaction)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Floor_RawSqliteCommit)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return BenchFloors::Main(argc, argv,
                             {{"BM_DayStep_ThreeSlotsSelling", "BM_Floor_OneRecordTransaction", 3.0},
                              {"BM_DayStep_WithManagers", "BM_Floor_OneRecordTransaction", 3.0},
                              {"BM_DayStep", "BM_Floor_OneRecordTransaction", 3.0},
                              // against SQLite alone: what the store and the rules add to the one commit
                              {"BM_DayStep_ThreeSlotsSelling", "BM_Floor_RawSqliteCommit", 1.3},
                              {"BM_Floor_OneRecordTransaction", "BM_Floor_RawSqliteCommit", 1.0}});
}
