// veltrane-cli as a designer's tooling would use it: on a temporary data folder, with the small configuration
// of the trade tests, which holds enough of every kind for a year of the markets and travel.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/clock/TempDir.h"
#include "tests/CliProcess.h"

namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    CliRun Cli(const std::string& args, const std::filesystem::path& dataDir) const {
        const auto errFile = dir.path() / "stderr.txt";
        const std::string command = std::string("'") + VELTRANE_CLI + "' " + args + " --data-dir '" +
                                    dataDir.string() + "' --assets '" + VELTRANE_TEST_DATA + "/trade'";
        const CliProcess run = CliProcess::Run(command, errFile);
        return CliRun{run.code, run.out, run.err};
    }
    CliRun Cli(const std::string& args) const { return Cli(args, data()); }
    std::filesystem::path data() const { return dir.path() / "data"; }

    TempDir dir;
};

TEST_F(CliTest, AYearFromANewGameEndsOnNewYearsDayAtNineteen) {
    const auto created = Cli("new-game");
    ASSERT_EQ(created.code, 0) << created.err;
    EXPECT_NE(created.out.find("创建新游戏"), std::string::npos);
    const auto again = Cli("new-game");
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, "");

    const auto advanced = Cli("advance --days 365 --seed 7 --quiet");  // quiet: the new date only
    ASSERT_EQ(advanced.code, 0) << advanced.err;
    EXPECT_EQ(advanced.out, "1998年1月1日\n");

    const auto dumped = Cli("dump UserData");
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    const auto user = nlohmann::json::parse(dumped.out);
    EXPECT_EQ(user["Age"], 19);
    EXPECT_EQ(user["CurrentArea"], 0);  // East, chosen because none was
    EXPECT_EQ(user["BornArea"], 0);
    EXPECT_EQ(user["CurrentTime"]["Year"], 1998);
    EXPECT_EQ(user["CurrentTime"]["Month"], 1);
    EXPECT_EQ(user["CurrentTime"]["Day"], 1);

    // Every key, as stored.
    const auto all = Cli("dump");
    ASSERT_EQ(all.code, 0) << all.err;
    EXPECT_NE(all.out.find("InitState = 1\n"), std::string::npos);
    EXPECT_NE(all.out.find("UserData = " + dumped.out), std::string::npos);
}

TEST_F(CliTest, AdvanceStartsTheGameAsTheAppWouldAndTakesTheAreaAsked) {
    const auto advanced = Cli("advance --days 31 --area South --analytics");
    ASSERT_EQ(advanced.code, 0) << advanced.err;
    // what the days brought, then the new date as the last line
    EXPECT_EQ(advanced.out.rfind("出生在华南地区", 0), 0u) << advanced.out;
    EXPECT_NE(advanced.out.find("报纸 第1期"), std::string::npos) << advanced.out;
    EXPECT_TRUE(advanced.out.ends_with("\n1997年2月1日\n")) << advanced.out;
    const auto user = nlohmann::json::parse(Cli("dump UserData").out);
    EXPECT_EQ(user["CurrentArea"], 1);
    EXPECT_EQ(user["BornArea"], 1);
    // Signed in after the first launch's records exist, as the game is: the run's first day is the first
    // event recorded.
    const auto events = TempDir::Lines(data() / "analytics.log");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(events[0])["event"], "Level1");

    // Once chosen, the birth area stays.
    const auto later = Cli("advance --days 1 --area North");
    ASSERT_EQ(later.code, 0) << later.err;
    EXPECT_EQ(nlohmann::json::parse(Cli("dump UserData").out)["CurrentArea"], 1);
}

TEST_F(CliTest, BadArgumentsAndBadStoresGetAMessageAndAFailingExit) {
    ASSERT_EQ(Cli("new-game").code, 0);
    // A command line that does not parse is a usage error, whatever part of it is wrong (one code, not the
    // parser's own 104 to 109); a failure of the game is 1.
    struct Case {
        const char* args;
        int code;
        const char* message;
    };
    for (const Case& c : {Case{"advance", 64, "缺少 --days"}, Case{"advance --days -3", 64, "--days"},
                          Case{"advance --days 2 --area Atlantis", 64, "“Atlantis”不是地区"},
                          Case{"advance --days 1 --frobnicate", 64, "frobnicate"},
                          Case{"dump NoSuchKey", 1, "存档里没有“NoSuchKey”"}, Case{"frobnicate", 64, "没有“frobnicate”这个命令"},
                          Case{"", 64, "请写一个命令"}}) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    }

    const auto missing = Cli("dump", dir.path() / "nothing-here");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("里没有存档"), std::string::npos) << missing.err;

    // A store that is not a database is reported and left exactly as it is.
    const auto broken = dir.path() / "broken";
    std::filesystem::create_directories(broken);
    std::ofstream(broken / "preferences.db") << "not a database";
    for (const char* args : {"dump", "advance --days 1", "new-game"}) {
        const auto run = Cli(args, broken);
        EXPECT_NE(run.code, 0) << args;
        EXPECT_NE(run.err.find("无法读取"), std::string::npos) << args << ": " << run.err;
    }
    std::ifstream kept(broken / "preferences.db");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a database");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(broken), {}), 1);
}

TEST_F(CliTest, EveryCommandHasHelp) {
    for (const char* command : {"new-game", "dump", "advance", "status", "visit", "market"}) {
        const auto run = Cli(std::string(command) + " --help");
        EXPECT_EQ(run.code, 0) << command;
        EXPECT_NE(run.out.find("--data-dir"), std::string::npos) << command;
    }
}

TEST_F(CliTest, EveryProgramTellsItsVersion) {
    struct Program {
        const char* file;
        const char* name;
    };
    for (const Program& p : {Program{VELTRANE_CLI, "veltrane-cli"}, Program{VELTRANE_GAME, "veltrane"},
                             Program{VELTRANE_SIM, "veltrane-sim"}, Program{VELTRANE_UI_PREVIEW, "veltrane-ui-preview"}}) {
        const auto run = CliProcess::Run(std::string("'") + p.file + "' --version", dir.path() / "stderr.txt");
        EXPECT_EQ(run.code, 0) << p.name << ": " << run.err;
        EXPECT_EQ(run.out, std::string(p.name) + " " + VELTRANE_VERSION + "\n") << p.name;
    }
}

// --help lists the commands by domain, each domain once and in a fixed order, whatever order the domain
// files added them in.
TEST_F(CliTest, HelpGroupsTheCommandsByDomain) {
    const auto help = Cli("--help");
    ASSERT_EQ(help.code, 0) << help.err;
    std::size_t last = 0;
    for (const char* group : {"游戏与时间:", "市场:", "旅行与物品:", "生意:", "人脉:", "奖励:", "存档与配置:"}) {
        const auto at = help.out.find(std::string("\n") + group + "\n");
        ASSERT_NE(at, std::string::npos) << group << "\n" << help.out;
        EXPECT_GT(at, last) << group;
        EXPECT_EQ(help.out.find(std::string("\n") + group + "\n", at + 1), std::string::npos) << group;
        last = at;
    }
    // a command stands under its own domain: market between 市场 and 旅行与物品
    const auto market = help.out.find("\n  market ");
    EXPECT_GT(market, help.out.find("\n市场:\n"));
    EXPECT_LT(market, help.out.find("\n旅行与物品:\n"));
}

}  // namespace
