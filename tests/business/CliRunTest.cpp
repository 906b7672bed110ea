// A whole run through veltrane-cli's commands on a temporary store: a project, shares bought and sold,
// one hire, five years of days, the extension declined, the settlement, and a fresh run that keeps what
// carries over. Each command runs as its own process would: every singleton is dropped in between, so
// all state crosses from one command to the next through the saved store only.
// The hire is the free first candidate a new player finds on 1 July 1997.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "core/Paths.h"
#include "core/Singleton.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "platform/rules/Prefs.h"
#include "tests/CliLocale.h"
#include "tests/clock/TempDir.h"
#include "tools/cli/Cli.h"

namespace {

using nlohmann::json;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class CliRunTest : public ::testing::Test {
protected:
    void SetUp() override { Singletons::ResetAll(); }
    void TearDown() override {
        Singletons::ResetAll();
        Paths::SetDataFolder(std::nullopt);
        Paths::SetAssetsFolder(std::nullopt);
    }
    // One command, as a process of its own.
    Outcome Command(const std::string& args) {
        std::vector<std::string> words{"veltrane-cli"};
        std::istringstream in(args);
        for (std::string w; in >> w;) words.push_back(w);
        for (const char* common : {"--data-dir", "--assets", "--seed"}) words.push_back(common), words.push_back(Value(common));
        words.push_back("--analytics");
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = Cli::Main(static_cast<int>(argv.size()), argv.data());
        Outcome run{code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
        Singletons::ResetAll();
        return run;
    }
    std::string Value(const std::string& option) const {
        if (option == "--data-dir") return dir.path().string();
        if (option == "--assets") return std::string(VELTRANE_TEST_DATA) + "/business-run";
        return "11";
    }
    Outcome Ok(const std::string& args) {
        Outcome run = Command(args);
        EXPECT_EQ(run.code, 0) << args << "\n" << run.out << run.err;
        return run;
    }
    // A saved record, read as the next command would.
    json Record(const std::string& key) {
        Paths::SetDataFolder(dir.path());
        Prefs::OpenDataFolder();
        json record = json::parse(Prefs::GetText(key));
        Singletons::ResetAll();
        return record;
    }
    // The first row's id of a list a reading command answers with --json.
    std::int32_t FirstId(const std::string& command, const std::string& list) {
        const json rows = json::parse(Ok(command + " --json").out)[list];
        return rows.empty() ? -1 : rows[0]["id"].get<std::int32_t>();
    }

    TempDir dir;
};

TEST_F(CliRunTest, FiveYearsEndInASettlementAndAFreshRunKeepsWhatCarriesOver) {
    Ok("new-game");
    Ok("advance --days 0 --area East");

    // one project
    const std::int32_t offer = FirstId("project-list", "offers");
    ASSERT_GT(offer, 0);
    // every action says what it did
    const std::string invested = Ok("project-invest " + std::to_string(offer)).out;
    EXPECT_NE(invested.find("，放进1号项目槽位，"), std::string::npos) << invested;
    EXPECT_NE(invested.find("；现金 5000 → 4000\n"), std::string::npos) << invested;
    const Outcome again = Command("project-invest " + std::to_string(offer));
    EXPECT_EQ(again.code, 2);  // refused by the rules
    EXPECT_EQ(again.err, "veltrane-cli: 该项目已投资\n");
    EXPECT_EQ(Command("project-collect 1").code, 2);  // still running
    EXPECT_NE(Ok("advance --days 31").out.find("项目完成：1号项目槽位"), std::string::npos);
    const std::string collected = Ok("project-collect 1").out;  // slots count from 1, as the window shows them
    EXPECT_EQ(collected.rfind("收取了1号项目槽位的", 0), 0u) << collected;
    EXPECT_NE(collected.find("现金 4000 → 11000"), std::string::npos) << collected;
    EXPECT_EQ(Record("UserData")["Cash"], 5000 - 1000 + 7000);

    // shares: the first block, some sold, some bought again
    const std::int32_t company = FirstId("company-list", "companies");
    ASSERT_GT(company, 0);
    Ok("share-buy " + std::to_string(company));
    EXPECT_NE(Ok("share-sell " + std::to_string(company) + " 2000").out.find(" 2000股，还持有 8000股；现金 "), std::string::npos);
    EXPECT_NE(Ok("share-buy " + std::to_string(company) + " 1000").out.find(" 1000股，共持有 9000股；现金 "), std::string::npos);
    const Outcome tooMany = Command("share-sell " + std::to_string(company) + " 100000");
    EXPECT_EQ(tooMany.code, 2);
    EXPECT_EQ(tooMany.err, "veltrane-cli: 持有股数不足\n");

    // one hire, put in charge of the holding: the free candidate of 1 July
    // the channel's older spelling is still understood
    EXPECT_EQ(Command("staff-hire Advitise 1").err, "veltrane-cli: 没有可招聘的人选\n");
    const Outcome july = Ok("advance --days 150");
    EXPECT_TRUE(july.out.ends_with("\n1997年7月1日\n")) << july.out;
    const json candidate = json::parse(Ok("staff-list --json").out)["candidates"][0];
    EXPECT_EQ(candidate["channel"], "Ad");
    EXPECT_EQ(candidate["index"], 1);
    EXPECT_EQ(candidate["id"], 53);
    EXPECT_EQ(candidate["name"], "小赵");
    EXPECT_EQ(Ok("staff-hire Ad 1").out.rfind("雇用了小赵，员工编号 53，", 0), 0u);
    const std::int32_t person = 53;
    const std::string assigned = Ok("staff-assign " + std::to_string(person) + " --company " + std::to_string(company)).out;
    EXPECT_EQ(assigned.rfind("小赵现在负责公司 ", 0), 0u) << assigned;
    EXPECT_EQ(json::parse(Ok("staff-list --json").out)["staff"][0]["duty"].get<std::string>().rfind("公司 ", 0), 0u);

    // to the first day of 2002: five years from the run's start
    const Outcome years = Ok("advance --days 1645");
    EXPECT_TRUE(years.out.ends_with("\n2002年1月1日\n")) << years.out;
    EXPECT_NE(years.out.find("工资：支付 100"), std::string::npos);  // the month's wages, told on their day
    EXPECT_NE(years.out.find("分红："), std::string::npos);
    EXPECT_NE(years.err.find("run-decline"), std::string::npos);  // the extension offer
    const Outcome report = Ok("report");
    EXPECT_EQ(report.out.rfind("2001年第四季度\n", 0), 0u) << report.out;  // the quarter that ended
    EXPECT_NE(report.out.find("支付员工工资300"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("公司分红"), std::string::npos) << report.out;

    const Outcome settled = Ok("run-decline");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(settled.out, m, std::regex("总资产 ([0-9]+)\n时之砂奖励 ([0-9]+)"))) << settled.out;
    const std::int64_t assets = std::stoll(m[1]);
    const std::int32_t reward = std::stoi(m[2]);
    // the reward table: 10 from 10000 up, 30 from 100000; and 10 for each of the five years
    ASSERT_GE(assets, 10000);
    ASSERT_LT(assets, 100000);
    EXPECT_EQ(reward, 10 + 50);
    EXPECT_NE(settled.out.find("完成了第一个项目"), std::string::npos);
    EXPECT_NE(settled.out.find("第一次投资了"), std::string::npos);
    EXPECT_NE(settled.out.find("获得了时之砂"), std::string::npos);
    EXPECT_EQ(Command("run-decline").code, 2);  // settled: no run left to decline

    const json achievement = Record("Achievement");
    EXPECT_EQ(achievement["Times"], 1);
    EXPECT_EQ(achievement["HigestAssets"], assets);
    EXPECT_EQ(achievement["TotalAssets"], assets);
    EXPECT_EQ(achievement["HigestPrestigeLevel"], 1);
    EXPECT_EQ(achievement["MillionTimes"], 0);
    EXPECT_NE(Ok("settlement").out.find("成就：结算1次"), std::string::npos);

    // the next run: fresh records, the time sand and the achievements kept
    Ok("advance --days 0 --area South");
    const json user = Record("UserData");
    EXPECT_EQ(user["TimeSand"], reward);
    EXPECT_EQ(user["Cash"], 5000);
    EXPECT_EQ(user["BornArea"], 1);
    EXPECT_EQ(user["CurrentTime"]["Year"], 1997);
    EXPECT_EQ(Record("StaffData")["StaffList"].size(), 0u);
    EXPECT_EQ(Record("CompanyData")["MyCompany"].size(), 0u);
    EXPECT_EQ(Record("SettleData")["SettleText"].size(), 0u);
    EXPECT_EQ(Record("Achievement"), achievement);
    EXPECT_EQ(json::parse(Ok("project-list --json").out)["slots"][0]["empty"], true);

    // the analytics of the run's end
    std::vector<std::string> events;
    for (const auto& line : TempDir::Lines(dir.path() / "analytics.log")) events.push_back(json::parse(line)["event"]);
    for (const char* e : {"Level5", "Level6", "Settlement_reality_days", "Settlement_number", "Settlement_year",
                          "Legend_number", "Settlement_coin"})
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
}

// The real binary refuses as the windows do: the notice on the error stream and a failing exit.
TEST_F(CliRunTest, TheProgramRefusesWithTheWindowsNotice) {
    const std::string base = std::string("'") + VELTRANE_CLI + "' --data-dir '" + dir.path().string() + "' --assets '" +
                             VELTRANE_TEST_DATA + "/business-run' ";
    auto run = [&](const std::string& args) {
        const auto errFile = dir.path() / "stderr.txt";
        FILE* pipe = popen((base + args + " 2>'" + errFile.string() + "'").c_str(), "r");
        std::array<char, 4096> buffer{};
        std::string out;
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
        const int status = pclose(pipe);
        std::ifstream err(errFile);
        return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, std::string(std::istreambuf_iterator<char>(err), {})};
    };
    ASSERT_EQ(run("new-game").code, 0);
    EXPECT_NE(run("project-list").err.find("尚未开始游戏"), std::string::npos);
    ASSERT_EQ(run("advance --days 0 --area East").code, 0);
    const auto unlock = run("project-unlock");
    EXPECT_EQ(unlock.code, 2);
    EXPECT_EQ(unlock.err, "veltrane-cli: 你当前的现金不足\n");
    const auto pay = run("staff-pay");
    EXPECT_EQ(pay.code, 2);
    EXPECT_EQ(pay.err, "veltrane-cli: 没有拖欠的工资\n");
    EXPECT_EQ(run("legend-train 200 1").err, "veltrane-cli: 尚未结识这位传奇人物\n");
    const auto noDuty = run("staff-assign 10");
    EXPECT_EQ(noDuty.code, 64);
    EXPECT_EQ(noDuty.err, "veltrane-cli: 请指定 --sell-slot、--project-slot 或 --company 其中之一\n");
    // Nothing to show is no failure: each reading command says so.
    for (const auto& [command, says] : {std::pair{"report", "还没有季度报告"}, std::pair{"settlement", "还没有结算过"},
                                        std::pair{"staff-list", "还没有员工"}, std::pair{"legend-list", "还没有结识传奇人物"}}) {
        const auto nothing = run(command);
        EXPECT_EQ(nothing.code, 0) << command << ": " << nothing.err;
        EXPECT_NE(nothing.out.find(says), std::string::npos) << command << ": " << nothing.out;
    }
}

}  // namespace
