#pragma once
// Standard error sent to /dev/null for one scope, for a library call that prints its own diagnostics
// where the caller tells the player the one line that matters (ALSA's eight lines before "no audio device",
// libwayland's "XDG_RUNTIME_DIR is invalid" before "no display"). The caller still gets the library's
// answer through its return value and error text.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class QuietStderr {
public:
    explicit QuietStderr(bool quiet = true) {
        if (!quiet) return;
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) Restore();
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() { Restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
};
