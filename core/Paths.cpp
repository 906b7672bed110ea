#include "core/Paths.h"

#include <cstdlib>
#include <system_error>

#include "core/Error.h"

namespace fs = std::filesystem;

namespace {
std::optional<fs::path> g_dataOverride;
std::optional<fs::path> g_assetsOverride;

fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "veltrane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/veltrane";
    return fs::current_path() / "veltrane-data";
}

bool HasConfig(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "config" / "Config.json", ec);
}
}  // namespace

fs::path Paths::DataFolder() {
    const fs::path dir = g_dataOverride ? *g_dataOverride : DefaultDataFolder();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw PlainError("cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

void Paths::SetDataFolder(std::optional<fs::path> dir) { g_dataOverride = std::move(dir); }

fs::path Paths::AssetsFolder() {
    if (g_assetsOverride) return *g_assetsOverride;
    const fs::path installed = VELTRANE_INSTALLED_ASSETS;
    if (HasConfig(installed)) return installed;
    return fs::path(VELTRANE_SOURCE_ASSETS);
}

void Paths::SetAssetsFolder(std::optional<fs::path> dir) { g_assetsOverride = std::move(dir); }
