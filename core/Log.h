#pragma once
// Console log lines (stderr). Quiet() silences info lines, for tools whose stdout is their output.
#include <fmt/format.h>

#include <cstddef>
#include <string_view>

namespace Log {
enum class Level { Info, Warn, Error };
void Write(Level level, std::string_view text);
void SetQuiet(bool quiet);
// Error lines written since the process started (a checker compares it before and after a stretch of play).
[[nodiscard]] std::size_t ErrorCount();

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) { Write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }
}  // namespace Log
