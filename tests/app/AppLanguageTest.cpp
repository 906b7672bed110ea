// The interface language of a launch: --lang for that launch only, else the choice kept in the store,
// else the language the system asks for (here the C locale's variables, as SDL and the fallback read them).
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/SystemLocale.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "game/GameSetup.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/ScopedEnv.h"
#include "ui/UIPackage.h"

namespace {

namespace fs = std::filesystem;

// Parses the arguments as main would receive them, with a program name put in front. The pointers
// lead into args, which lives until the call is over.
ParsedOptions Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "veltrane");
    std::vector<char*> argv;
    // Only after the insert above, which moves the strings and would leave earlier pointers
    // dangling.
    for (auto& a : args) argv.push_back(a.data());
    return ParseAppOptions(static_cast<int>(argv.size()), argv.data());
}

// Covers the value after a space and after an equals sign. Capitals are accepted, but a locale
// name such as en_GB is refused, as are an empty and a missing value. Without the option the parse
// succeeds and the language stays unset.
TEST(AppLanguageOptions, LangTakesZhOrEnAndRefusesAnythingElseAsAUsageError) {
    const struct {
        std::vector<std::string> args;
        std::optional<Lang> lang;  // when it parses
        int exit;
    } cases[] = {
        {{}, std::nullopt, 0},
        {{"--lang", "en"}, Lang::En, 0},
        {{"--lang", "zh"}, Lang::Zh, 0},
        {{"--lang=EN"}, Lang::En, 0},
        {{"--lang", "fr"}, std::nullopt, kUsageExit},
        {{"--lang="}, std::nullopt, kUsageExit},
        {{"--lang", "en_GB"}, std::nullopt, kUsageExit},
        {{"--lang"}, std::nullopt, kUsageExit},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const ParsedOptions parsed = Parse(c.args);
        ASSERT_EQ(parsed.options.has_value(), c.exit == 0);
        EXPECT_EQ(parsed.exitStatus, c.exit);
        if (parsed.options) EXPECT_EQ(parsed.options->lang, c.lang);
    }
}

// Gives each test an empty folder named after the process id and helpers to launch the game on a
// store in it, or to read and write that store between launches. Each helper resets the singletons
// first, so that no state of one step reaches the next.
class AppLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        dir_ = fs::temp_directory_path() / ("vt-lang-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        // Undoes what a launch leaves in the whole process, the current language included. The
        // folder goes last, after the singletons that may use it.
        Paths::SetDataFolder(std::nullopt);
        UIPackage::RemoveAll();
        Singletons::ResetAll();
        Text::SetCurrent(Lang::Zh);
        fs::remove_all(dir_);
    }
    // Launches on the data folder `data` with the system asking for `locale` (nullopt: says nothing)
    // and answers the language the game came up in.
    Lang LaunchIn(const std::string& data, std::optional<std::string> locale, std::optional<Lang> lang) {
        // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can too, so they are cleared and LANG
        // alone carries the case. The guards live until the return and so cover the App's
        // constructor.
        const ScopedEnv all("LC_ALL", std::nullopt);
        const ScopedEnv messages("LC_MESSAGES", std::nullopt);
        const ScopedEnv language("LANGUAGE", std::nullopt);
        const ScopedEnv main("LANG", std::move(locale));
        Singletons::ResetAll();
        GameSetup::Install();
        UIPackage::RemoveAll();
        // Starts from Chinese, so an English answer must come from this launch and not from the
        // one before.
        Text::SetCurrent(Lang::Zh);
        AppOptions o;
        o.dataDir = dir_ / data;
        o.headless = true;
        o.script = dir_ / "script.txt";
        o.lang = lang;
        // Constructing the App is enough to settle the language; Launch is not needed.
        App app(o);
        return Text::Current();
    }
    // Reads the kept choice straight from the database file; an empty string means that none was
    // stored.
    std::string Stored(const std::string& data) {
        Singletons::ResetAll();
        auto prefs = SqlitePrefsStore::OpenFile(dir_ / data / "preferences.db", SqlitePrefsStore::Durability::SyncEachWrite);
        return prefs->GetString("Language", "");
    }
    // Writes the code as given, past the game's own handling, so a test can also store one that
    // names no language.
    void Store(const std::string& data, const std::string& code) {
        Singletons::ResetAll();
        auto prefs = SqlitePrefsStore::OpenFile(dir_ / data / "preferences.db", SqlitePrefsStore::Durability::SyncEachWrite);
        prefs->SetString("Language", code);
        prefs->Flush();
    }
    fs::path dir_;
};

TEST_F(AppLanguageTest, AFirstLaunchFollowsTheSystemsLanguage) {
    // Only the English locales give English. A language the game does not have, the C locale and
    // an unset LANG all end in Chinese.
    const struct {
        std::optional<std::string> locale;
        Lang lang;
    } cases[] = {
        {"en_GB.UTF-8", Lang::En}, {"en_US", Lang::En},  {"zh_CN.UTF-8", Lang::Zh},
        {"de_DE.UTF-8", Lang::Zh}, {"C", Lang::Zh},      {std::nullopt, Lang::Zh},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.value_or("(unset)"));
        // A new folder for each case, data-1, data-2 and so on, so that each one is a first
        // launch.
        const std::string data = "data-" + std::to_string(++n);
        EXPECT_EQ(LaunchIn(data, c.locale, std::nullopt), c.lang);
        EXPECT_EQ(Stored(data), "") << "following the system is no choice to keep";
    }
}

TEST_F(AppLanguageTest, TheStoredChoiceWinsOverTheSystemAndLangOverBothWithoutBeingKept) {
    (void)LaunchIn("data", "zh_CN.UTF-8", std::nullopt);  // makes the store
    // The store and the system disagree here, so the answer shows which of them won.
    Store("data", "en");
    EXPECT_EQ(LaunchIn("data", "zh_CN.UTF-8", std::nullopt), Lang::En);
    // Store and system both say English, so Chinese can only come from the option; the store must
    // still hold English afterwards.
    EXPECT_EQ(LaunchIn("data", "en_GB.UTF-8", Lang::Zh), Lang::Zh);
    EXPECT_EQ(Stored("data"), "en");
    Store("data", "zh");
    EXPECT_EQ(LaunchIn("data", "en_GB.UTF-8", std::nullopt), Lang::Zh);
    // A stored value that names no language is passed over for the system's.
    Store("data", "klingon");
    // The system asks for English because Chinese would look the same as the language each launch
    // starts from.
    EXPECT_EQ(LaunchIn("data", "en_GB.UTF-8", std::nullopt), Lang::En);
}

TEST(SystemLocale, TheVariablesAreReadWhenSdlSaysNothingAndCNamesNoLanguage) {
    // Cleared for both blocks, so that LC_ALL alone decides in the first and nothing is set in the
    // second.
    const ScopedEnv language("LANGUAGE", std::nullopt);
    const ScopedEnv main("LANG", std::nullopt);
    const ScopedEnv messages("LC_MESSAGES", std::nullopt);
    {
        const ScopedEnv all("LC_ALL", "en_GB.UTF-8");
        // The language is compared rather than the string, whose exact form may depend on where it
        // was read.
        EXPECT_EQ(Text::FromLocale(SystemLocale::Preferred()), Lang::En) << SystemLocale::Preferred();
    }
    {
        const ScopedEnv all("LC_ALL", std::nullopt);
        // With nothing set the answer is empty, not a default; falling back to Chinese happens
        // later in the launch.
        EXPECT_EQ(SystemLocale::Preferred(), "");
    }
}

}  // namespace
