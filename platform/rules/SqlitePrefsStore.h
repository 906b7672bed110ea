#pragma once
// The preferences store on SQLite 3: one database file, one table `prefs` of key -> integer or text, in
// WAL mode. Each set is its own transaction (or part of an open write group), so every write is visible to
// any other connection as soon as it returns and a crash can never leave a value half written.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/rules/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePrefsStore final : public PrefsStore {
public:
    enum class Durability {
        // Each commit is appended to the write-ahead log without waiting for the disk; Flush() (once a
        // frame) syncs what was committed since the last Flush. A crashed app loses nothing; a crashed
        // machine loses at most the writes of the current frame.
        SyncEachFrame,
        // Each commit waits for the disk. Slower; for tools that write once and exit.
        SyncEachWrite,
    };

    // Opens (creating when missing) the database file. A file that is not a database is moved aside under
    // "<name>.broken-N" and a fresh one is made; the error is logged. Throws PlainError when the file
    // cannot be opened or created.
    static std::unique_ptr<SqlitePrefsStore> OpenFile(const std::filesystem::path& file,
                                                      Durability durability = Durability::SyncEachFrame);
    // A private store that lives in memory only (tests).
    static std::unique_ptr<SqlitePrefsStore> OpenInMemory();

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    [[nodiscard]] bool HasKey(std::string_view key) override;
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    [[nodiscard]] std::vector<std::string> Keys() override;
    void BeginGroup() override;
    void EndGroup() override;
    void Flush() override;

    [[nodiscard]] const std::string& Location() const { return location_; }

private:
    class Statement;
    SqlitePrefsStore(sqlite3* db, std::string location, Durability durability, bool inMemory);
    void Exec(const char* sql);
    void Prepare();
    [[noreturn]] void Fail(const char* what) const;
    void Wrote();

    sqlite3* db_ = nullptr;
    std::string location_;
    Durability durability_;
    bool inMemory_;
    int groupDepth_ = 0;
    bool unsynced_ = false;  // commits since the last Flush that the disk may not have yet
    std::unique_ptr<Statement> select_, upsert_, delete_, keys_, begin_, commit_;
};
