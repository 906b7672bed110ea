// advance stops where the window would ask the player something: at the end of a run it neither plays on
// past 2002 nor into a new run that has no birth area, and no later command plays on before the question
// is answered.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/CliProcess.h"
#include "tests/save/TempFolder.h"

namespace {

CliProcess Cli(const std::filesystem::path& data, const std::string& args, const TempFolder& scratch) {
    return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' --data-dir '" + data.string() + "' --seed 5 " + args,
                           scratch.File("stderr.txt"));
}

std::string LastLine(const std::string& text) {
    const std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

TEST(RunEndCli, AdvanceStopsAtTheEndOfTheRunAndSaysWhatWaits) {
    TempFolder data;
    TempFolder scratch;
    const CliProcess run = Cli(data.path(), "advance --days 1900 --area East --quiet", scratch);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "2002年1月1日\n");
    EXPECT_NE(run.err.find("过了 1826 天（共 1900 天）后停下：这一世已到期：run-extend"), std::string::npos) << run.err;
}

// The offer is recorded as made when it is shown; the answer is what lets days pass again. Asked again
// before answering, advance refuses and the date stays; status says what waits.
TEST(RunEndCli, NoDayPassesWhileTheExtensionOfferWaitsForItsAnswer) {
    TempFolder data;
    TempFolder scratch;
    ASSERT_EQ(Cli(data.path(), "advance --days 1826 --area East --quiet", scratch).code, 0);

    for (const char* again : {"advance --days 1", "advance --days 30 --quiet"}) {
        const CliProcess refused = Cli(data.path(), again, scratch);
        EXPECT_EQ(refused.code, 2) << again << ": " << refused.err;
        EXPECT_EQ(LastLine(refused.out), "2002年1月1日") << again;
        EXPECT_NE(refused.err.find("等待决定：这一世已到期"), std::string::npos) << again << ": " << refused.err;
    }
    const CliProcess status = Cli(data.path(), "status --json", scratch);
    ASSERT_EQ(status.code, 0) << status.err;
    const auto waiting = nlohmann::json::parse(status.out);
    EXPECT_EQ(waiting["date"], "2002年1月1日");
    EXPECT_EQ(waiting["daysLeft"], 0);
    EXPECT_NE(waiting["decision"].get<std::string>().find("run-extend"), std::string::npos) << status.out;

    // One more year, kept from this command to the next: the days pass again, the offer is not made twice.
    const CliProcess extended = Cli(data.path(), "run-extend", scratch);
    ASSERT_EQ(extended.code, 0) << extended.err;
    EXPECT_NE(extended.out.find("到2003年1月1日"), std::string::npos) << extended.out;
    EXPECT_EQ(Cli(data.path(), "run-extend", scratch).code, 2);  // answered already
    const auto after = nlohmann::json::parse(Cli(data.path(), "status --json", scratch).out);
    EXPECT_EQ(after["decision"], "");
    EXPECT_EQ(after["daysLeft"], 365);
    const CliProcess played = Cli(data.path(), "advance --days 30 --quiet", scratch);
    EXPECT_EQ(played.code, 0) << played.err;
    EXPECT_EQ(played.out, "2002年1月31日\n");

    // At the end of the extra year the run is settled, and advance stops there.
    const CliProcess settled = Cli(data.path(), "advance --days 400", scratch);
    EXPECT_EQ(settled.code, 0) << settled.err;
    EXPECT_NE(settled.out.find("时之砂奖励"), std::string::npos) << settled.out;
    EXPECT_NE(settled.err.find("这一世已结算"), std::string::npos) << settled.err;
    EXPECT_NE(Cli(data.path(), "settlement", scratch).out.find("成就：结算1次"), std::string::npos);
}

}  // namespace
