// News events: the monthly check and its three kinds, the effects of running events by area and type,
// and every immediate result.
#include <gtest/gtest.h>

#include "people/PeopleActions.h"
#include "tests/people/PeopleWorld.h"
#include "trade/ResearchManager.h"
#include "trade/TransportManager.h"

namespace {

using namespace people_test;

// Draws of a month end with neither a daily nor a personal event.
const std::vector<double> Quiet = {3, 3};

// Ends single months by calling CheckEvent directly, without running the clock. The draws are
// scripted in the order the check takes them: first whether a daily event comes and which, then
// the same for a personal one. The helpers read the manager's live lists afterwards.
class Events : public PeopleWorld {
protected:
    // The month ends on `date` (the saved record still holds the month's last day).
    void MonthEnd(const Time& date, std::vector<double> draws) {
        SetDate(date);
        Random::Script(std::move(draws));
        events().CheckEvent();
        // A draw left over means the check took a shorter path than the test scripted. The failure
        // is not fatal, so the later months still run, and the date tells which one went wrong.
        EXPECT_EQ(Random::ScriptedLeft(), 0u) << date.ToString();
    }
    static std::vector<std::int32_t> RunningIds() {
        std::vector<std::int32_t> ids;
        for (const auto& e : *events().EffectiveEvent) ids.push_back(e.Id);
        return ids;
    }
    // Slot 0 is the dated event, 1 the daily one and 2 the personal one; a slot without news is
    // empty. The reference points into the live list, so read it before the next month end.
    static const std::optional<EventConfig>& Current(int kind) { return events().CurrentEvent->at(kind); }
    // A running event with these results in these areas.
    static void Running(std::vector<AreaName> areas, std::vector<Result> results, std::int32_t id = 9000) {
        // Goes around the monthly check, so no immediate result is applied and no draw is taken.
        // An area of None makes the event count everywhere.
        EventConfig e;
        e.Id = id;
        e.AreaList = std::move(areas);
        e.DurationTime = 1;
        e.Results = std::move(results);
        events().EffectiveEvent->push_back(e);
    }
};

// The check of 31 March starts 1001, the one of 30 April keeps it and the one of 31 May removes
// it. The month end that starts an event does not use up one of its months.
TEST_F(Events, AnEventOfTwoMonthsStartedInMarchActsInAprilAndMayOnly) {
    MonthEnd(Time(1997, 3, 31, 1), {0, 0, 3});  // the daily event 1001: food -10 % in East for 2 months
    ASSERT_TRUE(Current(1));
    EXPECT_EQ(Current(1)->Id, 1001);
    EXPECT_FALSE(Current(0));
    EXPECT_FALSE(Current(2));
    EXPECT_EQ(RunningIds(), std::vector<std::int32_t>{1001});
    EXPECT_EQ(events().EffectiveEvent->front().Probability, 0);
    EXPECT_EQ(events().GetGoodsPriceBuff(GoodsType::Food), -10);  // April
    EXPECT_EQ(events().GetGoodsPriceBuff(GoodsType::Cloth), 0);
    data().setArea(AreaName::South);
    EXPECT_EQ(events().GetGoodsPriceBuff(GoodsType::Food), 0);  // only where it happens
    data().setArea(AreaName::East);

    MonthEnd(Time(1997, 4, 30, 1), Quiet);
    EXPECT_EQ(events().GetGoodsPriceBuff(GoodsType::Food), -10);  // May
    MonthEnd(Time(1997, 5, 31, 1), Quiet);
    EXPECT_TRUE(RunningIds().empty());
    EXPECT_EQ(events().CurrentEvent->size(), 3u);
    EXPECT_EQ(windows->Count("UI_UINewsPaper"), 3);  // a paper every month, with or without news
}

// For Food in East the price meets 10, then 20, and skips the South event, so 20 stands, while the
// heat adds up to 5 + 5 = 10. In South the last price is 99 and the heat is 5 + 50 = 55.
TEST_F(Events, PricesAndEarningsTakeTheLastRunningEventHeatAndCompaniesAddUp) {
    // None as a target is a wildcard for any goods or any project type, which is how Antique gets
    // a heat of 5 and Food projects earnings of 15.
    const auto food = EnumValue(GoodsType::Food), allGoods = EnumValue(GoodsType::None);
    const auto net = EnumValue(ProjectType::Network), allLines = EnumValue(ProjectType::None);
    Running({AreaName::East}, {{ResultType::GoodsPrice, food, 10}, {ResultType::GoodsReddegree, food, 5}});
    Running({AreaName::None}, {{ResultType::GoodsPrice, food, 20}, {ResultType::GoodsReddegree, allGoods, 5}});
    Running({AreaName::South}, {{ResultType::GoodsPrice, allGoods, 99}, {ResultType::GoodsReddegree, food, 50}});
    Running({AreaName::None}, {{ResultType::ProjectEarnings, net, 30}, {ResultType::CompanyPrice, net, 4}});
    Running({AreaName::East}, {{ResultType::ProjectEarnings, allLines, 15}, {ResultType::CompanyPrice, allLines, 6}});

    EXPECT_EQ(events().GetGoodsPriceBuff(GoodsType::Food), 20);
    EXPECT_EQ(events().GetGoodsReddegreeBuff(GoodsType::Food), 10);
    EXPECT_EQ(events().GetGoodsReddegreeBuff(GoodsType::Antique), 5);
    EXPECT_EQ(events().GetProjectEearningBuff(ProjectType::Network), 15);
    EXPECT_EQ(events().GetProjectEearningBuff(ProjectType::Food), 15);
    // The area is an argument here, not the player's own. East adds 4 + 6 = 10; in North the
    // second event drops out, leaving 4 for Network and 0 for Food.
    EXPECT_EQ(events().GetCompanyEventBuff(ProjectType::Network, AreaName::East), 10);
    EXPECT_EQ(events().GetCompanyEventBuff(ProjectType::Network, AreaName::North), 4);
    EXPECT_EQ(events().GetCompanyEventBuff(ProjectType::Food, AreaName::North), 0);
    data().setArea(AreaName::South);
    EXPECT_EQ(events().GetGoodsPriceBuff(GoodsType::Food), 99);
    EXPECT_EQ(events().GetGoodsReddegreeBuff(GoodsType::Food), 55);
}

TEST_F(Events, ADatedEventComesInItsOwnMonth) {
    const auto cash = Cash();
    MonthEnd(Time(1998, 2, 28, 1), Quiet);
    EXPECT_FALSE(Current(0));
    MonthEnd(Time(1998, 3, 31, 1), Quiet);
    ASSERT_TRUE(Current(0));
    EXPECT_EQ(Current(0)->Id, 2001);
    EXPECT_EQ(Cash(), cash + 1000);
}

// A draw that hits a running event is repeated once, and the second pick stands whatever it is. In
// June 1003 is drawn twice in a row and so joins the list beside its first run.
TEST_F(Events, ADailyEventStillRunningIsDrawnOnceMoreAndThenTakenAsItComes) {
    MonthEnd(Time(1997, 3, 31, 1), {0, 0, 3});
    MonthEnd(Time(1997, 4, 30, 1), {0, 0, 1, 3});  // 1001 runs: a second draw, 1002
    EXPECT_EQ(Current(1)->Id, 1002);
    MonthEnd(Time(1997, 5, 31, 1), {0, 2, 3});  // 1002 has ended: no second draw
    EXPECT_EQ(Current(1)->Id, 1003);
    MonthEnd(Time(1997, 6, 30, 1), {0, 2, 2, 3});
    EXPECT_EQ(Current(1)->Id, 1003);  // the second draw is not checked
    EXPECT_EQ(RunningIds(), (std::vector<std::int32_t>{1003, 1003}));
}

// The pool draw is compared with a bound: 60 without the buff, 30 at 50 and 0 at 100. A draw below
// the bound takes the positive pool, one equal to it the negative pool.
TEST_F(Events, ThePersonalEventsPoolIsChosenByTheNegativeReduction) {
    // positive pool: 3101 (40), 3102 (30), 3103 (30); negative pool: 3001 (50), 3002 (50)
    struct Case {
        std::int32_t reduction;
        double poolDraw;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 59, 3102},  {0, 60, 3001}, {50, 29, 3102}, {50, 30, 3001}, {100, 0, 3001},
    };
    for (const auto& c : cases) {
        // Without a fresh game the buff and events of the case before would carry over. The
        // framework still calls SetUp and TearDown around the whole test, so both have to bear
        // being called twice in a row.
        SetUp();
        if (c.reduction) AddBuff(BuffType::Reduce_NegativeProbality, c.reduction);
        data().setFame(50);
        // The last draw, 45, runs through the weights of the chosen pool: it passes the 40 of 3101
        // and lands in 3102, or stays under the 50 of 3001.
        MonthEnd(Time(1997, 3, 31, 1), {3, 0, c.poolDraw, 45});
        ASSERT_TRUE(Current(2)) << c.reduction << " " << c.poolDraw;
        EXPECT_EQ(Current(2)->Id, c.expected) << c.reduction << " " << c.poolDraw;
        TearDown();
    }
}

// Being listed does not keep 3001 from being drawn again, so its id is added twice. It costs 20
// fame each time: 50, 30, 10.
TEST_F(Events, AOneOffPersonalEventJoinsTheNeverAgainListEachTimeItComes) {
    data().setFame(50);
    MonthEnd(Time(1997, 3, 31, 1), {3, 0, 99, 0});
    MonthEnd(Time(1997, 4, 30, 1), {3, 0, 99, 0});
    EXPECT_EQ(*events().NeverAgainEvent, (std::vector<std::int32_t>{3001, 3001}));
    EXPECT_EQ(Fame(), 10);
    MonthEnd(Time(1997, 5, 31, 1), {3, 0, 0, 99});
    EXPECT_EQ(Current(2)->Id, 3103);
    EXPECT_EQ(events().NeverAgainEvent->size(), 2u);  // a recurring event is not listed
}

// The buff does not skip the personal draw: the second 3 is still taken but no longer stops the
// event, so two more draws choose the pool and the event.
TEST_F(Events, NoPersonalEventOnAQuarterOfMonthsUnlessTheSuccessBuffRuns) {
    MonthEnd(Time(1997, 3, 31, 1), {3, 3});
    EXPECT_FALSE(Current(2));
    AddBuff(BuffType::AbsoluteInterActionSuccess, 1);
    data().setFame(50);
    MonthEnd(Time(1997, 4, 30, 1), {3, 3, 99, 0});
    EXPECT_EQ(Current(2)->Id, 3001);
}

TEST_F(Events, FreeAndLostGoodsAreKeptForTheNewspaper) {
    // the free-goods event names the category Food (no draw of a type): its second row (draw 1), 50 units
    MonthEnd(Time(1997, 3, 31, 1), {3, 0, 0, 0, 1});
    EXPECT_EQ(Current(2)->Id, 3101);
    ASSERT_TRUE(events().FreeGetGoods);
    EXPECT_EQ(events().FreeGetGoods->Id, 1);
    EXPECT_EQ(events().FreeGetGoods->Num, 50);
    const auto* stored = ShopManager::Instance().GetStoreRoomGoods(events().FreeGetGoods->Id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Num, 50);

    // In order: no daily event, a personal one, the negative pool, 50 to pass 3001 and reach 3002,
    // then the storeroom entry. The loss is recorded as a negative number.
    MonthEnd(Time(1997, 4, 30, 1), {3, 0, 99, 50, 0});  // the storeroom loses half of its one entry
    EXPECT_EQ(Current(2)->Id, 3002);
    ASSERT_TRUE(events().LossGoods);
    EXPECT_EQ(events().LossGoods->Num, -25);
    EXPECT_EQ(ShopManager::Instance().GetStoreRoomGoods(stored->Id)->Num, 25);
}

// An empty storeroom takes no draw for an entry, so the script ends with the four that choose
// 3002.
TEST_F(Events, ALossWithAnEmptyStoreroomLosesNothing) {
    MonthEnd(Time(1997, 3, 31, 1), {3, 0, 99, 50});
    EXPECT_EQ(Current(2)->Id, 3002);
    EXPECT_FALSE(events().LossGoods);
}

// Every immediate result, through a dated event of this month that carries it.
class EventResults : public Events {
protected:
    // Replaces the dated events with this one and ends March 1997, so a test may call it several
    // times and replay the same month. Draws a result needs for itself go in extraDraws, behind
    // the two quiet ones.
    void Happen(std::vector<Result> results, std::vector<AreaName> areas = {AreaName::None},
                std::vector<double> extraDraws = {}) {
        dated.Id = 7000;
        dated.Type = EventType::Time;
        dated.AreaList = std::move(areas);
        dated.DurationTime = 1;
        dated.Results = std::move(results);
        dated.TrigerYear = 1997;
        dated.TrigerMonth = 3;
        events().TimeEventList = {&dated};
        std::vector<double> draws = Quiet;
        draws.insert(draws.end(), extraDraws.begin(), extraDraws.end());
        MonthEnd(Time(1997, 3, 31, 1), draws);
    }
    // A member and not a local of Happen, because TimeEventList holds its address after Happen
    // returns.
    EventConfig dated;
};

// The buff turns a gain of 20 into 20 * 1.5 = 30. The losses stay at 20: 30 to 10, then 10 to 0
// instead of -10.
TEST_F(EventResults, FameGrowsByTheBuffLossesDoNot) {
    AddBuff(BuffType::Increase_FameGetValue, 50);
    Happen({{ResultType::Fame, 0, 20}});
    EXPECT_EQ(Fame(), 30);
    Happen({{ResultType::Fame, 0, -20}});
    EXPECT_EQ(Fame(), 10);
    Happen({{ResultType::Fame, 0, -20}});
    EXPECT_EQ(Fame(), 0);  // fame is never negative
}

// Goodwill reaches each friend and stops at 100: 97 + 5 gives 100, 10 + 5 gives 15.
TEST_F(EventResults, CashGoodwillTransportAndTimeSand) {
    Befriend(201, 97);
    Befriend(202, 10);
    const auto cash = Cash();
    const auto sand = User().TimeSand;
    Happen({{ResultType::Cash, 0, -1500},
            {ResultType::GoodWill, 0, 5},
            {ResultType::TransportTime, 0, 0},
            {ResultType::TimeSand, 0, 300}});
    EXPECT_EQ(Cash(), cash - 1500);
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 100);
    EXPECT_EQ(friends().GetFriend(202).RelationShip, 15);
    EXPECT_TRUE(TransportManager::Instance().NextTimeDoubleDay);
    EXPECT_EQ(User().TimeSand, sand);  // a news event pays no time sand
}

TEST_F(EventResults, ItemsAndResearchOpenTheirWindowsNewOrOwned) {
    Happen({{ResultType::Item, 1, 0}, {ResultType::Item, 1, 0}, {ResultType::Research, 302, 0},
            {ResultType::Research, 302, 0}});
    EXPECT_TRUE(items().IsInItemList(1));
    EXPECT_TRUE(ResearchManager::Instance().IsOnLockResearchList(302));
    EXPECT_EQ(windows->Count("UI_UIUnlockItem"), 1);
    EXPECT_EQ(windows->Count("UI_UIUnlockResearch"), 1);
    EXPECT_EQ(windows->Count("UI_UIReappearItemOrResearch"), 2);
    Random::Script({0});
    // Losing an item takes one draw of its own, the extra 0, which picks item 1.
    Happen({{ResultType::LoseItem, 0, 0}}, {AreaName::None}, {0});
    EXPECT_FALSE(items().IsInItemList(1));
}

// The two areas apply the time result twice, 180 - 10 - 10 = 160. EventBuff is a percentage that
// starts at 100, so earnings of 25 make it 125.
TEST_F(EventResults, ProjectsLoseTheirRiskAndGainTimeOncePerListedArea) {
    Project portal = ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(90));  // network, 180 days
    ASSERT_TRUE(projects().InvestProject(portal));
    Happen({{ResultType::ProjectRisk, 0, 0}, {ResultType::ProjectTime, EnumValue(ProjectType::Network), -10}},
           {AreaName::East, AreaName::South});
    const Project* placed = projects().GetProject(90);
    EXPECT_EQ(placed->Risk, 0);
    EXPECT_EQ(placed->RemainDay, 160);
    Happen({{ResultType::ProjectEarnings, EnumValue(ProjectType::Network), 25}});
    EXPECT_EQ(projects().GetProject(90)->EventBuff, 125);
}

TEST_F(Events, TheListsSurviveASave) {
    MonthEnd(Time(1997, 3, 31, 1), {0, 0, 3});
    events().AddNeverAgain(104);
    data().SaveData();
    // Settle drops the loaded state, so Init has to read the lists back from the store and cannot
    // pass on what was still in memory.
    events().Settle();
    EXPECT_FALSE(events().IsLoaded());
    events().Init();
    EXPECT_EQ(RunningIds(), std::vector<std::int32_t>{1001});
    EXPECT_EQ(events().CurrentEvent->size(), 3u);
    EXPECT_TRUE(events().IsNeverAgain(104));
    SetDate(Time(1997, 4, 1, 1));
    EXPECT_TRUE(PeopleActions::ReadNewspaper().ok);
    SetDate(Time(1997, 1, 31, 1));  // the personal page's button waits for a month of the run
    EXPECT_EQ(PeopleActions::ReadNewspaper().notice, PeopleActions::NoNewsYet);
}

}  // namespace
