#include "platform/rules/SqliteWalSync.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace {
SqliteWalSync::Failure FailureOf(sqlite3* db, const char* what) {
    return SqliteWalSync::Failure{sqlite3_extended_errcode(db), sqlite3_system_errno(db),
                                  fmt::format("{}: {}", what, sqlite3_errmsg(db))};
}
}  // namespace

std::unique_ptr<SqliteWalSync> SqliteWalSync::Start(const std::string& location) {
    if (!sqlite3_threadsafe()) return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(location.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    return std::unique_ptr<SqliteWalSync>(new SqliteWalSync(db));
}

SqliteWalSync::SqliteWalSync(sqlite3* db) : db_(db) { thread_ = std::thread([this] { Run(); }); }

SqliteWalSync::~SqliteWalSync() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
    sqlite3_close(db_);
}

void SqliteWalSync::Request(bool checkpoint) {
    {
        std::lock_guard lock(mutex_);
        ++requested_;
        checkpointWanted_ = checkpointWanted_ || checkpoint;
    }
    changed_.notify_all();
}

void SqliteWalSync::SyncDatabaseFileToo() {
    std::lock_guard lock(mutex_);
    databaseWanted_ = true;
}

void SqliteWalSync::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_ >= requested_; });
}

std::optional<SqliteWalSync::Failure> SqliteWalSync::LastFailure() {
    std::lock_guard lock(mutex_);
    return failure_;
}

std::uint64_t SqliteWalSync::Done() {
    std::lock_guard lock(mutex_);
    return done_;
}

void SqliteWalSync::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || done_ < requested_; });
        if (done_ >= requested_) return;  // stopping with nothing left to sync
        // Everything committed before the newest request is covered by one sync.
        const std::uint64_t target = requested_;
        const bool checkpoint = checkpointWanted_, database = databaseWanted_;
        checkpointWanted_ = databaseWanted_ = false;
        lock.unlock();
        auto failure = SyncOnce(checkpoint, database);
        lock.lock();
        if (failure && database) databaseWanted_ = true;  // the next attempt syncs it again
        done_ = target;
        failure_ = std::move(failure);
        changed_.notify_all();
    }
}

std::optional<SqliteWalSync::Failure> SqliteWalSync::SyncOnce(bool checkpoint, bool database) {
    // This connection opens the log when it first reads; the log is one file for every connection, so
    // syncing it through this connection's handle makes the main connection's commits durable.
    if (sqlite3_exec(db_, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK)
        return FailureOf(db_, "opening the write-ahead log");
    sqlite3_file* wal = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) == SQLITE_OK && wal && wal->pMethods) {
        if (const int rc = wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL); rc != SQLITE_OK)
            return Failure{rc, sqlite3_system_errno(db_),
                           fmt::format("syncing the write-ahead log: {}", sqlite3_errstr(rc))};
    } else {
        checkpoint = true;  // no handle to sync: a checkpoint syncs the log and the database
    }
    sqlite3_file* main = nullptr;
    if (database && sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &main) == SQLITE_OK && main &&
        main->pMethods) {
        if (const int rc = main->pMethods->xSync(main, SQLITE_SYNC_NORMAL); rc != SQLITE_OK)
            return Failure{rc, sqlite3_system_errno(db_), fmt::format("syncing the database file: {}", sqlite3_errstr(rc))};
    }
    // A passive checkpoint copies the log into the database (and syncs both) without waiting for the
    // writer; what a reader still needs stays in the log for the next one.
    if (checkpoint) {
        const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)  // busy: another checkpoint runs; the next one will do
            return FailureOf(db_, "checkpointing the write-ahead log");
    }
    return std::nullopt;
}
