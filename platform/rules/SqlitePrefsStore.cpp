#include "platform/rules/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <set>
#include <system_error>

#include "core/Error.h"
#include "core/Log.h"
#include "platform/rules/SqliteWalSync.h"
#include "platform/rules/StoreLock.h"

namespace {
// Past this many pages in the write-ahead log (about 4 MB) the background sync also checkpoints it.
constexpr int kCheckpointPages = 1000;

// What a failed SQLite call says about the store. Only a file that is not a database, or is damaged,
// counts as broken; a busy, full or read-only store is not.
StoreProblem ProblemOf(int code, int systemError) {
    // The shared-memory index is grown by writing into it: on a full disk that write is what fails.
    if (code == SQLITE_IOERR_SHMSIZE) return StoreProblem::Full;
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreProblem::Busy;
        case SQLITE_FULL: return StoreProblem::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return StoreProblem::ReadOnly;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return StoreProblem::Broken;
        default: break;
    }
    switch (systemError) {  // the disk's own word on an I/O error or a file that cannot be opened
        case ENOSPC:
        case EDQUOT: return StoreProblem::Full;
        case EROFS:
        case EACCES:
        case EPERM: return StoreProblem::ReadOnly;
        default: return StoreProblem::Io;
    }
}

StoreProblem ProblemOf(sqlite3* db) { return ProblemOf(sqlite3_extended_errcode(db), sqlite3_system_errno(db)); }

[[noreturn]] void ThrowStoreError(sqlite3* db, const std::string& what) {
    const StoreProblem problem = ProblemOf(db);
    throw StoreError(problem, fmt::format("{} ({}): {}", what, StoreProblemText::Name(problem), sqlite3_errmsg(db)));
}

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

sqlite3* OpenConnection(const std::string& location, int flags, std::chrono::milliseconds busyWait) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const StoreProblem problem = db ? ProblemOf(db) : ProblemOf(rc, 0);
        sqlite3_close(db);
        throw StoreError(problem, fmt::format("preferences store: cannot open \"{}\" ({}): {}", location,
                                              StoreProblemText::Name(problem), message));
    }
    sqlite3_extended_result_codes(db, 1);
    // Set before anything reads: another program may hold the lock for a moment.
    sqlite3_busy_timeout(db, static_cast<int>(busyWait.count()));
    if (!(flags & SQLITE_OPEN_MEMORY) && sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        throw StoreError(StoreProblem::ReadOnly,
                         fmt::format("preferences store: \"{}\" can only be read, not written", location));
    }
    return db;
}

// What is wrong with the file, when it is not a database or fails its integrity check; nothing when it is
// healthy. A failure that says nothing about the file (busy, full, read-only) throws StoreError.
std::optional<std::string> Damage(sqlite3* db, const std::string& location) {
    sqlite3_stmt* stmt = nullptr;
    auto failed = [&]() -> std::optional<std::string> {
        const std::string why = sqlite3_errmsg(db);
        const StoreProblem problem = ProblemOf(db);
        sqlite3_finalize(stmt);
        if (problem == StoreProblem::Broken) return why;
        throw StoreError(problem, fmt::format("preferences store: cannot read \"{}\" ({}): {}", location,
                                              StoreProblemText::Name(problem), why));
    };
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(10)", -1, &stmt, nullptr) != SQLITE_OK) return failed();
    std::string problems;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const std::string line = text ? text : "";
        if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
    }
    if (rc != SQLITE_DONE) return failed();
    sqlite3_finalize(stmt);
    if (problems.empty()) return std::nullopt;
    return "integrity check: " + problems;
}

// Never delete what may be a player's only copy of their progress: keep it beside the new store.
void MoveAside(const std::filesystem::path& file, const std::string& why) {
    const auto aside = BrokenName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        throw StoreError(StoreProblem::Broken,
                         fmt::format("preferences store: \"{}\" is broken ({}) and cannot be moved aside: {}",
                                     file.string(), why, ec.message()));
    for (const char* suffix : {"-wal", "-shm"}) {
        auto side = file;
        side += suffix;
        auto sideAside = aside;
        sideAside += suffix;
        std::filesystem::rename(side, sideAside, ec);  // absent side files are fine
    }
    Log::Error("preferences store: \"{}\" is broken ({}); kept it as \"{}\" and started a new store", file.string(),
               why, aside.string());
}
}  // namespace

// Told by SQLite after every commit how long the write-ahead log has grown.
int SqlitePrefsStoreWalHook(void* self, sqlite3*, const char*, int pages) {
    static_cast<SqlitePrefsStore*>(self)->walFrames_ = pages;
    return SQLITE_OK;
}

// One prepared statement, reset after every use so that it never holds a read lock between calls.
class SqlitePrefsStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
            ThrowStoreError(db, fmt::format("preferences store: cannot prepare \"{}\"", sql));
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

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenFile(const std::filesystem::path& file, Durability durability,
                                                             Sharing sharing) {
    Options options;
    options.durability = durability;
    options.sharing = sharing;
    return OpenFile(file, options);
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenFile(const std::filesystem::path& file, Options options) {
    const std::string location = file.string();
    std::unique_ptr<StoreLock> lock;
    if (options.sharing == Sharing::OneGame) lock = StoreLock::Take(file);
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* db = OpenConnection(location, flags, options.busyWait);
    std::optional<std::string> damage;
    try {
        damage = Damage(db, location);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    if (damage) {
        sqlite3_close(db);
        MoveAside(file, *damage);
        db = OpenConnection(location, flags, options.busyWait);
    }
    auto store = std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db, location, options, false));
    store->lock_ = std::move(lock);
    return store;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenInMemory() {
    Options options;
    options.durability = Durability::SyncEachWrite;
    options.sharing = Sharing::Shared;
    sqlite3* db = OpenConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY,
                                 options.busyWait);
    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db, ":memory:", options, true));
}

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, std::string location, Options options, bool inMemory)
    : db_(db), location_(std::move(location)), options_(options), inMemory_(inMemory) {
    try {
        // A new file is made without waiting for the disk: switching it to WAL goes through a rollback
        // journal and the log's first header, half a dozen syncs in all. A crash of the app loses nothing
        // the system already has; a machine that dies before the first sync below leaves a file that fails
        // its check at the next launch, is moved aside, and is made again, and it held no game yet.
        const bool created = !inMemory_ && PageCount() == 0;
        if (created) Exec("PRAGMA synchronous=OFF");
        if (!inMemory_) Exec("PRAGMA journal_mode=WAL");
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        if (!inMemory_)
            Exec(options_.durability == Durability::SyncEachWrite ? "PRAGMA synchronous=FULL"
                                                                   : "PRAGMA synchronous=NORMAL");
        Prepare();
        if (!inMemory_ && options_.durability == Durability::SyncEachFrame) {
            sync_ = SqliteWalSync::Start(location_);
            // The worker checkpoints; the main connection then never does, so no commit waits for it.
            if (sync_) sqlite3_wal_hook(db_, SqlitePrefsStoreWalHook, this);
        }
        if (created) {
            // The new file, its log and their folder entries reach the disk in one go before any commit
            // counts as synced: on the worker while the game starts, or here.
            if (sync_) {
                sync_->SyncDatabaseFileToo();
                sync_->Request(false);
            } else {
                SyncFile(SQLITE_FCNTL_FILE_POINTER);
                SyncFile(SQLITE_FCNTL_JOURNAL_POINTER);
            }
        }
    } catch (...) {
        sync_.reset();
        CloseStatements();
        sqlite3_close(db_);
        throw;
    }
    // During play a lock held by another program is waited for only briefly; the commit is retried.
    sqlite3_busy_timeout(db_, static_cast<int>(options_.playBusyWait.count()));
}

SqlitePrefsStore::~SqlitePrefsStore() {
    try {
        while (groupDepth_ > 0) EndGroup();
        Flush();
        if (!pending_.empty()) {
            std::string keys;
            for (const auto& entry : pending_) keys += (keys.empty() ? "" : ", ") + entry.first;
            Log::Error("preferences store \"{}\": closing with {} writes that could not be saved ({}): {}", location_,
                       pending_.size(), status_.detail, keys);
        }
    } catch (const std::exception& e) {
        Log::Error("preferences store: closing \"{}\": {}", location_, e.what());
    }
    sync_.reset();
    CloseStatements();
    sqlite3_close(db_);
}

void SqlitePrefsStore::CloseStatements() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    keys_.reset();
    begin_.reset();
    commit_.reset();
}

void SqlitePrefsStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        const StoreProblem problem = ProblemOf(db_);
        throw StoreError(problem, fmt::format("preferences store \"{}\": \"{}\" failed ({}): {}", location_, sql,
                                              StoreProblemText::Name(problem), message));
    }
}

int SqlitePrefsStore::PageCount() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA page_count", -1, &stmt, nullptr) != SQLITE_OK)
        ThrowStoreError(db_, fmt::format("preferences store \"{}\": cannot read its size", location_));
    const int rc = sqlite3_step(stmt);
    const int pages = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) ThrowStoreError(db_, fmt::format("preferences store \"{}\": cannot read its size", location_));
    return pages;
}

// Syncs one of the connection's files (the database or its log; the first sync of a new log also syncs
// the folder that holds both), throwing when the disk refuses.
void SqlitePrefsStore::SyncFile(int which) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", which, &file) != SQLITE_OK || !file || !file->pMethods) return;
    if (const int rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL); rc != SQLITE_OK) {
        const StoreProblem problem = ProblemOf(rc, sqlite3_system_errno(db_));
        throw StoreError(problem, fmt::format("preferences store \"{}\": syncing the new file failed ({}): {}", location_,
                                              StoreProblemText::Name(problem), sqlite3_errstr(rc)));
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
    ThrowStoreError(db_, fmt::format("preferences store \"{}\": {} failed", location_, what));
}

const SqlitePrefsStore::Value* SqlitePrefsStore::PendingValue(std::string_view key) const {
    const auto it = pending_.find(key);
    return it == pending_.end() ? nullptr : &it->second;
}

bool SqlitePrefsStore::HasKey(std::string_view key) {
    if (const Value* value = PendingValue(key)) return !std::holds_alternative<std::monostate>(*value);
    ResetOnExit guard{select_->Get()};
    select_->BindText(1, key);
    const int rc = select_->Step();
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail("reading a key");
    return false;
}

std::optional<RawValue> SqlitePrefsStore::GetRaw(std::string_view key) {
    if (const Value* value = PendingValue(key)) {
        if (const auto* text = std::get_if<std::string>(value)) return RawValue{"text", *text};
        if (const auto* number = std::get_if<std::int32_t>(value)) return RawValue{"integer", std::to_string(*number)};
        return std::nullopt;
    }
    ResetOnExit guard{select_->Get()};
    select_->BindText(1, key);
    const int rc = select_->Step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("reading a key");
    sqlite3_stmt* row = select_->Get();
    const auto bytes = [row] {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(row, 0));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(row, 0))) : std::string();
    };
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_TEXT: return RawValue{"text", bytes()};
        case SQLITE_BLOB: return RawValue{"blob", bytes()};
        case SQLITE_INTEGER: return RawValue{"integer", std::to_string(sqlite3_column_int64(row, 0))};
        case SQLITE_FLOAT: return RawValue{"real", bytes()};
        default: return RawValue{"null", {}};
    }
}

std::int32_t SqlitePrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    if (const Value* value = PendingValue(key)) {
        const auto* number = std::get_if<std::int32_t>(value);
        return number ? *number : defaultValue;
    }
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
    if (const Value* value = PendingValue(key)) {
        const auto* text = std::get_if<std::string>(value);
        return text ? *text : std::string(defaultValue);
    }
    return StoredString(key, defaultValue);
}

std::string SqlitePrefsStore::CommittedString(std::string_view key) { return StoredString(key, ""); }

std::string SqlitePrefsStore::StoredString(std::string_view key, std::string_view defaultValue) {
    ResetOnExit guard{select_->Get()};
    select_->BindText(1, key);
    const int rc = select_->Step();
    if (rc == SQLITE_DONE) return std::string(defaultValue);
    if (rc != SQLITE_ROW) Fail("reading a key");
    if (sqlite3_column_type(select_->Get(), 0) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_->Get(), 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_->Get(), 0)));
}

void SqlitePrefsStore::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void SqlitePrefsStore::DeleteKey(std::string_view key) { Write(key, std::monostate{}); }

void SqlitePrefsStore::Write(std::string_view key, Value value) {
    if (auto it = pending_.find(key); it != pending_.end()) {
        it->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
    // While commits fail, a lone set waits for the next retry instead of hitting the disk again at once.
    if (groupDepth_ == 0 && !commitFailure_) Commit(false);
}

std::vector<std::string> SqlitePrefsStore::Keys() {
    std::set<std::string> keys;
    {
        ResetOnExit guard{keys_->Get()};
        int rc;
        while ((rc = keys_->Step()) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_->Get(), 0));
            keys.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(keys_->Get(), 0)));
        }
        if (rc != SQLITE_DONE) Fail("listing the keys");
    }
    for (const auto& [key, value] : pending_) {
        if (std::holds_alternative<std::monostate>(value)) {
            keys.erase(key);
        } else {
            keys.insert(key);
        }
    }
    return {keys.begin(), keys.end()};
}

void SqlitePrefsStore::BeginGroup() { ++groupDepth_; }

void SqlitePrefsStore::EndGroup() {
    if (groupDepth_ == 0) return;
    if (--groupDepth_ > 0) return;
    if (!commitFailure_ || std::chrono::steady_clock::now() >= nextRetry_) Commit(false);
}

void SqlitePrefsStore::Commit(bool patient) {
    if (groupDepth_ == 0) {
        ++groupDepth_;  // what the handlers write joins this commit
        try {
            RaiseBeforeCommit();
        } catch (const std::exception& e) {
            Log::Error("preferences store: writing the changed records failed: {}", e.what());
        }
        --groupDepth_;
    }
    if (pending_.empty()) return;
    if (patient) sqlite3_busy_timeout(db_, static_cast<int>(options_.busyWait.count()));
    auto failure = TryCommit();
    if (patient) sqlite3_busy_timeout(db_, static_cast<int>(options_.playBusyWait.count()));
    if (failure) {
        commitFailure_ = std::move(failure);
        nextRetry_ = std::chrono::steady_clock::now() + options_.retryEvery;
    } else {
        pending_.clear();
        commitFailure_.reset();
        unsynced_ = true;
        // A long run without frames (the command line) must not grow the log without bound. The background
        // checkpoint cannot finish while commits keep coming back to back; past twice its size this
        // connection, the only writer, checkpoints itself (a few milliseconds, never in ordinary play).
        // It first lets the worker finish: while the worker reads or checkpoints the log, this checkpoint
        // could copy only part of it, or the next commit could not start the log over, and it would grow.
        if (sync_ && walFrames_ >= 2 * kCheckpointPages) {
            sync_->Wait();
            sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            walFrames_ = 0;
        } else if (sync_ && walFrames_ >= kCheckpointPages) {
            unsynced_ = false;
            sync_->Request(true);
        }
    }
    UpdateStatus();
}

std::optional<SqlitePrefsStore::Failure> SqlitePrefsStore::TryCommit() {
    // Reads the error before the statement is reset, then undoes whatever part of the batch got in.
    auto failed = [this](sqlite3_stmt* stmt, const std::string& what) {
        Failure failure{ProblemOf(db_), fmt::format("{} failed: {}", what, sqlite3_errmsg(db_))};
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return failure;
    };
    if (begin_->Step() != SQLITE_DONE) return failed(begin_->Get(), "starting a transaction");
    sqlite3_reset(begin_->Get());
    for (const auto& [key, value] : pending_) {
        Statement& statement = std::holds_alternative<std::monostate>(value) ? *delete_ : *upsert_;
        statement.BindText(1, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) statement.BindInt(2, *number);
        if (const auto* text = std::get_if<std::string>(&value)) statement.BindText(2, *text);
        if (statement.Step() != SQLITE_DONE) return failed(statement.Get(), fmt::format("writing \"{}\"", key));
        sqlite3_reset(statement.Get());
        sqlite3_clear_bindings(statement.Get());
    }
    if (commit_->Step() != SQLITE_DONE) return failed(commit_->Get(), "committing");
    sqlite3_reset(commit_->Get());
    return std::nullopt;
}

void SqlitePrefsStore::UpdateStatus() {
    const std::optional<Failure>& failure = commitFailure_ ? commitFailure_ : syncFailure_;
    const StoreProblem problem = failure ? failure->problem : StoreProblem::None;
    const bool changed = problem != status_.problem;
    status_.problem = problem;
    status_.detail = failure ? failure->what : std::string();
    if (!changed) return;
    if (failure) {
        Log::Error("preferences store \"{}\": the game could not be saved ({}): {}; retrying", location_,
                   StoreProblemText::Name(problem), failure->what);
    } else {
        Log::Info("preferences store \"{}\": saved again", location_);
    }
    RaiseStatusChanged();
}

void SqlitePrefsStore::Synced(std::optional<Failure> failure) {
    if (failure) unsynced_ = true;  // ask again: the commits since the last good sync may not be on the disk
    const bool before = syncFailure_.has_value();
    syncFailure_ = std::move(failure);
    if (before || syncFailure_) UpdateStatus();
}

void SqlitePrefsStore::SyncHere() {
    unsynced_ = false;
    // The commits are already in the write-ahead log; syncing that one file makes them survive a power cut.
    sqlite3_file* wal = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) == SQLITE_OK && wal && wal->pMethods) {
        if (const int rc = wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL); rc != SQLITE_OK)
            return Synced(Failure{ProblemOf(rc, sqlite3_system_errno(db_)),
                                  fmt::format("syncing the write-ahead log failed: {}", sqlite3_errstr(rc))});
    } else if (sqlite3_exec(db_, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Synced(Failure{ProblemOf(db_), fmt::format("checkpointing failed: {}", sqlite3_errmsg(db_))});
    }
    Synced(std::nullopt);
}

void SqlitePrefsStore::EndFrame() {
    if (groupDepth_ > 0) return;  // a frame never ends inside a group; if it does, the group's end commits
    const auto now = std::chrono::steady_clock::now();
    if (!pending_.empty() && now >= nextRetry_) Commit(false);
    if (inMemory_ || options_.durability == Durability::SyncEachWrite) return;
    if (!sync_) {
        if (unsynced_ && (!syncFailure_ || now >= nextRetry_)) SyncHere();
        return;
    }
    if (auto failure = sync_->LastFailure()) {
        Synced(Failure{ProblemOf(failure->code, failure->systemError), failure->what});
    } else if (syncFailure_ && sync_->Done() > 0) {
        Synced(std::nullopt);
    }
    if (unsynced_ && (!syncFailure_ || now >= nextRetry_)) {
        unsynced_ = false;
        if (syncFailure_) nextRetry_ = now + options_.retryEvery;
        sync_->Request(walFrames_ >= kCheckpointPages);
    }
}

void SqlitePrefsStore::Flush() {
    if (groupDepth_ == 0 && !pending_.empty()) Commit(true);
    if (inMemory_ || options_.durability == Durability::SyncEachWrite) return;
    if (!sync_) {
        if (unsynced_) SyncHere();
        return;
    }
    if (unsynced_) {
        unsynced_ = false;
        sync_->Request(walFrames_ >= kCheckpointPages);
    }
    sync_->Wait();
    auto failure = sync_->LastFailure();
    if (failure) {
        Synced(Failure{ProblemOf(failure->code, failure->systemError), failure->what});
    } else if (syncFailure_) {
        Synced(std::nullopt);
    }
}
