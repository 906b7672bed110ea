// veltrane-cli as a player at a terminal meets it: the quarter report's name, reading commands that leave
// the disk as it was, and wrong command lines answered in the game's language with the usage exit code.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/CliProcess.h"
#include "tests/clock/TempDir.h"

namespace {

class CliPlayer : public ::testing::Test {
protected:
    // The command with the trade tests' small configuration; `env` goes before it (e.g. "env -u HOME").
    CliProcess Run(const std::string& args, const std::string& env = "") const {
        const std::string command = env + " '" + VELTRANE_CLI + "' " + args + " --assets '" + VELTRANE_TEST_DATA + "/trade'";
        return CliProcess::Run(command, dir.path() / "stderr.txt");
    }
    CliProcess Cli(const std::string& args) const { return Run(args + " --data-dir '" + data().string() + "'"); }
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
        const auto run = Run(std::string(command) + " --data-dir '" + missing.string() + "'");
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

}  // namespace
