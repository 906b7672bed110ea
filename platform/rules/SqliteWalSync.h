#pragma once
// Makes the commits of a WAL-mode database durable off the main thread. The main connection commits
// without waiting for the disk (the commit is in the system's cache and survives a crash of the app); this
// worker, on its own connection to the same file, syncs the write-ahead log when asked and checkpoints it
// into the database when it has grown, so neither the sync nor the checkpoint ever holds up a frame.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

class SqliteWalSync {
public:
    struct Failure {
        int code = 0;         // SQLite's extended result code
        int systemError = 0;  // errno of the failing call, 0 when none
        std::string what;
    };

    // Starts the worker on its own connection to the database file; nullptr when this SQLite cannot be
    // used from two threads (then the caller syncs on its own thread).
    static std::unique_ptr<SqliteWalSync> Start(const std::string& location);
    ~SqliteWalSync();  // finishes the syncs asked for, then stops
    SqliteWalSync(const SqliteWalSync&) = delete;
    SqliteWalSync& operator=(const SqliteWalSync&) = delete;

    // Asks for a sync of everything committed before this call; returns at once. With checkpoint, the log
    // is also copied into the database (it has grown past the size worth keeping).
    void Request(bool checkpoint);
    // The next sync also syncs the database file itself (a file just made, whose first page is not on the
    // disk yet); the log's first sync brings the folder entries along.
    void SyncDatabaseFileToo();
    // Waits until every sync asked for so far has been done.
    void Wait();
    // How the most recent finished sync went: nullopt when it succeeded (or none has run yet).
    [[nodiscard]] std::optional<Failure> LastFailure();
    // Syncs done so far (tests and benchmarks).
    [[nodiscard]] std::uint64_t Done();

private:
    explicit SqliteWalSync(sqlite3* db);
    void Run();
    std::optional<Failure> SyncOnce(bool checkpoint, bool database);

    sqlite3* db_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t requested_ = 0;
    std::uint64_t done_ = 0;
    bool checkpointWanted_ = false;
    bool databaseWanted_ = false;
    bool stop_ = false;
    std::optional<Failure> failure_;
    std::thread thread_;
};
