#include "game/StartActions.h"

#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "game/GameSetup.h"

namespace {

class StartActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(TimeController::Instance().EndYear, 2002);
}

}  // namespace
