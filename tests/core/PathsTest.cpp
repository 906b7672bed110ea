/*
 * Checks which folders Paths picks for state and data under different environments, and when it
 * creates them. Each case makes its own scratch folder, points HOME and the XDG variables into it,
 * then compares the answer with a path below that folder. A data folder set through SetDataFolder
 * outlives the call, so it has to be cleared before the next case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "core/Paths.h"
#include "tests/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each case, with a random number in the name to keep runs apart.
struct Scratch {
    Scratch() : root(fs::temp_directory_path() / ("veltrane-paths-" + std::to_string(std::random_device()()))) {
        fs::create_directories(root);
    }
    ~Scratch() {
        std::error_code ec;
        // The error_code form reports a failed removal without throwing; an exception leaving a
        // destructor would end the whole test program.
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST(PathsTest, TheStateFolderFollowsXdgUnlessADataFolderIsGiven) {
    struct Case {
        const char* what;
        std::optional<std::string> xdgState;  // relative to the scratch folder
        bool dataOverride;
        std::string expected;  // relative to the scratch folder
    };
    const Case cases[] = {
        {"XDG_STATE_HOME set", "state", false, "state/veltrane"},
        {"XDG_STATE_HOME unset", std::nullopt, false, "home/.local/state/veltrane"},
        {"XDG_STATE_HOME empty", "", false, "home/.local/state/veltrane"},
        {"--data-dir given", "state", true, "mygame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch s;
        const ScopedEnv home("HOME", (s.root / "home").string());
        // Unset and empty are separate cases: nullopt stands for unset, while an empty value is
        // passed on as it is. Joining it to the root would give an absolute path and lose the
        // case.
        const ScopedEnv state("XDG_STATE_HOME",
                           c.xdgState ? std::optional(c.xdgState->empty() ? "" : (s.root / *c.xdgState).string())
                                      : std::nullopt);
        if (c.dataOverride) Paths::SetDataFolder(s.root / "mygame");
        const fs::path got = Paths::StateFolder();
        // Cleared before the expectations, so the override cannot reach the next case.
        Paths::SetDataFolder(std::nullopt);
        EXPECT_EQ(got, s.root / c.expected);
        EXPECT_TRUE(fs::is_directory(got)) << "the folder is made on first use";
    }
}

TEST(PathsTest, AStateFolderThatCannotBeMadeIsAnError) {
    Scratch s;
    // A regular file stands where the parent folder should be, so creating a folder below it fails
    // whatever the user's permissions.
    std::ofstream(s.root / "file") << "x";
    const ScopedEnv state("XDG_STATE_HOME", (s.root / "file").string());
    EXPECT_ANY_THROW(Paths::StateFolder());
}

TEST(PathsTest, TheDataFolderFollowsTheXdgRulesAndIsNotGuessed) {
    struct Case {
        const char* what;
        std::optional<std::string> home;  // relative to the scratch folder; "" for an empty HOME
        std::optional<std::string> xdgData;  // as set: an absolute one is made under the scratch folder
        bool absolute;
        std::optional<std::string> expected;  // relative to the scratch folder; none: an error
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", "home", "data", true, "data/veltrane"},
        {"XDG_DATA_HOME relative: ignored", "home", "data", false, "home/.local/share/veltrane"},
        {"XDG_DATA_HOME unset", "home", std::nullopt, false, "home/.local/share/veltrane"},
        {"XDG_DATA_HOME absolute without HOME", std::nullopt, "data", true, "data/veltrane"},
        {"neither", std::nullopt, std::nullopt, false, std::nullopt},
        {"HOME empty, XDG_DATA_HOME relative", "", "data", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch s;
        const ScopedEnv home("HOME", c.home ? std::optional(c.home->empty() ? "" : (s.root / *c.home).string()) : std::nullopt);
        // A relative value goes in unjoined, as plain "data", which has to be ignored in favour of
        // HOME.
        const ScopedEnv data("XDG_DATA_HOME",
                             c.xdgData ? std::optional(c.absolute ? (s.root / *c.xdgData).string() : *c.xdgData) : std::nullopt);
        if (!c.expected) {
            EXPECT_ANY_THROW(Paths::DataFolderPath());
            EXPECT_ANY_THROW(Paths::DataFolder());
            continue;
        }
        // The order matters: the path is asked for first and must leave nothing on disk, since
        // DataFolder creates the folder two lines later.
        EXPECT_EQ(Paths::DataFolderPath(), s.root / *c.expected);
        EXPECT_FALSE(fs::exists(s.root / *c.expected)) << "only DataFolder makes the folder";
        EXPECT_EQ(Paths::DataFolder(), s.root / *c.expected);
        EXPECT_TRUE(fs::is_directory(s.root / *c.expected));
    }
}

}  // namespace
