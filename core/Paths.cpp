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

fs::path DefaultStateFolder() {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return fs::path(xdg) / "veltrane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/state/veltrane";
    return fs::current_path() / "veltrane-state";
}

fs::path Created(const fs::path& dir, const char* what) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw PlainError(std::string("cannot create the ") + what + " " + dir.string() + ": " + ec.message());
    return dir;
}

bool HasConfig(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "config" / "Config.json", ec);
}
}  // namespace

fs::path Paths::DataFolder() { return Created(g_dataOverride ? *g_dataOverride : DefaultDataFolder(), "data folder"); }

fs::path Paths::StateFolder() {
    return g_dataOverride ? DataFolder() : Created(DefaultStateFolder(), "state folder");
}

void Paths::SetDataFolder(std::optional<fs::path> dir) { g_dataOverride = std::move(dir); }

// An installed program finds its assets relative to its own folder: <prefix>/bin for the player's programs,
// <prefix>/libexec/veltrane for the developers' tools, both beside <prefix>/share/veltrane. A program run
// from the build tree finds none there and uses the source tree it was built from.
fs::path Paths::AssetsFolder() {
    if (g_assetsOverride) return *g_assetsOverride;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& dir : {self.parent_path(), self.parent_path().parent_path()}) {
            const fs::path installed = (dir / VELTRANE_INSTALLED_ASSETS).lexically_normal();
            if (HasConfig(installed)) return installed;
        }
    }
    return fs::path(VELTRANE_SOURCE_ASSETS);
}

void Paths::SetAssetsFolder(std::optional<fs::path> dir) { g_assetsOverride = std::move(dir); }
