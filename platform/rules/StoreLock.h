#pragma once
// One game per data folder: the store's file is opened by one process at a time. The lock is an advisory
// lock on a file beside the store ("<store>.lock"), held while the store is open and dropped by the system
// when the process ends in any way, kill -9 included; so a crashed game never locks the player out.
#include <filesystem>
#include <memory>

class StoreLock {
public:
    // Throws StoreError (InUse, naming the holder's process id when known; ReadOnly; Io) when the lock is
    // held by another process or cannot be taken.
    static std::unique_ptr<StoreLock> Take(const std::filesystem::path& storeFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    [[nodiscard]] static std::filesystem::path FileFor(const std::filesystem::path& storeFile);

private:
    explicit StoreLock(int fd) : fd_(fd) {}
    int fd_;
};
