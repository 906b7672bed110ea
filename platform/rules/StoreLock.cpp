#include "platform/rules/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "platform/rules/StoreProblem.h"

namespace {
StoreProblem ProblemOf(int error) {
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM: return StoreProblem::ReadOnly;
        case ENOSPC:
        case EDQUOT: return StoreProblem::Full;
        default: return StoreProblem::Io;
    }
}

// The holder writes its process id into the lock file, so that the refusal can say who holds it.
std::string Holder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string pid(text, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}
}  // namespace

std::filesystem::path StoreLock::FileFor(const std::filesystem::path& storeFile) {
    auto lock = storeFile;
    lock += ".lock";
    return lock;
}

std::unique_ptr<StoreLock> StoreLock::Take(const std::filesystem::path& storeFile) {
    const auto file = FileFor(storeFile);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        throw StoreError(ProblemOf(error),
                         fmt::format("preferences store: cannot create the lock file \"{}\": {}", file.string(),
                                     std::strerror(error)));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string holder = Holder(fd);
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw StoreError(StoreProblem::InUse,
                             fmt::format("the saved store \"{}\" is in use by another game{}; close it first",
                                         storeFile.string(), holder.empty() ? "" : " (process " + holder + ")"));
        throw StoreError(ProblemOf(error), fmt::format("preferences store: cannot lock \"{}\": {}", file.string(),
                                                       std::strerror(error)));
    }
    // Best effort: on a full disk the id may not fit, and the lock holds without it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

StoreLock::~StoreLock() { ::close(fd_); }  // closing drops the lock
