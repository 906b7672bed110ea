#pragma once
// The persistent key-value preferences store: string keys, each holding a 32-bit integer or a text.
// Every set is atomic and is seen by the next read at once. The game talks to it through Prefs and
// DataPrefs (data/); this interface lets tests and tools swap the real file for a private in-memory one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Signal.h"
#include "platform/rules/StoreProblem.h"

// Whether what the game wrote is saved, and if not, why. A failed commit keeps its writes in memory (reads
// see them) and is retried; the status turns back to saved when a retry succeeds.
struct SaveStatus {
    StoreProblem problem = StoreProblem::None;
    std::string detail;  // the last failure in words, for the log and the command line

    [[nodiscard]] bool Saved() const { return problem == StoreProblem::None; }
    // The player's notice: "游戏未能保存：磁盘空间已满。正在重试……"
    [[nodiscard]] std::string Notice() const { return StoreProblemText::Notice(problem); }
};

// A stored value as the file holds it, whatever its kind: "text", "integer", "real", "blob" or "null".
struct RawValue {
    std::string kind;
    std::string bytes;  // a text or a blob as stored, a number in decimal, nothing for a null
};

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // What the key holds, or nothing when it is missing. For a record key that holds no text (a NULL, a
    // BLOB, a number written by another program), so that it can be kept aside before anything replaces
    // it. This base answers from GetString and GetInt.
    [[nodiscard]] virtual std::optional<RawValue> GetRaw(std::string_view key);

    [[nodiscard]] virtual bool HasKey(std::string_view key) = 0;
    // A missing key, or a key holding the other kind of value, reads as the default.
    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    // A set outside a group commits before it returns (another process sees it at once). A set never
    // throws for a failed commit: the value stays readable here, the status tells, the store retries.
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    [[nodiscard]] virtual std::vector<std::string> Keys() = 0;  // in key order

    // Writes between BeginGroup and the matching EndGroup commit as one transaction, together or not at
    // all (a day step, a whole save pass, the new-game set-up). Groups nest; only the outermost one
    // commits. Inside a group this process reads its own writes; others see them when the group ends.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
    [[nodiscard]] virtual bool InGroup() const = 0;

    // Called once per frame by the frame loop; never waits for the disk. It retries a failed commit (at
    // most once a second) and hands what was committed to a background sync, so that a crash of the
    // machine loses at most the writes of the frame in progress. A crash of the app loses nothing
    // committed.
    virtual void EndFrame() = 0;
    // Waits until everything written so far is committed and on the disk, retrying a failed commit once
    // now (waiting longer for a busy lock). For pause, quit and the tools; not for every frame.
    virtual void Flush() = 0;

    [[nodiscard]] virtual const SaveStatus& Status() const = 0;

    // The store the game uses. Until Use() installs one (the app opens the file in the data folder), a
    // private in-memory store serves, so tests never touch a player's saves. Singletons::ResetAll drops it.
    static PrefsStore& Current();
    static void Use(std::unique_ptr<PrefsStore> store);
    [[nodiscard]] static bool HasCurrent();

    // Raised (on the main thread) when the current store's save status changes: a commit failed, the
    // reason changed, or a retry succeeded. Handlers read Current().Status(); they must not write.
    static Signal<>& StatusChanged();
    // Raised just before the current store commits the outermost group (or a lone set): writes made by a
    // handler join that same transaction. Lets the owner of records kept in memory write the changed
    // ones once per commit instead of at every change.
    static Signal<>& BeforeCommit();

protected:
    // Only the installed store speaks on the shared signals; a private one (a test's, a tool's) is silent.
    [[nodiscard]] bool IsCurrent() const;
    void RaiseStatusChanged() const;
    void RaiseBeforeCommit() const;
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
