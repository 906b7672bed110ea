#include "platform/rules/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include <fmt/format.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/rules/StoreProblem.h"

#ifdef __EMSCRIPTEN__
// flock does nothing in the browser, where every tab is a process of its own: the page takes a lock of the
// browser's (Web Locks) before the game starts and tells here whether it got it.
EM_JS(int, BrowserHoldsGameLock, (), { return Module["veltraneHoldsLock"] === false ? 0 : 1; });
#endif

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

// The lock file, open and locked by this process, for as long as one of its stores is open.
struct StoreLock::Held {
    explicit Held(int f) : fd(f) {}  // a constructor, not aggregate make_shared, which clang before 16 lacks
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { ::close(fd); }  // closing drops the lock
    int fd;
};

namespace {
std::mutex heldMutex;
std::map<std::filesystem::path, std::weak_ptr<StoreLock::Held>>& HeldLocks() {
    static std::map<std::filesystem::path, std::weak_ptr<StoreLock::Held>> held;
    return held;
}
}  // namespace

std::unique_ptr<StoreLock> StoreLock::Take(const std::filesystem::path& storeFile) {
    const auto file = FileFor(storeFile);
    std::error_code ec;
    auto key = std::filesystem::weakly_canonical(file, ec);
    if (ec) key = std::filesystem::absolute(file).lexically_normal();
    std::lock_guard guard(heldMutex);
    std::erase_if(HeldLocks(), [](const auto& entry) { return entry.second.expired(); });
    if (auto held = HeldLocks()[key].lock()) return std::unique_ptr<StoreLock>(new StoreLock(std::move(held)));

    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        throw StoreError(ProblemOf(error),
                         fmt::format("preferences store: cannot create the lock file \"{}\": {}", file.string(),
                                     std::strerror(error)));
    }
#ifdef __EMSCRIPTEN__
    if (!BrowserHoldsGameLock()) {
        ::close(fd);
        throw StoreError(StoreProblem::InUse,
                         fmt::format("the saved store \"{}\" is in use by another tab of the game", storeFile.string()));
    }
#endif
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
    auto held = std::make_shared<Held>(fd);
    HeldLocks()[key] = held;
    return std::unique_ptr<StoreLock>(new StoreLock(std::move(held)));
}

StoreLock::~StoreLock() {
    std::lock_guard guard(heldMutex);
    held_.reset();
}
