// Friends: meeting, the five interactions and their relationship gains, power, and the friend window's
// checks (people actions).
#include <gtest/gtest.h>

#include "business/PersonStrengthenManager.h"
#include "core/NoticeText.h"
#include "people/PeopleActions.h"
#include "tests/people/PeopleWorld.h"
#include "trade/ResearchManager.h"

namespace {

using namespace people_test;

// Builds the coloured number that replaces z in an outcome's text, where xx becomes the friend's
// name. The texts are compared whole, so the tag has to match the game's to the character.
std::string Points(int n) { return "[color=#c9ff6b]" + std::to_string(n) + "[/color]"; }

class Friends : public PeopleWorld {};

TEST_F(Friends, MeetingSetsTheStartingRelationshipOnceAndTheGuideGivesAPowerPointEveryTime) {
    int unlocked = 0, refreshed = 0, powerShown = 0;
    friends().UnlockContacts.Add([&] { ++unlocked; });
    center().ReflashFriend.Add([&] { ++refreshed; });
    center().ReflashPower.Add([&] { ++powerShown; });
    AddBuff(BuffType::Increase_FriendInitRelationShip, 7);
    // MakeFriend builds a friend from the configuration row alone and does not add it to any list;
    // AddFriend does that.
    Friend met = FriendManager::MakeFriend(*ConfigManager::GetLegendPersonConfig(201));
    met.RelationShip = 50;  // whatever the caller built, the buff decides
    const int power = Power();

    EXPECT_TRUE(friends().AddFriend(met));
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 7);
    EXPECT_EQ(friends().GetFriend(201).DinnerCost, 1000);  // salary 2000 / 2
    EXPECT_TRUE(friends().HasNewFriend);
    EXPECT_TRUE(PersonStrengthenManager::Instance().IsPersonExit(201));
    EXPECT_FALSE(friends().AddFriend(met));  // already a friend: refused, but the guide still pays
    EXPECT_EQ(Power(), power + 2);
    // The contacts signal came with both calls, the refused one included, whereas the friend list
    // was refreshed only for the real addition.
    EXPECT_EQ(unlocked, 2);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(powerShown, 2);  // the power label shows each point as it is given
    // The refused second meeting does not list the person twice.
    EXPECT_EQ(friends().HasFindFriendList, std::vector<std::int32_t>{201});

    FinishGuide(GuideType::Friend);
    friends().AddFriend(FriendManager::MakeFriend(*ConfigManager::GetLegendPersonConfig(202)));
    EXPECT_EQ(Power(), power + 2);  // the finished guide gives nothing
    EXPECT_EQ(powerShown, 2);
    EXPECT_EQ(friends().HasFindFriendList, (std::vector<std::int32_t>{201, 202}));
}

TEST_F(Friends, ATrainedPersonIsMetWithTheTrainedAttributes) {
    auto& growth = PersonStrengthenManager::Instance();
    growth.AddPerson(202);
    // Changing the growth record before the meeting tells the two sources apart: MeetFriend has to
    // take 150 from the record and not the value in the configuration row.
    growth.GetPerson(202)->Mind = 150;
    const Friend met = FriendManager::MeetFriend(*ConfigManager::GetLegendPersonConfig(202));
    EXPECT_EQ(met.Mind, 150);
    EXPECT_EQ(met.WillPower, 70);
    EXPECT_EQ(met.DinnerCost, 2000);
}

TEST_F(Friends, TalkGainsTheOutcomesPointsPlusTheBuffCappedAtOneHundredWithNoFloor) {
    Befriend(201);
    Befriend(202, 2);
    SetPower(5);

    Random::Script({70});  // 60 | 40: the second outcome, 5 points
    auto outcome = friends().TalkWithFriend(201);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->Id, 12);
    EXPECT_EQ(outcome->Text, "钟先生说起了家电生意，关系提升" + Points(5) + "。");
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 5);
    EXPECT_EQ(Power(), 4);
    // The name and points are filled into a copy. Written into the shared row, they would leave no
    // placeholders for the next talk.
    EXPECT_EQ(ConfigManager::GetInterActionConfig(12).Text, "xx说起了家电生意，关系提升z。");  // the row is untouched

    AddBuff(BuffType::Increase_TalkRelationShip, 2);
    // 10 falls under the first outcome's weight of 60 and gives 3 points; the buff adds 2 to the 5
    // already there.
    Random::Script({10});
    friends().TalkWithFriend(201);
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 5 + 3 + 2);

    friends().GetFriend(201).RelationShip = 98;  // past 30 only the outcome at limit 30 is a candidate
    // With a single candidate even the highest draw falls on it.
    Random::Script({99});
    EXPECT_EQ(friends().TalkWithFriend(201)->Id, 13);
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 100);

    Random::Script({0});
    // The buff also softens a loss: -4 + 2 = -2 takes the relationship from 2 to 0, and the next
    // talk takes it below zero.
    friends().TalkWithFriend(202);  // -4 + 2
    EXPECT_EQ(friends().GetFriend(202).RelationShip, 0);
    Random::Script({0});
    friends().TalkWithFriend(202);
    EXPECT_EQ(friends().GetFriend(202).RelationShip, -2);

    EXPECT_FALSE(friends().TalkWithFriend(203));  // not a friend: nothing happens
    EXPECT_FALSE(friends().GiveGift(203, 1));
    // One point for each talk, those that lowered the relationship included.
    EXPECT_EQ(Power(), 0);  // five talks
}

TEST_F(Friends, GiftGains) {
    struct Case {
        const char* what;
        std::int32_t item;
        double draw;     // 0..69 accepted (reward 5), 70..99 refused (reward 1)
        std::int32_t buff;
        std::int32_t gain;
        bool itemKept;
    };
    // A favourite item gives 30, and the buff scales that by half to 45. Any other accepted gift
    // gives the outcome's 5 plus a part for the price, which for 12500 is 12, matching one point
    // for each whole thousand. A refusal gives its single point without the buff and leaves the
    // item with the player.
    const Case cases[] = {
        {"favourite item", 1, 0, 0, 30, false},
        {"favourite item with a 50 % buff", 1, 0, 50, 45, false},
        {"an item priced 12500", 2, 0, 0, 5 + 12, false},
        {"refused: one point, no buff", 2, 80, 50, 1, true},
    };
    for (const auto& c : cases) {
        // In a new world the relationship starts at 0, so the gain can be compared directly with
        // the value afterwards.
        SetUp();
        Befriend(201);
        items().AddItem(c.item);
        if (c.buff) AddBuff(BuffType::Increase_GiftRelationShip, c.buff);
        Random::Script({c.draw});
        const auto outcome = friends().GiveGift(201, c.item);
        ASSERT_TRUE(outcome) << c.what;
        EXPECT_EQ(friends().GetFriend(201).RelationShip, c.gain) << c.what;
        EXPECT_EQ(items().IsInItemList(c.item), c.itemKept) << c.what;
        const std::string item = ConfigManager::GetItemConfig(c.item).Name;
        const std::string verb = c.itemKept ? "没有收下" : "收下了";
        EXPECT_EQ(outcome->Text, "钟先生" + verb + item + "，关系提升" + Points(c.gain) + "。") << c.what;
        TearDown();
    }
}

TEST_F(Friends, EachDinnerCostsHalfASalaryMoreThanTheLast) {
    Befriend(201, 30);
    SetCash(100000);
    // The cost starts at 1000 and rises by 1000 after each meal, so three of them cost 6000 and
    // leave the price at 4000.
    for (int i = 0; i < 3; ++i) {
        Random::Script({90});  // the plain outcome, 2 points
        ASSERT_TRUE(PeopleActions::PayFriendDinner(201).ok);
    }
    EXPECT_EQ(friends().GetFriend(201).DinnerCost, 4000);
    EXPECT_EQ(Cash(), 100000 - 1000 - 2000 - 3000);
    // Three plain outcomes of 2 points each on top of 30.
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 36);

    Random::Script({0});  // the outcome that brings an item
    ASSERT_TRUE(PeopleActions::PayFriendDinner(201).ok);
    EXPECT_TRUE(items().IsInItemList(3));
    EXPECT_EQ(windows->Count("UI_UIUnlockItem"), 1);
    EXPECT_EQ(pages().LastLabel, PeopleActions::DinnerLabel);

    // A copy, not a reference, so that it can show that the refused dinner changed no field of the
    // friend.
    const Friend before = friends().GetFriend(201);
    // The fourth dinner raised the price to 5000, so this is one short.
    SetCash(4999);
    const int power = Power();
    EXPECT_EQ(PeopleActions::PayFriendDinner(201).notice, NoticeText::InsufficientBalance);
    EXPECT_EQ(Cash(), 4999);
    EXPECT_EQ(Power(), power);
    EXPECT_EQ(friends().GetFriend(201), before);
}

TEST_F(Friends, MonthlyRecoveryStopsAtThirtyAndBringsAnUncappedGainBackDown) {
    struct Case {
        std::int32_t before, after;
    };
    // One point is added and the result is held at 30: 29 just reaches it, 30 stays, and 35 loses
    // its surplus at once.
    for (const Case c : {Case{4, 5}, Case{29, 30}, Case{30, 30}, Case{35, 30}}) {
        SetPower(c.before);
        friends().RecoveryPower();
        EXPECT_EQ(Power(), c.after) << c.before;
    }
}

TEST_F(Friends, ProjectTalkAndInvitationFallBackToTheRefusalWithoutPower) {
    // With the relationship at its maximum, power is the one thing lacking in both calls.
    Befriend(201, 100);
    SetPower(0);
    auto project = friends().TalkProject(201);
    EXPECT_FALSE(project->HasReward);
    EXPECT_EQ(project->Text, "钟先生不想谈项目。");
    auto invite = friends().InviteToStaff(201);
    EXPECT_EQ(invite->Id, 5);
    // The refusals take nothing, so power does not fall below zero.
    EXPECT_EQ(Power(), 0);
    EXPECT_TRUE(friends().IsInFrendList(201));
}

TEST_F(Friends, AProjectAlreadyRunningTurnsTheTalkIntoARefusalThatCostsNothing) {
    Befriend(201, 100);
    SetPower(3);
    Project portal = ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(90));
    ASSERT_TRUE(projects().InvestProject(portal));
    Random::Script({60});  // the portal outcome (Reward 90)
    // The outcome's reward 90 is the id of a project already running, so the refusal comes back in
    // its place and no point is spent.
    EXPECT_FALSE(friends().TalkProject(201)->HasReward);
    EXPECT_EQ(Power(), 3);
    Random::Script({0});  // the network project: type 4 is not a running project's id
    EXPECT_TRUE(friends().TalkProject(201)->HasReward);
    EXPECT_EQ(Power(), 2);
}

TEST_F(Friends, AnAcceptedInvitationMakesTheFriendStaffForGood) {
    Befriend(201, 100);
    SetPower(3);
    // A refusal that comes from the draw does cost a point. This one and the acceptance below take
    // power from 3 to 1.
    Random::Script({70});  // refused
    EXPECT_FALSE(friends().InviteToStaff(201)->HasReward);
    EXPECT_TRUE(friends().IsInFrendList(201));
    Random::Script({0});
    const auto accepted = friends().InviteToStaff(201);
    EXPECT_EQ(accepted->Text, "钟先生答应加入你的公司。");
    EXPECT_FALSE(friends().IsInFrendList(201));
    // Leaving the friend list does not remove the person from those already found, so they still
    // count as met.
    EXPECT_EQ(friends().HasFindFriendList, std::vector<std::int32_t>{201});
    ASSERT_EQ(staff().MyStaff->size(), 1u);
    EXPECT_EQ(staff().MyStaff->front().Id, 201);
    EXPECT_EQ(Power(), 1);
    // the person's own event is never offered again in this run
    Random::Seed(3);
    // One draw could miss event 101 by luck, so twenty are made, from a fixed seed that gives the
    // same ones in every run.
    for (int i = 0; i < 20; ++i) {
        const auto* event = ConfigManager::GetTriggerEvent(EventPlace::CoffeeHouse);
        ASSERT_TRUE(event);
        EXPECT_NE(event->Id, 101);
    }
}

TEST_F(Friends, ThePeopleActionsCheckPowerAndTheLevelTheFriendWindowWouldCheck) {
    struct Case {
        std::int32_t relationShip;
        bool gift, dinner, project, invite;
    };
    // The limits are 15 for a gift, 30 for a dinner, 70 for a project and 90 for an invitation. 14
    // and 89 sit just below a limit, to catch a comparison that is off by one.
    const Case cases[] = {
        {0, false, false, false, false},  {14, false, false, false, false}, {15, true, false, false, false},
        {30, true, true, false, false},   {50, true, true, false, false},   {70, true, true, true, false},
        {89, true, true, true, false},    {90, true, true, true, true},
    };
    Befriend(201);
    for (const auto& c : cases) {
        friends().GetFriend(201).RelationShip = c.relationShip;
        // Chatting has no lower limit, otherwise a friend at 0 could never be brought up to the
        // other actions.
        EXPECT_TRUE(PeopleActions::CanChat(201));
        EXPECT_EQ(PeopleActions::CanGift(201), c.gift) << c.relationShip;
        EXPECT_EQ(PeopleActions::CanDinner(201), c.dinner) << c.relationShip;
        EXPECT_EQ(PeopleActions::CanTalkProject(201), c.project) << c.relationShip;
        EXPECT_EQ(PeopleActions::CanInvite(201), c.invite) << c.relationShip;
    }
    friends().GetFriend(201).RelationShip = 0;
    EXPECT_EQ(PeopleActions::PayFriendDinner(201).notice, PeopleActions::RelationTooLow);
    EXPECT_EQ(PeopleActions::TalkWithFriend(204).notice, PeopleActions::NotAFriend);

    SetPower(0);
    // The lack of power also opens a window of its own, and the talk does not take place, so the
    // relationship stays as it was.
    EXPECT_EQ(PeopleActions::TalkWithFriend(201).notice, PeopleActions::NoPower);
    EXPECT_EQ(windows->Count("UI_UIADSPower"), 1);
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 0);

    SetPower(2);
    std::vector<std::pair<std::string, std::string>> results;
    // The label and the text arrive together in one signal; the list shows that a talk sends it
    // exactly once.
    center().ReflashActionResult.Add([&](std::string label, std::string text) { results.emplace_back(label, text); });
    Random::Script({0});
    ASSERT_TRUE(PeopleActions::TalkWithFriend(201).ok);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, "聊天：");
    EXPECT_EQ(results[0].second, "你和钟先生聊天，关系提升" + Points(3) + "。");
    // The talk left the relationship at 3 and the item is not owned either. The notice shows that
    // the relationship is checked first; ownership comes up only once 20 passes the limit of 15.
    EXPECT_EQ(PeopleActions::GiveGift(201, 1).notice, PeopleActions::RelationTooLow);
    friends().GetFriend(201).RelationShip = 20;
    EXPECT_EQ(PeopleActions::GiveGift(201, 1).notice, PeopleActions::ItemNotOwned);
}

TEST_F(Friends, ATalkThatTeachesUnlocksItsResearch) {
    Befriend(201, 30);
    Random::Script({0});
    ASSERT_TRUE(PeopleActions::TalkWithFriend(201).ok);
    EXPECT_EQ(pages().LastOutcome->Id, 13);
    // Either list will do: what matters is that the talk made the research known, not how far it
    // has come.
    EXPECT_TRUE(ResearchManager::Instance().IsOnLockResearchList(301) ||
                ResearchManager::Instance().IsOnResearchList(301));
}

TEST_F(Friends, APitchedProjectWaitsForTheInvestment) {
    Befriend(201, 80);
    // Too little for the project, but the talk itself asks for no cash, so the offer is still made
    // and only the investment fails.
    SetCash(10);
    Random::Script({60});  // the portal
    ASSERT_TRUE(PeopleActions::TalkProject(201).ok);
    ASSERT_TRUE(pages().TalkOffer);
    EXPECT_EQ(pages().TalkOffer->Id, 90);
    EXPECT_TRUE(pages().TalkOfferSpecial);
    EXPECT_EQ(PeopleActions::InvestTalkProject().notice, NoticeText::InsufficientBalance);
    EXPECT_FALSE(pages().TalkOffer);  // the window closed

    SetCash(1000000);
    Random::Script({0, 3, 0, 60000});  // the network project, level 3, the one such row, its price
    ASSERT_TRUE(PeopleActions::TalkProject(201).ok);
    ASSERT_TRUE(pages().TalkOffer);
    EXPECT_EQ(pages().TalkOffer->Id, 403);
    ASSERT_TRUE(PeopleActions::InvestTalkProject().ok);
    EXPECT_TRUE(projects().IsOnMyProject(403));
    // The price is a threshold and not a cost: with a cash of 10 the investment was refused, yet
    // here nothing is taken.
    EXPECT_EQ(Cash(), 1000000);  // a friend's project is placed without paying
    EXPECT_EQ(windows->Count("UI_UISuccessInverst"), 1);
}

TEST_F(Friends, TheFreeFriendComesOnceAndIsSomeoneNotMetYet) {
    data().setFame(99);
    EXPECT_FALSE(PeopleActions::FreeFriendDue());
    EXPECT_EQ(windows->Count("UI_UIGetFreeFriend"), 0);
    // Reaching 100 brings the window. The further rise to 150 must not open a second one while the
    // first friend is still unclaimed.
    data().setFame(100);
    data().setFame(150);
    EXPECT_EQ(windows->Count("UI_UIGetFreeFriend"), 1);
    EXPECT_TRUE(PeopleActions::FreeFriendDue());

    Befriend(201);
    Befriend(202);
    std::int32_t id = 0;
    // The draws are repeated until they land on someone new: 0 and 1 are 201 and 202, both met, 0
    // is 201 again, and 2 is 203.
    Random::Script({0, 1, 0, 2});
    ASSERT_TRUE(PeopleActions::ClaimFreeFriend(&id).ok);
    EXPECT_EQ(id, 203);
    EXPECT_TRUE(friends().FreeFriend);
    EXPECT_FALSE(PeopleActions::FreeFriendDue());
    EXPECT_EQ(PeopleActions::ClaimFreeFriend(&id).notice, PeopleActions::NoFreeFriend);  // one per run
    data().setFame(300);
    EXPECT_EQ(windows->Count("UI_UIGetFreeFriend"), 1);
}

TEST_F(Friends, AFreeFriendWhoseWindowWasLostByQuittingComesAgain) {
    data().setFame(100);
    EXPECT_EQ(windows->Count("UI_UIGetFreeFriend"), 1);
    data().SaveData();  // the app quits before the window opened
    // Settle and Init stand for a restart. That the window was announced is not remembered across
    // it, only that no friend was claimed, so the next change of fame announces it again.
    friends().Settle();
    friends().Init();
    EXPECT_FALSE(friends().FreeFriend);
    data().setFame(101);
    EXPECT_EQ(windows->Count("UI_UIGetFreeFriend"), 2);
}

TEST_F(Friends, WithEveryoneMetThereIsNoFreeFriendToGive) {
    // Once all four are met, drawing until someone new comes up could never end, so the claim has
    // to be refused instead. The id argument may be left out.
    for (std::int32_t id : {201, 202, 203, 204}) Befriend(id);
    EXPECT_EQ(PeopleActions::ClaimFreeFriend().notice, PeopleActions::NoFreeFriend);
}

TEST_F(Friends, TheListsSurviveASaveAndAnInit) {
    Befriend(201, 42);
    Befriend(202, 3);
    // Set by hand to a value other than the one a new run starts with, so reading it back proves
    // that it was saved.
    friends().FreeFriend = true;
    data().SaveData();
    friends().Settle();
    EXPECT_FALSE(friends().IsLoaded());
    friends().Init();
    ASSERT_TRUE(friends().IsLoaded());
    EXPECT_EQ(friends().GetFriend(201).RelationShip, 42);
    EXPECT_EQ(friends().HasFindFriendList, (std::vector<std::int32_t>{201, 202}));
    EXPECT_TRUE(friends().FreeFriend);
    EXPECT_TRUE(friends().HasNewFriend);
}

// A configuration whose highest level is 5: there the invitation waits for a relationship of 100.
class FriendsWithFiveLevels : public PeopleWorld {
protected:
    // Dropping the last row removes the highest level. The configuration is passed by value, so
    // the other fixtures keep theirs; it must hold at least one row, since pop_back on an empty
    // vector is undefined.
    Config Configure(Config config) override {
        config.RelationShipConfigs.pop_back();
        return config;
    }
};

TEST_F(FriendsWithFiveLevels, AtLevelFiveTheInvitationNeedsOneHundred) {
    // With the full set of levels 90 would be enough, so 99 shows that the limit has really moved,
    // while talking about a project stays open.
    Befriend(201, 99);
    EXPECT_TRUE(PeopleActions::CanTalkProject(201));
    EXPECT_FALSE(PeopleActions::CanInvite(201));
    EXPECT_EQ(PeopleActions::InviteToStaff(201).notice, PeopleActions::RelationTooLow);
    friends().GetFriend(201).RelationShip = 100;
    EXPECT_TRUE(PeopleActions::CanInvite(201));
}

}  // namespace
