// Buffs: totals per kind, the derived sell/buy/heat/project bonuses and their kind mapping, the set
// rebuilt from research and the advertisement flag, and item bonuses coming and going.
#include <gtest/gtest.h>

#include "business/StaffManager.h"
#include "core/Error.h"
#include "tests/trade/TradeWorld.h"

namespace {
using trade_test::TradeWorld;

// Checks how single buffs become the numbers the trade rules use. Tests put buffs in through
// AddBuff, items or research, then read them by kind, by goods or by project; the derived getters
// add the general kind to the one for the matching category. Init throws the current set away and
// builds it again from research, the advertisement flag and items, so a source has to be placed
// where Init reads it.
class Buffs : public TradeWorld {};

TEST_F(Buffs, ItemsOfOneKindAddUpAndLeaveWithTheirItem) {
    // A kind without buffs reads as 0 instead of failing.
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellSlot), 0);
    EXPECT_EQ(buffs().BuffDic.count(BuffType::Increase_SellPrice), 0u);
    items().AddItem(401);  // +10
    items().AddItem(402);  // +15
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 25);
    items().RemoveItem(401);
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 15);
    items().RemoveItem(402);
    EXPECT_EQ(buffs().BuffDic.count(BuffType::Increase_SellPrice), 0u);  // an emptied kind has no entry
}

TEST_F(Buffs, SellBonusAddsTheSlotManagersMind) {
    AddBuff(BuffType::Increase_SellPrice, 20);
    AddBuff(BuffType::Increase_SellFoodPrice, 5);
    AddBuff(BuffType::Increase_SellElectronicPrice, 50);  // another category: not counted for food
    Staff manager;
    manager.Mind = 30;
    // SellSlotNumber turns a zero-based index into the number used by ManagerId and the getter:
    // index 1 here is slot 2 in the calls below.
    manager.ManagerId = StaffManager::SellSlotNumber(1);  // in charge of the second sale slot
    StaffManager::Instance().MyStaff = std::vector<Staff>{manager};
    // Mind 30 adds 7, which fits a quarter (7.5) cut to a whole number; the 50 for electronics
    // stays out.
    EXPECT_EQ(buffs().GetSellGoodsBuffEffect(0, 2), 20 + 7 + 5);
    StaffManager::Instance().OnStruggleBuff = true;
    // The struggle flag doubles the manager's share before the cut: the result is 15, not twice
    // the already cut 7.
    EXPECT_EQ(buffs().GetSellGoodsBuffEffect(0, 2), 20 + 15 + 5);
    EXPECT_EQ(buffs().GetSellGoodsBuffEffect(0, 1), 20 + 5);  // nobody in charge of slot 1
}

TEST_F(Buffs, BuyDiscountAndHeatFollowTheGoodsCategory) {
    AddBuff(BuffType::Reduce_BuyPrice, 3);
    AddBuff(BuffType::Reduce_BuyElectronicPrice, 4);
    AddBuff(BuffType::Increase_FoodReddegree, 6);
    // Reductions are stored as positive amounts, so the general 3 and the electronics 4 add up to
    // 7.
    EXPECT_EQ(buffs().GetBuyGoodsBuffEffect(2), 7);  // an electronic goods
    EXPECT_EQ(buffs().GetBuyGoodsBuffEffect(0), 3);  // food
    EXPECT_EQ(buffs().GetGoodsRedDegreeBuffEffect(0), 6);
    EXPECT_EQ(buffs().GetGoodsRedDegreeBuffEffect(2), 0);
}

TEST_F(Buffs, ProjectBonusesCountOnlyTheirProjectType) {
    AddBuff(BuffType::Increase_BusinessProjectEarnings, 30);
    AddBuff(BuffType::Reduce_ProjectRisk, 5);
    AddBuff(BuffType::Reduce_FoodProjectRisk, 2);
    AddBuff(BuffType::Reduce_ElectronicsProjectTime, 10);
    // The argument is a project id, not a type: project 1 is food and project 2 is business, so
    // the 30 shows up only for the second.
    EXPECT_EQ(buffs().GetProjectEarningsBuffEffect(1), 0);  // a food project
    EXPECT_EQ(buffs().GetProjectEarningsBuffEffect(2), 30);
    // The general risk buff counts for both projects, and the food one only for project 1: 5 + 2 =
    // 7.
    EXPECT_EQ(buffs().GetProjectRiskBuffEffect(1), 7);
    EXPECT_EQ(buffs().GetProjectRiskBuffEffect(2), 5);
    EXPECT_EQ(buffs().GetProjectTimeBuffEffect(3), 10);
    EXPECT_EQ(buffs().GetProjectTimeBuffEffect(1), 0);
}

TEST(BuffKinds, MapCategoriesToTheirKindsAndAnythingElseToNone) {
    struct Case {
        GoodsType goods;
        BuffType sell, buy, heat;
    };
    // Cloth and houses have sell and buy kinds but no heat kind, so their heat lookup must give
    // None.
    for (const Case& c : {Case{GoodsType::Food, BuffType::Increase_SellFoodPrice, BuffType::Reduce_BuyFoodPrice,
                               BuffType::Increase_FoodReddegree},
                          Case{GoodsType::Cloth, BuffType::Increase_SellClothPrice, BuffType::Reduce_BuyClothPrice,
                               BuffType::None},
                          Case{GoodsType::House, BuffType::Increase_SellHousePrice, BuffType::Reduce_BuyHousePrice,
                               BuffType::None},
                          Case{GoodsType::None, BuffType::None, BuffType::None, BuffType::None}}) {
        EXPECT_EQ(BuffManager::GetSellGoodsBuffType(c.goods), c.sell) << EnumName(c.goods);
        EXPECT_EQ(BuffManager::GetBuyGoodsBuffType(c.goods), c.buy) << EnumName(c.goods);
        EXPECT_EQ(BuffManager::GetGoodsRedBuffType(c.goods), c.heat) << EnumName(c.goods);
    }
    EXPECT_EQ(BuffManager::GetProjectEarningsBuffType(ProjectType::Food), BuffType::Increase_FoodProjectEarnings);
    EXPECT_EQ(BuffManager::GetProjectRiskBuffType(ProjectType::Electronics), BuffType::Reduce_ElectronicsProjectRisk);
    EXPECT_EQ(BuffManager::GetProjectTimeBuffType(ProjectType::Cultural), BuffType::Reduce_CulturalProjectTime);
    EXPECT_EQ(BuffManager::GetProjectTimeBuffType(ProjectType::None), BuffType::None);
    // A value outside the enum must also end in None, so the mapping cannot assume a listed type.
    EXPECT_EQ(BuffManager::GetProjectRiskBuffType(static_cast<ProjectType>(-1)), BuffType::None);
}

TEST_F(Buffs, InitRebuildsFromResearchTheAdvertisementAndItems) {
    // Writing to ResearchList directly adds no buff, so the effects checked below can come only
    // from the rebuild.
    research().ResearchList->push_back(1002);  // Reduce_BuyPrice 4
    research().ResearchList->push_back(2001);  // Increase_SellPrice 5
    AdsData ads = data().GetAdsData();
    ads.HasUnlockSellBuff = true;
    data().SetAdsData(ads);
    items().AddItem(401);  // Increase_SellPrice 10
    // Init reads items back from the saved data; without this save the 10 from item 401 would be
    // missing.
    items().SaveData();
    AddBuff(BuffType::Increase_GameTime, 1);  // gone after the rebuild

    clock().Init();
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Reduce_BuyPrice), 4);
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 5 + BuffManager::AdBuffEffect + 10);
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_GameTime), 0);
    // Research, the advertisement and the item each leave their own entry; the amounts are summed
    // on reading, not merged.
    ASSERT_EQ(buffs().BuffDic.at(BuffType::Increase_SellPrice).size(), 3u);
    // The advertisement's buff is the second of the three entries, which pins its place in the
    // rebuild order.
    EXPECT_EQ(buffs().BuffDic.at(BuffType::Increase_SellPrice)[1]->Id, BuffManager::AdBuffId);
}

TEST_F(Buffs, UnknownSourcesFailAndASavedUnknownResearchIsSkipped) {
    EXPECT_THROW(buffs().AddItemBuff(999), PlainError);
    EXPECT_THROW(buffs().RemoveResearchBuff(999), PlainError);
    // The unknown id stands before the valid one, so the 5 below proves that Init carries on past
    // it. Direct calls with an unknown id throw instead.
    research().ResearchList->push_back(999);
    research().ResearchList->push_back(2001);
    buffs().Init();
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_SellPrice), 5);
}

TEST_F(Buffs, RemoveBuffTakesThatObjectAndResearchBuffsComeAndGo) {
    // The two buffs are equal in every field and differ only as objects. Removal by id or by value
    // could take both and leave 0 instead of 2. The returned reference must still name the first
    // buff after the second is added.
    Buff& a = buffs().AddBuff(std::make_unique<Buff>(Buff{1, BuffType::Increase_CompanyMax, 2, {}}));
    buffs().AddBuff(std::make_unique<Buff>(Buff{1, BuffType::Increase_CompanyMax, 2, {}}));
    buffs().RemoveBuff(a);
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Increase_CompanyMax), 2);
    buffs().AddResearchBuff(1003);
    EXPECT_EQ(buffs().GetBuffEffect(BuffType::Reduce_BuyPrice), 6);
    buffs().RemoveResearchBuff(1003);
    // Removing the only research buff of the kind also removes the kind's entry, just as it does
    // for items.
    EXPECT_EQ(buffs().BuffDic.count(BuffType::Reduce_BuyPrice), 0u);
}

}  // namespace
