// veltrane-cli in either language: --lang, else the choice kept in the saved game, else the system's locale;
// and in English nothing of its own in Chinese, on the shipped game.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/TextPairs.h"
#include "data/ConfigEnums.h"
#include "tests/CliProcess.h"
#include "tests/clock/TempDir.h"

namespace {

class CliLanguageTest : public ::testing::Test {
protected:
    // `env` goes before the program ("LANG=en_US.UTF-8"); the shipped assets, so that the content is the game's.
    CliProcess Cli(const std::string& args, const std::string& env = "") const {
        return CliProcess::Run(env + " '" + VELTRANE_CLI + "' --data-dir '" + data().string() + "' --assets '" +
                                   VELTRANE_SOURCE_DIR + "/assets' " + args,
                               dir.path() / "stderr.txt");
    }
    std::filesystem::path data() const { return dir.path() / "data"; }

    // The player's choice as the options window keeps it.
    void StoreLanguage(const std::string& code) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data() / "preferences.db").c_str(), &db), SQLITE_OK);
        const std::string sql = "INSERT INTO prefs (key, value) VALUES ('Language', '" + code +
                                "') ON CONFLICT (key) DO UPDATE SET value = excluded.value";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TempDir dir;
};

// The lines of `text` with a Chinese character in them.
std::vector<std::string> ChineseLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (TextPairs::HasChinese(line)) lines.push_back(line);
    return lines;
}

TEST_F(CliLanguageTest, InEnglishTheReadingCommandsAndTheHelpPrintNoChinese) {
    // a quarter played: a newspaper, a quarter report, research to list
    const auto played = Cli("--lang en --seed 5 advance --days 100 --area South");
    ASSERT_EQ(played.code, 0) << played.err;

    std::vector<std::string> commands{"status", "market", "transports", "friends", "newspaper", "report", "research", "--help",
                                      "advance --days 3", "project-list", "company-list", "staff-list", "items",
                                      "legend-list", "recruit", "settlement", "records-check"};
    const auto help = Cli("--lang en --help");
    ASSERT_EQ(help.code, 0) << help.err;
    std::istringstream listed(help.out);
    for (std::string line; std::getline(listed, line);)
        if (line.size() > 2 && line.starts_with("  ") && std::islower(static_cast<unsigned char>(line[2])))
            commands.push_back(line.substr(2, line.find(' ', 2) - 2) + " --help");
    ASSERT_GT(commands.size(), 40U);

    for (const std::string& command : commands) {
        const auto run = Cli("--lang en " + command);
        EXPECT_EQ(run.code, 0) << command << "\n" << run.err;
        EXPECT_FALSE(run.out.empty()) << command;
        for (const std::string& line : ChineseLines(run.out + run.err))
            ADD_FAILURE() << command << " prints Chinese: " << line;
    }

    // what the command line says when it cannot go on is English too
    struct Refused {
        const char* args;
        int code;
        const char* says;
    };
    for (const Refused& r : {Refused{"stauts", 64, "there is no command \"stauts\"; did you mean status?"},
                             Refused{"buy", 64, "GOODS is missing"},
                             Refused{"travel Mars", 64, "\"Mars\" is not a region"},
                             Refused{"visit Moon", 64, "\"Moon\" is not a place"},
                             Refused{"travel South", 2, "You are in South China already"}}) {
        const auto run = Cli(std::string("--lang en ") + r.args);
        EXPECT_EQ(run.code, r.code) << r.args << "\n" << run.err;
        EXPECT_NE(run.err.find(r.says), std::string::npos) << r.args << "\n" << run.err;
        EXPECT_EQ(ChineseLines(run.err), std::vector<std::string>{}) << r.args;
    }
}

// The language follows the locale as the C library reads it: LC_ALL, else LC_MESSAGES, else LANG; an
// English locale speaks English, any other (or none) Chinese.
TEST_F(CliLanguageTest, WithoutLangTheSystemLocaleChooses) {
    ASSERT_EQ(Cli("--lang zh --seed 2 advance --days 0 --area North").code, 0);
    struct Case {
        const char* env;
        bool english;
    };
    for (const Case& c : {Case{"LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8", true}, Case{"LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8", false},
                          Case{"LC_ALL= LC_MESSAGES= LANG=", false}, Case{"LC_ALL= LC_MESSAGES= LANG=C.UTF-8", false},
                          Case{"LC_ALL=en_GB.UTF-8 LANG=zh_CN.UTF-8", true}, Case{"LC_ALL=zh_CN.UTF-8 LANG=en_US.UTF-8", false},
                          Case{"LC_ALL= LC_MESSAGES=en_US.UTF-8 LANG=zh_CN.UTF-8", true},
                          Case{"LC_ALL= LC_MESSAGES=de_DE.UTF-8 LANG=en_US.UTF-8", false}}) {
        const auto status = Cli("status", c.env);
        ASSERT_EQ(status.code, 0) << c.env << "\n" << status.err;
        EXPECT_EQ(status.out.find("Region        North China") != std::string::npos, c.english) << c.env << "\n" << status.out;
        EXPECT_EQ(status.out.find("华北地区") != std::string::npos, !c.english) << c.env << "\n" << status.out;
        const auto help = Cli("--help", c.env);
        EXPECT_EQ(help.out.find("Game and time:") != std::string::npos, c.english) << c.env;
    }
}

// --lang wins over the choice kept in the saved game, which wins over the locale; a bad value is a usage
// error, said in the language the rest of the line would have been.
TEST_F(CliLanguageTest, LangWinsOverTheStoredChoiceAndTheLocale) {
    ASSERT_EQ(Cli("--lang zh --seed 2 advance --days 0 --area East").code, 0);
    StoreLanguage("en");
    struct Case {
        const char* args;
        const char* env;
        const char* says;
    };
    for (const Case& c : {Case{"status", "LANG=zh_CN.UTF-8", "Region        East China"},
                          Case{"--lang zh status", "LANG=en_US.UTF-8", "地区    华东地区"},
                          Case{"status --lang=zh", "LANG=en_US.UTF-8", "地区    华东地区"},
                          Case{"--lang EN status", "LANG=zh_CN.UTF-8", "Region        East China"}}) {
        const auto run = Cli(c.args, std::string("LC_ALL= LC_MESSAGES= ") + c.env);
        EXPECT_EQ(run.code, 0) << c.args << "\n" << run.err;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << " " << c.env << "\n" << run.out;
    }
    StoreLanguage("zh");
    EXPECT_NE(Cli("status", "LC_ALL= LANG=en_US.UTF-8").out.find("华东地区"), std::string::npos);

    const auto bad = Cli("--lang fr status", "LC_ALL= LANG=en_US.UTF-8");
    EXPECT_EQ(bad.code, 64);
    EXPECT_NE(bad.err.find("--lang should be zh or en, not \"fr\""), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
    const auto badZh = Cli("status --lang", "LC_ALL= LANG=zh_CN.UTF-8");
    EXPECT_EQ(badZh.code, 64);
    EXPECT_NE(badZh.err.find("--lang 后面缺少值"), std::string::npos) << badZh.err;
}

// Areas and places are typed in either language, whichever the interface speaks.
TEST_F(CliLanguageTest, AreasAndPlacesAreTakenInEitherLanguage) {
    ASSERT_EQ(Cli("--lang en --seed 4 advance --days 0 --area 'the Northwest'").code, 0);
    EXPECT_NE(Cli("--lang en status").out.find("Region        the Northwest"), std::string::npos);
    struct Case {
        const char* args;
        const char* says;
    };
    for (const Case& c : {Case{"--lang zh travel 'South China' --json", "\"toId\": \"South\""},
                          Case{"--lang en travel 华北 --json", "\"toId\": \"North\""},
                          Case{"--lang en travel 'central china' --json", "\"toId\": \"Middle\""},
                          Case{"--lang en travel NorthEast --json", "\"toId\": \"NorthEast\""}}) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.code, 0) << c.args << "\n" << run.err;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << "\n" << run.out;
    }
    for (const char* place : {"coffee house", "咖啡馆", "coffeehouse"}) {
        const auto run = Cli(std::string("--lang en --seed 3 visit '") + place + "'");
        EXPECT_NE(run.code, 64) << place << "\n" << run.err;
    }
}

}  // namespace
