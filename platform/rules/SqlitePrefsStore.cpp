#include "platform/rules/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <system_error>

#include "core/Error.h"
#include "core/Log.h"

// One prepared statement, reset after every use so that it never holds a read lock between calls.
class SqlitePrefsStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
            throw PlainError(fmt::format("preferences store: cannot prepare \"{}\": {}", sql, sqlite3_errmsg(db)));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() { return stmt_; }
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void BindInt(int index, std::int32_t value) { sqlite3_bind_int(stmt_, index, value); }
    int Step() { return sqlite3_step(stmt_); }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

namespace {
// Resets a statement when the scope ends, whatever happens inside.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

std::filesystem::path BrokenName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        auto candidate = file;
        candidate += ".broken-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

// True when the file holds a usable database with (or without yet) our table.
bool LooksUsable(sqlite3* db) {
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3* OpenConnection(const std::string& location, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw PlainError(fmt::format("preferences store: cannot open \"{}\": {}", location, message));
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}
}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenFile(const std::filesystem::path& file, Durability durability) {
    const std::string location = file.string();
    sqlite3* db = OpenConnection(location, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!LooksUsable(db)) {
        const std::string why = sqlite3_errmsg(db);
        sqlite3_close(db);
        // Never delete what may be a player's only copy of their progress: keep it beside the new store.
        const auto aside = BrokenName(file);
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec)
            throw PlainError(fmt::format("preferences store: \"{}\" is unreadable ({}) and cannot be moved aside: {}",
                                         location, why, ec.message()));
        for (const char* suffix : {"-wal", "-shm"}) {
            auto side = file;
            side += suffix;
            auto sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, ec);  // absent side files are fine
        }
        Log::Error("preferences store: \"{}\" is unreadable ({}); kept it as \"{}\" and started a new store",
                   location, why, aside.string());
        db = OpenConnection(location, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }
    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db, location, durability, false));
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenInMemory() {
    sqlite3* db = OpenConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db, ":memory:", Durability::SyncEachWrite, true));
}

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, std::string location, Durability durability, bool inMemory)
    : db_(db), location_(std::move(location)), durability_(durability), inMemory_(inMemory) {
    try {
        // Another process (a second instance, the command-line tool) may hold the write lock for a moment.
        sqlite3_busy_timeout(db_, 5000);
        if (!inMemory_) {
            Exec("PRAGMA journal_mode=WAL");
            Exec(durability_ == Durability::SyncEachWrite ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        }
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        Prepare();
    } catch (...) {
        select_.reset();
        upsert_.reset();
        delete_.reset();
        keys_.reset();
        begin_.reset();
        commit_.reset();
        sqlite3_close(db_);
        throw;
    }
}

SqlitePrefsStore::~SqlitePrefsStore() {
    try {
        while (groupDepth_ > 0) EndGroup();
        Flush();
    } catch (const std::exception& e) {
        Log::Error("preferences store: closing \"{}\": {}", location_, e.what());
    }
    select_.reset();
    upsert_.reset();
    delete_.reset();
    keys_.reset();
    begin_.reset();
    commit_.reset();
    sqlite3_close(db_);
}

void SqlitePrefsStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw PlainError(fmt::format("preferences store \"{}\": \"{}\" failed: {}", location_, sql, message));
    }
}

void SqlitePrefsStore::Prepare() {
    select_ = std::make_unique<Statement>(db_, "SELECT value FROM prefs WHERE key = ?1");
    upsert_ = std::make_unique<Statement>(
        db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    delete_ = std::make_unique<Statement>(db_, "DELETE FROM prefs WHERE key = ?1");
    keys_ = std::make_unique<Statement>(db_, "SELECT key FROM prefs ORDER BY key");
    begin_ = std::make_unique<Statement>(db_, "BEGIN IMMEDIATE");
    commit_ = std::make_unique<Statement>(db_, "COMMIT");
}

void SqlitePrefsStore::Fail(const char* what) const {
    throw PlainError(fmt::format("preferences store \"{}\": {} failed: {}", location_, what, sqlite3_errmsg(db_)));
}

bool SqlitePrefsStore::HasKey(std::string_view key) {
    ResetOnExit guard{select_->Get()};
    select_->BindText(1, key);
    const int rc = select_->Step();
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail("reading a key");
    return false;
}

std::int32_t SqlitePrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    ResetOnExit guard{select_->Get()};
    select_->BindText(1, key);
    const int rc = select_->Step();
    if (rc == SQLITE_DONE) return defaultValue;
    if (rc != SQLITE_ROW) Fail("reading a key");
    if (sqlite3_column_type(select_->Get(), 0) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(select_->Get(), 0);
    if (value < INT32_MIN || value > INT32_MAX) return defaultValue;
    return static_cast<std::int32_t>(value);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    ResetOnExit guard{select_->Get()};
    select_->BindText(1, key);
    const int rc = select_->Step();
    if (rc == SQLITE_DONE) return std::string(defaultValue);
    if (rc != SQLITE_ROW) Fail("reading a key");
    if (sqlite3_column_type(select_->Get(), 0) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_->Get(), 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_->Get(), 0)));
}

void SqlitePrefsStore::SetInt(std::string_view key, std::int32_t value) {
    {
        ResetOnExit guard{upsert_->Get()};
        upsert_->BindText(1, key);
        upsert_->BindInt(2, value);
        if (upsert_->Step() != SQLITE_DONE) Fail("writing a key");
    }
    Wrote();
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    {
        ResetOnExit guard{upsert_->Get()};
        upsert_->BindText(1, key);
        upsert_->BindText(2, value);
        if (upsert_->Step() != SQLITE_DONE) Fail("writing a key");
    }
    Wrote();
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    {
        ResetOnExit guard{delete_->Get()};
        delete_->BindText(1, key);
        if (delete_->Step() != SQLITE_DONE) Fail("deleting a key");
    }
    Wrote();
}

std::vector<std::string> SqlitePrefsStore::Keys() {
    ResetOnExit guard{keys_->Get()};
    std::vector<std::string> keys;
    int rc;
    while ((rc = keys_->Step()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_->Get(), 0));
        keys.emplace_back(text, static_cast<std::size_t>(sqlite3_column_bytes(keys_->Get(), 0)));
    }
    if (rc != SQLITE_DONE) Fail("listing the keys");
    return keys;
}

void SqlitePrefsStore::BeginGroup() {
    if (groupDepth_++ > 0) return;
    ResetOnExit guard{begin_->Get()};
    if (begin_->Step() != SQLITE_DONE) {
        groupDepth_ = 0;
        Fail("starting a write group");
    }
}

void SqlitePrefsStore::EndGroup() {
    if (groupDepth_ == 0) return;
    if (--groupDepth_ > 0) return;
    ResetOnExit guard{commit_->Get()};
    if (commit_->Step() != SQLITE_DONE) {
        const std::string why = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("preferences store \"{}\": a write group could not be committed: {}", location_, why);
        throw PlainError(fmt::format("preferences store \"{}\": committing failed: {}", location_, why));
    }
    unsynced_ = true;
}

void SqlitePrefsStore::Wrote() {
    if (groupDepth_ == 0) unsynced_ = true;
}

void SqlitePrefsStore::Flush() {
    if (!unsynced_ || inMemory_ || durability_ == Durability::SyncEachWrite) {
        unsynced_ = false;
        return;
    }
    // The commits are already in the write-ahead log; syncing that one file makes them survive a power cut.
    sqlite3_file* wal = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) == SQLITE_OK && wal && wal->pMethods) {
        if (wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL) != SQLITE_OK) Fail("syncing the write-ahead log");
    } else {
        // No log file handle (should not happen in WAL mode): a checkpoint syncs the log and the database.
        Exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
    unsynced_ = false;
}
