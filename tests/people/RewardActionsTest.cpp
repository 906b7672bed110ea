// The advertisement rewards: each grant, its analytics event, the cash cooldown on the device clock and
// the advertisement request that completes at once.
#include <gtest/gtest.h>

#include <chrono>

#include "business/BusinessActions.h"
#include "business/SettleManager.h"
#include "people/FairRewards.h"
#include "people/RewardActions.h"
#include "platform/rules/adController.h"
#include "tests/people/PeopleWorld.h"
#include "trade/TradeActions.h"

namespace {

using namespace people_test;
using namespace std::chrono_literals;

// The reward tests in the default mode. A Watch call completes its advertisement at once, so the
// grant can be checked on the next line. The device clock moves just when a test advances it.
class Rewards : public PeopleWorld {};

// 1000000 / 50 + 3000 = 23000. With a highest cash of 0 the fixed 3000 remains, added to the 5000
// a new game starts with.
TEST_F(Rewards, CashIsAFiftiethOfTheHighestCashPlusThreeThousand) {
    UserData u = User();
    u.MaxCash = 1000000;
    data().setUserData(u);
    EXPECT_EQ(RewardActions::CashRewardAmount(), 23000);
    u.MaxCash = 0;
    data().setUserData(u);
    EXPECT_EQ(RewardActions::CashRewardAmount(), 3000);
    ASSERT_TRUE(RewardActions::WatchCash().ok);
    EXPECT_EQ(Cash(), 5000 + 3000);
    EXPECT_EQ(AnalyticsCount("Gold_coin"), 1);
}

// The wait is 300 seconds from the last grant: after 1 second 299 are left, shown as 4:59, and
// after 295 seconds 5 are left, shown as 0:05.
TEST_F(Rewards, TheCashRewardWaitsFiveRealMinutes) {
    EXPECT_EQ(RewardActions::CashCooldownLeft(), 0);
    ASSERT_TRUE(RewardActions::WatchCash().ok);  // at 12:00:00
    const auto cash = Cash();
    deviceClock->Advance(1s);
    EXPECT_EQ(RewardActions::CashCooldownText(), "4:59");
    // A refused press pays nothing and does not restart the wait, as the grant at 12:05:00 below
    // shows.
    EXPECT_EQ(RewardActions::WatchCash().notice, RewardActions::CashCoolingDown);
    EXPECT_EQ(Cash(), cash);
    deviceClock->Advance(294s);  // 12:04:55
    EXPECT_EQ(RewardActions::CashCooldownText(), "0:05");
    deviceClock->Advance(5s);  // 12:05:00
    EXPECT_TRUE(RewardActions::WatchCash().ok);
}

// The wait is worked out from LastCashAdTime in the record, so setting that field is enough to
// start it without any reward having been watched.
TEST_F(Rewards, TheCooldownLivesInTheSavedRecord) {
    AdsData ads = data().GetAdsData();
    ads.LastCashAdTime = DateTime::Now();  // a reward taken before the last restart
    data().SetAdsData(ads);
    EXPECT_EQ(RewardActions::CashCooldownText(), "5:00");
    deviceClock->Advance(300s);
    EXPECT_EQ(RewardActions::CashCooldownLeft(), 0);
    EXPECT_EQ(RewardActions::CashCooldownText(), "0:00");
    ASSERT_TRUE(RewardActions::WatchCash().ok);
    // The last reward now lies an hour in the future. That counts as no wait, where a plain
    // difference would give 3600 + 300 seconds.
    deviceClock->Advance(-3600s);  // the device clock is put back an hour: no hour-long wait
    EXPECT_EQ(RewardActions::CashCooldownLeft(), 0);
}

// The amount is 100 + 25 for each reward already taken, counted in GetTimeSandTimes, so the sixth
// one pays 100 + 5 * 25 = 225.
TEST_F(Rewards, TimeSandGrowsByTwentyFiveEachTime) {
    for (int expected : {100, 125, 150, 175, 200, 225}) {
        EXPECT_EQ(RewardActions::TimeSandRewardAmount(), expected);
        const auto sand = User().TimeSand;
        ASSERT_TRUE(RewardActions::WatchTimeSand().ok);
        EXPECT_EQ(User().TimeSand, sand + expected);
    }
    EXPECT_EQ(data().GetAdsData().GetTimeSandTimes, 6);
    EXPECT_EQ(AnalyticsCount("Time_coin"), 6);
}

// The reward adds 5 to whatever is there, 28 + 5 = 33, and tells the listeners of ReflashPower
// once.
TEST_F(Rewards, PowerPassesTheMonthlyCap) {
    SetPower(28);
    int refreshed = 0;
    center().ReflashPower.Add([&] { ++refreshed; });
    ASSERT_TRUE(RewardActions::WatchPower().ok);
    EXPECT_EQ(Power(), 33);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(AnalyticsCount("Health"), 1);
}

// The draw is an index from 0, so 1 gives item 2. Drawing it again is still a granted reward,
// counted in the analytics, but it opens the window for an item already owned.
TEST_F(Rewards, ARandomItem) {
    Random::Script({1});
    ASSERT_TRUE(RewardActions::WatchRandomItem().ok);
    EXPECT_TRUE(items().IsInItemList(2));
    EXPECT_EQ(windows->made.back()->windowClass, "UI_UIADSGetItem");
    Random::Script({1});
    ASSERT_TRUE(RewardActions::WatchRandomItem().ok);
    EXPECT_EQ(windows->made.back()->windowClass, "UI_UIReappearItemOrResearch");
    EXPECT_EQ(AnalyticsCount("Prop"), 2);
}

// A second request is refused before anything is granted: the bonus stays at 20 instead of 40, and
// neither event is sent again.
TEST_F(Rewards, TheSellPriceBonusAndTheFastClockAreUnlockedOncePerRun) {
    ASSERT_TRUE(RewardActions::WatchSellPrice().ok);
    EXPECT_TRUE(data().GetAdsData().HasUnlockSellBuff);
    EXPECT_EQ(BuffManager::Instance().GetBuffEffect(BuffType::Increase_SellPrice), 20);
    EXPECT_EQ(RewardActions::WatchSellPrice().notice, RewardActions::SellBonusOwned);
    EXPECT_EQ(BuffManager::Instance().GetBuffEffect(BuffType::Increase_SellPrice), 20);

    ASSERT_TRUE(RewardActions::WatchSpeedUp().ok);
    EXPECT_TRUE(data().GetAdsData().HasUnlockSpeedUp);
    EXPECT_EQ(RewardActions::WatchSpeedUp().notice, RewardActions::SpeedUpOwned);
    EXPECT_EQ(AnalyticsCount("Buy"), 1);
    EXPECT_EQ(AnalyticsCount("Quicken"), 1);
}

TEST_F(Rewards, AYearWithoutWages) {
    ASSERT_TRUE(RewardActions::WatchStruggle().ok);
    EXPECT_TRUE(staff().OnStruggleBuff);
    EXPECT_EQ(staff().BuffRemainDay, 365);
    EXPECT_EQ(AnalyticsCount("Struggle"), 1);
}

TEST_F(Rewards, DoubleSellingOnlyWhenOffered) {
    EXPECT_EQ(RewardActions::WatchDoubleSell(0).notice, TradeActions::NoDoubleSaleOffer);
    EXPECT_EQ(AnalyticsCount("Double_business"), 0);
}

TEST_F(Rewards, ADoubledProjectAnExtraYearAndDoubledSettlementSand) {
    Project portal = ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(90));
    // One day left lets the single CheckMyProject call below finish the project; until then its
    // doubled payment is refused.
    portal.RemainDay = 1;
    ASSERT_TRUE(projects().InvestProject(portal));
    EXPECT_FALSE(RewardActions::WatchDoubleProject(0).ok);  // still running
    projects().CheckMyProject();
    const auto earnings = projects().GetProject(90)->Earnings;
    // Taken after the project has finished, so the difference is what the doubled payment alone
    // adds.
    const auto cash = Cash();
    ASSERT_TRUE(RewardActions::WatchDoubleProject(0).ok);
    EXPECT_EQ(Cash(), cash + 2 * earnings);
    EXPECT_EQ(AnalyticsCount("Double_project"), 1);

    EXPECT_EQ(RewardActions::WatchExtraYear().notice, BusinessActions::NoExtendOffer);
    // The extra year is granted just while the settlement's offer is open, so the test opens it by
    // hand.
    SettleManager::Instance().ExtendOfferOpen = true;
    const auto endYear = clock().EndYear;
    ASSERT_TRUE(RewardActions::WatchExtraYear().ok);
    EXPECT_EQ(clock().EndYear, endYear + 1);
    EXPECT_EQ(AnalyticsCount("Settlement_addtime"), 1);

    const auto sand = User().TimeSand;
    ASSERT_TRUE(RewardActions::WatchDoubleSettleTimeSand(120).ok);
    EXPECT_EQ(User().TimeSand, sand + 120);
    EXPECT_EQ(AnalyticsCount("Double_time_coin"), 1);
}

TEST_F(Rewards, TheAdvertisementRequestCompletesAtOnce) {
    adController ads;
    int runs = 0;
    ads.request_jili([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    SetPower(1);
    ASSERT_TRUE(RewardActions::WatchPower().ok);  // through the registered bridge
    EXPECT_EQ(Power(), 6);
    ads.request_jili(AdRewardType::Cash);  // the video path keeps the kind; no video plays here
    EXPECT_EQ(ads.RewardType, AdRewardType::Cash);
}

}  // namespace

// The fair-rewards mode: a cooldown and a daily limit per reward kind, from the configuration; the
// default mode grants at every press.
class FairRewardsWorld : public PeopleWorld {
protected:
    // SetUp calls this before it installs the configuration, so the limit is there from the start.
    // The row allows Power twice a day with 600 seconds between; kinds without a row have no
    // limit.
    Config Configure(Config config) override {
        config.RewardLimitConfigs = {RewardLimitConfig{"Power", 600, 2}};
        return config;
    }
};

// Five grants pass on a clock that stands still, although the configuration allows two a day: the
// limits count in a fair run alone.
TEST_F(FairRewardsWorld, TheDefaultModeGrantsAtEveryPress) {
    FairRewards::StartRun();
    EXPECT_FALSE(FairRewards::Fair());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(RewardActions::WatchPower().ok) << i;
}

TEST_F(FairRewardsWorld, AFairRunWaitsOutTheCooldownAndStopsAtTheDailyLimit) {
    // The choice is kept for the next run and takes effect in StartRun, so the order of these two
    // calls matters.
    FairRewards::SetNextRunFair(true);
    FairRewards::StartRun();
    ASSERT_TRUE(FairRewards::Fair());
    const std::int32_t power = User().Power;
    ASSERT_TRUE(RewardActions::WatchPower().ok);  // 12:00
    EXPECT_EQ(User().Power, power + RewardActions::PowerReward);
    deviceClock->Advance(599s);
    const ActionResult early = RewardActions::WatchPower();
    EXPECT_FALSE(early.ok);
    EXPECT_EQ(early.notice, "公平模式：这种奖励还要等0:01");
    deviceClock->Advance(1s);
    ASSERT_TRUE(RewardActions::WatchPower().ok);  // 12:10, the second of the day
    // An hour is well past the 600 seconds, so the refusal that follows can come from the daily
    // limit alone.
    deviceClock->Advance(3600s);
    EXPECT_EQ(RewardActions::WatchPower().notice, "公平模式：这种奖励今天已领满2次，明天再来");
    deviceClock->Advance(std::chrono::hours(12));  // the next local day
    EXPECT_TRUE(RewardActions::WatchPower().ok);
    EXPECT_TRUE(RewardActions::WatchTimeSand().ok);  // a kind without a limit is not held back
    FairRewards::SetNextRunFair(false);  // the next run's choice leaves this run fair
    EXPECT_TRUE(FairRewards::Fair());
}
