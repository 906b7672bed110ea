/*
 * Writes tagged lines to stderr and counts the errors among them.
 */
#include "core/Log.h"

#include <atomic>
#include <cstdio>

namespace {
bool g_quiet = false;
std::atomic<std::size_t> g_errors{0};
}  // namespace

std::size_t Log::ErrorCount() { return g_errors; }

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

void Log::Write(Level level, std::string_view text) {
    if (level == Level::Error) ++g_errors;
    if (level == Level::Info && g_quiet) return;
    const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warning" : "error";
    // The length is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}
