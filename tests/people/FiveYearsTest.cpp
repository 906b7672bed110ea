// Five years of the shipped game on a real store file, every manager running, played by a scripted
// player through the player actions, with the app restarted at every year end.
#include <gtest/gtest.h>

#include "tests/people/ScriptedPlayer.h"
#include "tests/save/TempFolder.h"

namespace {

TEST(FiveYears, AScriptedPlayerKeepsTheBooksStraightAndEveryRecordReadsBack) {
    TempFolder folder;
    people_play::ScriptedGame game(folder.path(), VELTRANE_TEST_DATA "/../../assets/config/Config.json", 11);
    game.Play();
    int shown = 0;
    for (const auto& fault : game.faults)
        if (shown++ < 25) ADD_FAILURE() << fault.what;
    EXPECT_TRUE(game.faults.empty()) << game.faults.size() << " faults";
    EXPECT_TRUE(game.settled);
    EXPECT_EQ(game.restarts, 4);  // at the start of 1998, 1999, 2000 and 2001
    EXPECT_GT(game.actions, 1000);

    // The settlement left a fresh run behind it, with the lifetime figures and the time sand kept.
    auto& data = DataController::inst();
    const UserData user = data.getUserData();
    EXPECT_EQ(user.Cash, 5000);
    EXPECT_EQ(user.CurrentArea, AreaName::None);
    EXPECT_GT(user.TimeSand, 0);
    EXPECT_EQ(data.GetAchievementData().Times, 1);
    EXPECT_TRUE(data.GetFriendData().FriendList.empty());
    EXPECT_TRUE(data.GetEventData().EffectiveEvent.empty());
}

}  // namespace
