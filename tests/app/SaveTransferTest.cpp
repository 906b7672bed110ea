// The saved game carried as a file from the options window, headless on the real app: the export lands
// as a new file in the Downloads folder, and its import on another run's store puts the exported run back
// (the game launching again onto it); a file that fails the checks is refused with a notice and the save
// stays as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/SaveTransfers.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "app/GameScene.h"
#include "app/ScriptUi.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "data/SaveFile.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/CliProcess.h"
#include "tests/ScopedEnv.h"
#include "tests/save/TempFolder.h"

namespace {

// Through the logo and the story of a later launch to the home page, then into the options.
constexpr const char* kToOptions =
    "advance 7.1\n"
    "expect-page m_UI_UIMain c1 9\n"
    "click m_UI_UIMain/m_UI_PersonalEvent_9/m_n247\n"
    "expect-visible m_UI_UISystemOptions/m_n130\n";

class SaveTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        std::filesystem::create_directories(downloads());
    }
    void TearDown() override {
        Paths::SetDataFolder(std::nullopt);
        Singletons::ResetAll();
    }

    std::filesystem::path home() const { return folder_.path() / "home"; }
    std::filesystem::path downloads() const { return home() / "Downloads"; }

    CliProcess Cli(const std::string& args, const std::filesystem::path& data) const {
        return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' " + args + " --data-dir '" + data.string() + "'",
                               folder_.path() / "cli-stderr.txt");
    }

    // Plays a script on the game headless over `data`; `after` looks at the screens before the app ends.
    int Play(const std::filesystem::path& data, const std::string& script, std::string& report,
             const std::function<void(App&)>& after = {}) {
        AppOptions options;
        options.headless = true;
        options.lang = Lang::Zh;  // the notices are read in Chinese, whatever the machine's language
        options.dataDir = data;
        options.seed = 3;
        std::ostringstream out;
        int status = 0;
        {
            App app(options);
            app.Launch();
            status = ScriptRunner(app, out).Run(ParseScript(script));
            if (after && status == 0) after(app);
        }
        report = out.str();
        Singletons::ResetAll();
        return status;
    }

    static std::string Shown(App& app, const char* path) {
        std::string text;
        const auto parsed = ParseScriptPath(path);
        if (!parsed || !ScriptControls(app.Scene()).ReadText(*parsed, text).ok) return "(not shown)";
        return text;
    }

    TempFolder folder_;
    // A home of the test's own: nothing may land in the real one.
    ScopedEnv home_{"HOME", home().string()};
    ScopedEnv config_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(SaveTransferTest, AnExportedRunComesBackInPlaceOfAnotherRun) {
    const auto first = folder_.path() / "first", second = folder_.path() / "second";
    ASSERT_EQ(Cli("--seed 3 advance --days 12 --area East --quiet", first).code, 0);
    // Headless, the Downloads folder is the data folder. The headless device clock stands at 2025-03-01:
    // the file is named for that day, a second export of the same day gets a new name.
    const auto exported = first / "veltrane-2025-03-01.sav";
    std::string report;
    ASSERT_EQ(Play(first,
                   std::string(kToOptions) +
                       "click m_UI_UISystemOptions/m_n130\n"
                       "expect-text m_UI_UINotice/m_n88 存档已导出到：" + exported.string() + "\n"
                       "click m_UI_UINotice/m_n87\n"
                       "click m_UI_UISystemOptions/m_n130\n"
                       "expect-text m_UI_UINotice/m_n88 存档已导出到：" + (first / "veltrane-2025-03-01-2.sav").string() + "\n",
                   report),
              0)
        << report;
    ASSERT_TRUE(std::filesystem::is_regular_file(exported));
    EXPECT_TRUE(std::filesystem::is_empty(downloads())) << "a headless run writes nothing outside its folders";

    // Another run on another store (another machine): forty days in the north.
    ASSERT_EQ(Cli("--seed 5 advance --days 40 --area North --quiet", second).code, 0);
    ASSERT_EQ(Play(second,
                   std::string(kToOptions) +
                       "expect-record UserData /CurrentArea 2\n"
                       "click m_UI_UISystemOptions/m_n131\n"
                       "type m_UI_UIImportSave/m_n112 " + exported.string() + "\n"
                       "click m_UI_UIImportSave/m_n113\n"
                       "advance 0.1\n"
                       // launched again, from the logo, onto the imported run
                       "expect-visible m_UI_UILogo\n"
                       "expect-gone m_UI_UIMain\n"
                       "expect-record UserData /CurrentArea 0\n"
                       "advance 7.1\n"
                       "expect-page m_UI_UIMain c1 9\n"
                       "expect-text m_UI_UIMain/m_UI_PersonalEvent_9/PersonalEvent_UICalendar/m_n21 1997年1月13日\n",
                   report),
              0)
        << report;

    // Every key came back exactly as it was exported.
    const SaveFile::Rows before = SaveFile::Check(exported);
    const SaveFile::Rows after = SaveFile::Check(second / Prefs::StoreFileName);
    std::map<std::string, std::string> changed;
    for (const auto& row : before) changed[row.key] = "dropped";
    for (const auto& row : after) {
        const auto was = std::find_if(before.begin(), before.end(), [&](const SaveFile::Row& r) { return r.key == row.key; });
        if (was == before.end()) changed[row.key] = "added";
        else if (was->whole == row.whole && was->number == row.number && was->text == row.text) changed.erase(row.key);
        else changed[row.key] = "changed";
    }
    for (const auto& [key, how] : changed) ADD_FAILURE() << key << " " << how;

    // and it plays on from there
    ASSERT_EQ(Play(second,
                   "advance 7.1\n"
                   "click m_UI_UIMain/m_UI_PersonalEvent_9/PersonalEvent_UICalendar/m_n16\n"
                   "advance 2.02\n"
                   "expect-text m_UI_UIMain/m_UI_PersonalEvent_9/PersonalEvent_UICalendar/m_n21 1997年1月15日\n",
                   report),
              0)
        << report;
    // The first run's records came back as exported; the command line agrees.
    const CliProcess status = Cli("status", second);
    EXPECT_NE(status.out.find("华东地区"), std::string::npos) << status.out;
}

TEST_F(SaveTransferTest, AFileThatFailsTheChecksIsRefusedWithANoticeAndTheSaveStays) {
    const auto data = folder_.path() / "data";
    ASSERT_EQ(Cli("--seed 3 advance --days 5 --area East --quiet", data).code, 0);
    const auto good = folder_.path() / "good.sav";
    ASSERT_EQ(Cli("export '" + good.string() + "'", data).code, 0);

    const auto garbage = data / "garbage.sav";  // a bare name is looked for where exports go
    std::ofstream(garbage) << "not a saved game";
    const auto otherDatabase = folder_.path() / "other.sav";  // a database, but not the game's
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(otherDatabase.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const auto brokenRecord = folder_.path() / "broken.sav";
    const auto newer = folder_.path() / "newer.sav";
    for (const auto& [file, key, text] : {std::tuple{brokenRecord, "UserData", "{\"Cash\":\"lots\"}"},
                                          std::tuple{newer, "SaveFormat", ""}}) {
        std::filesystem::copy_file(good, file);
        auto store = SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachWrite, SqlitePrefsStore::Sharing::Shared);
        if (std::string(key) == "SaveFormat") store->SetInt(key, 99);
        else store->SetString(key, text);
    }
    struct Case {
        std::string typed;
        std::string said;  // the notice
    };
    const Case cases[] = {
        {(folder_.path() / "missing.sav").string(), "无法导入“missing.sav”：没有这个文件。当前存档未改动。"},
        {"\"garbage.sav\"", "无法导入“garbage.sav”：它不是存档文件。当前存档未改动。"},
        {otherDatabase.string(), "无法导入“other.sav”：文件里没有游戏的存档。当前存档未改动。"},
        {brokenRecord.string(), "无法导入“broken.sav”：存档记录 UserData 无法读取。当前存档未改动。"},
        {"file://" + newer.string(), "无法导入“newer.sav”：它来自更新版本的游戏。当前存档未改动。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string report, notice;
        ASSERT_EQ(Play(data,
                       std::string(kToOptions) +
                           "click m_UI_UISystemOptions/m_n131\n"
                           "type m_UI_UIImportSave/m_n112 " + c.typed + "\n"
                           "click m_UI_UIImportSave/m_n113\n"
                           "advance 0.5\n"
                           // no launch again: the dialog stays for another try, the save as it was
                           "expect-visible m_UI_UIImportSave\n"
                           "expect-visible m_UI_UIMain\n"
                           "expect-text m_UI_UIMain/m_UI_PersonalEvent_9/PersonalEvent_UICalendar/m_n21 1997年1月6日\n",
                       report, [&](App& app) { notice = Shown(app, "m_UI_UINotice/m_n88"); }),
                  0)
            << report;
        EXPECT_EQ(notice, c.said);
        EXPECT_NE(Cli("status", data).out.find("1997年1月6日"), std::string::npos) << "the save is untouched";
    }
}

TEST(DesktopSaveTransfer, ATypedPathIsReadAsAPlayerMeansIt) {
    TempFolder folder;
    const ScopedEnv home("HOME", folder.path().string());
    const ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    std::filesystem::create_directories(folder.path() / "Downloads");
    const auto downloads = folder.path() / "Downloads";
    struct Case {
        std::string typed;
        std::optional<std::filesystem::path> read;
    };
    const Case cases[] = {
        {"/tmp/a.sav", "/tmp/a.sav"},
        {"  '/tmp/with space.sav'\n", "/tmp/with space.sav"},
        {"file:///tmp/%E5%AD%98%E6%A1%A3%20a.sav", "/tmp/存档 a.sav"},
        {"~/x.sav", folder.path() / "x.sav"},
        {"veltrane-2027-01-04.sav", downloads / "veltrane-2027-01-04.sav"},
        {" \"\" ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopSaveTransfer::TypedPath(c.typed, downloads), c.read) << c.typed;

    // The Downloads folder the desktop names (user-dirs.dirs) comes first, else ~/Downloads, else the data folder.
    EXPECT_EQ(DesktopSaveTransfer::ExportFolder(), downloads);
    std::filesystem::create_directories(folder.path() / ".config");
    std::filesystem::create_directories(folder.path() / "下载");
    std::ofstream(folder.path() / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/下载\"\n";
    EXPECT_EQ(DesktopSaveTransfer::ExportFolder(), folder.path() / "下载");
    std::filesystem::remove_all(folder.path() / "下载");
    std::filesystem::remove_all(downloads);
    Paths::SetDataFolder(folder.path() / "data");
    EXPECT_EQ(DesktopSaveTransfer::ExportFolder(), folder.path() / "data");
    Paths::SetDataFolder(std::nullopt);
}

}  // namespace
