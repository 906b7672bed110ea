// One game day of the clock on the real SQLite store: the date's rollover, the player record's read and
// write (setTime every day, setAge at the year's end) and the signals. Measured bare (the clock and the
// store alone) and with every manager that runs from the clock's Init today, on the trade tests'
// configuration; and once more with the per-frame sync the frame loop does after a day.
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

namespace {

// A run in progress in East on the real store file, with the clock initialised.
class Run {
public:
    explicit Run(bool withManagers) {
        if (!withManagers) Bare();
        ConfigManager::UseConfigFile(VELTRANE_TEST_DATA "/trade/config/Config.json");
        Random::Seed(7);
        DataController::inst().Start();
        DataController::inst().setArea(AreaName::East);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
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
    for (auto _ : state) {
        clock.PassOneDay();
        if (flush) Prefs::Flush();
    }
    state.SetLabel(clock.CurrentTime.ToString());
}

void BM_DayStep(benchmark::State& state) { DaySteps(state, false, false); }
void BM_DayStep_WithManagers(benchmark::State& state) { DaySteps(state, true, false); }
void BM_DayStep_WithFrameSync(benchmark::State& state) { DaySteps(state, false, true); }

BENCHMARK(BM_DayStep)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DayStep_WithManagers)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DayStep_WithFrameSync)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
