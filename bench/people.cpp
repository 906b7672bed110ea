// The people rules' periodic steps and a whole game, on the real SQLite store with every manager the
// clock's Init runs and the shipped configuration.
//   - the month step of a run in its second year with ten friends, two staff and a few items: one game
//     day that ends a month (the news events with their results, the power recovery and everything else
//     the month signal runs), and the people parts alone (the news check, the choice of a place's event,
//     the yearly rumor list);
//   - a full five-year headless game played by the scripted player of the five-year test (visits,
//     friends, trading, projects, staff, rewards, a journey twice a year, a restart at every year end).
#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "business/StaffManager.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "platform/rules/Prefs.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/InviteManager.h"
#include "people/RumorManager.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/people/ScriptedPlayer.h"
#include "trade/ItemManager.h"

namespace {

// The last day of May 1998: a month end that is neither a quarter's nor a year's.
const Time MonthEnd(1998, 5, 31, 3, 0);

std::filesystem::path Folder(const char* what) {
    return std::filesystem::temp_directory_path() / fmt::format("veltrane-bench-people-{}-{}", what, ::getpid());
}

class Run {
public:
    Run() {
        Random::Seed(7);
        auto& data = DataController::inst();
        data.Start();
        data.SetBornArea(AreaName::East);
        data.setArea(AreaName::East);
        data.setTime(MonthEnd);
        data.setCash(50'000'000);
        data.setFame(500);
        auto& clock = TimeController::Instance();
        clock.Start();
        clock.Init();
        UIEventCenter::Instance().Init();

        auto& friends = FriendManager::Instance();
        const auto& legends = ConfigManager::Instance().config.LegendPersonConfigs;
        for (std::size_t i = 0; i < 10 && i < legends.size(); ++i) {
            friends.AddFriend(FriendManager::MakeFriend(legends[i]));
            friends.GetFriend(legends[i].Id).RelationShip = static_cast<std::int32_t>(10 * i);
        }
        auto& staffs = StaffManager::Instance();
        staffs.InviteStaff(StaffManager::NewStaff(InviteManager::MakePerson(legends[10])));
        staffs.InviteStaff(StaffManager::NewStaff(InviteManager::MakePerson(ConfigManager::Instance().config.PersonConfigs[0])));
        for (std::size_t i = 0; i < 4; ++i) ItemManager::Instance().AddItem(ConfigManager::Instance().config.ItemConfigs[i].Id);
        DataController::inst().SaveData();
    }

private:
    BenchStore store_{"people-month"};
};

void BM_MonthStep_TenFriends(benchmark::State& state) {
    Run run;
    auto& clock = TimeController::Instance();
    for (auto _ : state) {
        clock.CurrentTime = MonthEnd;
        clock.PassOneDay();
    }
    state.counters["friends"] = static_cast<double>(FriendManager::Instance().FriendList->size());
    state.counters["running events"] = static_cast<double>(EventManager::Instance().EffectiveEvent->size());
}

void BM_CheckEvent(benchmark::State& state) {
    Run run;
    auto& events = EventManager::Instance();
    for (auto _ : state) events.CheckEvent();
}

void BM_TriggerEventAtAPlace(benchmark::State& state) {
    Run run;
    auto& events = EventManager::Instance();
    int place = 0;
    for (auto _ : state) benchmark::DoNotOptimize(events.GetTigerEvent(static_cast<EventPlace>(place++ % 4)));
}

void BM_RumorListRebuild(benchmark::State& state) {
    Run run;
    auto& rumors = RumorManager::Instance();
    for (auto _ : state) rumors.ReflashRumor();
    state.counters["rumors"] = static_cast<double>(rumors.SuitableRumor.size());
}

void BM_FiveYearGame_ScriptedPlayer(benchmark::State& state) {
    std::int64_t actions = 0, faults = 0;
    for (auto _ : state) {
        const auto dir = Folder("game");
        {
            people_play::ScriptedGame game(dir, VELTRANE_TEST_DATA "/../../assets/config/Config.json", 11);
            game.checkSaves = false;  // the game alone is measured
            game.Play();
            actions = game.actions;
            faults = static_cast<std::int64_t>(game.faults.size());
        }
        std::filesystem::remove_all(dir);
    }
    state.counters["actions"] = static_cast<double>(actions);
    state.counters["faults"] = static_cast<double>(faults);
}

BENCHMARK(BM_MonthStep_TenFriends)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckEvent)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TriggerEventAtAPlace)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RumorListRebuild)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FiveYearGame_ScriptedPlayer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
