// The saved game's file deleted, or another file moved in its place, while the game runs: the game notices
// at the end of the frame, writes everything it holds into a new file at the same path at once, keeps a
// file it found there, and tells the player. Before, it played on into the deleted file and quit with no
// save and no word.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/Paths.h"
#include "core/Singleton.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/RecordCodec.h"
#include "game/GameSetup.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Values(PrefsStore& store) {
    std::map<std::string, std::string> values;
    for (const auto& key : store.Keys()) values[key] = store.GetRaw(key)->kind + " " + store.GetRaw(key)->bytes;
    return values;
}

std::map<std::string, std::string> ValuesOnDisk(const fs::path& file) {
    auto other = SqlitePrefsStore::OpenFile(file, SqlitePrefsStore::Durability::SyncEachWrite,
                                            SqlitePrefsStore::Sharing::Shared);
    return Values(*other);
}

TEST(StoreFileGone, ADeletedOrReplacedStoreIsWrittenAnewFromMemoryAtOnce) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        Singletons::ResetAll();
        GameSetup::Install();
        TempFolder folder;
        Paths::SetDataFolder(folder.path());
        ConfigManager::UseConfigFile(VELTRANE_SOURCE_DIR "/assets/config/Config.json");
        const fs::path file = folder.File(std::string(Prefs::StoreFileName));
        Prefs::OpenDataFolder();
        auto& data = DataController::inst();
        data.Start();
        data.setArea(AreaName::North);
        data.setCash(4321);
        Prefs::EndFrame();
        EXPECT_FALSE(Prefs::CheckStoreFile()) << "nothing happened to the file";
        const auto before = Values(PrefsStore::Current());

        int told = 0;
        const auto connection = Prefs::StoreRewritten().Add([&] { ++told; });
        if (replaced) {
            const fs::path other = folder.File("other.db");
            {
                auto store = SqlitePrefsStore::OpenFile(other, SqlitePrefsStore::Durability::SyncEachWrite,
                                                        SqlitePrefsStore::Sharing::Shared);
                store->SetString("UserData", "an older save");
            }
            fs::rename(other, file);
        } else {
            fs::remove(file);  // the log and the shared memory beside it stay, as a player's rm leaves them
        }
        data.setCash(4000);  // a write into the old file before the frame ends
        Prefs::EndFrame();
        EXPECT_EQ(told, 1);
        Prefs::StoreRewritten().Remove(connection);

        auto after = before;
        after["UserData"] = "text " + Prefs::UserData();
        EXPECT_NE(after["UserData"], before.at("UserData"));
        EXPECT_EQ(ValuesOnDisk(file), after) << "the new file holds what the game held";
        if (replaced) {
            const fs::path kept = folder.File(std::string(Prefs::StoreFileName) + ".replaced-1");
            ASSERT_TRUE(fs::exists(kept)) << "the file found in its place is kept";
            EXPECT_EQ(ValuesOnDisk(kept).at("UserData"), "text an older save");
        }

        // The game goes on in the new file.
        EXPECT_FALSE(Prefs::CheckStoreFile());
        data.setCash(3000);
        EXPECT_EQ(RecordCodec::Decode<UserData>(ValuesOnDisk(file).at("UserData").substr(5)).Cash, 3000);
        PrefsStore::Use(nullptr);
        Paths::SetDataFolder(std::nullopt);
    }
    Singletons::ResetAll();
}

}  // namespace
