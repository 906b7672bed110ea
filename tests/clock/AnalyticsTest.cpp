/*
 * Checks the analytics log, a file in the data folder that takes one JSON object per line. Events
 * count only once umengLogin has been called, and a failed write must never reach the game as an
 * exception. Each test runs on its own temporary folder and a fixed clock, so whole lines, time
 * included, can be compared exactly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "platform/rules/umengController.h"
#include "tests/clock/TempDir.h"
#include "game/GameSetup.h"

namespace {

using nlohmann::json;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(dir.path());
        // 2021-03-04 02:11:12.345 UTC, shown at +08:00
        DeviceClock::Use(std::make_unique<ManualDeviceClock>(DeviceTime{
            std::chrono::system_clock::time_point(std::chrono::milliseconds(1614823872345)), 8 * 60}));
    }
    // Undoes the clock and folder overrides, which are global and would otherwise carry over into
    // later tests.
    void TearDown() override {
        DeviceClock::Use(nullptr);
        Paths::SetDataFolder(std::nullopt);
        Singletons::ResetAll();
    }
    std::vector<json> Events() const {
        std::vector<json> out;
        // A malformed line makes parse throw, so reading the events also proves that each line is
        // valid JSON.
        for (const auto& line : TempDir::Lines(dir.path() / "analytics.log")) out.push_back(json::parse(line));
        return out;
    }

    TempDir dir;
};

TEST_F(AnalyticsTest, EventsBeforeTheServiceStartsGoNowhere) {
    auto& analytics = umengController::instance();
    analytics.UmengEvent("Opening_number");
    analytics.StartLevel("Level1");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.log"));

    analytics.umengLogin();
    // The only event expected in the log: the two sent before the login are dropped, not queued
    // for later.
    analytics.StartLevel("Level1");
    analytics.umengLogin();  // a second answer of the compliance service changes nothing
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "Level1");
    EXPECT_EQ(events[0]["kind"], "level_start");
    EXPECT_EQ(events[0]["time"], "2021-03-04T10:11:12.345+08:00");
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLine) {
    auto& analytics = umengController::instance();
    analytics.umengLogin();
    analytics.UmengEvent("Settlement_year", {{"Settlement_year", "days"}}, 3);
    analytics.FinishLevel("Level1");
    analytics.UmengEvent("Gold_coin");
    analytics.Pay(650, "vip");

    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    // The comparison is stable because nlohmann::json keeps object keys in alphabetical order.
    EXPECT_EQ(events[0].dump(), R"({"attributes":{"Settlement_year":"days"},"event":"Settlement_year","kind":"event",)"
                                R"("time":"2021-03-04T10:11:12.345+08:00","value":3})");
    EXPECT_EQ(events[1]["kind"], "level_finish");
    EXPECT_TRUE(events[1]["value"].is_null());
    EXPECT_EQ(events[2]["event"], "Gold_coin");
    EXPECT_TRUE(events[2]["attributes"].empty());
    // The amount is passed in hundredths: 650 is logged as 6.5.
    EXPECT_DOUBLE_EQ(events[3]["value"].get<double>(), 6.5);
    EXPECT_EQ(events[3]["attributes"]["item"], "vip");
}

TEST_F(AnalyticsTest, AFailedWriteDoesNotStopTheGame) {
    auto& analytics = umengController::instance();
    analytics.umengLogin();
    // The data folder's place is taken by a file: neither the folder nor the log can be made.
    const auto blocked = dir.path() / "blocked";
    std::ofstream(blocked) << "x";
    // A folder cannot be created beneath a regular file, so every write here fails.
    Paths::SetDataFolder(blocked / "data");
    EXPECT_NO_THROW(analytics.UmengEvent("Gold_coin"));
    EXPECT_NO_THROW(analytics.UmengEvent("Time_coin"));

    // A log that cannot be opened (a folder in its place) fails the same quiet way.
    Paths::SetDataFolder(dir.path());
    std::filesystem::create_directories(dir.path() / "analytics.log");
    EXPECT_NO_THROW(analytics.StartLevel("Level2"));

    // Bytes that are not UTF-8 are replaced rather than costing the event.
    std::filesystem::remove(dir.path() / "analytics.log");
    // Neither 0xff nor 0xfe can occur in UTF-8, and nlohmann's dump throws on such bytes by
    // default. The count of one also shows that the events that failed earlier are not written
    // later.
    analytics.UmengEvent("bad\xff", {{"k", "v\xfe"}}, 1);
    ASSERT_EQ(Events().size(), 1u);
}

}  // namespace
