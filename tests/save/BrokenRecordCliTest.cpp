// A stored record that cannot be used, as the command line meets it: records-check names the record and
// what is wrong, and every other command goes on (the record is kept aside and started afresh) instead of
// stopping on it. Numbers no field can hold and enumeration values that name no member are such records.
#include <gtest/gtest.h>

#include <string>

#include "platform/rules/SqlitePrefsStore.h"
#include "tests/CliProcess.h"
#include "tests/save/TempFolder.h"

namespace {

CliProcess Cli(const std::string& args, const std::filesystem::path& data) {
    return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' " + args + " --data-dir '" + data.string() + "' --assets '" +
                               VELTRANE_TEST_DATA + "/trade'",
                           data.parent_path() / (data.filename().string() + "-stderr.txt"));
}

TEST(BrokenRecordCli, ABrokenRecordIsNamedByTheCheckAndStopsNoCommand) {
    struct Case {
        const char* key;
        const char* written;  // replaces the first ... of the stored text
        const char* with;
        const char* problem;  // what records-check says
    };
    const Case cases[] = {
        {"UserData", "\"Cash\":5000", "\"Cash\":1e400", "at Cash: expected a whole number (64-bit), found number 1e400"},
        {"UserData", "\"CurrentArea\":7", "\"CurrentArea\":99", "at CurrentArea: expected a value of AreaName (0 to 7)"},
        {"GoodsData", "\"GoodsSummary\":{}", "\"GoodsSummary\":{\"42\":1}", "\"42\" is not a GoodsType member name"},
        {"ReportData", "\"TotalAssets\":5000", "\"TotalAssets\":5000,\"TotalAssets\":1", "the member appears twice"},
    };
    TempFolder folder;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.with);
        const auto data = folder.path() / ("data" + std::to_string(++n));
        ASSERT_EQ(Cli("new-game", data).code, 0);
        std::string broken;
        {
            auto store = SqlitePrefsStore::OpenFile(data / "preferences.db");
            broken = store->GetString(c.key, "");
            const auto at = broken.find(c.written);
            ASSERT_NE(at, std::string::npos) << broken;
            broken.replace(at, std::string(c.written).size(), c.with);
            store->SetString(c.key, broken);
        }

        const CliProcess check = Cli("records-check", data);
        EXPECT_EQ(check.code, 1) << check.err;
        EXPECT_NE(check.out.find(std::string(c.key) + " "), std::string::npos) << check.out;
        EXPECT_NE(check.out.find(c.problem), std::string::npos) << check.out;

        const CliProcess advance = Cli("advance --days 3 --area East --seed 3 --quiet", data);
        EXPECT_EQ(advance.code, 0) << advance.err;
        EXPECT_EQ(advance.out, "1997年1月4日\n") << advance.err;

        const CliProcess after = Cli("records-check", data);
        EXPECT_EQ(after.code, 0) << after.out << after.err;
        EXPECT_NE(after.out.find(std::string("留下的副本：") + c.key + ".broken-1"), std::string::npos) << after.out;
        auto store = SqlitePrefsStore::OpenFile(data / "preferences.db");
        EXPECT_EQ(store->GetString(std::string(c.key) + ".broken-1", ""), broken) << "the broken text is kept as it was";
    }
}

}  // namespace
