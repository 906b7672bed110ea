// What the game does when it cannot be played: no display to open its window on, no font for its text.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/App.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "game/GameSetup.h"
#include "tests/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

// Gives each test freshly installed singletons and a folder of its own; the tests choose the
// display and fonts through the environment.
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
        Singletons::ResetAll();
        fs::remove_all(dir_);
    }
    AppOptions Options(bool headless) const {
        AppOptions o;
        o.dataDir = dir_ / "data";
        o.headless = headless;
        // Only the path is set; the fixture writes no script there.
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

}  // namespace
