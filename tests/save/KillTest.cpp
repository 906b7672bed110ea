// kill -9 at random moments of a running `veltrane-cli advance`: every killed store must hold exactly the
// state after some whole day, the same as a clean run of that many days from the same seed. A mix of
// moments (cash of day 40 with the goods of day 12) fails here. And kill -9 right after a player action
// between days: the store must hold the whole action, as a clean quit after it would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "business/BusinessActions.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "game/GameSetup.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tests/save/TempFolder.h"
#include "trade/TradeActions.h"

namespace {
using Records = std::map<std::string, std::string>;
namespace fs = std::filesystem;

constexpr unsigned kSeed = 4242;
constexpr int kDays = 300;
constexpr int kKills = 6;

pid_t Spawn(const fs::path& folder, std::vector<std::string> args) {
    args.insert(args.begin(), {VELTRANE_CLI, "--data-dir", folder.string(), "--seed", std::to_string(kSeed)});
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

int RunCli(const fs::path& folder, std::vector<std::string> args) {
    int status = 0;
    ::waitpid(Spawn(folder, std::move(args)), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every stored value, with what depends on the wall clock (the real time a run began) left out.
Records Read(const fs::path& folder) {
    Records records;
    if (!fs::exists(folder / "preferences.db")) return records;
    auto store = SqlitePrefsStore::OpenFile(folder / "preferences.db");
    for (const auto& key : store->Keys()) {
        std::string text = store->GetString(key, "");
        if (text.empty()) text = "int " + std::to_string(store->GetInt(key, 0));
        if (key == "SettleData") {
            auto json = nlohmann::ordered_json::parse(text);
            json.erase("StartTime");
            text = json.dump();
        }
        records.emplace(key, std::move(text));
    }
    return records;
}

// Days from 1 January 1997 to the saved date.
int SavedDay(const Records& records) {
    const auto it = records.find("UserData");
    if (it == records.end()) return -1;
    const auto user = nlohmann::json::parse(it->second);
    const auto& time = user.at("CurrentTime");
    using namespace std::chrono;
    const sys_days date = year{time.at("Year").get<int>()} / month{time.at("Month").get<unsigned>()} /
                          day{time.at("Day").get<unsigned>()};
    return static_cast<int>((date - sys_days{year{1997} / January / 1}).count());
}

// The day a running command has saved so far, read as another program would (-1 while none).
int PeekDay(const fs::path& folder) {
    sqlite3* db = nullptr;
    int day = -1;
    if (sqlite3_open_v2((folder / "preferences.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'UserData'", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            day = SavedDay({{"UserData", reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))}});
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return day;
}

void CopyStore(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::copy_file(from / "preferences.db", to / "preferences.db");
}

// Where two texts first differ, with a little of each around it.
std::string FirstDifference(const std::string& got, const std::string& want) {
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    const std::size_t from = at > 40 ? at - 40 : 0;
    return "at " + std::to_string(at) + ":\n  killed: ..." + got.substr(from, 120) + "\n  clean:  ..." +
           want.substr(from, 120);
}
void ExpectSameRecords(const Records& got, const Records& want) {
    for (const auto& [key, text] : want) {
        const auto it = got.find(key);
        if (it == got.end()) {
            ADD_FAILURE() << key << " is missing from the killed store";
        } else if (it->second != text) {
            ADD_FAILURE() << key << " differs " << FirstDifference(it->second, text);
        }
    }
    for (const auto& [key, text] : got)
        if (!want.contains(key)) ADD_FAILURE() << key << " is only in the killed store";
}

// In a child process: opens the saved game in `folder` as veltrane-cli does, takes one player action and
// then is killed at once (`kill`), or quits as the command line does. Returns how the child ended.
int ActInChild(const fs::path& folder, const std::function<ActionResult()>& action, bool kill) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder);
        ConfigManager::UseConfigFile(VELTRANE_SOURCE_DIR "/assets/config/Config.json");
        Random::Seed(kSeed);
        Prefs::OpenDataFolder();
        auto& data = DataController::inst();
        data.Start();
        TimeController::Instance().Start();
        TimeController::Instance().Init();
        UIEventCenter::Instance().Init();
        const bool done = action().ok;
        if (kill) ::raise(SIGKILL);
        data.OnApplicationQuit();
        PrefsStore::Use(nullptr);
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
}  // namespace

// Every record a day step changes commits in that day's transaction, so a kill at any moment leaves the
// state after some whole day.
TEST(KillTest, EveryKilledAdvanceLeavesTheStateAfterAWholeDay) {
    TempFolder root;
    // A run in progress that trades every day: goods bought and one sale slot selling.
    const auto prepared = root.path() / "prepared";
    fs::create_directories(prepared);
    ASSERT_EQ(RunCli(prepared, {"advance", "--days", "0", "--area", "East"}), 0);
    ASSERT_EQ(RunCli(prepared, {"buy", "18", "100"}), 0);
    ASSERT_EQ(RunCli(prepared, {"put-on-sale", "18"}), 0);
    const int startDay = SavedDay(Read(prepared));

    // Each kill aims at a random day: it waits until the running command has saved that day, then lets
    // a random fraction of a day step pass and kills.
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> targetDay(0, kDays - 1);
    std::uniform_int_distribution<int> withinTheDay(0, 3000);
    for (int kill = 0; kill < kKills; ++kill) {
        const auto killed = root.path() / ("killed-" + std::to_string(kill));
        CopyStore(prepared, killed);
        const int target = startDay + targetDay(rng);
        const pid_t pid = Spawn(killed, {"advance", "--days", std::to_string(kDays)});
        for (int polls = 0; polls < 20000 && PeekDay(killed) < target; ++polls)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        std::this_thread::sleep_for(std::chrono::microseconds(withinTheDay(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        const Records got = Read(killed);
        const int day = SavedDay(got);
        ASSERT_GE(day, startDay) << "kill " << kill << ": the store lost the run that was in progress";
        const auto clean = root.path() / ("clean-" + std::to_string(kill));
        CopyStore(prepared, clean);
        ASSERT_EQ(RunCli(clean, {"advance", "--days", std::to_string(day - startDay)}), 0);
        const Records want = Read(clean);

        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(day - startDay) + " days");
        std::printf("kill %d: the store holds day %d of %d\n", kill, day - startDay, kDays);
        ExpectSameRecords(got, want);
    }
}

// A player action between two days commits everything it changed at once: killed right after it returns,
// the store holds what a clean quit after the same action holds (before, the cash was saved at once and
// the goods, the sale slots and the books only with the next day or the quit).
TEST(KillTest, AKillRightAfterAPlayerActionKeepsTheWholeAction) {
    TempFolder root;
    const auto prepared = root.path() / "prepared";
    fs::create_directories(prepared);
    ASSERT_EQ(RunCli(prepared, {"advance", "--days", "0", "--area", "East"}), 0);
    ASSERT_EQ(RunCli(prepared, {"buy", "18", "100"}), 0);
    ASSERT_EQ(RunCli(prepared, {"advance", "--days", "40"}), 0);

    const struct {
        const char* name;
        std::function<ActionResult()> action;
    } cases[] = {
        {"buy", [] { return TradeActions::BuyGoods(18, 10); }},
        {"put on sale", [] { return TradeActions::PutOnSale(18); }},
        {"search projects", BusinessActions::SearchProjects},
        {"end the run", BusinessActions::EndRunEarly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto killed = root.path() / (std::string("killed-") + c.name);
        const auto clean = root.path() / (std::string("clean-") + c.name);
        CopyStore(prepared, killed);
        CopyStore(prepared, clean);
        ASSERT_EQ(ActInChild(killed, c.action, true), -SIGKILL);
        ASSERT_EQ(ActInChild(clean, c.action, false), 0) << "the action was refused";
        const Records got = Read(killed), want = Read(clean), before = Read(prepared);
        EXPECT_NE(want, before) << "the action changed nothing";
        ExpectSameRecords(got, want);
    }
}

namespace {
// The text stored under `key`, read as another program would while the game runs (empty while none).
std::string Peek(const fs::path& folder, const char* key) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2((folder / "preferences.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            if (const auto* value = sqlite3_column_text(stmt, 0)) text = reinterpret_cast<const char*>(value);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return text;
}

bool JourneyUnderWay(const fs::path& folder) {
    const std::string text = Peek(folder, "Journey");
    return !text.empty() && nlohmann::json::parse(text, nullptr, false).value("OnMoving", false);
}

pid_t SpawnWindow(const fs::path& folder, const fs::path& script) {
    std::vector<std::string> args = {VELTRANE_GAME, "--headless", "--script", script.string(), "--data-dir",
                                     folder.string(), "--screenshots", folder.string(), "--seed", "7"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// After a launch that followed the kill: the player is at the destination having paid the fare once, or
// where they set off having paid nothing; no journey is left under way.
void ExpectLandedOrNeverLeft(const fs::path& folder, AreaName from, AreaName to, std::int64_t cash, int fare) {
    const auto user = nlohmann::json::parse(Peek(folder, "UserData"));
    const auto report = nlohmann::json::parse(Peek(folder, "ReportData"));
    const int area = user.at("CurrentArea").get<int>();
    const std::int64_t paid = report.at("TransportCash").get<std::int64_t>();
    if (area == static_cast<int>(to)) {
        EXPECT_EQ(paid, fare) << "at the destination, the fare is booked once";
        EXPECT_EQ(user.at("Cash").get<std::int64_t>(), cash - fare);
    } else {
        EXPECT_EQ(area, static_cast<int>(from)) << "the player is neither where they set off nor at the destination";
        EXPECT_EQ(paid, 0) << "still where they set off, yet the fare is booked";
        EXPECT_EQ(user.at("Cash").get<std::int64_t>(), cash);
    }
    EXPECT_FALSE(JourneyUnderWay(folder)) << "the launch left the journey under way";
}

// Lets the process run in short slices, stopped in between, until it has saved a journey under way, then
// a random number of slices more, and kills it. A journey's days pass in a few milliseconds; the slices
// let the kill fall anywhere in them (slices of `before` until it departs, short ones after). Returns whether the journey was under way when the kill came.
bool KillDuringJourney(pid_t pid, const fs::path& folder, std::mt19937& rng, std::chrono::microseconds before,
                       int maxSlices) {
    auto length = before;
    const auto slice = [pid, &length] {
        ::kill(pid, SIGCONT);
        std::this_thread::sleep_for(length);
        ::kill(pid, SIGSTOP);
        int status = 0;
        return ::waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status);
    };
    bool alive = true;
    for (int n = 0; alive && n < 200000 && !JourneyUnderWay(folder); ++n) alive = slice();
    length = std::chrono::microseconds(200);
    for (int more = std::uniform_int_distribution<int>(0, maxSlices)(rng); alive && more > 0; --more) alive = slice();
    const bool underWay = alive && JourneyUnderWay(folder);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return underWay;
}
}  // namespace

// The fare and the journey are kept in one moment: a kill at any moment of a journey of the command line,
// followed by a launch, finds the player at the destination with the fare paid once, or at the start with
// nothing paid.
TEST(KillTest, AJourneyKilledInTheCommandLineLandsOrNeverLeft) {
    TempFolder root;
    const auto prepared = root.path() / "prepared";
    fs::create_directories(prepared);
    ASSERT_EQ(RunCli(prepared, {"advance", "--days", "0", "--area", "East"}), 0);
    std::mt19937 rng(kSeed);
    int underWay = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const auto killed = root.path() / ("journey-" + std::to_string(kill));
        CopyStore(prepared, killed);
        // 30 days by bicycle for a fare of 25.
        const pid_t pid = Spawn(killed, {"travel", "西北", "--transport", "1"});
        underWay += KillDuringJourney(pid, killed, rng, std::chrono::microseconds(500), 30);
        ASSERT_EQ(RunCli(killed, {"status"}), 0);
        ExpectLandedOrNeverLeft(killed, AreaName::East, AreaName::NorthWest, 5000, 25);
    }
    std::printf("command line: %d of %d kills came during the journey\n", underWay, kKills);
    EXPECT_GT(underWay, 0) << "no kill came during a journey";
}

// The same for the window: a script departs from the map by bicycle; the window is killed at a random
// moment of the journey and launched again.
TEST(KillTest, AJourneyKilledInTheWindowLandsOrNeverLeft) {
    TempFolder root;
    const auto prepared = root.path() / "prepared";
    fs::create_directories(prepared);
    ASSERT_EQ(RunCli(prepared, {"advance", "--days", "1", "--area", "South"}), 0);
    const fs::path travel = root.path() / "travel.txt";
    const fs::path launch = root.path() / "launch.txt";
    {
        std::ofstream(travel) << "advance 8\n"
                                 "click m_UI_UIMain/m_n57/m_n7\n"
                                 "click m_UI_UIMain/m_UI_MoveToMap_1/MoveToMap_1_UIMap/m_NorthEast\n"
                                 "select m_UI_UIMain/m_UI_MoveToMap_1/MoveToMap_UI_MoveWays/m_n90 0\n"
                                 "click m_UI_UIMain/m_UI_MoveToMap_1/MoveToMap_UI_MoveWays/m_n67\n"
                                 "expect-visible m_UI_UIOnTransport\n"
                                 "advance 3\n"
                                 "click m_UI_UIOnTransport/m_n93\n"
                                 "advance 1\n";
        std::ofstream(launch) << "advance 8\nexpect-page m_UI_UIMain c1 9\n";
    }
    constexpr int kWindowKills = 4;
    std::mt19937 rng(kSeed);
    int underWay = 0;
    for (int kill = 0; kill < kWindowKills; ++kill) {
        SCOPED_TRACE("window kill " + std::to_string(kill));
        const auto killed = root.path() / ("window-" + std::to_string(kill));
        CopyStore(prepared, killed);
        // 42 days by bicycle from the south to the north-east, for a fare of 35.
        underWay += KillDuringJourney(SpawnWindow(killed, travel), killed, rng, std::chrono::milliseconds(3), 60);
        ASSERT_EQ(Wait(SpawnWindow(killed, launch)), 0) << "the launch after the kill failed";
        ExpectLandedOrNeverLeft(killed, AreaName::South, AreaName::NorthEast, 5000, 35);
    }
    std::printf("window: %d of %d kills came during the journey\n", underWay, kWindowKills);
    EXPECT_GT(underWay, 0) << "no kill came during a journey";
}
