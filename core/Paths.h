#pragma once
// Where the game keeps its saved state and finds its read-only assets.
#include <filesystem>
#include <optional>

namespace Paths {
// The data folder: the --data-dir override, else $XDG_DATA_HOME/veltrane, else ~/.local/share/veltrane.
// Created on first use.
std::filesystem::path DataFolder();
void SetDataFolder(std::optional<std::filesystem::path> dir);

// The assets folder (holding config/, ui/, images/, sounds/): the --assets override, else the installed
// data folder, else the source tree the program was built from.
std::filesystem::path AssetsFolder();
void SetAssetsFolder(std::optional<std::filesystem::path> dir);
}  // namespace Paths
