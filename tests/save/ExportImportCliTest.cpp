// The saved game carried as one file: export writes the run out, import puts it back in place of another
// run, and a file that is not a sound export is refused with a message while the current save stays.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/rules/SqlitePrefsStore.h"
#include "data/SaveFormat.h"
#include "platform/rules/Prefs.h"
#include "tests/CliProcess.h"
#include "tests/save/TempFolder.h"

namespace {

// Runs the command-line program as separate processes on temporary data folders and judges it by
// exit code, output and error text. Cli adds the data folder and the test assets to each call and
// names the error file after that folder. The tests build a run with advance, pass it through
// export and import, and use status to see which run a folder holds, so state travels between
// calls only through files.
CliProcess Cli(const std::string& args, const std::filesystem::path& data) {
    return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' " + args + " --data-dir '" + data.string() + "' --assets '" +
                               VELTRANE_TEST_DATA + "/trade'",
                           data.parent_path() / (data.filename().string() + "-stderr.txt"));
}

// Keeps a path with spaces in one piece on the command line; the path itself must contain no
// single quote.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(ExportImportCli, AnExportedRunComesBackInPlaceOfAnother) {
    TempFolder folder;
    const auto first = folder.path() / "first", second = folder.path() / "second";
    const auto file = folder.path() / "run.db";
    ASSERT_EQ(Cli("advance --days 12 --area East --seed 3 --quiet", first).code, 0);
    const CliProcess exported = Cli("export " + Quoted(file), first);
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(Cli("export " + Quoted(file), first).code, 1) << "an existing file is not overwritten";

    // Differs from the first run in area, seed and length, so that anything left of it after the
    // import would show.
    ASSERT_EQ(Cli("advance --days 40 --area North --seed 5 --quiet", second).code, 0);
    const CliProcess imported = Cli("import " + Quoted(file), second);
    ASSERT_EQ(imported.code, 0) << imported.err;
    const CliProcess status = Cli("status", second);
    // Twelve days from 1 January 1997 give 13 January; the replaced run had gone 40 days. Two more
    // days below give 15 January.
    EXPECT_NE(status.out.find("1997年1月13日"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("华东地区"), std::string::npos) << status.out;
    // and the run plays on from there
    const CliProcess advance = Cli("advance --days 2 --quiet", second);
    EXPECT_EQ(advance.out, "1997年1月15日\n") << advance.err;
}

TEST(ExportImportCli, AFileThatIsNoSoundExportIsRefusedAndTheSaveStays) {
    TempFolder folder;
    const auto data = folder.path() / "data";
    ASSERT_EQ(Cli("advance --days 5 --area East --seed 3 --quiet", data).code, 0);
    const auto exported = folder.path() / "good.db";
    ASSERT_EQ(Cli("export " + Quoted(exported), data).code, 0);

    const auto garbage = folder.path() / "garbage.db";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // import reads it.
    std::ofstream(garbage) << "not a saved game";
    const auto brokenRecord = folder.path() / "broken.db";
    std::filesystem::copy_file(exported, brokenRecord);
    {
        auto store = SqlitePrefsStore::OpenFile(brokenRecord, SqlitePrefsStore::Durability::SyncEachFrame,
                                                SqlitePrefsStore::Sharing::Shared);
        // Only this record is spoiled in a copy of a good export, so the refusal has to come from
        // checking the records and not just the file type. The block closes the store before
        // import opens the file.
        store->SetString("UserData", "{\"Cash\":\"lots\"}");
    }
    const auto newer = folder.path() / "newer.db";
    std::filesystem::copy_file(exported, newer);
    {
        auto store = SqlitePrefsStore::OpenFile(newer, SqlitePrefsStore::Durability::SyncEachFrame,
                                                SqlitePrefsStore::Sharing::Shared);
        // One above the format this build writes is the smallest number that counts as newer.
        store->SetInt(Prefs::SaveFormatKey, SaveFormat::Current + 1);
    }
    struct Case {
        std::filesystem::path file;
        const char* said;
    };
    const Case cases[] = {
        {folder.path() / "missing.db", "没有文件"},
        {garbage, "不是可以导入的存档"},
        {brokenRecord, "UserData"},
        {newer, "来自更新版本的游戏"},  // taken in, it would be refused at every launch after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const CliProcess run = Cli("import " + Quoted(c.file), data);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // Five days from 1 January give 6 January. Checked after each refusal, so a case that
        // damaged the save is the one named in the trace.
        EXPECT_NE(Cli("status", data).out.find("1997年1月6日"), std::string::npos) << "the save is untouched";
    }
}

}  // namespace
