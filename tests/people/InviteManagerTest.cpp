// Recruitment: the two channels, the pool of ordinary persons, the free first candidate and the legend
// person won by the reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "business/BusinessActions.h"
#include "business/QuarterReportManager.h"
#include "core/NoticeText.h"
#include "people/PeopleActions.h"
#include "people/RewardActions.h"
#include "tests/people/PeopleWorld.h"
#include "core/Algorithm.h"

namespace {

using namespace people_test;

// The fixture's pool holds four ordinary persons: 10, 11, 12 and 53. A finished recruitment moves
// candidates out of the pool into its channel, and hiring or giving up moves the rest back, so the
// tests follow both sides.
class Invitations : public PeopleWorld {
protected:
    static std::vector<std::int32_t> PoolIds() {
        std::vector<std::int32_t> ids;
        for (const auto& p : *invites().PersonConfigs) ids.push_back(p.Id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Keeps the candidates' order, as hiring goes by index. The result is empty both for a channel
    // with no list and for a list with nobody in it; HasInvite tells the two apart.
    static std::vector<std::int32_t> CandidateIds(InviteType type) {
        std::vector<std::int32_t> ids;
        if (const auto* list = invites().GetInvitePerson(type))
            for (const auto& p : *list) ids.push_back(p.Id);
        return ids;
    }
    // A recruitment of this channel whose candidates are ready now.
    static void FinishNow(InviteType type) {
        // The channel must have been started, since at() throws for a missing one. OnInvite is the
        // daily step of both channels, so another running recruitment loses a day as well.
        invites().InviteDic->at(type).FinishDay = 1;
        invites().OnInvite();
    }
    static void KeepInPool(std::vector<std::int32_t> ids) {
        std::erase_if(*invites().PersonConfigs,
                      [&](const PersonConfig& p) { return !Contains(ids, p.Id); });
    }
};

TEST_F(Invitations, ARecruitmentCostsItsCashOnceAndDeliversOnItsLastDay) {
    SetCash(100000);
    invites().StartInvite(InviteType::Advitise);
    invites().StartInvite(InviteType::Advitise);  // busy: ignored
    EXPECT_EQ(Cash(), 70000);
    EXPECT_EQ(QuarterReportManager::Instance().InviteCost, 30000);
    SetDate(Time(1997, 2, 1, 1));
    // 29 steps bring the 30 days down to 1, and candidates are not delivered before the step that
    // uses up the last day.
    for (int day = 1; day < 30; ++day) invites().OnInvite();
    EXPECT_FALSE(invites().HasInvite());
    EXPECT_EQ(invites().InviteDic->at(InviteType::Advitise).FinishDay, 1);
    invites().OnInvite();  // the 30th daily step
    EXPECT_TRUE(invites().HasInvite());
    EXPECT_EQ(CandidateIds(InviteType::Advitise).size(), 3u);
    EXPECT_EQ(invites().PersonConfigs->size(), 1u);  // the candidates left the pool

    // A channel stays busy while its candidates wait for a decision, not just while the days run.
    EXPECT_EQ(PeopleActions::StartRecruitment(InviteType::Advitise).notice, PeopleActions::ChannelBusy);
    SetCash(49999);
    EXPECT_EQ(PeopleActions::StartRecruitment(InviteType::Net).notice, NoticeText::InsufficientBalance);
    SetCash(50000);
    ASSERT_TRUE(PeopleActions::StartRecruitment(InviteType::Net).ok);
    EXPECT_EQ(invites().InviteDic->at(InviteType::Net).FinishDay, 60);
    EXPECT_EQ(Cash(), 0);
}

// The number of candidates is the smaller of the maximum and the pool: 5 against 4 gives 4, then 2
// persons give 2, and an empty pool still finishes with an empty list.
TEST_F(Invitations, CandidatesNumberTheBaseAndTheBuffButNoMoreThanThePoolHolds) {
    AddBuff(BuffType::Increase_InviteStaffNum, 2);
    // Init runs again because it works out the maximum, here 3 + 2 = 5, and the first run came
    // before the buff.
    invites().Init();
    EXPECT_EQ(invites().MaxInviteNum, 5);
    SetCash(1000000);
    invites().StartInvite(InviteType::Net);
    FinishNow(InviteType::Net);
    auto ids = CandidateIds(InviteType::Net);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{10, 11, 12, 53}));  // the pool held only four
    EXPECT_TRUE(invites().PersonConfigs->empty());

    // Giving up comes before the pool is cut down, because it puts the four candidates back; the
    // other way round they would all be in the pool again.
    invites().GiveUPInvite(InviteType::Net);
    KeepInPool({10, 11});
    invites().StartInvite(InviteType::Net);
    FinishNow(InviteType::Net);
    EXPECT_EQ(CandidateIds(InviteType::Net).size(), 2u);

    invites().GiveUPInvite(InviteType::Net);
    invites().PersonConfigs->clear();
    invites().StartInvite(InviteType::Net);
    FinishNow(InviteType::Net);
    EXPECT_TRUE(invites().HasInvite());  // an empty list can only be given up
    EXPECT_TRUE(CandidateIds(InviteType::Net).empty());
    EXPECT_EQ(BusinessActions::HireCandidate(InviteType::Net, 0).notice, BusinessActions::NoCandidates);
    ASSERT_TRUE(PeopleActions::GiveUpRecruitment(InviteType::Net).ok);
    EXPECT_FALSE(invites().HasInvite());
}

TEST_F(Invitations, TheAdvertisementTakesATenthOffEveryAttributeTheNetworkNothing) {
    SetCash(1000000);
    KeepInPool({53});  // fixed attributes: mind 25, will power 15, management 12
    invites().StartInvite(InviteType::Advitise);
    FinishNow(InviteType::Advitise);
    const Person ad = invites().GetInvitePerson(InviteType::Advitise)->front();
    EXPECT_EQ(ad.Mind, 23);  // 25 - 2
    EXPECT_EQ(ad.WillPower, 14);
    EXPECT_EQ(ad.Management, 11);
    invites().GiveUPInvite(InviteType::Advitise);

    // Person 53 came back to the pool when the advertisement was given up. The full values here
    // show that the deduction touched the candidate and not the pool's entry.
    invites().StartInvite(InviteType::Net);
    FinishNow(InviteType::Net);
    const Person net = invites().GetInvitePerson(InviteType::Net)->front();
    EXPECT_EQ(net.Mind, 25);
    EXPECT_EQ(net.WillPower, 15);
    EXPECT_EQ(net.Management, 12);
}

// The index counts from 0, so 1 hires the second candidate. Of the four persons three remain in
// the pool, and the advertisement then takes exactly these three.
TEST_F(Invitations, HiringReturnsTheOthersToThePoolGivingUpReturnsAll) {
    SetCash(1000000);
    invites().StartInvite(InviteType::Net);
    FinishNow(InviteType::Net);
    const auto candidates = CandidateIds(InviteType::Net);
    ASSERT_EQ(candidates.size(), 3u);
    ASSERT_TRUE(BusinessActions::HireCandidate(InviteType::Net, 1).ok);
    ASSERT_EQ(staff().MyStaff->size(), 1u);
    EXPECT_EQ(staff().MyStaff->front().Id, candidates[1]);
    auto expected = std::vector<std::int32_t>{10, 11, 12, 53};
    std::erase(expected, candidates[1]);
    EXPECT_EQ(PoolIds(), expected);
    EXPECT_FALSE(invites().InviteDic->ContainsKey(InviteType::Net));

    invites().StartInvite(InviteType::Advitise);
    FinishNow(InviteType::Advitise);
    EXPECT_EQ(invites().PersonConfigs->size(), 0u);
    invites().GiveUPInvite(InviteType::Advitise);
    EXPECT_EQ(PoolIds(), expected);
}

TEST_F(Invitations, TheFreeFirstCandidateComesOnTheFirstOfJulyNinetySevenOnly) {
    struct Case {
        const char* what;
        Time date;
        bool hasStaff, guideDone, busy;
        bool offered;
    };
    const Case cases[] = {
        {"1 July 1997", Time(1997, 7, 1, 1), false, false, false, true},
        {"2 July 1997", Time(1997, 7, 2, 1), false, false, false, false},
        {"1 July 1998", Time(1998, 7, 1, 1), false, false, false, false},
        {"with staff", Time(1997, 7, 1, 1), true, false, false, false},
        {"guide finished", Time(1997, 7, 1, 1), false, true, false, false},
        {"a recruitment running", Time(1997, 7, 1, 1), false, false, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        SetCash(1000000);
        if (c.hasStaff) staff().InviteStaff(StaffManager::NewStaff(InviteManager::MakePerson(10)));
        if (c.guideDone) FinishGuide(GuideType::Distrubute);
        if (c.busy) invites().StartInvite(InviteType::Net);
        // Read after the case is set up, because a running recruitment has already been paid for;
        // what is compared is the cost of the daily step alone.
        const auto cash = Cash();
        SetDate(c.date);
        invites().OnInvite();
        EXPECT_EQ(CandidateIds(InviteType::Advitise) == std::vector<std::int32_t>{53}, c.offered) << c.what;
        EXPECT_EQ(Cash(), cash) << c.what;
        // The pool stays whole in the other cases too: the staff member was made straight from the
        // configuration, and the running recruitment has not picked anyone yet.
        EXPECT_EQ(invites().PersonConfigs->size(), 4u) << c.what;  // 53 stays in the pool
        TearDown();
    }
}

// The pool is 10, 11, 10. The first 0 picks 10 and three draws follow for the person; both entries
// of 10 then leave, so the next 0 picks 11. The third hire finds the pool empty and takes no draw.
TEST_F(Invitations, FreeStaffOfAnEventLeaveThePoolAndStopWhenItIsEmpty) {
    invites().PersonConfigs->push_back(ConfigManager::GetPersonConfig(10));  // 10 twice in the pool
    KeepInPool({10, 11});
    Random::Script({0, 15, 15, 15, 0, 25, 25, 25});
    invites().InvitePersonFree(3);
    ASSERT_EQ(staff().MyStaff->size(), 2u);
    EXPECT_EQ(staff().MyStaff->at(0).Id, 10);
    EXPECT_EQ(staff().MyStaff->at(1).Id, 11);
    EXPECT_TRUE(invites().PersonConfigs->empty());
}

TEST_F(Invitations, TheLegendPersonRewardNeverBringsSomeoneMetBefore) {
    Befriend(201, 100);
    Random::Script({0});
    ASSERT_TRUE(friends().InviteToStaff(201)->HasReward);  // 201 is staff now, still met
    Befriend(202);
    ASSERT_TRUE(RewardActions::WatchLegendPerson().ok);
    EXPECT_TRUE(invites().HasWatchAd);
    EXPECT_EQ(RewardActions::WatchLegendPerson().notice, PeopleActions::LegendAlreadyEarned);
    // The draws are indexes into the four legend persons and are repeated until one is new: 0 is
    // 201, now on the staff, 1 is the friend 202, and 3 is 204.
    Random::Script({0, 1, 3});
    std::int32_t id = 0;
    ASSERT_TRUE(RewardActions::ClaimLegendPerson(&id).ok);
    EXPECT_EQ(id, 204);
    EXPECT_FALSE(invites().HasWatchAd);
    EXPECT_TRUE(friends().IsInFrendList(204));
    EXPECT_EQ(invites().AdInvitedLegendTimes, 1);
    EXPECT_EQ(data().GetAdsData().InviteLegendPersonTimes, 1);
    EXPECT_EQ(windows->made.back()->windowClass, "UI_UIGetNewFriends");
    EXPECT_EQ(windows->made.back()->args, UIWindowArgs{204});
    EXPECT_EQ(AnalyticsCount("Personnel"), 1);

    Befriend(203);
    RewardActions::WatchLegendPerson();
    Random::Script({2});
    ASSERT_TRUE(RewardActions::ClaimLegendPerson(&id).ok);
    // With nobody left the claim still succeeds and reports id 0. It uses up the earned reward all
    // the same, so the next claim is refused.
    EXPECT_EQ(id, 0);  // everyone has been met
    EXPECT_EQ(windows->made.back()->args, UIWindowArgs{0});
    EXPECT_EQ(RewardActions::ClaimLegendPerson(&id).notice, PeopleActions::LegendNotEarned);
}

// The limit of five is tested when the reward is watched, not when it is claimed, so the count can
// reach 6. At 5 the limit is also reported ahead of the unclaimed reward.
TEST_F(Invitations, FiveLegendPersonsAtMostAndAnEarnedOneCanStillBeClaimed) {
    invites().AdInvitedLegendTimes = 4;
    ASSERT_TRUE(RewardActions::WatchLegendPerson().ok);
    invites().AdInvitedLegendTimes = 5;
    EXPECT_EQ(RewardActions::WatchLegendPerson().notice, PeopleActions::LegendLimit);
    Random::Seed(2);
    EXPECT_TRUE(RewardActions::ClaimLegendPerson().ok);
    EXPECT_EQ(invites().AdInvitedLegendTimes, 6);
}

TEST_F(Invitations, RecruitmentsAndThePoolSurviveASave) {
    SetCash(1000000);
    invites().StartInvite(InviteType::Net);
    invites().StartInvite(InviteType::Advitise);
    FinishNow(InviteType::Advitise);
    invites().InviteLegendPerson();
    const auto candidates = CandidateIds(InviteType::Advitise);
    data().SaveData();
    invites().Settle();
    invites().Init();
    EXPECT_EQ(CandidateIds(InviteType::Advitise), candidates);
    // Net started at 60 and lost one day in the step that finished the advertisement.
    EXPECT_EQ(invites().InviteDic->at(InviteType::Net).FinishDay, 59);
    EXPECT_EQ(invites().PersonConfigs->size(), 1u);
    EXPECT_TRUE(invites().HasWatchAd);
}

}  // namespace
