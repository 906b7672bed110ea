// Travel: what a journey costs in days and cash, the transports items unlock, and a whole journey on the
// clock from departure to the new area's market.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/QuarterReportManager.h"
#include "data/ExtensionFunction.h"
#include "tests/trade/TradeWorld.h"

namespace {
using trade_test::TradeWorld;

// Each test starts from the fixture's fresh game, in East with 5000 in cash, and drives the travel
// manager directly: choose a transport or destination, read the cost, then StartMove and
// FinishMove. Fare and speed-up are set at StartMove and the area is checked after FinishMove;
// between the two the tests advance the clock themselves, frame by frame.
class Travel : public TradeWorld {
protected:
    // Ids come in list order, so the comparisons below check the order of the transports as well
    // as which are unlocked.
    static std::vector<int> Available() {
        std::vector<int> ids;
        for (const auto* t : travel().TransportList) ids.push_back(t->Id);
        return ids;
    }
};

TEST_F(Travel, DaysShrinkWithTheBonusAndDoubleOnceCashIgnoresBoth) {
    EXPECT_EQ(travel().SelectTransport->Id, 1);  // the first available: 5 days, 100 per unit of distance
    EXPECT_EQ(travel().GetTransCostDay(), 0);  // no destination
    EXPECT_EQ(travel().GetTransCostCash(), 0);

    travel().ChangeDestination(AreaName::Middle);  // distance 3
    AddBuff(BuffType::Reduce_TransportTime, 10);
    EXPECT_EQ(travel().GetTransCostDay(), 14);  // 15 - 1.5 cut to 1
    EXPECT_EQ(travel().GetTransCostCash(), 300);
    travel().NextTimeDoubleDay = true;
    // Doubling comes after the cut to whole days: 14 * 2 = 28, where doubling 13.5 first would
    // give 27.
    EXPECT_EQ(travel().GetTransCostDay(), 28);
    EXPECT_EQ(travel().GetTransCostCash(), 300);

    // Departure uses up the doubling, so it applies to one journey only, and takes the fare at
    // once: 5000 - 300 = 4700.
    travel().StartMove();
    EXPECT_FALSE(travel().NextTimeDoubleDay);
    EXPECT_FLOAT_EQ(clock().SpeedUpFold, 28 / 2.5f);  // the doubled journey
    EXPECT_EQ(clock().CurrentState, TimeState::OnFourSpeedUp);
    EXPECT_EQ(Cash(), 4700);
}

TEST_F(Travel, ItemsUnlockTransportsByTheirSummedCode) {
    EXPECT_EQ(Available(), (std::vector<int>{1, 3}));
    int refreshes = 0;
    center().ReflashTransportFunction += [&] { ++refreshes; };
    items().AddItem(403);  // 6
    EXPECT_EQ(Available(), (std::vector<int>{1, 3, 6}));
    items().AddItem(405);  // 8: code 14
    EXPECT_EQ(Available(), (std::vector<int>{1, 3, 6, 8}));
    items().AddItem(404);  // 7: code 21
    EXPECT_EQ(Available(), (std::vector<int>{1, 3, 6, 7, 8}));
    items().RemoveItem(405);  // code 13
    EXPECT_EQ(Available(), (std::vector<int>{1, 3, 6, 7}));
    items().RemoveItem(404);
    // The sum is looked up as a whole, so a second item of 6 loses even the transport that one
    // alone unlocks.
    items().AddItem(406);  // 6 and 6: code 12 adds none
    EXPECT_EQ(Available(), (std::vector<int>{1, 3}));
    // One refresh for each change of the items: four added, two removed.
    EXPECT_EQ(refreshes, 6);

    EXPECT_EQ(travel().GetTransportNameList(), (std::vector<std::string>{"自行车", "公交车"}));
    EXPECT_EQ(travel().GetTransportIdList(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(TransportManager::GetAreaIdList().size(), 7u);
    EXPECT_EQ(TransportManager::GetAreaNameList().front(), ExtensionFunction::GetAreaLabel(AreaName::East));
}

TEST_F(Travel, ChoosingATransportNotAvailableKeepsTheChoice) {
    // Starts from a choice other than the default 1, so that keeping 3 differs from falling back
    // to the first transport.
    travel().ChangeTransport(3);
    EXPECT_EQ(travel().SelectTransport->Id, 3);
    travel().ChangeTransport(2);  // locked
    EXPECT_EQ(travel().SelectTransport->Id, 3);
}

TEST_F(Travel, AJourneyPassesItsDaysOnTheFastClockAndArrivesInTheNewMarket) {
    // A speed other than the journey's own, to show that FinishMove restores both the state and
    // the fold.
    clock().ChangeState(TimeState::OnTwoSpeedUp);
    travel().ChangeDestination(AreaName::North);  // distance 2: 10 days by bicycle
    int arrivals = 0;
    travel().ChangeArea += [&] { ++arrivals; };
    int days = 0;
    clock().SpendOneDay += [&] { ++days; };

    travel().StartMove();
    EXPECT_TRUE(travel().OnMoving);
    for (int frame = 0; frame < 150; ++frame) clock().Update(1.0f / 60.0f);  // the journey window's 2.5 s
    // 10 days in 2.5 s; the last may fall just past the final frame, so 9 is accepted too.
    EXPECT_GE(days, 9);
    EXPECT_LE(days, 10);
    travel().FinishMove();
    EXPECT_EQ(data().getArea(), AreaName::North);
    EXPECT_EQ(travel().Destination, AreaName::None);
    EXPECT_EQ(clock().CurrentState, TimeState::OnTwoSpeedUp);
    EXPECT_FLOAT_EQ(clock().SpeedUpFold, 2.0f);
    EXPECT_EQ(arrivals, 1);
    // Compares pointers: the current market is the very entry stored for North, not a copy.
    EXPECT_EQ(shop().CurrentShopGoods, shop().AllAreaShopGoods->TryGet(AreaName::North));
    EXPECT_EQ(Cash(), 4800);
}

TEST_F(Travel, AJourneyOfNoDaysPassesNone) {
    travel().ChangeDestination(AreaName::East);  // where the player is: distance 0
    int days = 0;
    clock().SpendOneDay += [&] { ++days; };
    travel().StartMove();
    // The same 2.5 s of frames that pass nine or ten days in the journey to North.
    for (int frame = 0; frame < 150; ++frame) clock().Update(1.0f / 60.0f);
    EXPECT_EQ(days, 0);
    travel().FinishMove();
    EXPECT_EQ(data().getArea(), AreaName::East);
}

TEST_F(Travel, JourneyCashIsBookedForTheQuarter) {
    travel().ChangeTransport(3);
    travel().ChangeDestination(AreaName::SouthWest);  // distance 6
    travel().StartMove();
    // Booked at departure, without FinishMove: 6 * 300 = 1800, the same sum that leaves the cash.
    EXPECT_EQ(QuarterReportManager::Instance().TransportCash, 1800);
    EXPECT_EQ(Cash(), 3200);
}

}  // namespace
