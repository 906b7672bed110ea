#include "game/StartActions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/DeviceClock.h"
#include "core/NoticeText.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "platform/rules/umengController.h"
#include "tests/clock/TempDir.h"

namespace {

class StartActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first: run any later, it would drop the state that the following
        // steps set up.
        Singletons::ResetAll();
        GameSetup::Install();
        // The trade tests' configuration: the markets set up by the clock's Init need every goods category.
        ConfigManager::UseConfigFile(VELTRANE_TEST_DATA "/trade/config/Config.json");
        DataController::inst().Start();
        TimeController::Instance().Start();
    }
    void TearDown() override { Singletons::ResetAll(); }
};

TEST_F(StartActionsTest, ConfirmingWithoutAnAreaIsRefusedAndKeepsTheClockPaused) {
    EXPECT_EQ(StartActions::ConfirmBirthArea().notice, "请选择出生地");
    EXPECT_EQ(StartActions::PickBirthArea(AreaName::None).notice, "请选择出生地");
    EXPECT_TRUE(TimeController::Instance().TempPause);
    EXPECT_EQ(DataController::inst().getUserData().CurrentArea, AreaName::None);
}

TEST_F(StartActionsTest, TheConfirmedAreaBecomesTheBirthAreaAndTheClockRuns) {
    ASSERT_TRUE(StartActions::PickBirthArea(AreaName::North));
    ASSERT_TRUE(StartActions::PickBirthArea(AreaName::South));  // the last tap counts
    ASSERT_TRUE(StartActions::ConfirmBirthArea());
    const auto user = DataController::inst().getUserData();
    EXPECT_EQ(user.CurrentArea, AreaName::South);
    EXPECT_EQ(user.BornArea, AreaName::South);
    EXPECT_FALSE(TimeController::Instance().TempPause);
    // No buff for extra game time is active in this configuration, so the run ends in the ordinary
    // year.
    EXPECT_EQ(TimeController::Instance().EndYear, 2002);
}

TEST_F(StartActionsTest, StartingARunCountsItAndRecordsItsRealStart) {
    TempDir dir;
    Paths::SetDataFolder(dir.path());  // the analytics log
    // A fixed device clock makes the start time predictable: 1614823872 seconds is 02:11:12 UTC on
    // 4 March 2021, and the offset of 480 minutes moves it to 10:11:12+08:00.
    DeviceClock::Use(std::make_unique<ManualDeviceClock>(
        DeviceTime{std::chrono::system_clock::time_point(std::chrono::seconds(1614823872)), 480}));
    umengController::instance().umengLogin();
    // Counts the log lines holding the event name; each comparison adds 0 or 1.
    const auto openings = [&dir] {
        int n = 0;
        for (const auto& line : TempDir::Lines(dir.path() / "analytics.log"))
            n += line.find("\"Opening_number\"") != std::string::npos;
        return n;
    };
    // Taken after the login, so that only entries written by StartNewRun count towards the
    // difference.
    const int before = openings();

    ASSERT_TRUE(StartActions::StartNewRun());
    EXPECT_EQ(openings(), before + 1);
    EXPECT_EQ(DataController::inst().GetSettleData().StartTime.ToIso(), "2021-03-04T10:11:12+08:00");
    // Nothing else of the run starts: the birth map comes next.
    EXPECT_TRUE(TimeController::Instance().TempPause);
    EXPECT_EQ(DataController::inst().getArea(), AreaName::None);
    // The manual clock and the data folder are global, so both go back to their defaults before
    // the next test.
    DeviceClock::Use(nullptr);
    Paths::SetDataFolder(std::nullopt);
}

}  // namespace

namespace {
// A name comes from the create-name window and from `veltrane-cli player --name`, which takes anything a
// shell passes: it is kept without control characters and at most as long as the window allows.
TEST_F(StartActionsTest, ANameIsKeptWithoutControlCharactersAndAtTheWindowsLength) {
    const struct {
        std::string typed;
        const char* kept;  // nullptr: refused, the stored name unchanged
    } cases[] = {
        {"小明", "小明"},
        {"  小明 \n", "小明"},
        {"\x1b[31m红\x1b[0m", "[31m红[0m"},                 // the escape characters go, the rest is text
        {"a\x7f" "b\tc\r\nd", "abcd"},                      // DEL, tab and line breaks
        {"\xc2\x9b" "2J名", "2J名"},                        // a C1 control (CSI)
        {"一二三四五六七八九十", "一二三四五六七八"},         // cut at 8 characters, not bytes
        {"abcdefg hij", "abcdefg"},                         // no space left at the cut
        {std::string(131072, 'x'), "xxxxxxxx"},
        {"\xff\xfe名", "名"},                               // bytes that are no UTF-8
        {" \t\n\x1b ", nullptr},
        {"", nullptr},
    };
    ASSERT_TRUE(StartActions::SetPlayerName("原名"));
    std::string stored = "原名";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 40));
        const ActionResult r = StartActions::SetPlayerName(c.typed);
        if (c.kept) {
            EXPECT_TRUE(r);
            stored = c.kept;
        } else {
            EXPECT_EQ(r.notice, StartActions::NoName);
        }
        EXPECT_EQ(DataController::inst().getUserData().Name.value_or(""), stored);
    }
    // The same limit as the window's input.
    std::ifstream layout(VELTRANE_SOURCE_DIR "/assets/ui/VeltranePackage/UICreateName.xml");
    const std::string xml{std::istreambuf_iterator<char>(layout), {}};
    EXPECT_NE(xml.find("maxLength=\"" + std::to_string(StartActions::MaxNameLength) + "\""), std::string::npos);
}

// In English the limit counts letters, twice the Chinese one: a pinyin name as the window offers it fits.
TEST_F(StartActionsTest, AnEnglishNameHasRoomForItsPinyin) {
    const Lang was = Text::Current();
    Text::SetCurrent(Lang::En);
    EXPECT_EQ(StartActions::CleanName("Ouyang Xueqiao"), "Ouyang Xueqiao");
    EXPECT_EQ(StartActions::CleanName("Zhuge Kongming Jr."), "Zhuge Kongming J");
    Text::SetCurrent(Lang::Zh);
    EXPECT_EQ(StartActions::CleanName("Ouyang Xueqiao"), "Ouyang X");
    Text::SetCurrent(was);
}

// The portrait window and `player --portrait` choose through one action: one of the portraits offered, or a
// refusal that keeps the card; the opening story's card replaces a chosen one, the command line's keeps it.
TEST_F(StartActionsTest, APortraitIsOneOfThoseOfferedAndTheStorysCardKeepsWhatTheCommandLineChose) {
    Singletons::ResetAll();  // the shipped configuration, whose portraits the window offers
    GameSetup::Install();
    ConfigManager::UseConfigFile(VELTRANE_SOURCE_DIR "/assets/config/Config.json");
    DataController::inst().Start();
    const std::int32_t offered = ConfigManager::GetHeadProtaritNum();
    ASSERT_GT(offered, 1);
    ASSERT_TRUE(StartActions::SetPlayerPortrait(1));
    for (std::int32_t wrong : {-1, offered}) {
        EXPECT_EQ(StartActions::SetPlayerPortrait(wrong).notice, NoticeText::SelectHeadPortarit) << wrong;
        EXPECT_EQ(DataController::inst().getUserData().HeadProtarit, ConfigManager::GetHeadPortraitPath(1));
    }
    ASSERT_TRUE(StartActions::SetPlayerName("原名"));
    StartActions::GivePlayerCard(true);
    EXPECT_EQ(DataController::inst().getUserData().Name, "原名");
    EXPECT_EQ(DataController::inst().getUserData().HeadProtarit, ConfigManager::GetHeadPortraitPath(1));
    StartActions::GivePlayerCard(false);
    EXPECT_EQ(DataController::inst().getUserData().HeadProtarit, ConfigManager::GetHeadPortraitPath(0));
    EXPECT_FALSE(DataController::inst().getUserData().Name.value_or("").empty());
}
}  // namespace
