// Research: making grades available, researching the first of a kind for its time sand, replacing a lower
// grade, and the listing the research window reads.
#include <gtest/gtest.h>

#include <vector>

#include "core/Error.h"
#include "tests/trade/TradeWorld.h"

namespace {
using trade_test::TradeWorld;
using Ids = std::vector<std::int32_t>;

// Works on the two collections behind research: LockResearchDic holds the grades on offer, listed
// per buff kind, and ResearchList holds the ids already researched. AddLockResearch fills the
// first, and UnlockResearch takes a grade out of it, charges time sand and puts the id in the
// second. Tests push ids straight into ResearchList when they need a finished grade without paying
// for it.
class Research : public TradeWorld {
protected:
    void SetUp() override {
        // The base set-up must come first, because it provides the new game read here. If this
        // assertion fails, GoogleTest skips the test body.
        TradeWorld::SetUp();
        // A new game makes 1001 (bargaining) and 2001 (hawking) available.
        ASSERT_EQ(research().GetLockReserchNum(), 2);
        // The user data is edited as a copy, so the new amount counts only after setUserData.
        UserData u = data().getUserData();
        u.TimeSand = 500;
        data().setUserData(u);
    }
    static const Ids& Bargaining() { return research().LockResearchDic->at(BuffType::Reduce_BuyPrice); }
};

TEST_F(Research, AGradeAlreadyResearchedOrBetteredCannotBeMadeAvailable) {
    research().ResearchList->push_back(1002);
    EXPECT_FALSE(research().AddLockResearch(1001));
    EXPECT_FALSE(research().AddLockResearch(1002));
    EXPECT_TRUE(research().AddLockResearch(1003));
    EXPECT_FALSE(research().AddLockResearch(1003));  // already available
    // 1001 stays listed although 1002 betters it: the check guards only new additions and does not
    // prune older entries.
    EXPECT_EQ(Bargaining(), (Ids{1001, 1003}));
    EXPECT_TRUE(research().AddLockResearch(2002));
    EXPECT_EQ(research().LockResearchDic->at(BuffType::Increase_SellPrice), (Ids{2001, 2002}));
}

TEST_F(Research, ResearchingTheHighestGradeDropsTheKindsWholeList) {
    research().RemoveLockResearch(1001);  // the highest of [1001]: the kind goes
    EXPECT_FALSE(research().LockResearchDic->ContainsKey(BuffType::Reduce_BuyPrice));
    research().AddLockResearch(1005);
    research().AddLockResearch(1003);
    // The list is kept in ascending order of grade, whatever the order of the additions.
    EXPECT_EQ(Bargaining(), (Ids{1003, 1005}));
    research().ResearchList->push_back(1002);
    research().UnlockResearch(1005);
    EXPECT_FALSE(research().LockResearchDic->ContainsKey(BuffType::Reduce_BuyPrice));
    EXPECT_EQ(*research().ResearchList, (Ids{1005}));  // in the place of the lower grade
    // Grade 1005 costs 50: 500 - 50 = 450.
    EXPECT_EQ(TimeSand(), 450);
}

TEST_F(Research, ResearchingALowerGradeLeavesTheHigherAvailable) {
    research().AddLockResearch(1005);
    research().AddLockResearch(1003);
    // 1001 is not the highest of the three grades, so only that entry goes and the kind stays.
    research().RemoveLockResearch(1001);
    EXPECT_TRUE(research().IsCanResearch(1003));
    // Only the lowest grade on offer can be researched, so 1005 has to wait behind 1003.
    EXPECT_FALSE(research().IsCanResearch(1005));
    research().UnlockResearch(1003);
    EXPECT_EQ(Bargaining(), (Ids{1005}));
    EXPECT_EQ(*research().ResearchList, (Ids{1003}));
    EXPECT_EQ(TimeSand(), 470);
    EXPECT_TRUE(research().IsOnResearchList(1003));
    // Both lookups use the id only to find its kind: 1003 is the best grade researched, and 1005
    // the best on offer.
    EXPECT_EQ(research().GetHigestEffectResearch(1005), 1003);
    EXPECT_EQ(research().GetHigestLockResearchId(1001), 1005);
}

TEST_F(Research, ResearchingBelowWhatIsResearchedCostsNothing) {
    research().ResearchList->push_back(1004);
    research().UnlockResearch(1001);
    // 1004 already betters 1001, so the call takes no time sand and leaves 1001 on offer.
    EXPECT_EQ(TimeSand(), 500);
    EXPECT_EQ(*research().ResearchList, (Ids{1004}));
    EXPECT_EQ(Bargaining(), (Ids{1001}));
    research().LockResearchDic->clear();
    research().UnlockResearch(1005);  // a kind with nothing available: ignored
    EXPECT_EQ(*research().ResearchList, (Ids{1004}));
    EXPECT_EQ(TimeSand(), 500);
}

TEST_F(Research, TheAvailableListIsReadByPositionAcrossKinds) {
    research().AddLockResearch(1003);
    EXPECT_EQ(research().GetLockReserchNum(), 3);
    // Positions count through one kind's list and then go on into the next, so valid ones run from
    // 0 to the total minus 1.
    EXPECT_EQ(research().GetLockResearchFromIndex(0), 1001);
    EXPECT_EQ(research().GetLockResearchFromIndex(1), 1003);
    EXPECT_EQ(research().GetLockResearchFromIndex(2), 2001);
    EXPECT_THROW((void)research().GetLockResearchFromIndex(3), PlainError);
    EXPECT_THROW((void)research().GetLockResearchFromIndex(-1), PlainError);
    EXPECT_TRUE(research().IsOnLockResearchList(1003));
    EXPECT_FALSE(research().IsOnLockResearchList(1002));
}

TEST_F(Research, AResearchDoneDuringARunCountsFromTheNextInit) {
    research().UnlockResearch(2001);
    // UnlockResearch records the grade but adds no buff; the effect appears when Init rebuilds the
    // set.
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 0);
    clock().Init();
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 5);
}

}  // namespace
