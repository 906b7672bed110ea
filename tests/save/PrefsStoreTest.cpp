// The preferences store: values, defaults, and what another process sees of what this one stored.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/Error.h"
#include "core/Singleton.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/save/TempFolder.h"

namespace {
// Runs body in a child process and returns its exit status. The child ends with _exit; a body that must
// die the way a crashed or killed app does calls _exit itself, before its locals are destroyed.
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

void ExpectValuesAndDefaults(PrefsStore& store) {
    EXPECT_FALSE(store.HasKey("InitState"));
    EXPECT_EQ(store.GetInt("InitState", 7), 7);
    EXPECT_EQ(store.GetString("UserData", "none"), "none");

    store.SetInt("InitState", 1);
    store.SetString("UserData", "{\"Cash\":5000}");
    EXPECT_TRUE(store.HasKey("InitState"));
    EXPECT_EQ(store.GetInt("InitState", 0), 1);
    EXPECT_EQ(store.GetString("UserData", ""), "{\"Cash\":5000}");

    // The other kind of value reads as the default.
    EXPECT_EQ(store.GetInt("UserData", -1), -1);
    EXPECT_EQ(store.GetString("InitState", "x"), "x");

    store.SetInt("InitState", INT32_MIN);
    EXPECT_EQ(store.GetInt("InitState", 0), INT32_MIN);
    store.SetString("InitState", "");  // a set replaces value and kind
    EXPECT_EQ(store.GetString("InitState", "x"), "");
    EXPECT_TRUE(store.HasKey("InitState"));

    // Keys and values are data, never SQL.
    const std::string odd = "'); DROP TABLE prefs; --\"\n时之砂";
    store.SetString(odd, odd);
    EXPECT_EQ(store.GetString(odd, ""), odd);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{odd, "InitState", "UserData"}));

    store.DeleteKey("InitState");
    EXPECT_FALSE(store.HasKey("InitState"));
}
}  // namespace

TEST(PrefsStore, InMemoryValuesAndDefaults) {
    auto store = SqlitePrefsStore::OpenInMemory();
    ExpectValuesAndDefaults(*store);
}

TEST(PrefsStore, FileValuesAndDefaults) {
    TempFolder dir;
    auto store = SqlitePrefsStore::OpenFile(dir.File("preferences.db"));
    ExpectValuesAndDefaults(*store);
}

TEST(PrefsStore, SecondConnectionSeesEveryWriteAtOnce) {
    TempFolder dir;
    constexpr auto shared = SqlitePrefsStore::Sharing::Shared;
    auto first = SqlitePrefsStore::OpenFile(dir.File("preferences.db"), SqlitePrefsStore::Durability::SyncEachFrame, shared);
    auto second = SqlitePrefsStore::OpenFile(dir.File("preferences.db"), SqlitePrefsStore::Durability::SyncEachFrame, shared);
    first->SetString("UserData", "a");
    EXPECT_EQ(second->GetString("UserData", ""), "a");  // no Flush needed to be seen
    second->SetInt("InitState", 1);
    EXPECT_EQ(first->GetInt("InitState", 0), 1);
    first->SetString("UserData", "b");
    EXPECT_EQ(second->GetString("UserData", ""), "b");
}

TEST(PrefsStore, AnotherProcessSeesWhatThisOneStored) {
    TempFolder dir;
    const auto file = dir.File("preferences.db");
    // The child is forked: no thread of the store may be running then (a lock a worker holds at the fork
    // stays held in the child forever), so this store commits each write itself and starts no sync worker.
    auto store = SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachWrite);
    store->SetString("UserData", "{\"Cash\":123}");
    store->SetInt("InitState", 1);
    const int status = InChild([&] {
        auto other = SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachFrame,
                                                SqlitePrefsStore::Sharing::Shared);
        return other->GetString("UserData", "") == "{\"Cash\":123}" && other->GetInt("InitState", 0) == 1 ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(PrefsStore, AWriterThatDiesKeepsEveryFinishedWriteAndNoHalfGroup) {
    TempFolder dir;
    const auto file = dir.File("preferences.db");
    const int status = InChild([&]() -> int {
        auto store = SqlitePrefsStore::OpenFile(file);
        store->SetString("UserData", "kept");  // finished, never flushed
        store->BeginGroup();
        store->SetString("GoodsData", "half");
        store->SetString("ItemData", "half");
        ::_exit(0);  // dies inside the group: no destructor, no commit
    });
    ASSERT_EQ(status, 0);
    auto store = SqlitePrefsStore::OpenFile(file);
    EXPECT_EQ(store->GetString("UserData", ""), "kept");
    EXPECT_FALSE(store->HasKey("GoodsData"));
    EXPECT_FALSE(store->HasKey("ItemData"));
}

TEST(PrefsStore, GroupLandsTogetherAndNests) {
    TempFolder dir;
    constexpr auto shared = SqlitePrefsStore::Sharing::Shared;
    auto store = SqlitePrefsStore::OpenFile(dir.File("preferences.db"), SqlitePrefsStore::Durability::SyncEachFrame, shared);
    auto other = SqlitePrefsStore::OpenFile(dir.File("preferences.db"), SqlitePrefsStore::Durability::SyncEachFrame, shared);
    store->BeginGroup();
    store->SetString("A", "1");
    store->BeginGroup();
    store->SetString("B", "2");
    store->EndGroup();
    EXPECT_EQ(store->GetString("B", ""), "2");  // this connection sees its own writes at once
    EXPECT_FALSE(other->HasKey("A"));           // others see the group only when it ends
    store->EndGroup();
    EXPECT_EQ(other->GetString("A", ""), "1");
    EXPECT_EQ(other->GetString("B", ""), "2");
    store->Flush();
    store->Flush();  // nothing new: cheap and harmless
}

TEST(PrefsStore, ValuesSurviveReopening) {
    TempFolder dir;
    {
        auto store = SqlitePrefsStore::OpenFile(dir.File("preferences.db"), SqlitePrefsStore::Durability::SyncEachWrite);
        store->SetString("userID", "abc");
    }
    auto store = SqlitePrefsStore::OpenFile(dir.File("preferences.db"));
    EXPECT_EQ(store->GetString("userID", ""), "abc");
}

TEST(PrefsStore, AFileThatIsNoDatabaseIsKeptAsideAndANewStoreStarts) {
    TempFolder dir;
    const auto file = dir.File("preferences.db");
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(8192, 'x');
    }
    auto store = SqlitePrefsStore::OpenFile(file);
    store->SetInt("InitState", 1);
    EXPECT_EQ(store->GetInt("InitState", 0), 1);
    const auto aside = dir.File("preferences.db.broken-1");
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(std::filesystem::file_size(aside), 8192u);
}

TEST(PrefsStore, AnUnopenableFileIsAPlainError) {
    TempFolder dir;
    EXPECT_THROW(SqlitePrefsStore::OpenFile(dir.File("no/such/folder/preferences.db")), PlainError);
}

TEST(PrefsStore, CurrentIsAPrivateMemoryStoreUntilOneIsInstalled) {
    Singletons::ResetAll();
    PrefsStore::Current().SetInt("InitState", 1);
    EXPECT_EQ(PrefsStore::Current().GetInt("InitState", 0), 1);
    Singletons::ResetAll();  // tests start from an empty store
    EXPECT_FALSE(PrefsStore::Current().HasKey("InitState"));

    TempFolder dir;
    PrefsStore::Use(SqlitePrefsStore::OpenFile(dir.File("preferences.db")));
    {
        PrefsWriteGroup group;
        PrefsStore::Current().SetString("UserData", "x");
    }
    Singletons::ResetAll();
    EXPECT_EQ(SqlitePrefsStore::OpenFile(dir.File("preferences.db"))->GetString("UserData", ""), "x");
}
