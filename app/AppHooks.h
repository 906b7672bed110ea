#pragma once
// Calls from the app into the game's long-lived components that are still being written. Each hook is
// replaced by the real call once its class lands; until then it does the least harmful thing (nothing).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct AppHooks {
    // Opens the preferences store in the data folder and makes it the game's store.
    static inline std::function<void(const std::filesystem::path& dataFolder)> OpenStore;
    // The game state controller comes up (first launch: the new-game records), before the clock starts.
    static inline std::function<void()> StartGameState;
    // All records written back (the app is paused or quits).
    static inline std::function<void()> SaveData;
    // Makes the writes of this frame durable.
    static inline std::function<void()> FlushStore;
    // The saved record under a preferences key, as JSON text; nothing when the key is not set.
    static inline std::function<std::optional<std::string>(const std::string& key)> ReadRecord;
};
