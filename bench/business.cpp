// The business rules' periodic steps on the real SQLite store, with every manager the clock's Init runs and
// the shipped configuration: a run in its thirteenth year (six companies listed in the birth area) with ten
// staff, five held companies (each with a manager) and a project running.
//   - the month step: one game day that ends a month (wages, dividends, price moves, the market refresh,
//     the news events and everything else the month signal runs), and its business parts one by one;
//   - the quarter report;
//   - the settlement of such a run (valuation, reward, achievements, the last save and the fresh records).
// The month step's ratio to one record written as its own transaction (measured in the same run) is
// printed at the end.
#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"
#include "bench/Floors.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"

namespace {

// The last day of April 2009: a month end that is not a quarter end.
const Time MonthEnd(2009, 4, 30, 3, 0);

class Run {
public:
    Run() { Start(); }

    // A fresh run of the shape above (again after a settlement).
    static void Start() {
        Random::Seed(7);
        auto& data = DataController::inst();
        data.Start();
        data.SetBornArea(AreaName::East);
        data.setArea(AreaName::East);
        data.setTime(MonthEnd);
        data.setCash(1'000'000'000'000);
        auto& clock = TimeController::Instance();
        clock.Start();
        clock.Init();
        UIEventCenter::Instance().Init();

        auto& staffs = StaffManager::Instance();
        const auto& persons = ConfigManager::Instance().config.PersonConfigs;
        for (int i = 0; i < 10; ++i) {
            const PersonConfig& config = persons[static_cast<std::size_t>(i) % persons.size()];
            Person p;
            p.Id = 100000 + i;
            p.Name = config.Name;
            p.Salary = config.Salary;
            p.Mind = p.WillPower = p.Management = config.MaxManagement;
            staffs.InviteStaff(StaffManager::NewStaff(p));
        }
        auto& companies = CompanyManager::Instance();
        int held = 0;
        for (const Company& listed : std::vector<Company>(*companies.CurrentAreaCompany)) {
            if (held == 5) break;
            companies.InvestCompany(listed.Id, CompanyManager::FirstPurchase);
            staffs.AppointStaff(listed.Id, 100000 + held);
            ++held;
        }
        auto& projects = ProjectManager::Instance();
        projects.AddToMyProject(projects.FirstProject->Id);
        DataController::inst().SaveData();
    }

private:
    BenchStore store_{"business"};
};

void BM_MonthStep_TenStaffFiveHoldings(benchmark::State& state) {
    Run run;
    auto& clock = TimeController::Instance();
    for (auto _ : state) {
        clock.CurrentTime = MonthEnd;
        clock.PassOneDay();
    }
    state.counters["holdings"] = static_cast<double>(CompanyManager::Instance().MyCompanyList->size());
    state.counters["staff"] = static_cast<double>(StaffManager::Instance().MyStaff->size());
}

void BM_PayOutWages_TenStaff(benchmark::State& state) {
    Run run;
    auto& staffs = StaffManager::Instance();
    for (auto _ : state) staffs.PayOutWages();
}

void BM_GetDividends_FiveHoldings(benchmark::State& state) {
    Run run;
    auto& companies = CompanyManager::Instance();
    for (auto _ : state) {
        for (auto& holding : *companies.MyCompanyList) holding.NewInvite = false;
        companies.GetDividends();
    }
}

void BM_ReflashCompany_PriceMoves(benchmark::State& state) {
    Run run;
    auto& companies = CompanyManager::Instance();
    for (auto _ : state) companies.ReflashCompany();
    std::size_t listed = 0;
    for (const auto& [area, list] : *companies.AllAreaCompany) listed += list.size();
    state.counters["listed"] = static_cast<double>(listed);
}

void BM_QuarterReport(benchmark::State& state) {
    Run run;
    auto& report = QuarterReportManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        for (int id = 0; id < 8; ++id) report.BuyGoods(id, 10, 1000);
        for (const auto& holding : *CompanyManager::Instance().MyCompanyList) report.CompanyDividends(holding.Id, 5000);
        state.ResumeTiming();
        report.GetReportText();
    }
    state.counters["lines"] = static_cast<double>(report.QuarterText.size());
}

void BM_Settlement(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        state.PauseTiming();
        Run::Start();
        state.ResumeTiming();
        SettleManager::Instance().DoSettle(false);
    }
}

void BM_Floor_OneRecordTransaction(benchmark::State& state) { BenchFloors::OneRecordTransaction(state); }
void BM_Floor_RawSqliteCommit(benchmark::State& state) { BenchFloors::RawCommit(state); }

BENCHMARK(BM_MonthStep_TenStaffFiveHoldings)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PayOutWages_TenStaff)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetDividends_FiveHoldings)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReflashCompany_PriceMoves)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_QuarterReport)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Settlement)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Floor_OneRecordTransaction)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Floor_RawSqliteCommit)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return BenchFloors::Main(argc, argv,
                             {{"BM_MonthStep_TenStaffFiveHoldings", "BM_Floor_OneRecordTransaction", 12.0},
                              {"BM_MonthStep_TenStaffFiveHoldings", "BM_Floor_RawSqliteCommit", 5.0}});
}
