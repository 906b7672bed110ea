#pragma once
// Where the game keeps its saved state and finds its read-only assets.
#include <filesystem>
#include <optional>

namespace Paths {
// The data folder: the --data-dir override, else $XDG_DATA_HOME/veltrane (when absolute, as the XDG rules
// ask), else ~/.local/share/veltrane. Created on first use. Throws PlainError when neither HOME nor an
// absolute XDG_DATA_HOME is set.
std::filesystem::path DataFolder();
// The same folder, not created: for a reader that must leave the disk as it found it.
std::filesystem::path DataFolderPath();
void SetDataFolder(std::optional<std::filesystem::path> dir);

// The state folder, for logs that are no saved game (the analytics log): $XDG_STATE_HOME/veltrane (when
// absolute), else ~/.local/state/veltrane. A data folder given with --data-dir is a game of its own and keeps its logs
// beside its store, so then the state folder is that data folder. Created on first use.
std::filesystem::path StateFolder();

// The assets folder (holding config/, ui/, images/, sounds/): the --assets override, else the installed
// data folder, else the source tree the program was built from.
std::filesystem::path AssetsFolder();
void SetAssetsFolder(std::optional<std::filesystem::path> dir);
}  // namespace Paths
