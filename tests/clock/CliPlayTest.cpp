// veltrane-cli as a player uses it: where the player stands, a visit whose event is shown before a choice
// is taken, the name on the player card, areas typed in Chinese, and one exit code per kind of outcome.
// Each command is its own process on a temporary store with the small people configuration.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "tests/CliProcess.h"
#include "tests/clock/TempDir.h"

namespace {

using nlohmann::json;

class CliPlay : public ::testing::Test {
protected:
    CliProcess Cli(const std::string& args, const std::filesystem::path& data) const {
        return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' " + args + " --data-dir '" + data.string() +
                                   "' --assets '" + VELTRANE_TEST_DATA + "/people'",
                               dir.path() / "stderr.txt");
    }
    CliProcess Cli(const std::string& args) const { return Cli(args, data()); }
    CliProcess Ok(const std::string& args) const {
        CliProcess run = Cli(args);
        EXPECT_EQ(run.code, 0) << args << "\n" << run.out << run.err;
        return run;
    }
    json Record(const std::string& key) const { return json::parse(Cli("dump " + key).out); }
    std::filesystem::path data() const { return dir.path() / "data"; }

    TempDir dir;
};

TEST_F(CliPlay, AnAreaIsTakenByItsChineseNameAsWellAsItsId) {
    struct Case {
        const char* typed;
        int area;
    };
    int n = 0;
    for (const Case& c : {Case{"华南", 1}, Case{"华南地区", 1}, Case{"South", 1}, Case{"1", 1}, Case{"华北", 2},
                          Case{"North", 2}}) {
        const auto folder = dir.path() / ("area" + std::to_string(++n));
        const auto run = Cli(std::string("advance --days 0 --quiet --area ") + c.typed, folder);
        ASSERT_EQ(run.code, 0) << c.typed << ": " << run.err;
        EXPECT_EQ(json::parse(Cli("dump UserData", folder).out)["CurrentArea"], c.area) << c.typed;
    }
}

TEST_F(CliPlay, EachKindOfOutcomeHasItsExitCode) {
    Ok("advance --days 1 --area East --seed 3");
    struct Case {
        const char* args;
        int code;
    };
    for (const Case& c : {Case{"--version", 0}, Case{"status --help", 0}, Case{"status", 0},
                          Case{"buy 1 100000", 2},          // refused by the rules: the cash does not reach
                          Case{"visit 人才市场 --leave", 2},  // nothing waits there
                          Case{"buy 毛线 1", 64},            // no such goods
                          Case{"advance --days many", 64}, Case{"status --bogus", 64}, Case{"visit Moon", 64},
                          Case{"records-show NoSuchKey", 1}}) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.out << run.err;
    }
}

TEST_F(CliPlay, StatusTellsWhereThePlayerStands) {
    Ok("advance --days 40 --area 华南 --seed 3");
    const auto text = Ok("status");
    for (const char* shown : {"日期    1997年2月10日", "地区    华南地区", "年龄    18岁", "现金", "总资产", "名声",
                              "声望    1级", "时之砂", "体力", "剩余    1786天（到2002年1月1日）", "待决定  无"})
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown << "\n" << text.out;

    const json status = json::parse(Ok("status --json").out);
    const json user = Record("UserData");
    EXPECT_EQ(status["areaId"], "South");
    EXPECT_EQ(status["cash"], user["Cash"]);
    EXPECT_EQ(status["power"], user["Power"]);
    EXPECT_EQ(status["timeSand"], user["TimeSand"]);
    EXPECT_EQ(status["daysLeft"], 1786);
    EXPECT_EQ(status["decision"], "");
}

// The event of a place and its choices are shown before the player commits: the visit's point of power
// is spent once, when the event is met, and the next visit with a choice resolves that same event.
TEST_F(CliPlay, AVisitShowsTheEventAndItsChoicesBeforeOneIsTaken) {
    Ok("advance --days 1 --area East --seed 3");
    const int power = Record("UserData")["Power"];

    const auto met = Ok("visit 人才市场 --seed 1");
    EXPECT_NE(met.out.find("人才市场里一位女士在招合伙人。\n  1: 谈谈项目\n  2: 结交此人\n"), std::string::npos) << met.out;
    EXPECT_NE(met.out.find("--choose 1 或 2"), std::string::npos) << met.out;
    EXPECT_EQ(Record("UserData")["Power"], power - 1);
    const json waiting = json::parse(Ok("status --json").out)["notes"];
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].get<std::string>().rfind("人才市场的事等你选择", 0), 0u) << waiting;

    // shown again, whatever the draw: the same event, no more power
    const auto again = Ok("visit RecruitmentMarket --seed 2");
    EXPECT_NE(again.out.find("人才市场里一位女士在招合伙人。"), std::string::npos) << again.out;
    EXPECT_EQ(Record("UserData")["Power"], power - 1);
    const auto elsewhere = Cli("visit 咖啡馆");
    EXPECT_EQ(elsewhere.code, 2);
    EXPECT_NE(elsewhere.err.find("人才市场的事还没有选择"), std::string::npos) << elsewhere.err;
    EXPECT_EQ(Record("UserData")["Power"], power - 1);

    const auto chosen = Ok("visit 人才市场 --choose 1");  // a project offer, declined
    EXPECT_EQ(chosen.out.find("人才市场里一位女士在招合伙人。"), std::string::npos) << "not shown twice\n" << chosen.out;
    EXPECT_EQ(Record("UserData")["Power"], power - 1);
    // resolved: nothing waits any more, and a new visit meets a new event for a new point of power
    EXPECT_EQ(Cli("visit 人才市场 --leave").code, 2);
    Ok("visit 集市 --seed 5");
    EXPECT_EQ(Record("UserData")["Power"], power - 2);
}

TEST_F(CliPlay, TheLeftEventPassesAndCostsNothingMore) {
    Ok("advance --days 1 --area East --seed 3");
    Ok("visit 人才市场 --seed 1");
    const int power = Record("UserData")["Power"];
    EXPECT_NE(Ok("visit 人才市场 --leave").out.find("离开了人才市场"), std::string::npos);
    EXPECT_EQ(Record("UserData")["Power"], power);
    EXPECT_EQ(Cli("visit 人才市场 --choose 1").code, 0);  // a new visit, met and chosen at once
    EXPECT_EQ(Record("UserData")["Power"], power - 1);
}

// A run started from the command line has a name on the player card, and the player may choose another.
TEST_F(CliPlay, ThePlayerCardHasANameThePlayerCanSet) {
    Ok("advance --days 0 --area East --seed 3");
    const json user = Record("UserData");
    ASSERT_TRUE(user["Name"].is_string());
    EXPECT_FALSE(user["Name"].get<std::string>().empty());
    EXPECT_TRUE(user["HeadProtarit"].is_string());

    EXPECT_NE(Ok("player --name '  小明 ' --portrait 2").out.find("姓名：小明\n头像：2号（共3个）"), std::string::npos);
    const json renamed = Record("UserData");
    EXPECT_EQ(renamed["Name"], "小明");
    EXPECT_NE(renamed["HeadProtarit"], user["HeadProtarit"]);
    EXPECT_EQ(Cli("player --portrait 4").code, 64);
    EXPECT_EQ(Cli("player --name ' '").code, 2);
    EXPECT_EQ(Record("UserData")["Name"], "小明");
}

// An item the player already has, drawn again, turns into the 20 time sand the window pays for it, once.
TEST_F(CliPlay, AnItemGainedAgainPaysItsTimeSand) {
    Ok("advance --days 0 --area East --seed 3");
    bool gainedAgain = false;
    for (int seed = 1; seed <= 40 && !gainedAgain; ++seed) {
        const auto items = Record("ItemData")["ItemList"].size();
        const int sand = Record("UserData")["TimeSand"];
        const auto claimed = Ok("claim item --seed " + std::to_string(seed));
        if (Record("ItemData")["ItemList"].size() > items) {
            EXPECT_EQ(Record("UserData")["TimeSand"], sand) << claimed.out;
            continue;
        }
        gainedAgain = true;
        EXPECT_NE(claimed.out.find("时之砂 +20"), std::string::npos) << claimed.out;
        EXPECT_EQ(Record("UserData")["TimeSand"], sand + 20);
    }
    EXPECT_TRUE(gainedAgain);
}

// Every reading command answers --json with one JSON document and nothing else on its output.
TEST_F(CliPlay, TheReadingCommandsAnswerInJson) {
    Ok("advance --days 40 --area East --seed 3");
    for (const char* command : {"status", "player", "market", "transports", "items", "research", "project-list",
                                "company-list", "staff-list", "legend-list", "friends", "recruit", "newspaper", "rumor",
                                "report", "settlement"}) {
        const auto run = Ok(std::string(command) + " --json");
        EXPECT_TRUE(json::accept(run.out)) << command << "\n" << run.out;
        EXPECT_TRUE(json::parse(run.out, nullptr, false).is_object()) << command;
    }
}

// The README's command-line example works as written from a fresh clone: each of its commands, run in
// order on an empty folder with the shipped assets, succeeds.
TEST(CliReadme, TheExampleRunWorksAsWritten) {
    std::ifstream readme(std::filesystem::path(VELTRANE_SOURCE_ASSETS).parent_path() / "README.md");
    ASSERT_TRUE(readme) << "README.md beside the assets";
    const std::string program = "build/release/tools/veltrane-cli";
    const std::string folder = "/tmp/veltrane-demo";
    TempDir dir;
    std::vector<std::string> commands;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## A run from the command line";
        if (!inSection || line.rfind("    " + program, 0) != 0) continue;
        line = line.substr(4);
        line.replace(0, program.size(), std::string("'") + VELTRANE_CLI + "'");
        if (const auto at = line.find(folder); at != std::string::npos) line.replace(at, folder.size(), (dir.path() / "demo").string());
        commands.push_back(line);
    }
    ASSERT_GE(commands.size(), 5u);
    for (const auto& command : commands) {
        const auto run = CliProcess::Run(command, dir.path() / "stderr.txt");
        EXPECT_EQ(run.code, 0) << command << "\n" << run.out << run.err;
        EXPECT_NE(command.find((dir.path() / "demo").string()), std::string::npos)
            << "every example keeps to the example's folder: " << command;
    }
}

}  // namespace
