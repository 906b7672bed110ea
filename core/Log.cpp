#include "core/Log.h"

#include <cstdio>

namespace {
bool g_quiet = false;
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

void Log::Write(Level level, std::string_view text) {
    if (level == Level::Info && g_quiet) return;
    const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warning" : "error";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}
