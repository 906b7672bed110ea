// What the game does when it cannot be played: no display to open its window on, no font for its text, a
// damaged file of its own (the configuration, the UI package).
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/App.h"
#include "core/Paths.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "ui/UIPackage.h"
#include "core/Singleton.h"
#include "game/GameSetup.h"
#include "tests/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

class AppStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        dir_ = fs::temp_directory_path() / ("vt-start-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A fontconfig set-up that knows no fonts at all.
        std::ofstream(dir_ / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (dir_ / "cache").string()
                                           << "</cachedir></fontconfig>\n";
    }
    void TearDown() override {
        Paths::SetDataFolder(std::nullopt);
        Paths::SetAssetsFolder(std::nullopt);
        UIPackage::RemoveAll();
        Singletons::ResetAll();
        fs::remove_all(dir_);
    }
    AppOptions Options(bool headless) const {
        AppOptions o;
        o.dataDir = dir_ / "data";
        o.headless = headless;
        o.lang = Lang::Zh;  // these tests read Chinese texts, whatever the machine's language
        if (headless) o.script = dir_ / "script.txt";
        return o;
    }
    fs::path dir_;
};

TEST_F(AppStartTest, WithoutADisplayTheWindowIsRefusedBeforeTheSavedGameIsOpened) {
    // These variables could lead SDL to a driver or a desktop's display, so all three are cleared;
    // otherwise the result would depend on the machine.
    const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    const ScopedEnv x11("DISPLAY", std::nullopt);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    try {
        App app(Options(false));
        // Reached only if the constructor did not throw, which the catch alone would not notice.
        FAIL() << "a window opened with no display";
    } catch (const PlainError& e) {
        EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
    }
    // The database must not exist yet: this checks the order of the start, not just the refusal.
    EXPECT_FALSE(fs::exists(dir_ / "data" / "preferences.db"));
}

TEST_F(AppStartTest, WithoutAChineseFontTheWindowStopsButAHeadlessRunGoesOn) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "dummy");  // asked for: a window nobody sees is wanted here
    // Fontconfig reads its set-up from this file, so the fonts installed on the machine do not
    // count.
    const ScopedEnv fonts("FONTCONFIG_FILE", (dir_ / "fonts.conf").string());
    EXPECT_THROW(App app(Options(false)), MissingFontError);
    // The second start gets fresh singletons, whatever the failed one left behind.
    Singletons::ResetAll();
    GameSetup::Install();
    // The empty font set still applies; headless is the only option that matters here.
    EXPECT_NO_THROW(App app(Options(true)));
    // The player's text has to contain kPackage, so the two cannot drift apart unnoticed.
    EXPECT_NE(MissingFontError::PlayerText().find(MissingFontError::kPackage), std::string::npos);
}

namespace {
// A copy of the shipped assets made of links, with `file` (relative to the assets folder) replaced by
// `text`; every folder on the way to it is a real folder of links.
fs::path DamagedAssets(const fs::path& root, const fs::path& file, const std::string& text) {
    const fs::path shipped = VELTRANE_SOURCE_ASSETS;
    fs::path from = shipped, to = root;
    for (const fs::path& part : file.parent_path()) {
        fs::create_directories(to);
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().filename() != part) fs::create_symlink(e.path(), to / e.path().filename());
        from /= part;
        to /= part;
    }
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.path().filename() != file.filename()) fs::create_symlink(e.path(), to / e.path().filename());
    std::ofstream(root / file, std::ios::binary) << text;
    return root;
}

std::string Head(const fs::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    return text.substr(0, static_cast<std::size_t>(in.gcount()));
}
}  // namespace

// A damaged configuration or UI package stops the game with the player told, before the saved game is
// touched: before, a broken configuration left the window dark while the clock ran and saved, and a broken
// component file went unnoticed until the window that uses it opened.
TEST_F(AppStartTest, ADamagedFileOfTheGameStopsItBeforeTheSavedGameIsTouched) {
    const fs::path shipped = VELTRANE_SOURCE_ASSETS;
    const struct {
        const char* what;
        const char* file;
        std::string text;
        const char* named;  // in the error
    } cases[] = {
        {"a truncated configuration", "config/Config.json", Head(shipped / "config/Config.json", 5000), "Config.json"},
        {"a configuration of the wrong shape", "config/Config.json", R"({"GoodsConfigs":12})", "GoodsConfigs"},
        {"a truncated component", "ui/VeltranePackage/UIMain.xml", Head(shipped / "ui/VeltranePackage/UIMain.xml", 300), "UIMain.xml"},
        {"a garbage component", "ui/VeltranePackage/UINotice.xml", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 17), "UINotice.xml"},
        {"an empty component", "ui/RulesFit/Button.xml", "", "Button.xml"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Singletons::ResetAll();
        GameSetup::Install();
        UIPackage::RemoveAll();
        AppOptions options = Options(true);
        options.dataDir = dir_ / ("data-" + std::to_string(++n));
        options.assets = DamagedAssets(dir_ / ("assets-" + std::to_string(n)), c.file, c.text);
        fs::create_directories(*options.dataDir);
        const fs::path store = *options.dataDir / "preferences.db";
        {
            auto prefs = SqlitePrefsStore::OpenFile(store, SqlitePrefsStore::Durability::SyncEachWrite);
            prefs->SetInt("InitState", 1);
            prefs->SetString("UserData", "the run under way");
            prefs->Flush();
        }
        try {
            App app(options);
            app.Launch();
            ADD_FAILURE() << "the game started";
        } catch (const DamagedFilesError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(DamagedFilesError::PlayerText(e.what()).find("游戏文件已损坏"), std::string::npos);
        }
        Singletons::ResetAll();
        auto prefs = SqlitePrefsStore::OpenFile(store, SqlitePrefsStore::Durability::SyncEachWrite);
        EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"InitState", "UserData"}));
        EXPECT_EQ(prefs->GetString("UserData", ""), "the run under way");
    }
}

}  // namespace
