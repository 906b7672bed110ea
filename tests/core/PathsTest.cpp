/*
 * Checks where the state folder is placed by pointing HOME and XDG_STATE_HOME into a scratch
 * folder and asking Paths for the result. The environment and the data folder override are both
 * process-wide, so each case sets up its own and the override is taken back.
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

struct Scratch {
    Scratch() : root(fs::temp_directory_path() / ("veltrane-paths-" + std::to_string(std::random_device()()))) {
        fs::create_directories(root);
    }
    ~Scratch() {
        // The error_code overload reports a failed removal instead of throwing, and an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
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
        // Declared before the variables that point into it, so it is destroyed after them.
        Scratch s;
        const ScopedEnv home("HOME", (s.root / "home").string());
        // An empty value is passed on as it is; joined to the root it would become a real path and
        // the case would test nothing.
        const ScopedEnv state("XDG_STATE_HOME",
                           c.xdgState ? std::optional(c.xdgState->empty() ? "" : (s.root / *c.xdgState).string())
                                      : std::nullopt);
        if (c.dataOverride) Paths::SetDataFolder(s.root / "mygame");
        const fs::path got = Paths::StateFolder();
        Paths::SetDataFolder(std::nullopt);
        EXPECT_EQ(got, s.root / c.expected);
        EXPECT_TRUE(fs::is_directory(got)) << "the folder is made on first use";
    }
}

TEST(PathsTest, AStateFolderThatCannotBeMadeIsAnError) {
    Scratch s;
    // A plain file stands where a parent folder is needed, so no folder can be created beneath it.
    std::ofstream(s.root / "file") << "x";
    const ScopedEnv state("XDG_STATE_HOME", (s.root / "file").string());
    EXPECT_ANY_THROW(Paths::StateFolder());
}

}  // namespace
