// advance stops where the window would ask the player something: at the end of a run it neither plays on
// past 2002 nor into a new run that has no birth area.
#include <gtest/gtest.h>

#include <string>

#include "tests/CliProcess.h"
#include "tests/save/TempFolder.h"

namespace {

CliProcess Cli(const std::filesystem::path& data, const std::string& args, const TempFolder& scratch) {
    return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' --data-dir '" + data.string() + "' --seed 5 " + args,
                           scratch.File("stderr.txt"));
}

TEST(RunEndCli, AdvanceStopsAtTheEndOfTheRunAndSaysWhatWaits) {
    TempFolder data;
    TempFolder scratch;
    const CliProcess run = Cli(data.path(), "advance --days 1900 --area East", scratch);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "2002年1月1日\n");
    EXPECT_NE(run.err.find("stopped after 1826 of 1900 days: the run is over: run-extend"), std::string::npos) << run.err;
}

}  // namespace
