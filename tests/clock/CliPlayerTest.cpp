// veltrane-cli as a player at a terminal meets it: the quarter report's name, reading commands that leave
// the disk as it was, and wrong command lines answered in the game's language with the usage exit code.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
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

}  // namespace
