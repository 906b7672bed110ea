#pragma once
// The persistent key-value preferences store: string keys, each holding a 32-bit integer or a text.
// Every set is atomic and is seen by the next read at once. The game talks to it through Prefs and
// DataPrefs (data/); this interface lets tests and tools swap the real file for a private in-memory one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    [[nodiscard]] virtual bool HasKey(std::string_view key) = 0;
    // A missing key, or a key holding the other kind of value, reads as the default.
    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    [[nodiscard]] virtual std::vector<std::string> Keys() = 0;  // in key order

    // Writes between BeginGroup and the matching EndGroup land together or not at all (a whole save pass,
    // the new-game set-up). Groups nest; only the outermost one commits.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
    // Called once per frame by the frame loop (and before the app quits): whatever was written so far is
    // made durable. Cheap when nothing was written.
    virtual void Flush() = 0;

    // The store the game uses. Until Use() installs one (the app opens the file in the data folder), a
    // private in-memory store serves, so tests never touch a player's saves. Singletons::ResetAll drops it.
    static PrefsStore& Current();
    static void Use(std::unique_ptr<PrefsStore> store);
    [[nodiscard]] static bool HasCurrent();
};

// Scoped write group on the current store: all writes inside land together. If the scope is left by an
// exception the writes made so far still commit (each one is a whole value; nothing is half written).
class PrefsWriteGroup {
public:
    PrefsWriteGroup();
    ~PrefsWriteGroup();
    PrefsWriteGroup(const PrefsWriteGroup&) = delete;
    PrefsWriteGroup& operator=(const PrefsWriteGroup&) = delete;

private:
    PrefsStore& store_;
};
