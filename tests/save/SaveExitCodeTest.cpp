// A command line run whose saving failed ends with status 3, whatever file failed: a commit of the store
// on a full disk, or the quarter report the command line keeps beside it. The date it prints last is the
// one the store holds, not the one the clock reached in memory. (Before, the report's file failing made
// the day's rules "fail", the run ended with 1, and the date printed was one the store never reached.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Time.h"
#include "data/RecordCodec.h"
#include "data/UserData.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/CliProcess.h"
#include "tests/save/SmallDisk.h"
#include "tests/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Standard error goes to a file beside the test's own temporary folder, never onto the full disk.
CliProcess Cli(const fs::path& data, const std::string& args, const TempFolder& scratch) {
    return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' --data-dir '" + data.string() + "' --seed 9 " + args,
                           scratch.File("stderr.txt"));
}

std::string LastLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = out.rfind('\n', end);
    return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::string StoredDate(const fs::path& data) {
    auto store = SqlitePrefsStore::OpenFile(data / "preferences.db", SqlitePrefsStore::Durability::SyncEachWrite,
                                            SqlitePrefsStore::Sharing::Shared);
    return RecordCodec::Decode<UserData>(store->GetString("UserData", "")).CurrentTime.ToString();
}

// Room for opening the store and a few days of commits, not for the run of ten days.
constexpr std::size_t kLeft = 48u << 10;

TEST(SaveExitCode, AFailedSaveIsStatusThreeAndPrintsTheSavedDate) {
    TempFolder root;
    const fs::path prepared = root.path() / "prepared";
    ASSERT_EQ(Cli(prepared, "advance --days 85 --area East", root).code, 0);  // 27 March: a quarter report in days

    const struct {
        const char* what;
        bool fullDisk;
    } cases[] = {{"the quarter report's file cannot be written", false}, {"the disk is full", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<SmallDisk> disk;
        fs::path data = root.path() / "report-file";
        if (c.fullDisk) {
            disk.emplace(4u << 20);
            if (!disk->Mounted()) {
                std::printf("skipped the full disk: %s\n", disk->Why().c_str());
                continue;
            }
            data = disk->File("data");
        }
        fs::create_directories(data);
        fs::copy_file(prepared / "preferences.db", data / "preferences.db");
        if (c.fullDisk) disk->Fill(kLeft);
        else fs::create_directories(data / "quarter-report.txt");  // a folder in its place: it cannot be written

        const CliProcess advance = Cli(data, "advance --days 10", root);
        EXPECT_EQ(advance.code, 3) << advance.out << advance.err;
        EXPECT_NE(advance.err.find("游戏未能保存"), std::string::npos) << advance.err;
        EXPECT_EQ(advance.err.find("规则出错"), std::string::npos) << "a saving failure is no fault of the rules:\n" << advance.err;
        if (disk) disk->FreeUp();
        EXPECT_EQ(LastLine(advance.out), StoredDate(data)) << advance.out;
        if (!c.fullDisk) {
            EXPECT_EQ(StoredDate(data), "1997年4月6日") << "the store itself saved every day";
        }
        std::printf("%s: exit %d, the store holds %s\n", c.what, advance.code, StoredDate(data).c_str());
    }
}

}  // namespace
