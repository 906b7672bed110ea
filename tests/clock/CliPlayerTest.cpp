// veltrane-cli as a player at a terminal meets it: the quarter report's name, reading commands that leave
// the disk as it was, and wrong command lines answered in the game's language with the usage exit code.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/CliProcess.h"
#include "tests/clock/TempDir.h"

namespace {

class CliPlayer : public ::testing::Test {
protected:
    // The command with the trade tests' small configuration; `env` goes before it (e.g. "env -u HOME").
    // The common options stand first, so that an option left without its value ends the line.
    CliProcess Run(const std::string& args, const std::string& env = "") const {
        const std::string command = env + " '" + VELTRANE_CLI + "' --assets '" + VELTRANE_TEST_DATA + "/trade' " + args;
        return CliProcess::Run(command, dir.path() / "stderr.txt");
    }
    CliProcess Cli(const std::string& args) const { return Run("--data-dir '" + data().string() + "' " + args); }
    std::filesystem::path data() const { return dir.path() / "data"; }

    TempDir dir;
};

TEST_F(CliPlayer, TheReportOfFirstJanuaryNamesTheFourthQuarterOfTheYearBefore) {
    ASSERT_EQ(Cli("advance --days 0 --area South --seed 3").code, 0);
    const auto year = Cli("advance --days 365 --seed 3");
    ASSERT_EQ(year.code, 0) << year.err;
    EXPECT_NE(year.out.find("季度报告：1997年第一季度"), std::string::npos) << year.out;  // 1 April
    EXPECT_NE(year.out.find("季度报告：1997年第四季度"), std::string::npos) << year.out;  // 1 January 1998
    EXPECT_EQ(year.out.find("1998年第一季度"), std::string::npos) << year.out;
    const auto report = Cli("report");
    ASSERT_EQ(report.code, 0) << report.err;
    EXPECT_EQ(report.out.rfind("1997年第四季度\n", 0), 0u) << report.out;
}

// Every file and folder under `root`, for a before-and-after look.
std::set<std::string> Tree(const std::filesystem::path& root) {
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec))
        names.insert(std::filesystem::relative(it->path(), root).string());
    return names;
}

constexpr const char* kReadingCommands[] = {"status",       "status --json", "market",     "report",  "settlement",
                                            "newspaper",    "research",      "dump",       "rumor",   "project-list",
                                            "records-check", "transports",   "staff-list", "friends", "legend-list"};

TEST_F(CliPlayer, ReadingCommandsLeaveNoFolderBehind) {
    const auto missing = dir.path() / "no-game-here";
    for (const char* command : kReadingCommands) {
        const auto run = Run("--data-dir '" + missing.string() + "' " + command);
        EXPECT_NE(run.code, 0) << command;
        EXPECT_NE(run.err.find("里没有存档"), std::string::npos) << command << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(missing)) << command;
    }

    // The default folder: without HOME and any XDG variable the command says so and stops, in whatever
    // folder it was started; a relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    const auto cwd = dir.path() / "cwd";
    std::filesystem::create_directories(cwd);
    const std::string bare = "cd '" + cwd.string() + "' && env -u HOME -u XDG_DATA_HOME -u XDG_STATE_HOME";
    for (const char* command : {"status", "new-game", "advance --days 1"}) {
        const auto run = Run(command, bare);
        EXPECT_EQ(run.code, 1) << command;
        EXPECT_NE(run.err.find("没有设置 HOME"), std::string::npos) << command << ": " << run.err;
    }
    const std::string relative = "cd '" + cwd.string() + "' && env -u XDG_STATE_HOME HOME='" + (dir.path() / "home").string() +
                                 "' XDG_DATA_HOME=relative";
    const auto run = Run("status", relative);
    EXPECT_NE(run.err.find((dir.path() / "home/.local/share/veltrane").string()), std::string::npos) << run.err;
    EXPECT_TRUE(Tree(cwd).empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "home"));

    // On a saved game they add no file either.
    ASSERT_EQ(Cli("advance --days 40 --area South --seed 3").code, 0);
    const auto before = Tree(data());
    for (const char* command : kReadingCommands) {
        Cli(command);
        EXPECT_EQ(Tree(data()), before) << command;
    }
}

TEST_F(CliPlayer, WrongUsagesAreToldInTheGamesWordsWithTheUsageExitCode) {
    ASSERT_EQ(Cli("advance --days 0 --area South --seed 3").code, 0);
    struct Case {
        const char* args;
        int code;
        const char* message;  // the whole of what is wrong, in the line's order
    };
    const Case cases[] = {
        {"buy", 64, "命令行有误：缺少 GOODS（veltrane-cli buy --help 查看用法）"},
        {"buy 1 abc", 64, "NUM 应是不小于 0 的整数，“abc”不是"},
        {"buy 1 -5", 64, "NUM 应是不小于 0 的整数，“-5”不是"},
        {"share-sell 1 -5", 64, "NUM 应是不小于 0 的整数，“-5”不是"},
        {"advance --days -1", 64, "--days 应是 0 到 100000 的整数，“-1”不是"},
        {"advance --days", 64, "--days 后面缺少值"},
        {"legend-train 1 x", 64, "KIND 应是不小于 1 的整数，“x”不是（veltrane-cli legend-train --help 查看用法）"},
        {"project-collect 0", 64, "SLOT 应是不小于 1 的整数，“0”不是"},
        {"visit 咖啡馆 --choose 3", 64, "--choose 应是 1 到 2 的整数，“3”不是"},
        {"take-off-sale 1 2 3", 64, "多余的参数：2 3（"},
        {"status extra", 64, "多余的参数：extra（veltrane-cli status --help"},
        {"market --jsn", 64, "没有这个选项：--jsn"},
        {"stauts", 64, "没有“stauts”这个命令，是不是 status？（veltrane-cli --help 查看用法）"},
        {"cash", 64, "没有“cash”这个命令（"},
        {"travel 华东 --transport 9", 64, "交通工具是 1 到 8 的编号，没有 9"},
        {"travel 华东 --transport 0", 64, "交通工具是 1 到 8 的编号，没有 0"},
        {"travel 华南", 2, "你已经在华南地区了"},
        {"buy 1 0", 2, "请选择购买数量"},
    };
    for (const Case& c : cases) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
        for (const char* english : {"required", "expected", "convert", "range", "Value"})
            EXPECT_EQ(run.err.find(english), std::string::npos) << c.args << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.args;
    }
    const auto assets = CliProcess::Run(std::string("'") + VELTRANE_CLI + "' --assets /no/such/folder status", dir.path() / "err");
    EXPECT_EQ(assets.code, 64);
    EXPECT_NE(assets.err.find("--assets “/no/such/folder”不是文件夹"), std::string::npos) << assets.err;
    // The game program's own command line: the same usage exit code.
    for (const char* args : {"--bogus", "--seed x", "--windowed abc", "--headless"}) {
        const auto game = CliProcess::Run(std::string("'") + VELTRANE_GAME + "' --data-dir '" + data().string() + "' " + args,
                                          dir.path() / "err");
        EXPECT_EQ(game.code, 64) << args << ": " << game.err;
    }
    // Refused before the journey: still in the south, on the first day.
    const auto status = nlohmann::json::parse(Cli("status --json").out);
    EXPECT_EQ(status["areaId"], "South");
    EXPECT_EQ(status["date"], "1997年1月1日");
}

TEST_F(CliPlayer, ReadsAnswerWhereTheyCanAndActionsSayWhatTheyDid) {
    ASSERT_EQ(Cli("advance --days 0 --area South --seed 3").code, 0);
    // Before the first issue the paper is empty, not refused.
    const auto paper = Cli("newspaper");
    EXPECT_EQ(paper.code, 0) << paper.err;
    EXPECT_EQ(paper.out, "1997年1月1日\n还没有报纸（每月月初出一期）\n");
    const auto paperJson = Cli("newspaper --json");
    ASSERT_EQ(paperJson.code, 0) << paperJson.err;
    const auto news = nlohmann::json::parse(paperJson.out);
    EXPECT_EQ(news["dateIso"], "1997-01-01");
    EXPECT_EQ(news["issued"], false);
    EXPECT_TRUE(news["newspaper"].empty());

    const auto search = Cli("project-search");
    ASSERT_EQ(search.code, 0) << search.err;
    EXPECT_EQ(search.out.rfind("重新寻找了项目：", 0), 0u) << search.out;
    EXPECT_TRUE(search.out.ends_with("；体力 5 → 4\n")) << search.out;

    // Between two runs the player's state and the research for the next run still answer.
    ASSERT_EQ(Cli("run-end").code, 0);
    const auto between = Cli("status --json");
    ASSERT_EQ(between.code, 0) << between.err;
    const auto status = nlohmann::json::parse(between.out);
    EXPECT_EQ(status["inRun"], false);
    EXPECT_TRUE(status["areaId"].is_null());
    EXPECT_NE(status["decision"].get<std::string>().find("advance --days 0 --area"), std::string::npos);
    EXPECT_EQ(Cli("status").code, 0);
    const auto research = Cli("research --json");
    ASSERT_EQ(research.code, 0) << research.err;
    EXPECT_FALSE(nlohmann::json::parse(research.out)["available"].empty());
    EXPECT_EQ(Cli("market").code, 2);  // the market is a run's
}

// Training needs only a legend person met: the shipped configuration's first one, put in the growth
// record directly (no command reaches a legend friend quickly).
TEST_F(CliPlayer, TrainingALegendPersonSaysWhatGrew) {
    std::ifstream config(std::string(VELTRANE_SOURCE_DIR) + "/assets/config/Config.json");
    const auto id = nlohmann::json::parse(config)["LegendPersonConfigs"][0]["Id"].get<int>();
    const std::string cli = std::string("'") + VELTRANE_CLI + "' --data-dir '" + data().string() + "' ";
    ASSERT_EQ(CliProcess::Run(cli + "advance --days 0 --area South --seed 3", dir.path() / "err").code, 0);
    const std::string fixture = std::string("'") + VELTRANE_SCRIPT_FIXTURE + "' '" + data().string() + "' set-record ";
    const std::string person = "[{\"Id\":" + std::to_string(id) + R"(,"Mind":10,"WillPower":10,"Management":10,"StrengthenTimes":0}])";
    ASSERT_EQ(std::system((fixture + "PersonData /PersonList '" + person + "'").c_str()), 0);
    ASSERT_EQ(std::system((fixture + "UserData /TimeSand 1000").c_str()), 0);
    const auto listed = nlohmann::json::parse(CliProcess::Run(cli + "legend-list --json", dir.path() / "err").out);
    const auto& first = listed["persons"][0];
    const auto& kind = first["training"][0];

    const auto trained = CliProcess::Run(cli + "legend-train " + std::to_string(id) + " 1", dir.path() / "err");
    ASSERT_EQ(trained.code, 0) << trained.err;
    EXPECT_EQ(trained.out.rfind(first["name"].get<std::string>() + "完成了" + kind["name"].get<std::string>() + "：智力 10 → ", 0),
              0u)
        << trained.out;
    EXPECT_TRUE(trained.out.ends_with("；时之砂 1000 → " + std::to_string(1000 - kind["cost"].get<int>()) + "\n")) << trained.out;
}

// Each date a document holds has its ISO form beside it, and each area its id.
void ExpectIsoDatesAndAreaIds(const nlohmann::json& doc, const std::string& where) {
    if (doc.is_array())
        for (const auto& item : doc) ExpectIsoDatesAndAreaIds(item, where);
    if (!doc.is_object()) return;
    if (doc.contains("date")) {
        EXPECT_TRUE(doc.contains("dateIso")) << where << ": " << doc.dump();
    }
    if (doc.contains("area") && doc["area"].is_string()) {
        EXPECT_TRUE(doc.contains("areaId")) << where << ": " << doc.dump();
    }
    for (const auto& [key, value] : doc.items()) ExpectIsoDatesAndAreaIds(value, where + "/" + key);
}

TEST_F(CliPlayer, EveryPrintingCommandAnswersWithJson) {
    const auto born = Cli("advance --days 0 --area South --seed 3 --json");
    ASSERT_EQ(born.code, 0) << born.err;
    EXPECT_EQ(nlohmann::json::parse(born.out)["areaId"], "South");
    const auto days = nlohmann::json::parse(Cli("advance --days 100 --seed 3 --json").out);
    EXPECT_EQ(days["dateIso"], "1997-04-11");
    EXPECT_EQ(days["played"], 100);
    ASSERT_FALSE(days["days"].empty());
    EXPECT_EQ(days["days"][0]["dateIso"], "1997-02-01");

    const auto trip = nlohmann::json::parse(Cli("travel 华东 --json").out);
    EXPECT_EQ(trip["fromId"], "South");
    EXPECT_EQ(trip["toId"], "East");
    EXPECT_EQ(trip["cash"].get<std::int64_t>(), trip["cashBefore"].get<std::int64_t>() - trip["fare"].get<std::int64_t>());

    const auto report = nlohmann::json::parse(Cli("report --json").out);
    EXPECT_EQ(report["quarter"], "1997年第一季度");
    EXPECT_EQ(report["year"], 1997);
    EXPECT_EQ(report["number"], 1);
    EXPECT_TRUE(report["totalAssets"].is_number());

    // An action's lines, with where the player stands after it; a refusal keeps its exit code.
    const auto goods = nlohmann::json::parse(Cli("market --json").out)["market"][0]["id"].get<int>();
    const auto bought = Cli("buy " + std::to_string(goods) + " 1 --json");
    ASSERT_EQ(bought.code, 0) << bought.err;
    const auto action = nlohmann::json::parse(bought.out);
    EXPECT_EQ(action["command"], "buy");
    EXPECT_EQ(action["exitCode"], 0);
    ASSERT_EQ(action["lines"].size(), 1u);
    EXPECT_EQ(action["lines"][0].get<std::string>().rfind("买入 ", 0), 0u);
    EXPECT_EQ(action["player"]["areaId"], "East");
    const auto refused = Cli("project-collect 1 --json");
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(nlohmann::json::parse(refused.out)["exitCode"], 2);

    for (const std::string sale : {"put-on-sale ", "take-off-sale "}) {
        const auto run = Cli(sale + std::to_string(goods) + " --json");
        EXPECT_EQ(run.code, 0) << sale << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["lines"].size(), 1u) << run.out;
    }
    for (const char* command : {"status", "market", "transports", "items", "research", "project-list", "company-list",
                                "staff-list", "legend-list", "friends", "newspaper", "rumor", "report", "settlement",
                                "player", "visit 咖啡馆", "project-search", "run-end",
                                "settlement"}) {
        const auto run = Cli(std::string(command) + " --json");
        EXPECT_TRUE(nlohmann::json::accept(run.out)) << command << ": " << run.out << run.err;
        if (nlohmann::json::accept(run.out)) ExpectIsoDatesAndAreaIds(nlohmann::json::parse(run.out), command);
    }
    const auto settled = nlohmann::json::parse(Cli("settlement --json").out);
    EXPECT_EQ(settled["settledOnIso"], "1997-04-16");
    EXPECT_TRUE(settled["totalAssets"].is_number());
    EXPECT_TRUE(settled["timeSandReward"].is_number());
    EXPECT_TRUE(settled["prestige"].is_string());
}

// Cut off (Ctrl-C, or here a plain kill: a shell script's background job ignores SIGINT), the days told
// through a pipe or into a file are whole days: each day is written out as soon as it is told.
TEST_F(CliPlayer, DaysToldIntoAPipeAreWrittenOutDayByDay) {
    ASSERT_EQ(Cli("advance --days 0 --area South --seed 3").code, 0);
    const auto out = dir.path() / "days.txt";
    const std::string script = "'" + std::string(VELTRANE_CLI) + "' --assets '" + VELTRANE_TEST_DATA + "/trade' --data-dir '" +
                               data().string() + "' advance --days 1800 > '" + out.string() +
                               "' & pid=$!; while [ ! -s '" + out.string() + "' ] && kill -0 $pid 2>/dev/null; do sleep 0.001; done; "
                               "kill -TERM $pid; wait $pid; [ $? -eq 143 ]";
    // the first days were there while the days still ran, and the run was cut off then
    ASSERT_EQ(std::system(script.c_str()), 0) << "nothing was written before the end";
    std::ifstream in(out);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << text;
    EXPECT_EQ(text.rfind("1997年", 0), 0u) << text;
}

}  // namespace
