#pragma once
// The preferences store on SQLite 3: one database file, one table `prefs` of key -> integer or text, in
// WAL mode. Each set is its own transaction (or part of an open write group), so every write is visible to
// any other connection as soon as it returns and a crash can never leave a value half written.
//
// A commit that fails (disk full, read-only, a lock held too long) loses nothing: its writes stay in
// memory, reads here see them, the status says why, and the store retries until a commit succeeds.
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <variant>

#include "platform/rules/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;
class SqliteWalSync;
class StoreLock;

class SqlitePrefsStore final : public PrefsStore {
public:
    enum class Durability {
        // Each commit is appended to the write-ahead log without waiting for the disk; EndFrame() hands the
        // sync to a background thread, Flush() waits for it. A crashed app loses nothing; a crashed
        // machine loses at most the writes of the last frame.
        SyncEachFrame,
        // Each commit waits for the disk. Slower; for tools that write once and exit.
        SyncEachWrite,
    };
    enum class Sharing {
        OneGame,  // one process at a time: a second one is refused (StoreError InUse)
        Shared,   // no lock of our own (tests that open two connections in one process)
    };
    struct Options {
        Durability durability = Durability::SyncEachFrame;
        Sharing sharing = Sharing::OneGame;
        // How long opening (and a final Flush) waits for a lock another program holds.
        std::chrono::milliseconds busyWait{5000};
        // How long a commit during play waits for such a lock before it counts as failed and is retried.
        std::chrono::milliseconds playBusyWait{100};
        // Between two attempts of a failed commit from EndFrame.
        std::chrono::milliseconds retryEvery{1000};
    };

    // Opens (creating when missing) the database file. A file that is not a database, or that fails its
    // integrity check, is moved aside under "<name>.broken-N" and a fresh one is made; the error is
    // logged. Any other failure (in use, busy, full, read-only, the disk) throws StoreError and leaves the
    // file as it was.
    static std::unique_ptr<SqlitePrefsStore> OpenFile(const std::filesystem::path& file, Options options);
    static std::unique_ptr<SqlitePrefsStore> OpenFile(const std::filesystem::path& file,
                                                      Durability durability = Durability::SyncEachFrame,
                                                      Sharing sharing = Sharing::OneGame);
    // A private store that lives in memory only (tests).
    static std::unique_ptr<SqlitePrefsStore> OpenInMemory();

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    [[nodiscard]] bool HasKey(std::string_view key) override;
    [[nodiscard]] std::optional<RawValue> GetRaw(std::string_view key) override;
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    [[nodiscard]] std::vector<std::string> Keys() override;
    void BeginGroup() override;
    void EndGroup() override;
    [[nodiscard]] bool InGroup() const override { return groupDepth_ > 0; }
    void EndFrame() override;
    void Flush() override;
    [[nodiscard]] const SaveStatus& Status() const override { return status_; }

    [[nodiscard]] const std::string& Location() const { return location_; }
    // The text under key as the file holds it, without the writes still waiting for a commit: what a
    // process started now would read. Empty when the file has no text there.
    [[nodiscard]] std::string CommittedString(std::string_view key);
    // Writes waiting for a commit that has not succeeded yet.
    [[nodiscard]] std::size_t PendingWrites() const { return pending_.size(); }

private:
    class Statement;
    using Value = std::variant<std::monostate, std::int32_t, std::string>;  // monostate: deleted
    struct Failure {
        StoreProblem problem;
        std::string what;
    };

    SqlitePrefsStore(sqlite3* db, std::string location, Options options, bool inMemory);
    void Exec(const char* sql);
    int PageCount();
    void SyncFile(int which);
    void Prepare();
    void CloseStatements();
    [[noreturn]] void Fail(const char* what) const;
    void Write(std::string_view key, Value value);
    const Value* PendingValue(std::string_view key) const;
    std::string StoredString(std::string_view key, std::string_view defaultValue);
    void Commit(bool patient);
    std::optional<Failure> TryCommit();
    void Synced(std::optional<Failure> failure);
    void SyncHere();
    void UpdateStatus();

    sqlite3* db_ = nullptr;
    std::string location_;
    Options options_;
    bool inMemory_;
    int groupDepth_ = 0;
    // Writes not yet committed: those of the open group, or of commits that failed.
    std::map<std::string, Value, std::less<>> pending_;
    bool unsynced_ = false;  // commits since the last sync was asked for
    int walFrames_ = 0;      // pages in the write-ahead log after the last commit
    std::optional<Failure> commitFailure_, syncFailure_;
    std::chrono::steady_clock::time_point nextRetry_{};
    SaveStatus status_;
    std::unique_ptr<StoreLock> lock_;
    std::unique_ptr<SqliteWalSync> sync_;
    std::unique_ptr<Statement> select_, upsert_, delete_, keys_, begin_, commit_;

    friend int SqlitePrefsStoreWalHook(void*, sqlite3*, const char*, int);
};
