// The store when the disk or another program gets in the way: a busy, full or read-only store is never
// mistaken for a broken one, a failed commit is reported and retried without losing a write, and one data
// folder serves one game at a time.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "core/Singleton.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "platform/rules/StoreLock.h"
#include "tests/save/SmallDisk.h"
#include "tests/save/TempFolder.h"

namespace {
using Options = SqlitePrefsStore::Options;
using namespace std::chrono_literals;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> BrokenCopies(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".broken-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// A plain SQLite connection of "another program".
struct Raw {
    sqlite3* db = nullptr;
    explicit Raw(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~Raw() { sqlite3_close(db); }
    void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
};

// A store with a player's progress in it, closed again.
void MakeSave(const std::filesystem::path& file, int records = 3) {
    auto store = SqlitePrefsStore::OpenFile(file);
    store->SetInt("InitState", 1);
    for (int i = 0; i < records; ++i) store->SetString("Record" + std::to_string(i), std::string(600, 'a' + i % 26));
}

struct OpenCase {
    const char* name;
    bool needsSmallDisk;
    // Prepares the folder; returns false when the case cannot be set up here.
    std::function<void(const std::filesystem::path& file, SmallDisk* disk)> prepare;
    std::optional<StoreProblem> refused;  // nothing: the file is moved aside and a new store opens
    Options options;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class StoreOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(StoreOpening, OnlyABrokenFileIsMovedAside) {
    const OpenCase& c = GetParam();
    std::optional<SmallDisk> disk;
    TempFolder plain;
    if (c.needsSmallDisk) {
        disk.emplace(512 * 1024);
        if (!disk->Mounted()) GTEST_SKIP() << disk->Why();
    }
    const auto file = disk ? disk->File("preferences.db") : plain.File("preferences.db");
    const auto folder = file.parent_path();
    c.prepare(file, disk ? &*disk : nullptr);
    const std::string before = Bytes(file);

    if (c.refused) {
        try {
            auto store = SqlitePrefsStore::OpenFile(file, c.options);
            ADD_FAILURE() << "opened a store that should have been refused";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.Problem(), *c.refused) << e.what();
            EXPECT_FALSE(e.PlayerText().empty());
        }
        EXPECT_EQ(Bytes(file), before) << "the file must be left as it was";
        EXPECT_TRUE(BrokenCopies(folder).empty());
    } else {
        auto store = SqlitePrefsStore::OpenFile(file, c.options);
        EXPECT_FALSE(store->HasKey("InitState"));  // a new store
        store->SetInt("InitState", 1);
        EXPECT_EQ(store->GetInt("InitState", 0), 1);
        ASSERT_EQ(BrokenCopies(folder), std::vector<std::string>{"preferences.db.broken-1"});
        EXPECT_EQ(Bytes(folder / "preferences.db.broken-1"), before) << "the broken file is kept as it was";
    }
}

Options Quick() {
    Options options;
    options.busyWait = 200ms;
    return options;
}

Options Unlocked() {
    Options options;
    options.sharing = SqlitePrefsStore::Sharing::Shared;
    return options;
}

// Held open by the case's prepare step, for the length of the test process: a lock of another program.
std::vector<std::unique_ptr<Raw>> heldByOthers;

INSTANTIATE_TEST_SUITE_P(
    Problems, StoreOpening,
    ::testing::Values(
        OpenCase{"NotADatabase", false,
                 [](const std::filesystem::path& file, SmallDisk*) {
                     std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
                 },
                 std::nullopt, Options{}},
        OpenCase{"FailsItsIntegrityCheck", false,
                 [](const std::filesystem::path& file, SmallDisk*) {
                     MakeSave(file, 40);  // several pages of records
                     std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
                     io.seekp(3 * 4096);  // the header stays good; page 4 is scribbled over
                     const std::string junk(4096, '\xff');
                     io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                 },
                 std::nullopt, Options{}},
        OpenCase{"BusyWithAnotherProgramsLock", false,
                 [](const std::filesystem::path& file, SmallDisk*) {
                     // Another program's database in rollback-journal mode, held in a write transaction.
                     auto other = std::make_unique<Raw>(file);
                     other->Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
                     other->Exec("INSERT INTO prefs VALUES ('InitState', 1)");
                     other->Exec("BEGIN EXCLUSIVE");
                     other->Exec("UPDATE prefs SET value = 2");
                     heldByOthers.push_back(std::move(other));
                 },
                 StoreProblem::Busy, Quick()},
        OpenCase{"InUseByAnotherGame", false,
                 [](const std::filesystem::path& file, SmallDisk*) {
                     MakeSave(file);
                     // Another game's lock: an open file of its own, as another process has.
                     const int game = ::open(StoreLock::FileFor(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
                     ASSERT_EQ(::flock(game, LOCK_EX | LOCK_NB), 0);
                 },
                 StoreProblem::InUse, Options{}},
        OpenCase{"ReadOnlyDisk", true,
                 [](const std::filesystem::path& file, SmallDisk* disk) {
                     MakeSave(file);
                     ASSERT_TRUE(disk->SetReadOnly(true));
                 },
                 StoreProblem::ReadOnly, Options{}},
        OpenCase{"ReadOnlyDiskWithoutTheGameLock", true,
                 [](const std::filesystem::path& file, SmallDisk* disk) {
                     MakeSave(file);
                     ASSERT_TRUE(disk->SetReadOnly(true));
                 },
                 StoreProblem::ReadOnly, Unlocked()},
        OpenCase{"FullDisk", true,
                 [](const std::filesystem::path& file, SmallDisk* disk) {
                     MakeSave(file);
                     disk->Fill();
                 },
                 StoreProblem::Full, Options{}}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });


// Counts the current store's status changes.
struct StatusWatch {
    int changes = 0;
    StatusWatch() { PrefsStore::StatusChanged() += [this] { ++changes; }; }
};

Options Retrying() {
    Options options;
    options.playBusyWait = 20ms;
    options.retryEvery = 0ms;  // EndFrame retries at once
    return options;
}

TEST(StoreCommits, ABusyCommitIsKeptReportedAndRetried) {
    Singletons::ResetAll();
    TempFolder dir;
    const auto file = dir.File("preferences.db");
    PrefsStore::Use(SqlitePrefsStore::OpenFile(file, Retrying()));
    auto& store = PrefsStore::Current();
    StatusWatch watch;
    store.SetString("UserData", "day 1");

    Raw other(file);
    other.Exec("BEGIN IMMEDIATE");  // another program holds the write lock
    store.BeginGroup();
    store.SetString("UserData", "day 2");
    store.SetString("GoodsData", "day 2");
    store.EndGroup();
    EXPECT_EQ(store.Status().problem, StoreProblem::Busy) << store.Status().detail;
    EXPECT_EQ(store.Status().Notice(), "游戏未能保存：存档正被其他程序占用。正在重试……");
    EXPECT_EQ(watch.changes, 1);
    EXPECT_EQ(store.GetString("UserData", ""), "day 2");  // nothing is lost here meanwhile
    store.SetString("ItemData", "day 3");                 // later writes wait with the failed ones
    store.EndFrame();
    EXPECT_FALSE(store.Status().Saved());

    other.Exec("ROLLBACK");
    store.EndFrame();
    EXPECT_TRUE(store.Status().Saved());
    EXPECT_EQ(watch.changes, 2);
    Raw reader(file);
    for (const char* key : {"UserData", "GoodsData", "ItemData"}) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(reader.db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW) << key;
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                     std::string(key) == "ItemData" ? "day 3" : "day 2");
        sqlite3_finalize(stmt);
    }
    Singletons::ResetAll();
}

TEST(StoreCommits, AFullDiskIsReportedAndTheSaveLandsWhenSpaceIsBack) {
    SmallDisk disk(512 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    Singletons::ResetAll();
    const auto file = disk.File("preferences.db");
    PrefsStore::Use(SqlitePrefsStore::OpenFile(file, Retrying()));
    auto& store = PrefsStore::Current();
    StatusWatch watch;
    store.SetString("UserData", "small");
    ASSERT_TRUE(store.Status().Saved());

    disk.Fill();
    const std::string big(200 * 1024, 'g');
    store.SetString("GoodsData", big);
    EXPECT_EQ(store.Status().problem, StoreProblem::Full) << store.Status().detail;
    EXPECT_EQ(store.Status().Notice(), "游戏未能保存：磁盘空间已满。正在重试……");
    EXPECT_EQ(store.GetString("GoodsData", ""), big);
    store.Flush();  // a patient retry fails the same way and keeps the write
    EXPECT_FALSE(store.Status().Saved());
    EXPECT_EQ(watch.changes, 1);

    disk.FreeUp();
    store.EndFrame();
    EXPECT_TRUE(store.Status().Saved()) << store.Status().detail;
    EXPECT_EQ(watch.changes, 2);
    Singletons::ResetAll();  // closes the store
    auto reopened = SqlitePrefsStore::OpenFile(file);
    EXPECT_EQ(reopened->GetString("GoodsData", ""), big);
    EXPECT_EQ(reopened->GetString("UserData", ""), "small");
}

TEST(StoreCommits, BeforeCommitWritesJoinTheTransactionOfTheCurrentStoreOnly) {
    Singletons::ResetAll();
    int raised = 0;
    PrefsStore::BeforeCommit() += [&] {
        ++raised;
        PrefsStore::Current().SetString("Changed", "written once, with the batch");
    };
    auto& store = PrefsStore::Current();
    store.BeginGroup();
    store.SetInt("InitState", 1);
    store.BeginGroup();
    store.SetInt("Inner", 1);
    store.EndGroup();
    EXPECT_EQ(raised, 0);  // only the outermost group commits
    store.EndGroup();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store.GetString("Changed", ""), "written once, with the batch");

    auto privateStore = SqlitePrefsStore::OpenInMemory();
    privateStore->SetInt("InitState", 1);
    EXPECT_EQ(raised, 1);
    Singletons::ResetAll();
}

TEST(StoreLocking, ASecondGameIsRefusedUntilTheFirstEndsEvenByKill) {
    TempFolder dir;
    const auto file = dir.File("preferences.db");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = ::fork();
    if (game == 0) {
        auto store = SqlitePrefsStore::OpenFile(file);
        store->SetInt("InitState", 1);
        const char ok = 'k';
        (void)!::write(ready[1], &ok, 1);
        for (;;) ::pause();  // a game that runs until it is killed
    }
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    try {
        auto second = SqlitePrefsStore::OpenFile(file);
        ADD_FAILURE() << "a second game opened the same store";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Problem(), StoreProblem::InUse);
        EXPECT_NE(std::string(e.what()).find("process " + std::to_string(game)), std::string::npos) << e.what();
        EXPECT_EQ(e.PlayerText(), "另一个游戏正在使用这份存档，请先关闭它再启动。");
    }
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    auto store = SqlitePrefsStore::OpenFile(file);  // the killed game's lock went with it
    EXPECT_EQ(store->GetInt("InitState", 0), 1);
    auto reader = SqlitePrefsStore::OpenFile(file);  // a second connection of the same process is no second game
    EXPECT_EQ(reader->GetInt("InitState", 0), 1);
}

TEST(StoreCommits, TheLogIsCopiedIntoTheDatabaseAndDoesNotGrowWithoutBound) {
    TempFolder dir;
    const auto file = dir.File("preferences.db");
    auto store = SqlitePrefsStore::OpenFile(file);
    const std::string record(3000, 'r');
    // Thousands of commits back to back without a frame loop, as in a long command-line run.
    for (int day = 0; day < 3000; ++day) store->SetString("Record" + std::to_string(day % 40), record + std::to_string(day));
    store->Flush();
    auto wal = file;
    wal += "-wal";
    EXPECT_LT(std::filesystem::file_size(wal), 2500u * 4096) << "the log keeps growing";
    EXPECT_GT(std::filesystem::file_size(file), 40u * 3000) << "the records reached the database file";
    EXPECT_TRUE(store->Status().Saved());
}

// veltrane-cli run as a player's shell would, with its standard error kept.
struct CliRun {
    int code = -1;
    std::string err;
};

CliRun RunCli(const std::filesystem::path& folder, const std::string& args) {
    TempFolder out;  // not on the disk under test: that one may be full
    const auto errFile = out.File("stderr.txt");
    const std::string command = std::string("'") + VELTRANE_CLI + "' --data-dir '" + folder.string() + "' --seed 3 " +
                                args + " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    return CliRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Bytes(errFile)};
}

TEST(StoreCli, ACommandWhoseWritesCannotBeSavedSaysSoAndFails) {
    SmallDisk disk(1024 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    ASSERT_EQ(RunCli(disk.Path(), "advance --days 0 --area East").code, 0);
    const std::string before = Bytes(disk.File("preferences.db"));

    disk.Fill();  // nothing left: the store cannot even be opened
    CliRun run = RunCli(disk.Path(), "advance --days 5");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("磁盘空间已满"), std::string::npos) << run.err;
    EXPECT_EQ(Bytes(disk.File("preferences.db")), before);
    EXPECT_TRUE(BrokenCopies(disk.Path()).empty());

    disk.FreeUp();
    disk.Fill(64 * 1024);  // room to open, not to save sixty days
    run = RunCli(disk.Path(), "advance --days 60");
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_NE(run.err.find("游戏未能保存：磁盘空间已满"), std::string::npos) << run.err;

    disk.FreeUp();
    EXPECT_EQ(RunCli(disk.Path(), "advance --days 1").code, 0);
}

TEST(StoreCli, ACommandOnTheFolderOfARunningGameIsRefused) {
    TempFolder dir;
    ASSERT_EQ(RunCli(dir.path(), "advance --days 0 --area East").code, 0);
    {
        const auto game = StoreLock::Take(dir.File("preferences.db"));  // this process plays the running game
        const CliRun run = RunCli(dir.path(), "advance --days 1");
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find("另一个游戏正在使用这份存档"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("in use by another game (process " + std::to_string(::getpid()) + ")"), std::string::npos)
            << run.err;
    }
    EXPECT_EQ(RunCli(dir.path(), "advance --days 1").code, 0);
}

}  // namespace
