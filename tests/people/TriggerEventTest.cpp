// Trigger events: the conditions, the selection at a place, and the visit with its rewards and choices.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "business/CompanyManager.h"
#include "core/NoticeText.h"
#include "people/PeopleActions.h"
#include "tests/people/PeopleWorld.h"
#include "trade/ResearchManager.h"

namespace {

using namespace people_test;
using Page = PeoplePages::VisitPage;

// Adds readers for the current visit and a sampler of the event selection to the shared world.
// Tests follow one of two patterns: script the random draws so that one exact event comes out of a
// visit, or draw many times and compare the set of ids that turned up.
class Triggers : public PeopleWorld {
protected:
    // Dereferences the current visit without a check, so it may only be used after a visit that
    // opened. The tests ASSERT on VisitPlace first for that reason.
    static const PeoplePages::Visit& Visit() { return *pages().CurrentVisit; }
    static std::int32_t Met() { return Visit().Event->Id; }
    // Collects the distinct ids of repeated selections. A draw that finds no event adds nothing,
    // so an empty set means that nothing qualifies. Comparing whole sets shows both that the
    // expected ids came up and that no other did, which is why places with two candidates are
    // drawn 40 times instead of 10.
    static std::set<std::int32_t> Drawn(EventPlace place, int times) {
        std::set<std::int32_t> ids;
        for (int i = 0; i < times; ++i)
            if (const auto* e = ConfigManager::GetTriggerEvent(place)) ids.insert(e->Id);
        return ids;
    }
};

// Checks the conditions one at a time, without any event: each row sets up a world, changes only
// what its condition reads and asks whether the condition holds.
TEST_F(Triggers, EachConditionReadsTheGameState) {
    using T = TriggerType;
    struct Case {
        const char* what;
        TriggerCondition condition;
        EventPlace place;
        std::function<void()> state;
        bool holds;
    };
    // For rows where the freshly set up world already gives the expected answer.
    const auto none = [] {};
    // Looked up once, by calling the lambda on the spot, so that the holdings row follows the
    // configuration instead of a fixed id. It is 0 if no Food company is configured.
    const auto foodCompany = [] {
        for (const auto& c : ConfigManager::Instance().config.CompanyConfigs)
            if (c.Type == ProjectType::Food) return c.Id;
        return 0;
    }();
    // The third field is the threshold and the last one the direction. For Time, ItemNum,
    // CompanyNum and Cash, true asks for less than the threshold: the starting cash of 5000 meets
    // both "less than 5001" and "5000 reached". Time compares years, so with 1999 neither
    // direction holds during 1999 itself: "before" ends on 31 December 1998 and "after" begins on
    // 1 January 2000. The Fame and StaffNum rows hold at their threshold even with the flag set.
    const Case cases[] = {
        {"place", {T::Place, 2, 0, false}, EventPlace::RecruitmentMarket, none, true},
        {"another place", {T::Place, 2, 0, false}, EventPlace::Office, none, false},
        {"any area", {T::Area, 7, 0, false}, EventPlace::Fair, none, true},
        {"this area", {T::Area, 0, 0, false}, EventPlace::Fair, none, true},
        {"another area", {T::Area, 1, 0, false}, EventPlace::Fair, none, false},
        {"before 1999 in 1998", {T::Time, 0, 1999, true}, EventPlace::Fair, [] { SetDate(Time(1998, 12, 31, 1)); }, true},
        {"before 1999 in 1999", {T::Time, 0, 1999, true}, EventPlace::Fair, [] { SetDate(Time(1999, 1, 1, 1)); }, false},
        {"after 1999 in 1999", {T::Time, 0, 1999, false}, EventPlace::Fair, [] { SetDate(Time(1999, 6, 1, 1)); }, false},
        {"after 1999 in 2000", {T::Time, 0, 1999, false}, EventPlace::Fair, [] { SetDate(Time(2000, 1, 1, 1)); }, true},
        {"fame reached", {T::Fame, 0, 100, true}, EventPlace::Fair, [] { data().setFame(100); }, true},
        {"fame short", {T::Fame, 0, 100, false}, EventPlace::Fair, [] { data().setFame(99); }, false},
        {"food bought", {T::SellGoodsNum, 0, 30, false}, EventPlace::Fair,
         [] { ShopManager::Instance().GoodsSummary->Set(GoodsType::Food, 30); }, true},
        {"all goods bought", {T::SellGoodsNum, 8, 30, false}, EventPlace::Fair,
         [] {
             // 20 and 9 make 29, one short of the 30 asked for over all categories.
             ShopManager::Instance().GoodsSummary->Set(GoodsType::Food, 20);
             ShopManager::Instance().GoodsSummary->Set(GoodsType::Cloth, 9);
         },
         false},
        {"item owned", {T::Item, 2, 0, false}, EventPlace::Fair, [] { items().AddItem(2); }, true},
        {"item not owned", {T::Item, 2, 0, false}, EventPlace::Fair, [] { items().AddItem(1); }, false},
        {"fewer items", {T::ItemNum, 0, 2, true}, EventPlace::Fair, [] { items().AddItem(1); }, true},
        {"enough items", {T::ItemNum, 0, 2, false}, EventPlace::Fair, [] { items().AddItem(1); }, false},
        {"food holdings", {T::CompanyNum, 0, 1, false}, EventPlace::Fair,
         [foodCompany] {
             // Only the id and the number are filled in. The id belongs to a Food company, which
             // is the category the condition asks about.
             Company held;
             held.Id = foodCompany;
             held.Num = 10000;
             CompanyManager::Instance().MyCompanyList->push_back(held);
         },
         true},
        {"fewer holdings", {T::CompanyNum, 6, 1, true}, EventPlace::Fair, none, true},
        {"staff", {T::StaffNum, 0, 1, true}, EventPlace::Fair,
         [] { staff().InviteStaff(StaffManager::NewStaff(InviteManager::MakePerson(10))); }, true},
        {"no staff", {T::StaffNum, 0, 1, false}, EventPlace::Fair, none, false},
        {"legend staff", {T::LegendStaffNum, 0, 1, false}, EventPlace::Fair,
         [] { staff().InviteStaff(StaffManager::NewStaff(FriendManager::MakeFriend(*ConfigManager::GetLegendPersonConfig(201)))); },
         true},
        {"finished projects", {T::FinishProjectNum, 0, 2, false}, EventPlace::Fair, [] { projects().FinishProjectNum = 2; }, true},
        {"negative events: never", {T::NagativeEventNum, 0, 0, false}, EventPlace::Fair, none, false},
        {"a risky project", {T::ProjectRisk, 0, 30, false}, EventPlace::Fair,
         [] { projects().InvestProject(ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(90))); }, true},
        {"no risky project", {T::ProjectRisk, 0, 1, false}, EventPlace::Fair, none, false},
        {"less cash", {T::Cash, 0, 5001, true}, EventPlace::Fair, none, true},
        {"cash reached", {T::Cash, 0, 5000, false}, EventPlace::Fair, none, true},
        {"an unknown kind", {static_cast<T>(99), 0, 0, false}, EventPlace::Fair, none, false},
    };
    for (const auto& c : cases) {
        // The fixture's SetUp and TearDown are called by hand so that no row sees the cash, items
        // or staff of the one before. GoogleTest still runs its own pair around the whole test, so
        // both functions have to bear being repeated.
        SetUp();
        c.state();
        EXPECT_EQ(ConfigManager::IsMeetTheCondition(c.condition, c.place), c.holds) << c.what;
        TearDown();
    }
}

// While a choice event qualifies it is drawn every time and the fillers do not appear. Once it is
// gone the same place falls back to its fillers.
TEST_F(Triggers, AChoiceEventIsPreferredAndEachIsOfferedUntilTakenOrItsPersonMet) {
    // the coffee house in East: choice event 101 (person 201) or the two cash fillers
    EXPECT_EQ(Drawn(EventPlace::CoffeeHouse, 10), std::set<std::int32_t>{101});
    events().AddNeverAgain(101);
    EXPECT_EQ(Drawn(EventPlace::CoffeeHouse, 40), (std::set<std::int32_t>{1, 2}));
    // Takes the mark away again, so that in the next check only the friendship with 201 can be
    // what hides event 101.
    events().NeverAgainEvent->clear();
    Befriend(201);  // met elsewhere: the event is gone too
    EXPECT_EQ(Drawn(EventPlace::CoffeeHouse, 40), (std::set<std::int32_t>{1, 2}));
    data().setArea(AreaName::South);
    EXPECT_EQ(Drawn(EventPlace::RecruitmentMarket, 10), std::set<std::int32_t>{102});  // before 1999 anywhere
    // The first day on which "before 1999" no longer holds: event 102 drops out and the market is
    // left with filler 22.
    SetDate(Time(1999, 1, 1, 1));
    EXPECT_EQ(Drawn(EventPlace::RecruitmentMarket, 10), std::set<std::int32_t>{22});
}

TEST_F(Triggers, FillersAreWalkedByTheirProbabilityAndTheLastTakesWhatIsLeft) {
    events().AddNeverAgain(101);
    // With 101 marked there is no choice event to pick, so each call spends one draw on the
    // fillers. 49 still falls in the share of filler 1, 50 is the first value past it, and 99
    // lands on the last filler.
    Random::Script({49, 50, 99});
    EXPECT_EQ(ConfigManager::GetTriggerEvent(EventPlace::CoffeeHouse)->Id, 1);
    EXPECT_EQ(ConfigManager::GetTriggerEvent(EventPlace::CoffeeHouse)->Id, 2);
    EXPECT_EQ(ConfigManager::GetFillTriggerEvent(EventPlace::CoffeeHouse)->Id, 2);
}

TEST_F(Triggers, WhereNoFillerQualifiesThereIsNoEvent) {
    Config config = PeopleConfig();
    // Adds a fame of one million, which this world does not have, to the fillers alone. Choice
    // events stay as they are, so 101 has to be marked below as well.
    for (auto& e : config.TriggerEventConfigs)
        if (!e.HasAction) e.Conditions.push_back({TriggerType::Fame, 0, 1000000, false});
    ConfigManager::UseConfig(config);
    events().Init();  // its pools point into the configuration
    events().AddNeverAgain(101);
    EXPECT_EQ(ConfigManager::GetTriggerEvent(EventPlace::CoffeeHouse), nullptr);
    // Remembered before the visit, because a visit that finds nothing must not cost its power
    // point.
    const int power = Power();
    EXPECT_EQ(PeopleActions::VisitPlace(EventPlace::CoffeeHouse).notice, PeopleActions::NothingHere);
    EXPECT_EQ(Power(), power);
}

// Without friends a draw of the goodwill filler is discarded and the selection is repeated. The
// three zeros all land on 20 and are thrown away, then 60 gives 21. With a friend the first zero
// is accepted.
TEST_F(Triggers, TheGoodwillEventIsNeverMetWithoutAFriend) {
    // the office holds two fillers: goodwill (20) and power (21)
    Random::Script({0, 0, 0, 60});
    EXPECT_EQ(events().GetTigerEvent(EventPlace::Office)->Id, 21);
    Befriend(202, 10);
    Random::Script({0});
    EXPECT_EQ(events().GetTigerEvent(EventPlace::Office)->Id, 20);
}

TEST_F(Triggers, AVisitCostsAPowerPointAndWithoutOneOpensThePowerReward) {
    // Exactly one point: the first visit uses it up, and the second finds none.
    SetPower(1);
    Random::Script({60, 20000});  // the second cash filler, a loss of 20000
    events().AddNeverAgain(101);
    SetCash(100000);
    ASSERT_TRUE(PeopleActions::VisitPlace(EventPlace::CoffeeHouse).ok);
    EXPECT_EQ(Power(), 0);
    EXPECT_EQ(Met(), 2);
    EXPECT_EQ(Visit().Page, Page::Filler);
    EXPECT_EQ(Cash(), 80000);
    EXPECT_EQ(Visit().RewardAmount, "-20000");
    EXPECT_EQ(Visit().EventText, "咖啡馆里你的钱包丢了，损失20000元。");

    // The refused visit changes no cash and opens the reward window once.
    EXPECT_EQ(PeopleActions::VisitPlace(EventPlace::CoffeeHouse).notice, PeopleActions::NoPower);
    EXPECT_EQ(windows->Count("UI_UIADSPower"), 1);
    EXPECT_EQ(Cash(), 80000);
}

TEST_F(Triggers, FillerRewards) {
    events().AddNeverAgain(101);
    struct Case {
        const char* what;
        EventPlace place;
        std::vector<double> draws;
        std::function<void()> check;
    };
    // The draws stand in the order the visit asks for them: first the filler, then its amount or
    // goods. In the cash row 0 picks the filler and 50000 is the gain. In the power row three
    // zeros are discarded goodwill picks and 50 takes the power filler; the visit costs 1 of 5
    // points and the reward returns 2, which makes 6.
    const Case cases[] = {
        {"a cash gain: never a loss", EventPlace::CoffeeHouse, {0, 50000},
         [] {
             EXPECT_EQ(Cash(), 5000 + 50000);
             EXPECT_EQ(Visit().RewardAmount, "+50000");
             EXPECT_EQ(Visit().EventText, "咖啡馆里有人请你帮忙，50000元到手。");
         }},
        {"power", EventPlace::Office, {0, 0, 0, 50}, [] { EXPECT_EQ(Power(), 5 - 1 + 2); }},
        {"fame", EventPlace::RecruitmentMarket, {0}, [] { EXPECT_EQ(Fame(), 10); }},
        {"goods of the filler's category (food): no draw of a category", EventPlace::Fair, {0, 1},
         [] {
             ASSERT_TRUE(ShopManager::Instance().GetStoreRoomGoods(1));
             EXPECT_EQ(ShopManager::Instance().GetStoreRoomGoods(1)->Num, 20);
             EXPECT_EQ(Visit().RewardPicture, "g1");
         }},
        {"an item", EventPlace::Fair, {50}, [] { EXPECT_TRUE(items().IsInItemList(2)); }},
    };
    for (const auto& c : cases) {
        SetUp();
        // Marks the choice events of these places so that the fillers get their turn. The office's
        // event 104 needs no mark, because it asks for staff and the fresh world has none.
        events().AddNeverAgain(101);
        events().AddNeverAgain(102);
        events().AddNeverAgain(103);
        Random::Script(c.draws);
        ASSERT_TRUE(PeopleActions::VisitPlace(c.place).ok) << c.what;
        c.check();
        // A draw left over would mean that the visit asked for fewer numbers than the row
        // describes, for example that a goodwill pick was not repeated.
        EXPECT_EQ(Random::ScriptedLeft(), 0u) << c.what;
        TearDown();
    }
}

TEST_F(Triggers, AFillerGoodwillPicksAFriendAndNamesThem) {
    Befriend(202, 95);
    // The first zero picks the goodwill filler, the second the friend. With one friend that can
    // only be 202, and the text and the picture must both show that person.
    Random::Script({0, 0});
    ASSERT_TRUE(PeopleActions::VisitPlace(EventPlace::Office).ok);
    EXPECT_EQ(Met(), 20);
    EXPECT_EQ(friends().GetFriend(202).RelationShip, 100);
    EXPECT_EQ(Visit().EventText, "你在写字楼遇见了林女士的秘书，替你美言了几句。");
    EXPECT_EQ(Visit().RewardPicture, "l202");
}

TEST_F(Triggers, TakingEitherChoiceOfAnEventMarksIt) {
    Random::Script({0});
    ASSERT_TRUE(PeopleActions::VisitPlace(EventPlace::CoffeeHouse).ok);
    ASSERT_EQ(Met(), 101);
    EXPECT_EQ(Visit().Page, Page::Choices);
    // The event has choices 0 and 1. An index past them is refused and the page stays open, so the
    // valid choice that follows still works.
    EXPECT_EQ(PeopleActions::ChooseResult(2).notice, PeopleActions::NoChoice);
    ASSERT_TRUE(PeopleActions::ChooseResult(0).ok);  // the research
    EXPECT_EQ(Visit().Page, Page::Result);
    EXPECT_EQ(Visit().EventText, "他讲了很多门道。");
    EXPECT_EQ(Visit().ResultText, "你学会了议价。");
    EXPECT_TRUE(events().IsNeverAgain(101));
    EXPECT_EQ(windows->Count("UI_UIReappearItemOrResearch"), 1);  // 301 was available already
    EXPECT_EQ(PeopleActions::ChooseResult(1).notice, PeopleActions::NoChoice);  // the other choice is lost
    ASSERT_TRUE(PeopleActions::LeaveVisit().ok);

    // The second round needs a date and a fame at which event 103 qualifies at the fair.
    SetDate(Time(1997, 5, 1, 1));
    data().setFame(100);
    Random::Script({0});
    ASSERT_TRUE(PeopleActions::VisitPlace(EventPlace::Fair).ok);
    ASSERT_EQ(Met(), 103);
    // A choice that brings a person ends on the person page instead of the result page, but marks
    // the event in the same way.
    ASSERT_TRUE(PeopleActions::ChooseResult(1).ok);  // the person
    EXPECT_EQ(Visit().Page, Page::Person);
    EXPECT_EQ(Visit().PersonId, 203);
    EXPECT_TRUE(friends().IsInFrendList(203));
    EXPECT_TRUE(events().IsNeverAgain(103));
}

TEST_F(Triggers, AProjectOfferMarksTheEventOnlyWhenTaken) {
    data().setArea(AreaName::South);
    Random::Script({0});
    ASSERT_TRUE(PeopleActions::VisitPlace(EventPlace::RecruitmentMarket).ok);
    ASSERT_EQ(Met(), 102);
    Random::Script({0, 55000});  // the level-3 Business row and its price
    ASSERT_TRUE(PeopleActions::ChooseResult(0).ok);
    EXPECT_EQ(Visit().Page, Page::ProjectOffer);
    ASSERT_TRUE(Visit().Offer);
    EXPECT_EQ(Visit().Offer->Id, 300);
    EXPECT_EQ(Visit().Offer->Price, 55000);
    EXPECT_EQ(Visit().EventText, "[color=#FF0000]接受此项目会放弃获取对应人才[/color]");
    // Opening the offer commits to nothing yet; the mark comes with the acceptance.
    EXPECT_FALSE(events().IsNeverAgain(102));

    // Declining leads back to the choices with the event unmarked, so the same choice can be taken
    // again.
    ASSERT_TRUE(PeopleActions::DeclineProjectOffer().ok);
    EXPECT_EQ(Visit().Page, Page::Choices);
    EXPECT_EQ(Visit().ResultText, "她有些失望，但还愿意再谈。");
    EXPECT_FALSE(events().IsNeverAgain(102));

    // Taking the choice again draws the project anew, so the script has to supply the row and the
    // price a second time.
    Random::Script({0, 55000});
    ASSERT_TRUE(PeopleActions::ChooseResult(0).ok);
    // One short of the price of 55000.
    SetCash(54999);
    EXPECT_EQ(PeopleActions::AcceptProjectOffer().notice, NoticeText::InsufficientBalance);
    EXPECT_FALSE(events().IsNeverAgain(102));
    EXPECT_EQ(Visit().Page, Page::ProjectOffer);  // the offer stays open

    SetCash(60000);
    ASSERT_TRUE(PeopleActions::AcceptProjectOffer().ok);
    EXPECT_TRUE(projects().IsOnMyProject(300));
    EXPECT_TRUE(events().IsNeverAgain(102));
    EXPECT_EQ(Visit().ResultText, "你接下了这个项目。");
    EXPECT_EQ(windows->Count("UI_UISuccessInverst"), 1);
    // Comparing the whole list also catches a second mark from the repeated choice, which
    // IsNeverAgain would not show.
    EXPECT_EQ(*events().NeverAgainEvent, std::vector<std::int32_t>{102});  // marked once
}

TEST_F(Triggers, AnOfferNeedsAFreeProjectSlot) {
    // Two running projects fill the slots. The cash is far above the price, so the slot limit is
    // the only ground left for a refusal.
    ASSERT_TRUE(projects().InvestProject(ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(90))));
    ASSERT_TRUE(projects().InvestProject(ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(91))));
    data().setArea(AreaName::South);
    SetCash(1000000);
    // The first zero picks the event during the visit; the other two numbers are the project row
    // and price drawn by the choice.
    Random::Script({0, 0, 55000});
    ASSERT_TRUE(PeopleActions::VisitPlace(EventPlace::RecruitmentMarket).ok);
    ASSERT_TRUE(PeopleActions::ChooseResult(0).ok);
    EXPECT_EQ(PeopleActions::AcceptProjectOffer().notice, NoticeText::MaxProjectNum);
    EXPECT_FALSE(events().IsNeverAgain(102));
}

TEST_F(Triggers, ChoiceRewardsOfResources) {
    staff().InviteStaff(StaffManager::NewStaff(InviteManager::MakePerson(10)));  // the office's event needs staff
    Random::Script({0});
    ASSERT_TRUE(PeopleActions::VisitPlace(EventPlace::Office).ok);
    ASSERT_EQ(Met(), 104);
    Random::Script({0, 15, 15, 15});
    ASSERT_TRUE(PeopleActions::ChooseResult(0).ok);  // one free staff member from the pool
    EXPECT_EQ(staff().MyStaff->size(), 2u);
    EXPECT_EQ(Visit().ResultText, "网站送来一名员工。");

    const std::int32_t sand = User().TimeSand;
    // The rewards are handed over directly, so no event is needed for each kind. A negative amount
    // is taken away: 5000 becomes 4300.
    events().GetReward({RewardType::TimeSand, 0, 40});
    events().GetReward({RewardType::Cash, 0, -700});
    // Has to be in place before the fame is given: 30 with 10 percent on top makes 33.
    AddBuff(BuffType::Increase_FameGetValue, 10);
    events().GetReward({RewardType::Fame, 0, 30});
    events().GetReward({RewardType::Goods, 3, 12});
    events().GetReward({RewardType::Power, 0, 12});  // not a choice reward: nothing
    EXPECT_EQ(User().TimeSand, sand + 40);
    EXPECT_EQ(Cash(), 5000 - 700);
    EXPECT_EQ(Fame(), 33);
    EXPECT_EQ(ShopManager::Instance().GetStoreRoomGoods(3)->Num, 12);
    // The visit took one of the five points, and the power reward of 12 added nothing.
    EXPECT_EQ(Power(), 4);
}

}  // namespace
