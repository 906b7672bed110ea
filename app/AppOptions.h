#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Text.h"

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<std::uint64_t> seed;
    std::optional<std::pair<int, int>> windowed;  // width, height in window points
    bool headless = false;
    std::optional<std::filesystem::path> script;
    // Where a script's screenshots with relative names go (default: the data folder).
    std::optional<std::filesystem::path> screenshots;
    int complianceAnswer = 500;  // what the local compliance stand-in answers
    std::optional<int> frames;   // the window quits (and saves) after drawing this many frames
    // The interface language of this launch (not kept); without it the store's choice or the system's.
    std::optional<Lang> lang;
};

// Reads the command line. Returns the options, or the exit status when the program should stop at once
// (after --help or --version, or a bad option, whose message has been printed).
// The exit status of a command line that does not parse (as veltrane-cli's): BSD's EX_USAGE.
inline constexpr int kUsageExit = 64;

struct ParsedOptions {
    std::optional<AppOptions> options;
    int exitStatus = 0;
};
ParsedOptions ParseAppOptions(int argc, char** argv);
