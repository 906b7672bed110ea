#pragma once
// Where the game keeps its saved state and finds its read-only assets.
#include <filesystem>
#include <optional>

namespace Paths {
// The data folder: the --data-dir override, else $XDG_DATA_HOME/veltrane, else ~/.local/share/veltrane.
// Created on first use.
std::filesystem::path DataFolder();
void SetDataFolder(std::optional<std::filesystem::path> dir);

// The state folder, for logs that are no saved game (the analytics log): $XDG_STATE_HOME/veltrane, else
// ~/.local/state/veltrane. A data folder given with --data-dir is a game of its own and keeps its logs
// beside its store, so then the state folder is that data folder. Created on first use.
std::filesystem::path StateFolder();

// The assets folder (holding config/, ui/, images/, sounds/): the --assets override, else the installed
// data folder, else the source tree the program was built from.
std::filesystem::path AssetsFolder();
void SetAssetsFolder(std::optional<std::filesystem::path> dir);
}  // namespace Paths
