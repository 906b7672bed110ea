/*
 * Pins down what the game's configuration queries answer, using a small fixture document with
 * known rows. The cases cover lookups by key, positional access, filters, thresholds, weighted
 * random walks and loading from disk. The queries are static and read process-wide state: the
 * loaded configuration, the current area, prestige and user data, and the random source. A typical
 * case therefore sets that state, scripts the coming draws, calls one query and compares the
 * answer. Cases that expect failure look for PlainError, often with part of its message.
 */
#include "data/ConfigManager.h"
#include "data/ConfigLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/ConfigJson.h"
#include "data/DataController.h"
#include "data/UserData.h"
#include "game/GameSetup.h"

namespace {

using ::testing::HasSubstr;

// VELTRANE_TEST_DATA has to be supplied by the build as something a path can be made from. The
// ids, names and weights expected below are rows of the two JSON files in this folder, so editing
// those files means editing the expectations as well.
const std::filesystem::path kFixtureDir = std::filesystem::path(VELTRANE_TEST_DATA) / "config";

// Gives each test freshly reset singletons, the fixture configuration, area East and prestige 1.
// Tests that need another area, level or document change it themselves and can leave it changed,
// because the next SetUp starts over.
class ConfigManagerTest : public ::testing::Test {
protected:
    // The order matters: the reset comes first so that it cannot wipe what the later steps
    // install, and area and prestige are set after the user data is put in place.
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        ConfigManager::UseConfigFile(kFixtureDir / "Config.json");
        ConfigManager::UseNameConfigFile(kFixtureDir / "NameConfig.json");
        DataController::inst().setUserData(UserData{});  // the store is a private in-memory one
        InArea(AreaName::East);
        AtPrestige(1);
    }
    // Reseeding with a fixed number keeps a test that picked its own seed, such as the one using
    // 7, from influencing the draws of the test that runs next.
    void TearDown() override {
        Singletons::ResetAll();
        Random::Seed(1);
    }
    static void InArea(AreaName area) { DataController::inst().setArea(area); }
    static void AtPrestige(std::int32_t level) { DataController::inst().setPrestigeLevel(level); }
    // A leftover scripted value means the query drew fewer times than expected. Checking this pins
    // the number of draws as well as the result, which a right answer reached by a wrong route
    // would otherwise hide.
    static void ExpectAllDrawsUsed() { EXPECT_EQ(Random::ScriptedLeft(), 0u); }
};

// ---- lookups ---------------------------------------------------------------------------------------------

TEST_F(ConfigManagerTest, LookupsFindTheFirstMatchingRow) {
    EXPECT_EQ(ConfigManager::GetGoodsConfig(2).Name, "收音机");
    EXPECT_EQ(ConfigManager::GetGoodsType(7), GoodsType::House);
    EXPECT_EQ(ConfigManager::GetAreaConfig(AreaName::South).Describe2, "改革前沿");
    EXPECT_EQ(ConfigManager::GetProjectConfig(5).Name, "商业街");
    EXPECT_EQ(ConfigManager::GetSpecialProjectConfig(101).BasePrice, 300000);
    // The array is indexed from zero, so position 4 holds the weight of level 5. That 10 is the
    // last slice of the prestige 2 row, draws 40 to 49, in the level walk further down.
    EXPECT_EQ(ConfigManager::GetProjectProbability(2).LevelProbality[4], 10);
    EXPECT_EQ(ConfigManager::GetPrestigeConfig(3).TargetCash, 10000000000LL);
    EXPECT_EQ(ConfigManager::GetPrestigeConfigName(2), "老板");
    EXPECT_EQ(ConfigManager::GetCompanyConfig(3).Type, ProjectType::Electronics);
    EXPECT_EQ(ConfigManager::GetEventConfig(4).TrigerMonth, 7);
    EXPECT_EQ(ConfigManager::GetPersonConfig(11).Salary, 3000);
    EXPECT_EQ(ConfigManager::GetInterActionConfig(7).Reward, 301);
    EXPECT_EQ(ConfigManager::GetItemConfig(2).buffType, BuffType::Increase_FameGetValue);
    EXPECT_EQ(ConfigManager::GetResearchConfig(303).BuffResult, 1);
    EXPECT_EQ(ConfigManager::GetRumorConfig(201).RumorText.size(), 1u);

    // Ordinary projects first, then special ones.
    EXPECT_EQ(ConfigManager::GetProjectType(4), ProjectType::Business);
    EXPECT_EQ(ConfigManager::GetProjectType(100), ProjectType::Network);
    EXPECT_EQ(ConfigManager::GetProjectName(101), "电影公司");
    EXPECT_TRUE(ConfigManager::IsSpecialProject(100));
    EXPECT_FALSE(ConfigManager::IsSpecialProject(1));

    // The lookups documented to answer "none".
    ASSERT_NE(ConfigManager::GetLegendPersonConfig(202), nullptr);
    EXPECT_EQ(ConfigManager::GetLegendPersonConfig(202)->Name, "王老师");
    // Id 10 does exist as an ordinary person, so the null shows that legends are searched in a
    // table of their own. The reverse, asking for ordinary person 200, throws in the next test.
    EXPECT_EQ(ConfigManager::GetLegendPersonConfig(10), nullptr);
    EXPECT_TRUE(ConfigManager::IsLegendPerson(200));
    EXPECT_FALSE(ConfigManager::IsLegendPerson(10));
    ASSERT_NE(ConfigManager::GetTransportConfigs(2), nullptr);
    EXPECT_EQ(ConfigManager::GetTransportConfigs(2)->CostCash, 10);
    EXPECT_EQ(ConfigManager::GetTransportConfigs(9), nullptr);

    // Records are handed out by reference into the one loaded document.
    EXPECT_EQ(&ConfigManager::GetGoodsConfig(0), &ConfigManager::Instance().config.GoodsConfigs[0]);
}

// A miss must throw PlainError with a message that tells which key was missing, so the wording is
// part of what is tested. Id 55 is reported as a special project because the type and name queries
// try ordinary projects first and fail on the second table.
TEST_F(ConfigManagerTest, LookupsThatFindNothingFail) {
    // The text of an entry serves twice: as the trace label and as the substring the error message
    // must contain.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"goods with Id 99", [] { ConfigManager::GetGoodsConfig(99); }},
        {"goods with Id -1", [] { ConfigManager::GetGoodsType(-1); }},
        {"area of Type Middle", [] { ConfigManager::GetAreaConfig(AreaName::Middle); }},
        {"area of Type None", [] { ConfigManager::GetAreaConfig(AreaName::None); }},
        {"project with Id 100", [] { ConfigManager::GetProjectConfig(100); }},
        {"special project with Id 1", [] { ConfigManager::GetSpecialProjectConfig(1); }},
        {"special project with Id 55", [] { ConfigManager::GetProjectType(55); }},
        {"special project with Id 55", [] { ConfigManager::GetProjectName(55); }},
        {"prestige level 4", [] { ConfigManager::GetProjectProbability(4); }},
        {"prestige level 0", [] { ConfigManager::GetPrestigeConfig(0); }},
        {"prestige level 9", [] { ConfigManager::GetPrestigeConfigName(9); }},
        {"company with Id 9", [] { ConfigManager::GetCompanyConfig(9); }},
        {"event with Id 9", [] { ConfigManager::GetEventConfig(9); }},
        {"person with Id 200", [] { ConfigManager::GetPersonConfig(200); }},
        {"interaction outcome with Id 9", [] { ConfigManager::GetInterActionConfig(9); }},
        {"item with Id 9", [] { ConfigManager::GetItemConfig(9); }},
        {"research with Id 9", [] { ConfigManager::GetResearchConfig(9); }},
        {"rumor with RumorID 202", [] { ConfigManager::GetRumorConfig(202); }},
        {"head portrait at position 3", [] { ConfigManager::GetHeadPortraitPath(3); }},
        {"head portrait at position -1", [] { ConfigManager::GetHeadPortraitPath(-1); }},
        {"no row for area None", [] { ConfigManager::GetAreaDis(AreaName::None, AreaName::East); }},
    };
    for (const auto& [what, query] : cases) {
        SCOPED_TRACE(what);
        // A plain try block is used because the message has to be inspected. ADD_FAILURE is
        // non-fatal, so one query that wrongly succeeds does not stop the remaining entries from
        // being checked.
        try {
            query();
            ADD_FAILURE() << "found something";
        } catch (const PlainError& e) {
            EXPECT_THAT(e.what(), HasSubstr(what));
        }
    }
}

// ---- positions ---------------------------------------------------------------------------------------------

TEST_F(ConfigManagerTest, PositionalAccess) {
    // Just three areas have a configuration row, yet the distance table below also answers for
    // Middle, which has none. Having a distance does not imply having an area row.
    EXPECT_EQ(ConfigManager::GetAllAreaConfig().size(), 3u);
    EXPECT_EQ(ConfigManager::GetAreaDis(AreaName::North, AreaName::SouthWest), 26);
    EXPECT_EQ(ConfigManager::GetAreaDis(AreaName::SouthWest, AreaName::East), 60);
    EXPECT_EQ(ConfigManager::GetAreaDis(AreaName::Middle, AreaName::Middle), 0);
    EXPECT_THROW(ConfigManager::GetAreaDis(AreaName::East, AreaName::None), PlainError);  // rows of seven

    // With three portraits the valid positions are 0 to 2; positions 3 and -1 are among the
    // failing lookups above.
    EXPECT_EQ(ConfigManager::GetHeadProtaritNum(), 3);
    EXPECT_EQ(ConfigManager::GetHeadPortraitPath(2), "ui://Veltrane/head2");

    // There are seven rows, with ids 0 to 6. An index outside that range is shifted by seven once,
    // in either direction: 8 becomes 1 and -1 becomes 6. After one shift 14 is still 7 and -8 is
    // still -1, so both are rejected.
    struct Case {
        std::int32_t index, id;
    } wraps[] = {{0, 0}, {6, 6}, {7, 0}, {8, 1}, {-1, 6}, {-7, 0}};
    for (const auto& c : wraps) EXPECT_EQ(ConfigManager::GetGrowUpConfig(c.index).Id, c.id) << c.index;
    EXPECT_THROW(ConfigManager::GetGrowUpConfig(14), PlainError);  // one wrap only
    EXPECT_THROW(ConfigManager::GetGrowUpConfig(-8), PlainError);
}

// ---- filters ---------------------------------------------------------------------------------------------

template <class T>
std::vector<std::int32_t> Ids(const std::vector<const T*>& rows) {
    // Reduces rows to their ids in the order received, so one vector comparison checks membership,
    // count and order together. The pointers are dereferenced unchecked, so a filter must not
    // return null entries.
    std::vector<std::int32_t> ids;
    for (const auto* r : rows) ids.push_back(r->Id);
    return ids;
}

// The vectors compare element by element, so a result with the right rows in another order fails.
// The personal events 2, 3 and 6 are split by the flag into {2, 6} and {3}, with none lost or
// listed twice.
TEST_F(ConfigManagerTest, FiltersKeepConfigurationOrder) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(Ids(ConfigManager::GetTypeEventConfig(EventType::Daily)), (V{1, 5}));
    EXPECT_EQ(Ids(ConfigManager::GetTypeEventConfig(EventType::Personal)), (V{2, 3, 6}));
    EXPECT_EQ(Ids(ConfigManager::GetTypeEventConfig(EventType::Time)), (V{4}));
    EXPECT_EQ(Ids(ConfigManager::GetPersonalEventConfig(true)), (V{2, 6}));
    EXPECT_EQ(Ids(ConfigManager::GetPersonalEventConfig(false)), (V{3}));  // event 1 is Daily
    EXPECT_EQ(Ids(ConfigManager::GetInitResearchConfigs()), (V{301, 303}));
    EXPECT_EQ(Ids(ConfigManager::GetUnlockTransportConfigs()), (V{1, 3}));
}

// ---- area rates --------------------------------------------------------------------------------------------

TEST_F(ConfigManagerTest, AreaRatesFollowTheGoodsCategory) {
    // Goods ids 0..7 of the fixture are Food, Food, Electronic, DailyUse, HouseholdAppliance, Cloth,
    // Transport, House; East's rates are 10, -20, 30 ... 80 and its heat 1 ... 8 in category order.
    struct Case {
        // The jump from 50 to 70, and from heat 5 to 7, is the Antique slot: it holds 60 and 6 but
        // no goods in the fixture belong to it. A lookup that used the goods id as the position
        // would give 60 for goods 6 instead of 70.
        std::int32_t goodsId, price, heat;
    } east[] = {{0, 10, 1}, {1, 10, 1}, {2, -20, 2}, {3, 30, 3}, {4, 40, 4}, {5, 50, 5}, {6, 70, 7}, {7, 80, 8}};
    for (const auto& c : east) {
        EXPECT_EQ(ConfigManager::GetPriceFluctuationRate(c.goodsId), c.price) << c.goodsId;
        EXPECT_EQ(ConfigManager::GetAreaReddegree(c.goodsId), c.heat) << c.goodsId;
    }
    // Negative rates and heat come back with their sign; they are not clamped to zero.
    InArea(AreaName::South);
    EXPECT_EQ(ConfigManager::GetPriceFluctuationRate(7), -12);
    EXPECT_EQ(ConfigManager::GetAreaReddegree(7), -1);

    for (AreaName none : {AreaName::None, AreaName::Middle}) {  // no row for the area
        InArea(none);
        EXPECT_EQ(ConfigManager::GetPriceFluctuationRate(2), 0);
        EXPECT_EQ(ConfigManager::GetAreaReddegree(2), 0);
        // Zero stands for a missing area row, not for missing goods. An unknown goods id still
        // throws, even in an area where known goods would get 0.
        EXPECT_THROW(ConfigManager::GetPriceFluctuationRate(42), PlainError);
    }
}

TEST_F(ConfigManagerTest, GoodsOfNoCategoryHaveNoAreaRate) {
    // Works on a copy, so the edit takes effect only when UseConfig installs it, and the fixture
    // file is left untouched for later tests.
    Config config = ConfigManager::Instance().config;
    config.GoodsConfigs[0].Type = GoodsType::None;
    ConfigManager::UseConfig(config);
    EXPECT_EQ(ConfigManager::GetPriceFluctuationRate(0), 0);
    EXPECT_EQ(ConfigManager::GetAreaReddegree(0), 0);
}

// ---- thresholds ------------------------------------------------------------------------------------------------

TEST_F(ConfigManagerTest, Thresholds) {
    // Relationship levels start at 10, 30 and 60.
    struct Rel {
        // The level is that of the last start not above the value, so 29 is still level 1 and 30
        // is level 2. Values under the first start, such as -5 or 9, also count as level 1 instead
        // of failing.
        std::int32_t value, level;
    } rel[] = {{-5, 1}, {9, 1}, {10, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 3}, {1000, 3}};
    for (const auto& c : rel) {
        EXPECT_EQ(ConfigManager::GetRelationShipLevel(c.value), c.level) << c.value;
        EXPECT_EQ(ConfigManager::GetRelationShip(c.value).Level, c.level) << c.value;
    }

    // Time sand at 100000, 1000000 and 5000000000.
    struct Settle {
        // Thresholds are inclusive: 99999 earns nothing and 100000 earns 10. Cash needs 64 bits
        // here, since 5000000000 does not fit in a 32-bit integer.
        std::int64_t cash;
        std::int32_t sand;
    } settle[] = {{-1, 0}, {99999, 0}, {100000, 10}, {999999, 10}, {1000000, 30}, {5000000000LL, 80}};
    for (const auto& c : settle) EXPECT_EQ(ConfigManager::CheckSettle(c.cash), c.sand) << c.cash;

    // Special projects count as level 4 and an unknown id falls back to 1, so this query does not
    // throw where GetProjectConfig would.
    EXPECT_EQ(ConfigManager::GetProjectLevel(100), 4);  // special
    EXPECT_EQ(ConfigManager::GetProjectLevel(5), 3);
    EXPECT_EQ(ConfigManager::GetProjectLevel(77), 1);  // unknown

    // With no rows at all the two queries differ: a relationship level has nothing to fall back on
    // and throws, while settling gives 0, the same as cash below the first threshold.
    Config empty;
    ConfigManager::UseConfig(empty);
    EXPECT_THROW(ConfigManager::GetRelationShipLevel(0), PlainError);
    EXPECT_EQ(ConfigManager::CheckSettle(1000000), 0);
}

// ---- weighted walks --------------------------------------------------------------------------------------

TEST_F(ConfigManagerTest, RandomGoodsTypeWalksTheFixedWeights) {
    // Weights 18, 12, 17, 12, 18, 10, 8, 5.
    struct Case {
        // The weights add up to 100, and each type owns the draws from the sum of the earlier
        // weights up to, but not including, that sum plus its own. Electronic owns 18 to 29,
        // because 18 + 12 = 30 is where DailyUse begins. The cases sit mostly on such edges, where
        // an off-by-one would show.
        int draw;
        GoodsType type;
    } cases[] = {{0, GoodsType::Food},        {17, GoodsType::Food},   {18, GoodsType::Electronic},
                 {29, GoodsType::Electronic}, {30, GoodsType::DailyUse}, {47, GoodsType::HouseholdAppliance},
                 {59, GoodsType::Cloth},      {77, GoodsType::Antique}, {87, GoodsType::Transport},
                 {94, GoodsType::Transport},  {95, GoodsType::House},  {99, GoodsType::House}};
    for (const auto& c : cases) {
        Random::Script({static_cast<double>(c.draw)});
        EXPECT_EQ(ConfigManager::GetRandomGoodsType(), c.type) << c.draw;
        ExpectAllDrawsUsed();
    }
}

TEST_F(ConfigManagerTest, ProjectTypeWalksTheFiveAreaRates) {
    // In South the running sums are 30, 50, 60, 70 and 80: Food has 0 to 29, Business 30 to 49,
    // Industy 50 to 59, Cultural 60 to 69 and Network 70 to 79. What the five rates leave over
    // goes to Electronics. In East the sums reach 100, so nothing is left for it.
    struct Case {
        AreaName area;
        int draw;
        ProjectType type;
    } cases[] = {
        // East: 20, 20, 20, 20, 20 — the walk always ends inside the fifth rate.
        {AreaName::East, 0, ProjectType::Food},
        {AreaName::East, 19, ProjectType::Food},
        {AreaName::East, 20, ProjectType::Business},
        {AreaName::East, 79, ProjectType::Cultural},
        {AreaName::East, 99, ProjectType::Network},
        // South: 30, 20, 10, 10, 10 — Electronics takes 80..99 whatever its own rate says.
        {AreaName::South, 29, ProjectType::Food},
        {AreaName::South, 50, ProjectType::Industy},
        {AreaName::South, 79, ProjectType::Network},
        {AreaName::South, 80, ProjectType::Electronics},
        {AreaName::South, 99, ProjectType::Electronics},
    };
    for (const auto& c : cases) {
        InArea(c.area);
        Random::Script({static_cast<double>(c.draw)});
        EXPECT_EQ(ConfigManager::GetProjectTypeBaseOnArea(), c.type) << EnumName(c.area) << " " << c.draw;
    }
    // Unlike the price and heat rates, which fall back to 0 when the area has no row, a project
    // type cannot be chosen without one.
    InArea(AreaName::None);
    EXPECT_THROW(ConfigManager::GetProjectTypeBaseOnArea(), PlainError);
}

TEST_F(ConfigManagerTest, ProjectLevelWalksThePrestigeRow) {
    // Prestige 1 has weights 50, 30 and 20, so level 2 starts at draw 50 and level 3 at draw 80.
    // Prestige 3 puts the whole range on level 3, which later tests use to fix the level whatever
    // is drawn.
    struct Case {
        std::int32_t prestige;
        int draw;
        std::int32_t level;
    } cases[] = {
        {1, 0, 1}, {1, 49, 1}, {1, 50, 2}, {1, 79, 2}, {1, 80, 3}, {1, 99, 3},
        {2, 9, 1}, {2, 49, 5}, {2, 50, 5}, {2, 99, 5},  // adds up to 50: the rest is level 5
        {3, 0, 3}, {3, 99, 3},
    };
    for (const auto& c : cases) {
        AtPrestige(c.prestige);
        Random::Script({static_cast<double>(c.draw)});
        EXPECT_EQ(ConfigManager::GetProjectLevelProbability(), c.level) << c.prestige << " " << c.draw;
    }
    AtPrestige(4);
    EXPECT_THROW(ConfigManager::GetProjectLevelProbability(), PlainError);
}

// An attempt takes two draws, type then level, and a further draw for the position once some
// project matches. Three attempts and one pick make the seven scripted values; a failed attempt
// must not consume a position draw, or the script would slip out of step.
TEST_F(ConfigManagerTest, ProjectFormTypeRedrawsUntilAProjectMatches) {
    // East, prestige 1. Draw Food (0) at level 3 (80): no such project; draw Network (99) at level 1 (0):
    // none; draw Food (0) at level 2 (60): projects 2 and 3, the second (index 1) is taken.
    Random::Script({0, 80, 99, 0, 0, 60, 1});
    EXPECT_EQ(ConfigManager::GetProjectFormType().Id, 3);
    ExpectAllDrawsUsed();

    // The position draw is taken even when there is a single candidate, hence the third value.
    Random::Script({20, 0, 0});  // Business at level 1: project 4 alone
    EXPECT_EQ(ConfigManager::GetProjectFormType().Id, 4);
    ExpectAllDrawsUsed();
}

TEST_F(ConfigManagerTest, ProjectFormTypeFailsInsteadOfDrawingForever) {
    // North offers only Industy, and no project is of that type: no draw can ever match.
    InArea(AreaName::North);
    // A seeded generator replaces the script here, because the number of draws made before giving
    // up is not part of what is checked. Only the failure and its mention of the area are.
    Random::Seed(7);
    try {
        ConfigManager::GetProjectFormType();
        FAIL() << "a project was drawn";
    } catch (const PlainError& e) {
        EXPECT_THAT(e.what(), HasSubstr("area North"));
    }
    // South at prestige 3 (level 3 only): Business level 3 exists, so the draw goes on until it comes up.
    InArea(AreaName::South);
    AtPrestige(3);
    Random::Script({0, 0, 30, 0, 0});  // Food/3: none; Business/3: project 5
    EXPECT_EQ(ConfigManager::GetProjectFormType().Id, 5);
    ExpectAllDrawsUsed();
}

// A company can be offered from its ListYear on, that year included. When the drawn type has
// companies but none is listed yet, another type is drawn; a type without a single company throws
// instead, as UniformPicks shows for Industy.
TEST_F(ConfigManagerTest, CompaniesNotListedYetAreNotOffered) {
    // Loads the document separately and moves the Food companies to 1999, leaving the other types
    // available as the fallback.
    Config config = ConfigLoader::LoadConfigOrThrow(kFixtureDir / "Config.json");
    for (auto& co : config.CompanyConfigs)
        if (co.Type == ProjectType::Food) co.ListYear = 1999;
    ConfigManager::UseConfig(config);
    UserData user;
    user.CurrentTime = Time(1998, 6, 1, 1);
    DataController::inst().setUserData(user);
    // The area is set again after each change of user data, so that the type draw does not depend
    // on what the new data holds.
    InArea(AreaName::East);
    // Three values are enough because the failed Food attempt has no candidates and so takes no
    // position draw. In East, 25 falls in the Business slice, 20 to 39.
    Random::Script({0, 25, 0});  // Food: none listed in 1998, drawn again: Business, its one company
    EXPECT_EQ(ConfigManager::GetRandomCompany().Id, 4);
    ExpectAllDrawsUsed();
    user.CurrentTime = Time(1999, 1, 1, 1);
    DataController::inst().setUserData(user);
    InArea(AreaName::East);
    Random::Script({0, 1});  // listed from 1999 on
    EXPECT_EQ(ConfigManager::GetRandomCompany().Id, 2);
    ExpectAllDrawsUsed();
}

TEST_F(ConfigManagerTest, UniformPicks) {
    // Goods 0 and 1 are the Food rows, so position 1 gives id 1. Positions count within the
    // filtered rows, not within the whole list.
    Random::Script({1});
    EXPECT_EQ(ConfigManager::GetTypeGoodsConfig(GoodsType::Food).Id, 1);
    EXPECT_THROW(ConfigManager::GetTypeGoodsConfig(GoodsType::Antique), PlainError);  // no goods of it

    // Two draws: 18 is the first value of the Electronic slice in the type walk, then 0 is the
    // position among its goods.
    Random::Script({18, 0});  // Electronic, its one goods
    EXPECT_EQ(ConfigManager::GetRandomGoodsConfig().Id, 2);

    // A free-goods reward names its category; None, or a number that is no category, gives any goods.
    const struct {
        // A real category costs one draw, the position within it. The other numbers go through a
        // full random pick with two draws, type and then position, so {18, 0} ends at goods 2 and
        // {0, 0} at goods 0.
        std::int32_t category;
        std::vector<double> draws;
        std::int32_t goods;
    } gifts[] = {{0, {1}, 1}, {1, {0}, 2}, {8, {18, 0}, 2}, {-1, {18, 0}, 2}, {42, {0, 0}, 0}};
    for (const auto& g : gifts) {
        Random::Script(g.draws);
        EXPECT_EQ(ConfigManager::GetFreeGoodsConfig(g.category).Id, g.goods) << "category " << g.category;
        ExpectAllDrawsUsed();
    }

    Random::Script({0, 1});  // East draws Food: companies 1 and 2
    EXPECT_EQ(ConfigManager::GetRandomCompany().Id, 2);
    Random::Script({40});  // Industy: no company of that type
    EXPECT_THROW(ConfigManager::GetRandomCompany(), PlainError);

    Random::Script({1});
    EXPECT_EQ(ConfigManager::GetProjectRiskEvent(4).Describe, "罚款x");
    EXPECT_THROW(ConfigManager::GetProjectRiskEvent(6), PlainError);

    // The two-argument form takes a level and a type, not an id, and answers null when nothing
    // matches. The form that takes an id throws instead.
    Random::Script({0});
    ASSERT_NE(ConfigManager::GetProjectConfig(3, ProjectType::Business), nullptr);
    EXPECT_EQ(ConfigManager::GetProjectConfig(5, ProjectType::Food), nullptr);

    // One script feeds both calls, so their order matters: 2 picks the icon and 1 picks the item.
    Random::Script({2, 1});
    EXPECT_EQ(ConfigManager::GetRandomPersonIcon(), "l202");
    EXPECT_EQ(ConfigManager::GetRandomItemConfig().Id, 2);

    Random::Script({2});
    EXPECT_EQ(ConfigManager::GetRandomName(), "赵有钱");
    ExpectAllDrawsUsed();
}

// A drawn row leaves the pool, and the next draw is a position among the rows that remain. With
// 10, 11 and 12, drawing 1 takes 11 and drawing 1 again takes 12; if rows stayed in the pool, 11
// would come up twice.
TEST_F(ConfigManagerTest, RandomPersonsAreDistinctInDrawOrder) {
    // Positions 0, 1, 2: draw 2 (row 202) then 0 of what is left (row 200).
    Random::Script({2, 0});
    const auto legends = ConfigManager::GetRandomLegendPerson(2);
    ASSERT_TRUE(legends);
    ASSERT_EQ(legends->size(), 2u);
    EXPECT_EQ((*legends)[0]->Id, 202);
    EXPECT_EQ((*legends)[1]->Id, 200);

    Random::Script({1, 1});  // row 11, then the second of 10 and 12
    const auto persons = ConfigManager::GetRandomPerson(2);
    ASSERT_TRUE(persons);
    EXPECT_EQ(Ids(*persons), (std::vector<std::int32_t>{11, 12}));
    ExpectAllDrawsUsed();

    // The count must be strictly below the number of rows, so asking for all three legends yields
    // an empty optional, not a full list. Asking for zero is valid and yields a present but empty
    // vector.
    EXPECT_FALSE(ConfigManager::GetRandomLegendPerson(3));  // not below the number of rows
    EXPECT_FALSE(ConfigManager::GetRandomPerson(4));
    EXPECT_TRUE(ConfigManager::GetRandomPerson(0)->empty());
}

// ---- interaction outcomes ----------------------------------------------------------------------------

TEST_F(ConfigManagerTest, InteractionOutcomesComeFromTheHighestLimitReached) {
    // Person 200, chat: limits 0 (id 2), 20 (ids 3 and 4, weights 60 and 30), 50 (id 7, weight 50), -5 (id 5).
    struct Case {
        // The highest limit not above the relationship selects a group, and just that group is
        // walked by weight. At 30, id 2 with its limit of 0 no longer takes part: id 3 owns draws
        // 0 to 59 and id 4 the rest, including 90 to 99, which the weights leave uncovered. A
        // refusal takes no draw, hence the empty list.
        std::int32_t relationShip;
        std::vector<double> draws;
        std::int32_t id;
    } cases[] = {
        {10, {0}, 2},    // only the row at 0
        {10, {99}, 2},   // its weight 100 takes every draw
        {30, {59}, 3},   // rows at 20 only
        {30, {60}, 4},
        {30, {89}, 4},
        {30, {90}, 4},   // weights add up to 90: the last candidate
        {50, {49}, 7},
        {50, {50}, 7},   // the one candidate is also the last
        {-3, {}, 1},     // below every limit (even -5's row never counts): the first chat refusal, of person 201
    };
    for (const auto& c : cases) {
        Random::Script(c.draws);
        EXPECT_EQ(ConfigManager::GetInterActionConfig(200, ActionType::Chat, c.relationShip).Id, c.id)
            << c.relationShip;
        ExpectAllDrawsUsed();
    }
    // With no outcome to offer, the answer is the first refusal configured for that action,
    // whoever the row belongs to. A high relationship does not help, and an action without a
    // refusal row throws.
    EXPECT_EQ(ConfigManager::GetInterActionConfig(999, ActionType::Chat, 100).Id, 1);   // unknown person
    EXPECT_EQ(ConfigManager::GetInterActionConfig(200, ActionType::Dinner, 100).Id, 8);  // another's refusal
    EXPECT_EQ(ConfigManager::GetRefuseActionConfig(ActionType::Dinner).Id, 8);
    EXPECT_THROW(ConfigManager::GetInterActionConfig(200, ActionType::Invite, 100), PlainError);  // no refusal
    EXPECT_THROW(ConfigManager::GetRefuseActionConfig(ActionType::Gift), PlainError);
}

// ---- recruitment channels ------------------------------------------------------------------------------

TEST_F(ConfigManagerTest, InviteChannelsAreRebuiltAtEveryLookup) {
    // Looking up a channel replaces the configured rows with a built-in pair. The count is taken
    // before the first lookup because afterwards the document's three rows are gone.
    ASSERT_EQ(ConfigManager::Instance().config.InviteConfigs.size(), 3u);  // the document's rows

    // Held as copies, so the comparisons below do not depend on rows that a later lookup rebuilds.
    const InviteConfig ad = ConfigManager::GetInviteConfig(InviteType::Advitise);
    const InviteConfig net = ConfigManager::GetInviteConfig(InviteType::Net);
    const InviteConfig ad2 = ConfigManager::GetInviteConfig(InviteType::Advitise);

    EXPECT_EQ(ad.Type, InviteType::Advitise);
    EXPECT_EQ(ad.Name, "发广告");
    EXPECT_EQ(ad.CostCash, 30000);
    EXPECT_EQ(ad.CostDay, 30);
    EXPECT_EQ(ad.AttributeImpact, -10);
    EXPECT_EQ(net.Type, InviteType::Net);
    EXPECT_EQ(net.Name, "网络招聘");
    EXPECT_EQ(net.CostCash, 50000);
    EXPECT_EQ(net.CostDay, 60);
    EXPECT_EQ(net.AttributeImpact, 0);
    // Comparing the serialized text checks the written fields at once, showing that the lookup in
    // between left the rebuilt channel unchanged.
    EXPECT_EQ(ConfigJson::Write(ad2), ConfigJson::Write(ad));

    // Three lookups leave two rows, which shows that the list is rebuilt and not appended to.
    const auto& rows = ConfigManager::Instance().config.InviteConfigs;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Type, InviteType::Advitise);
    EXPECT_EQ(rows[1].Type, InviteType::Net);
}

// ---- loading -----------------------------------------------------------------------------------------------

TEST_F(ConfigManagerTest, LoadsFromTheAssetsFolderAtFirstUse) {
    // The reset has to come first: while a configuration is installed, lookups answer from it and
    // the assets folder is not consulted.
    Singletons::ResetAll();  // drops the fixture handed in by SetUp
    Paths::SetAssetsFolder(std::filesystem::path(VELTRANE_TEST_DATA));
    EXPECT_EQ(ConfigManager::GetGoodsConfig(0).Name, "大米");
    Random::Script({0});
    EXPECT_EQ(ConfigManager::GetRandomName(), "陈大发");

    // A broken document fails the first use, and every use after it, with the file and the entry named.
    const auto broken = std::filesystem::path(testing::TempDir()) / "veltrane-broken-assets";
    std::filesystem::create_directories(broken / "config");
    // The stream is a temporary, closed at the end of the statement, so the content is on disk
    // before anything loads it. The text is well-formed JSON with a string where a number belongs,
    // which makes the error come from reading the field, not from parsing.
    std::ofstream(broken / "config" / "Config.json") << R"({"GoodsConfigs":[{"Id":"zero"}]})";
    // Drops the configuration that has just loaded correctly; otherwise the lookup below would
    // succeed from memory and not touch the broken folder.
    Singletons::ResetAll();
    Paths::SetAssetsFolder(broken);
    // The second pass shows that a failed load leaves no half-filled configuration behind to
    // answer later calls.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            ConfigManager::GetGoodsConfig(0);
            ADD_FAILURE() << "a broken document loaded";
        } catch (const PlainError& e) {
            EXPECT_THAT(e.what(), HasSubstr("Config.json: GoodsConfigs[0].Id: expected a whole number"));
        }
    }
    EXPECT_THROW(ConfigManager::UseConfigFile(broken / "config" / "Config.json"), PlainError);
    // The override is cleared before the folder is deleted, so later lookups are not sent to a
    // path that no longer exists.
    Paths::SetAssetsFolder(std::nullopt);
    std::filesystem::remove_all(broken);
}

// Loading an empty list is accepted; the failure comes at the draw, where there is no name to
// pick. That is why UseNameConfigFile stands outside the expectation.
TEST_F(ConfigManagerTest, AnEmptyNameListFails) {
    const auto file = std::filesystem::path(testing::TempDir()) / "veltrane-empty-names.json";
    std::ofstream(file) << R"({"NameList":[]})";
    ConfigManager::UseNameConfigFile(file);
    EXPECT_THROW(ConfigManager::GetRandomName(), PlainError);
    std::filesystem::remove(file);
}

}  // namespace
