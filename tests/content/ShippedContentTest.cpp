// What the shipped content promises beyond the rules the checker enforces: enough of everything for a
// varied run, every bonus kind and event effect in use, trade routes that pay, and the configuration
// queries answering for every area, prestige level and relationship without failing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/Random.h"
#include "core/Singleton.h"
#include "data/ConfigLoader.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/UserData.h"
#include "game/GameSetup.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VELTRANE_SOURCE_ASSETS);

// Loads the document once, on the first call, and hands the same object to the later ones. It
// comes from the loader and not from ConfigManager, so resetting the singletons leaves these
// references valid. If loading throws, the static stays unset and the next call tries again.
const Config& Shipped() {
    static const Config config = ConfigLoader::LoadConfigOrThrow(kAssets / "config" / "Config.json");
    return config;
}

template <class Rows, class Pred>
int Count(const Rows& rows, Pred pred) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), pred));
}

// Most checks are floors, so content can be added without touching the test. Enum kinds are walked
// by number, and the message prints the number that fell short.
TEST(ShippedContentTest, HoldsEnoughOfEverythingForAVariedRun) {
    const Config& c = Shipped();
    EXPECT_GE(c.GoodsConfigs.size(), 40u);
    for (int t = 0; t < 8; ++t)
        EXPECT_GE(Count(c.GoodsConfigs, [&](const auto& g) { return static_cast<int>(g.Type) == t; }), 5) << t;
    // Equality catches a missing id and also one used twice, which a floor would let through.
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(Count(c.TransportConfigs, [&](const auto& tr) { return tr.Id == id; }), 1) << id;
    // Six types at five levels with two projects each ask for at least 60 projects, spread so that
    // no pair of type and level runs dry.
    for (int t = 0; t < 6; ++t)
        for (int lv = 1; lv <= 5; ++lv)
            EXPECT_GE(Count(c.ProjectConfigs, [&](const auto& p) { return static_cast<int>(p.Type) == t && p.Level == lv; }), 2)
                << t << "/" << lv;
    EXPECT_GE(c.SpecialProjectConfigs.size(), 12u);
    for (int lv = 1; lv <= 5; ++lv)
        for (int k = 0; k < 4; ++k)
            EXPECT_GE(Count(c.ProjectRiskEventConfigs,
                            [&](const auto& r) { return r.Level == lv && static_cast<int>(r.Type) == k; }), 1);
    EXPECT_GE(c.PrestigeConfigs.size(), 10u);
    EXPECT_GE(c.SettleConfigs.size(), 8u);
    for (int t = 0; t <= 6; ++t)
        EXPECT_GE(Count(c.SettlementConfigs, [&](const auto& s) { return static_cast<int>(s.Type) == t; }), 1) << t;
    for (int t = 0; t < 6; ++t)
        EXPECT_GE(Count(c.CompanyConfigs, [&](const auto& co) { return static_cast<int>(co.Type) == t; }), 3) << t;
    EXPECT_GE(c.PersonConfigs.size(), 30u);
    EXPECT_GE(c.LegendPersonConfigs.size(), 12u);
    EXPECT_GE(c.RelationShipConfigs.size(), 6u);
    EXPECT_EQ(c.PersonGrowUpConfigs.size(), 7u);
    EXPECT_GE(c.HeadPortraitConfigs.size(), 8u);
    EXPECT_GE(c.ItemConfigs.size(), 30u);
    const auto names = ConfigLoader::LoadNameConfigOrThrow(kAssets / "config" / "NameConfig.json");
    EXPECT_GE(names.NameList.size(), 200u);
    // The set drops repeats, so the sizes agree just when each name is unique: 200 names with one
    // repeated would leave 199.
    EXPECT_EQ(std::set<std::string>(names.NameList.begin(), names.NameList.end()).size(), names.NameList.size());
}

TEST(ShippedContentTest, EveryLegendPersonHasAStoryARumorAndEveryActionAtSeveralLimits) {
    const Config& c = Shipped();
    for (const auto& p : c.LegendPersonConfigs) {
        EXPECT_FALSE(p.Describe.empty()) << p.Id;
        EXPECT_EQ(Count(c.RumorConfigs, [&](const auto& r) { return r.RumorID == p.Id; }), 1) << p.Id;
        for (int a = 1; a <= 5; ++a) {
            // Collects the distinct relationship limits for this person and action. Two rows with
            // the same limit count once, so the floor of 2 asks for answers that change as the
            // relationship grows. A row without a reward counts as the refusal.
            std::set<int> limits;
            bool refusal = false;
            for (const auto& o : c.InterActionConfigs)
                if (o.LengendPersonId == p.Id && static_cast<int>(o.ActionType) == a) {
                    limits.insert(o.MinRelationShipLimit);
                    refusal = refusal || !o.HasReward;
                }
            EXPECT_GE(limits.size(), 2u) << p.Id << " action " << a;
            EXPECT_TRUE(refusal) << p.Id << " action " << a;
        }
        // each legend person is met through a choice event whose second choice befriends them
        EXPECT_EQ(Count(c.TriggerEventConfigs,
                        [&](const auto& e) {
                            // The list is tested for being empty before its first entry is read.
                            // Just that first reward is looked at, so a Friend reward placed
                            // further down does not count.
                            return e.HasAction && !e.SecondResults.Rewards.empty() &&
                                   e.SecondResults.Rewards[0].Type == RewardType::Friend &&
                                   e.SecondResults.Rewards[0].RewardId == p.Id;
                        }),
                  1)
            << p.Id;
    }
}

// Each legend person speaks in lines of their own: at least a dozen texts no other person shares, and a
// line of their own at every relationship stage of the talks, gifts and dinners.
TEST(ShippedContentTest, EveryLegendPersonHasLinesOfTheirOwn) {
    const Config& c = Shipped();
    // Maps each text to the persons who say it. A person repeating a line is still one speaker, so
    // the line remains their own; a second person saying it makes it shared.
    std::map<std::string, std::set<int>> speakers;
    for (const auto& o : c.InterActionConfigs) speakers[o.Text].insert(o.LengendPersonId);
    for (const auto& p : c.LegendPersonConfigs) {
        std::set<std::string> own;
        std::map<std::pair<int, int>, bool> stageHasOwn;  // (action, limit) -> a line of their own
        for (const auto& o : c.InterActionConfigs) {
            if (o.LengendPersonId != p.Id) continue;
            const bool mine = speakers[o.Text].size() == 1;
            if (mine) own.insert(o.Text);
            const int action = static_cast<int>(o.ActionType);
            // The entry starts as false when a stage is first seen and turns true with the first
            // line of the person's own, so a stage with nothing but shared lines is still
            // reported. Actions 4 and 5 skip this check, but their lines count toward the twelve.
            if (action <= 3) stageHasOwn[{action, o.MinRelationShipLimit}] |= mine;
        }
        EXPECT_GE(own.size(), 12u) << p.Id;
        for (const auto& [stage, has] : stageHasOwn)
            EXPECT_TRUE(has) << p.Id << " action " << stage.first << " from " << stage.second;
    }
}

TEST(ShippedContentTest, NewsCoversEveryEffectAndTheYearsOfALongRun) {
    const Config& c = Shipped();
    EXPECT_GE(Count(c.EventConfigs, [](const auto& e) { return e.Type == EventType::Daily; }), 40);
    EXPECT_GE(Count(c.EventConfigs, [](const auto& e) { return e.Type == EventType::Personal && e.LoopTrigger; }), 15);
    EXPECT_GE(Count(c.EventConfigs, [](const auto& e) { return e.Type == EventType::Personal && !e.LoopTrigger; }), 15);
    EXPECT_GE(Count(c.EventConfigs, [](const auto& e) { return e.Type == EventType::Time; }), 20);
    // Years are gathered from Time events alone, results from events of all types. Each year from
    // 1997 to 2006 then needs an event of its own, so 20 Time events crowded into one year would
    // not do.
    std::set<int> years, results;
    for (const auto& e : c.EventConfigs) {
        if (e.Type == EventType::Time) years.insert(e.TrigerYear);
        for (const auto& r : e.Results) results.insert(static_cast<int>(r.Type));
    }
    for (int y = 1997; y <= 2006; ++y) EXPECT_TRUE(years.contains(y)) << y;
    for (int t = 0; t <= 15; ++t) EXPECT_TRUE(results.contains(t)) << "ResultType " << t;
}

TEST(ShippedContentTest, PlacesOfferEventsAndEveryRewardKindDoesSomething) {
    const Config& c = Shipped();
    std::set<int> fillerPlaces, choicePlaces, rewards;
    for (const auto& e : c.TriggerEventConfigs) {
        // An event can have several conditions, and each Place condition adds its target.
        // HasAction decides whether the place counts as offering a choice or a plain event, and
        // each place from 0 to 3 needs both.
        for (const auto& cond : e.Conditions)
            if (cond.Type == TriggerType::Place) (e.HasAction ? choicePlaces : fillerPlaces).insert(cond.TriggerTargetID);
        // An event without a choice pays its single Reward; one with a choice pays from the lists
        // behind its two answers. Reading the wrong side would count rewards that belong to the
        // other kind of event.
        if (!e.HasAction) {
            rewards.insert(static_cast<int>(e.Reward.Type));
        } else {
            for (const auto& w : e.FirstResults.Rewards) rewards.insert(static_cast<int>(w.Type));
            for (const auto& w : e.SecondResults.Rewards) rewards.insert(static_cast<int>(w.Type));
        }
    }
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(fillerPlaces.contains(p)) << p;
        EXPECT_TRUE(choicePlaces.contains(p)) << p;
    }
    for (int t = 0; t <= 12; ++t) EXPECT_TRUE(rewards.contains(t)) << "RewardType " << t;
}

TEST(ShippedContentTest, EveryBonusKindARuleReadsCanBeEarned) {
    const Config& c = Shipped();
    // Items and research are the two sources counted here; a kind granted by either is enough.
    std::set<int> granted;
    for (const auto& i : c.ItemConfigs) granted.insert(static_cast<int>(i.buffType));
    for (const auto& r : c.ReserchConfigs) granted.insert(static_cast<int>(r.buffType));
    // 11 (Increase_SellReddegree), 52 (AbsolutePersonalEventHapen) and 55 (Increase_OffLineEarnings) are read
    // by no rule
    for (int k = 0; k <= 56; ++k) {
        // Of the 57 kinds from 0 to 56 this leaves 54 to check. When a rule starts to read one of
        // the three, its number has to go from this line.
        if (k == 11 || k == 52 || k == 55) continue;
        EXPECT_TRUE(granted.contains(k)) << "BuffType " << k;
    }
}

TEST(ShippedContentTest, EveryCategoryIsCheapSomewhereAndDearSomewhereElse) {
    const Config& c = Shipped();
    for (int t = 0; t < 8; ++t) {
        int low = 0, high = 0;
        for (const auto& a : c.AreaConfigs) {
            // The category number t indexes this array, so the fields have to stay in the order of
            // those numbers; otherwise a failure is printed under the wrong category.
            const std::array<int, 8> rates = {a.Food_PriceFluctuationRate, a.Electronic_PriceFluctuationRate,
                                              a.DailyUse_PriceFluctuationRate, a.HouseholdAppliance_PriceFluctuationRate,
                                              a.Cloth_PriceFluctuationRate, a.Antique_PriceFluctuationRate,
                                              a.Transport_PriceFluctuationRate, a.House_PriceFluctuationRate};
            low = std::min(low, rates[t]);
            high = std::max(high, rates[t]);
        }
        // The spread is taken across all areas: a rate of -10 in one and 15 in another gives 25,
        // just enough.
        EXPECT_GE(high - low, 25) << "category " << t << " has no route that pays";
    }
}

// Prepares the singletons for live queries. The reset comes first because the steps after it store
// their settings in fresh instances, and the config files are named before a test asks its first
// question.
class ShippedQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        ConfigManager::UseConfigFile(kAssets / "config" / "Config.json");
        ConfigManager::UseNameConfigFile(kAssets / "config" / "NameConfig.json");
        DataController::inst().setUserData(UserData{});
        // A fixed seed makes the random picks repeat from run to run, so a failure can be
        // reproduced.
        Random::Seed(20260101);
    }
    void TearDown() override { Singletons::ResetAll(); }
};

TEST_F(ShippedQueriesTest, RandomPicksAnswerInEveryAreaAndAtEveryPrestigeLevel) {
    const int levels = static_cast<int>(Shipped().PrestigeConfigs.size());
    for (int area = 0; area < 7; ++area) {
        DataController::inst().setArea(static_cast<AreaName>(area));
        for (int level = 1; level <= levels; ++level) {
            DataController::inst().setPrestigeLevel(level);
            // The set is new for each pair of area and level, so each has to offer 7 different
            // projects within its own 40 draws and cannot borrow from another.
            std::set<int> offered;
            for (int k = 0; k < 40; ++k) {
                offered.insert(ConfigManager::GetProjectFormType().Id);
                // The result is dropped on purpose: the call passes by returning, as an exception
                // would fail the test.
                ConfigManager::GetRandomCompany();
            }
            EXPECT_GE(offered.size(), 7u) << "area " << area << " level " << level;
        }
    }
    for (int lv = 1; lv <= 5; ++lv) EXPECT_NO_THROW(ConfigManager::GetProjectRiskEvent(lv));
    for (int t = 0; t < 8; ++t) EXPECT_NO_THROW(ConfigManager::GetTypeGoodsConfig(static_cast<GoodsType>(t)));
    EXPECT_FALSE(ConfigManager::GetRandomName().empty());
    EXPECT_NE(ConfigManager::GetProjectConfig(3, ProjectType::Business), nullptr);
}

TEST_F(ShippedQueriesTest, EveryInteractionAnswersAtEveryRelationship) {
    // From -10 to 100 in steps of 5 makes 23 relationships, so each person is asked 115 times over
    // the five actions. The range starts below zero to cover a relationship that has soured.
    for (const auto& p : Shipped().LegendPersonConfigs)
        for (int a = 1; a <= 5; ++a)
            for (int rel = -10; rel <= 100; rel += 5) {
                const auto& o = ConfigManager::GetInterActionConfig(p.Id, static_cast<ActionType>(a), rel);
                // An answer borrowed from a different action would fail here, so finding just any
                // row is not enough.
                EXPECT_EQ(static_cast<int>(o.ActionType), a);
            }
}

}  // namespace
