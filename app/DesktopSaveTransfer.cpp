/*
 * Carries the saved game out to a file and back in from a path the player types. Export picks a
 * target in the transfer folder and returns the notice to show, for success and failure alike.
 * Import resolves the typed text, checks the file, and only then asks App for a relaunch that
 * replaces the store, so a refused file leaves the game in play. Both use the same folder: a bare
 * file name is looked for where exports go.
 */
#include "app/SaveTransfers.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#include "core/Text.h"
#include "app/App.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "core/DeviceClock.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "data/SaveFile.h"

namespace {

// Text made only of blanks comes back empty, which TypedPath takes as no path.
std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// A file:// address as a file manager copies it: %XX escapes (spaces, Chinese names) turned back.
std::string FromFileUrl(std::string_view url) {
    const auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < url.size(); ++i) {
        // "%20" becomes 2 * 16 + 0 = 32, a space. A % without two hex digits after it stays as
        // typed. Each escape is one byte, so a Chinese character is put together from several in a
        // row.
        if (url[i] == '%' && i + 2 < url.size() && hex(url[i + 1]) >= 0 && hex(url[i + 2]) >= 0) {
            out += static_cast<char>(hex(url[i + 1]) * 16 + hex(url[i + 2]));
            i += 2;
        } else {
            out += url[i];
        }
    }
    return out;
}

std::optional<std::filesystem::path> Home() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    return std::filesystem::path(home);
}

// The error_code form answers false for a path that cannot be looked up, where the other form
// would throw.
bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

// XDG_DOWNLOAD_DIR from user-dirs.dirs: a line XDG_DOWNLOAD_DIR="$HOME/Downloads" (or an absolute path).
std::optional<std::filesystem::path> XdgDownloads(const std::filesystem::path& home) {
    std::filesystem::path config = home / ".config";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') config = xdg;
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    // Without the file the first read fails and the result is empty. The first line that sets the
    // key decides; commented lines start with # and do not match.
    while (std::getline(in, line)) {
        constexpr std::string_view key = "XDG_DOWNLOAD_DIR=";
        line = Trimmed(line);
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // For "$HOME/Downloads" the rest is "/Downloads". relative_path drops its leading slash,
        // since joining an absolute path would discard the home folder.
        if (value.starts_with("$HOME")) return home / std::filesystem::path(value.substr(5)).relative_path();
        if (value.starts_with("/")) return std::filesystem::path(value);
        return std::nullopt;
    }
    return std::nullopt;
}

// A path as the notice shows it: under the home folder as ~/..., as a player reads and types it.
std::string Shown(const std::filesystem::path& path) {
    if (const auto home = Home()) {
        const auto relative = path.lexically_relative(*home);
        // Compares the text of the paths only. A path outside the home folder starts with ".."
        // here and is shown in full.
        if (!relative.empty() && *relative.begin() != "..") return (std::filesystem::path("~") / relative).string();
    }
    return path.string();
}

class DesktopTransfer final : public SaveTransfer {
public:
    // Headless (scripts, tests) the files stay in the data folder: a test never writes outside its own.
    DesktopTransfer(App& app, bool headless) : app_(app), headless_(headless) {}

    std::string Export() override {
        try {
            const auto target = SaveFile::NewName(Folder(), DeviceClock::Now());
            SaveFile::Export(target);
            Log::Info("the saved game exported to {}", target.string());
            return TrFormat("store.export.done", fmt::arg("path", Shown(target)));
        } catch (const std::exception& e) {
            Log::Warn("export failed: {}", e.what());
            return TrFormat("store.export.failed", fmt::arg("error", e.what()));
        }
    }

    [[nodiscard]] bool TypesPath() const override { return true; }

    // Every refusal goes through the callback and changes nothing. On success the callback is not
    // called: the method returns, and the import happens at the start of a later frame.
    void Import(const std::string& text, std::function<void(const std::string&)> refused) override {
        const auto path = DesktopSaveTransfer::TypedPath(text, Folder());
        if (!path) {
            refused(Tr("store.import.ask_path"));
            return;
        }
        SaveFile::Rows rows;
        try {
            rows = SaveFile::Check(*path);
        } catch (const SaveFile::ImportRefused& e) {
            Log::Warn("import refused: {}", e.what());
            refused(e.Notice());
            return;
        }
        Log::Info("importing the saved game from {}", path->string());
        // The rows move into the closure because it runs after this call has ended. The store gets
        // the rows that were checked; the file is not named again.
        app_.RelaunchWith([rows = std::move(rows)] { SaveFile::Replace(rows); });
    }

private:
    [[nodiscard]] std::filesystem::path Folder() const {
        return headless_ ? Paths::DataFolder() : DesktopSaveTransfer::ExportFolder();
    }

    App& app_;
    bool headless_;
};

}  // namespace

std::filesystem::path DesktopSaveTransfer::ExportFolder() {
    if (const auto home = Home()) {
        // A configured folder that does not exist is passed over for ~/Downloads, and then for the
        // data folder.
        if (const auto xdg = XdgDownloads(*home); xdg && IsFolder(*xdg) && *xdg != *home) return *xdg;
        if (IsFolder(*home / "Downloads")) return *home / "Downloads";
    }
    return Paths::DataFolder();
}

std::optional<std::filesystem::path> DesktopSaveTransfer::TypedPath(const std::string& typed,
                                                                    const std::filesystem::path& folder) {
    std::string text = Trimmed(typed);
    // A path copied from a file manager or a shell may come quoted.
    for (const char quote : {'"', '\''})
        if (text.size() >= 2 && text.front() == quote && text.back() == quote) text = Trimmed(text.substr(1, text.size() - 2));
    if (text.starts_with("file://")) text = FromFileUrl(std::string_view(text).substr(7));
    // Tested after the unwrapping, so a bare pair of quotes also counts as no path.
    if (text.empty()) return std::nullopt;
    if (text == "~" || text.starts_with("~/")) {
        const auto home = Home();
        if (!home) return std::nullopt;
        // substr(2) removes the slash along with the ~, which keeps the rest relative to the home
        // folder.
        return text == "~" ? *home : *home / text.substr(2);
    }
    const std::filesystem::path path(text);
    if (path.is_absolute()) return path;
    return folder / path;
}

// App calls this at each launch and relaunch, as resetting the singletons empties the hooks.
std::shared_ptr<SaveTransfer> MakeSaveTransfer(App& app) {
#ifdef __EMSCRIPTEN__
    // The page's download and file picker; headless under node the files are the machine's own.
    if (!app.Options().headless) return WebPage::MakeSaveTransfer(app);
#endif
    return std::make_shared<DesktopTransfer>(app, app.Options().headless);
}
