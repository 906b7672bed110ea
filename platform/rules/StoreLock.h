#pragma once
// One game per data folder: the store's file is used by one process at a time. The lock is an advisory
// lock on a file beside the store ("<store>.lock"), held while the store is open and dropped by the system
// when the process ends in any way, kill -9 included; so a crashed game never locks the player out.
// Within one process the lock is shared: a second connection of the same process (a test, a tool's
// reader) is not a second game.
#include <filesystem>
#include <memory>

class StoreLock {
public:
    // Throws StoreError (InUse, naming the holder's process id when known; ReadOnly; Io) when another
    // process holds the lock or it cannot be taken.
    static std::unique_ptr<StoreLock> Take(const std::filesystem::path& storeFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    [[nodiscard]] static std::filesystem::path FileFor(const std::filesystem::path& storeFile);

    struct Held;  // the locked file, shared by the stores of this process on it

private:
    explicit StoreLock(std::shared_ptr<Held> held) : held_(std::move(held)) {}
    std::shared_ptr<Held> held_;
};
