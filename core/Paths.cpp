#include "core/Paths.h"

#include <cstdlib>
#include <system_error>

#include "core/Error.h"
#include "core/Text.h"

namespace fs = std::filesystem;

namespace {
std::optional<fs::path> g_dataOverride;
std::optional<fs::path> g_assetsOverride;

// A base folder of the XDG rules: the variable when it holds an absolute path (a relative one is to be
// ignored), else the folder under HOME. Without either there is no folder to use: said, never guessed.
fs::path XdgBase(const char* variable, const char* underHome) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / underHome;
    throw PlainError(TrFormat("store.no_home", fmt::arg("variable", variable)));
}

fs::path DefaultDataFolder() { return XdgBase("XDG_DATA_HOME", ".local/share") / "veltrane"; }
fs::path DefaultStateFolder() { return XdgBase("XDG_STATE_HOME", ".local/state") / "veltrane"; }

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

fs::path Paths::DataFolderPath() { return g_dataOverride ? *g_dataOverride : DefaultDataFolder(); }

fs::path Paths::DataFolder() { return Created(DataFolderPath(), "data folder"); }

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
