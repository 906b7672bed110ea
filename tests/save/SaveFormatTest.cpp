// The saved game's format version: games saved by 0.1.0 open and play on exactly as they did, a store from a
// newer game is refused without a byte changed, and the migrations form one unbroken chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "data/SaveFormat.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "platform/rules/StoreProblem.h"
#include "tests/CliProcess.h"
#include "tests/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VELTRANE_SOURCE_DIR) / "tests" / "save" / "fixtures";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A copy of a fixture's data folder, so the test plays on without changing the fixture.
void CopyFixture(const std::string& name, const fs::path& to) {
    fs::copy(kFixtures / name, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

CliProcess Cli(const fs::path& data, const std::string& args, const TempFolder& scratch) {
    return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' --data-dir '" + data.string() + "' --seed 11 " + args,
                           scratch.File("stderr.txt"));
}

// `dump` of the store with what the upgrade itself writes taken out (the version's line, and the language
// the game was played in): the records as the game stored them.
std::string RecordsOf(const std::string& dump) {
    std::istringstream lines(dump);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(std::string(Prefs::SaveFormatKey) + " = ", 0) == 0) continue;
        if (line.rfind(std::string(Prefs::LanguageKey) + " = ", 0) == 0) continue;
        out += line + "\n";
    }
    return out;
}

TEST(SaveFormat, MigrationsFormOneChainFromVersionZeroToCurrent) {
    const auto steps = SaveFormat::Migrations();
    ASSERT_EQ(static_cast<int>(steps.size()), SaveFormat::Current);
    for (int i = 0; i < SaveFormat::Current; ++i) {
        EXPECT_EQ(steps[i].from, i) << "migration " << i << " (" << steps[i].what << ")";
        EXPECT_NE(steps[i].run, nullptr);
        EXPECT_FALSE(steps[i].what.empty());
    }
}

// What a game saved by 0.1.0 shows and does next, recorded with 0.1.0 from the fixture itself: mid-run
// (a trip made, goods sold) and between runs (a settlement made, no birth area yet).
struct Fixture {
    const char* folder;
    const char* expected;       // prefix of the files under fixtures/expected
    const char* firstCommand;   // what the store shows as it is
    const char* firstExpected;
    const char* nextDays;       // then days played on it
};
constexpr Fixture kOldGames[] = {
    {"0.1.0-midrun", "midrun", "status", "midrun-status.txt", "advance --days 10"},
    {"0.1.0-between", "between", "settlement", "between-settlement.txt", "advance --days 5 --area 华北"},
};

TEST(SaveFormat, GamesSavedByTheFirstVersionOpenAndPlayOnUnchanged) {
    for (const Fixture& old : kOldGames) {
        SCOPED_TRACE(old.folder);
        TempFolder data;
        TempFolder scratch;
        CopyFixture(old.folder, data.path());
        const fs::path expected = kFixtures / "expected";
        const std::string prefix = old.expected;

        const CliProcess shown = Cli(data.path(), old.firstCommand, scratch);
        EXPECT_EQ(shown.code, 0) << shown.err;
        EXPECT_EQ(shown.out, ReadFile(expected / old.firstExpected));

        const CliProcess dump = Cli(data.path(), "dump", scratch);
        ASSERT_EQ(dump.code, 0) << dump.err;
        EXPECT_EQ(RecordsOf(dump.out), ReadFile(expected / (prefix + "-dump.txt")));

        const CliProcess next = Cli(data.path(), old.nextDays, scratch);
        EXPECT_EQ(next.code, 0) << next.err;
        EXPECT_EQ(next.out, ReadFile(expected / (prefix + "-advance.txt")));
        EXPECT_EQ(Cli(data.path(), "status --json", scratch).out, ReadFile(expected / (prefix + "-after.json")));
        EXPECT_EQ(Cli(data.path(), "dump SaveFormat", scratch).out, std::to_string(SaveFormat::Current) + "\n")
            << "the started game is stamped with the current version";
        EXPECT_EQ(Cli(data.path(), "dump Language", scratch).out, "zh\n") << "an old game goes on in Chinese";
    }
}

// A store stamped with a version this build does not know: every way in refuses it, and the file keeps
// every byte (the newer game that wrote it can still read it).
TEST(SaveFormat, AStoreFromANewerGameIsRefusedUntouched) {
    TempFolder data;
    TempFolder scratch;
    CopyFixture("0.1.0-midrun", data.path());
    const fs::path file = data.File(std::string(Prefs::StoreFileName));
    {
        auto store = SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachWrite);
        store->SetInt(Prefs::SaveFormatKey, SaveFormat::Current + 1);
        store->Flush();
    }
    const std::string before = ReadFile(file);

    for (const char* command : {"status", "advance --days 1", "dump", "records-check"}) {
        SCOPED_TRACE(command);
        const CliProcess refused = Cli(data.path(), command, scratch);
        EXPECT_EQ(refused.code, 1);
        EXPECT_NE(refused.err.find("这份存档由更新版本的游戏保存"), std::string::npos) << refused.err;
        EXPECT_EQ(ReadFile(file), before);
    }

    PrefsStore::Use(SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachWrite));
    try {
        SaveFormat::Upgrade();
        ADD_FAILURE() << "a newer store was upgraded";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Problem(), StoreProblem::TooNew);
    }
    EXPECT_EQ(Prefs::SaveFormat(), SaveFormat::Current + 1);
    PrefsStore::Use(nullptr);
    EXPECT_EQ(ReadFile(file), before);
}

// A new game is stamped with the records it writes; an old store is stamped once started, and only then.
TEST(SaveFormat, ANewGameIsWrittenAtTheCurrentVersionAndAnOldOneOnceStarted) {
    TempFolder data;
    TempFolder scratch;
    ASSERT_EQ(Cli(data.path(), "new-game", scratch).code, 0);
    EXPECT_NE(Cli(data.path(), "dump SaveFormat", scratch).out.find(std::to_string(SaveFormat::Current)), std::string::npos);

    TempFolder old;
    CopyFixture("0.1.0-midrun", old.path());
    const CliProcess check = Cli(old.path(), "records-check", scratch);
    EXPECT_NE(check.out.find("存档格式：第0版（开始游戏时升级到第" + std::to_string(SaveFormat::Current) + "版）"),
              std::string::npos) << check.out;
    EXPECT_EQ(Cli(old.path(), "status", scratch).code, 0);
    EXPECT_NE(Cli(old.path(), "records-check", scratch).out.find("存档格式：第" + std::to_string(SaveFormat::Current) + "版\n"),
              std::string::npos);
}

}  // namespace

namespace {
// Every key of the store with its value, the format stamp left out.
std::map<std::string, std::string> ValuesOf(PrefsStore& store) {
    std::map<std::string, std::string> values;
    for (const auto& key : store.Keys())
        if (key != Prefs::SaveFormatKey) values[key] = store.GetString(key, "int " + std::to_string(store.GetInt(key, 0)));
    return values;
}

// The mid-run fixture stamped as a store of `version`, then opened and upgraded in this process: the values
// it held before (the stamp left out), with the language every older game was played in, which the step to
// version 6 writes. The upgraded store stays the current one for the test to read.
std::map<std::string, std::string> UpgradedFrom(int version, const fs::path& folder) {
    CopyFixture("0.1.0-midrun", folder);
    const fs::path file = folder / std::string(Prefs::StoreFileName);
    std::map<std::string, std::string> before;
    {
        auto store = SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachWrite);
        store->SetInt(Prefs::SaveFormatKey, version);
        store->Flush();
        before = ValuesOf(*store);
    }
    PrefsStore::Use(SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachWrite));
    SaveFormat::Upgrade();
    if (version < 6) before[std::string(Prefs::LanguageKey)] = "zh";
    return before;
}
}  // namespace

// Version 2 keeps the journey under way beside the records; a store of version 1 has none, which reads as
// no journey: the step rewrites nothing, and the started game lands nobody.
TEST(SaveFormat, AVersionOneStoreBecomesVersionTwoWithEveryValueAsItWas) {
    TempFolder data;
    TempFolder scratch;
    const auto before = UpgradedFrom(1, data.path());
    EXPECT_EQ(Prefs::SaveFormat(), SaveFormat::Current);  // through version 2 and on
    EXPECT_EQ(ValuesOf(PrefsStore::Current()), before);
    EXPECT_FALSE(Prefs::HasKey("Journey"));
    PrefsStore::Use(nullptr);

    const CliProcess status = Cli(data.path(), "status --json", scratch);
    EXPECT_EQ(status.code, 0) << status.err;
    EXPECT_EQ(Cli(data.path(), "dump Journey", scratch).code, 1) << "a journey was made up";
}

// Version 3 keeps the player's settings (the clock's pause and speed, the volumes, full screen) beside the
// records; a store of version 2 has none, which reads as an older game played: running at a day a second,
// both volumes full, a window. The step rewrites nothing.
TEST(SaveFormat, AVersionTwoStoreBecomesVersionThreeWithEveryValueAsItWasAndTheSettingsAtTheirDefaults) {
    TempFolder data;
    const auto before = UpgradedFrom(2, data.path());
    EXPECT_EQ(Prefs::SaveFormat(), SaveFormat::Current);  // through version 3 and on
    EXPECT_EQ(ValuesOf(PrefsStore::Current()), before);
    EXPECT_EQ(Prefs::ClockState(), -1);  // never stored: the clock starts running
    EXPECT_EQ(Prefs::ClockSpeed(), -1);
    EXPECT_EQ(Prefs::MusicVolume(), 100);
    EXPECT_EQ(Prefs::SoundVolume(), 100);
    EXPECT_FALSE(Prefs::FullScreen());
    PrefsStore::Use(nullptr);
}

// Version 6 keeps the interface language the player chose. Every older game was played in Chinese, so an
// upgraded store that holds a game goes on in Chinese whatever the system's language; a store with no game
// in it gets no choice and follows the system.
TEST(SaveFormat, AVersionFiveStoreBecomesVersionSixPlayedInChinese) {
    TempFolder data;
    const auto before = UpgradedFrom(5, data.path());
    EXPECT_EQ(Prefs::SaveFormat(), SaveFormat::Current);
    EXPECT_EQ(ValuesOf(PrefsStore::Current()), before);
    EXPECT_EQ(Prefs::Language(), "zh");
    PrefsStore::Use(nullptr);

    TempFolder empty;
    PrefsStore::Use(SqlitePrefsStore::OpenFile(empty.path() / std::string(Prefs::StoreFileName),
                                               SqlitePrefsStore::Durability::SyncEachWrite));
    PrefsStore::Current().SetInt(Prefs::SaveFormatKey, 5);
    SaveFormat::Upgrade();
    EXPECT_EQ(Prefs::Language(), "");
    PrefsStore::Use(nullptr);
}
