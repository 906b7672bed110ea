// The simulator's runs on the shipped configuration: a seed replays the same game, every bot plays a
// year through the player actions without a rule failing, and a full run ends in its settlement.
#include <gtest/gtest.h>

#include <string>

#include "data/ConfigLoader.h"
#include "tools/sim/SimBot.h"
#include "tools/sim/SimJobs.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimRun.h"

namespace {

// Runs whole games through RunSimulation and checks the summaries they return, then checks the
// quartile arithmetic on its own small samples. Shipped loads the configuration on its first call
// and keeps it in a function-local static, so the runs share one const copy; if loading throws,
// the static stays unset and the next call tries again. Play turns its arguments into options,
// which makes bot, years, seed and area the only inputs that differ between runs.
const Config& Shipped() {
    static const Config config = ConfigLoader::LoadConfigOrThrow(ConfigLoader::ConfigFile());
    return config;
}

SimRunResult Play(const std::string& bot, std::int32_t years, std::uint64_t seed, AreaName area = AreaName::East) {
    SimRunOptions options;
    options.bot = bot;
    options.years = years;
    options.seed = seed;
    options.area = area;
    return RunSimulation(Shipped(), options);
}

TEST(SimRun, EveryBotPlaysAYearWithoutAFault) {
    for (const std::string& bot : SimBots::Names()) {
        SCOPED_TRACE(bot);
        const SimRunResult r = Play(bot, 1, 3, AreaName::North);
        EXPECT_FALSE(r.failed) << r.failure;
        EXPECT_EQ(r.breachCount, 0) << (r.breaches.empty() ? "" : r.breaches.front());
        EXPECT_GE(r.days, 365);
        EXPECT_LE(r.days, 366);
        EXPECT_TRUE(r.month1.taken && r.year1.taken && r.end.taken);
        // Bots are expected to check before they act, so even one refused action fails the run.
        EXPECT_EQ(r.refusals, 0);
        // The idle bot is the control: it must do nothing, while every other bot must act at least
        // once.
        if (bot == "idle") EXPECT_EQ(r.actions, 0);
        else EXPECT_GT(r.actions, 0);
    }
}

// The same runs shared out between worker processes give the same results, in run order, as one process
// playing them one after another (wall-clock times aside); the line a worker sends reads back whole.
TEST(SimJobs, WorkersGiveTheResultsOfOneProcess) {
    std::vector<SimRunOptions> runs;
    for (std::uint64_t seed : {5u, 6u, 7u, 8u, 9u}) {
        SimRunOptions options;
        options.bot = seed % 2 ? "trader" : "visitor";
        options.seed = seed;
        options.area = AreaName::South;
        runs.push_back(options);
    }
    const auto one = RunSimulations(Shipped(), runs, 1);
    std::vector<std::size_t> order;
    const auto three = RunSimulations(Shipped(), runs, 3, [&](std::size_t i, const SimRunResult&) { order.push_back(i); });
    ASSERT_EQ(three.size(), one.size());
    EXPECT_EQ(order.size(), runs.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        SimRunResult a = one[i], b = three[i];
        a.wallSeconds = b.wallSeconds = 0;
        EXPECT_EQ(SimRunResultToJson(a), SimRunResultToJson(b)) << "run " << i;
        EXPECT_EQ(SimRunResultToJson(SimRunResultFromJson(SimRunResultToJson(a))), SimRunResultToJson(a));
    }
    EXPECT_GT(one[1].actions, 0);
    EXPECT_FALSE(one[1].journeys.empty()) << "the round trip covers the journeys too";
}

TEST(SimRun, ASeedReplaysTheSameGame) {
    const SimRunResult a = Play("investor", 1, 21, AreaName::SouthWest);
    const SimRunResult b = Play("investor", 1, 21, AreaName::SouthWest);
    EXPECT_EQ(a.end.cash, b.end.cash);
    EXPECT_EQ(a.end.assets, b.end.assets);
    EXPECT_EQ(a.month1.assets, b.month1.assets);
    EXPECT_EQ(a.actions, b.actions);
    EXPECT_EQ(a.journeys, b.journeys);
    EXPECT_EQ(a.fame, b.fame);
}

// A sale slot more from research used to leave the trader's storeroom empty (every purchase went on sale
// where it was bought) and the trader at home: it still travels and grows, and research is paid for with
// earlier runs' sand, not this one's.
TEST(SimRun, ATraderWithASaleSlotMoreStillTravels) {
    SimRunOptions options;
    options.bot = "trader";
    options.years = 1;
    options.seed = 3;
    options.area = AreaName::North;
    const SimRunResult plain = RunSimulation(Shipped(), options);
    options.research = {7004};
    const SimRunResult slot = RunSimulation(Shipped(), options);
    ASSERT_FALSE(slot.failed) << slot.failure;
    std::int32_t journeys = 0;
    for (const auto& [route, times] : slot.journeys) journeys += times;
    EXPECT_GE(journeys, 10);
    EXPECT_GT(slot.year1.assets, plain.year1.assets / 2);
}

TEST(SimRun, TheVisitorKeepsUpWithTheLegendsItMeets) {
    const SimRunResult r = Play("visitor", 1, 3, AreaName::North);
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_GT(r.counts.at("legends met"), 0);
    EXPECT_GT(r.counts.at("legends befriended"), 0);
    const auto count = [&](const char* what) { return r.counts.contains(what) ? r.counts.at(what) : 0; };
    EXPECT_GT(count("talks") + count("dinners") + count("gifts given"), 0);
    EXPECT_LE(r.counts.at("legend staff at the end"), r.counts.at("staff at the end"));
}

TEST(SimRun, AFullRunEndsInItsSettlement) {
    const SimRunResult r = Play("idle", 5, 8);
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_TRUE(r.settled);
    EXPECT_GT(r.timeSand, 0);
    // Five years of 365 days make 1825, a lower bound that leap days can only exceed.
    EXPECT_GE(r.days, 5 * 365);
    EXPECT_TRUE(r.end.taken);
}

TEST(SimReport, DistributionsInterpolateBetweenTheSortedValues) {
    struct Case {
        std::vector<double> values;
        double min, q1, median, q3, max;
    };
    // For {4, 1} the sorted values are 1 and 4, so q1 lies a quarter of the way along: 1 + 0.25 *
    // 3 = 1.75.
    const Case cases[] = {
        {{5, 1, 4, 2, 3}, 1, 2, 3, 4, 5},
        {{4, 1}, 1, 1.75, 2.5, 3.25, 4},
        {{7}, 7, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        const SimDistribution d = SimDistribution::Of(c.values);
        EXPECT_EQ(d.count, c.values.size());
        EXPECT_DOUBLE_EQ(d.min, c.min);
        EXPECT_DOUBLE_EQ(d.q1, c.q1);
        EXPECT_DOUBLE_EQ(d.median, c.median);
        EXPECT_DOUBLE_EQ(d.q3, c.q3);
        EXPECT_DOUBLE_EQ(d.max, c.max);
    }
    EXPECT_EQ(SimDistribution::Of({}).count, 0u);
}

}  // namespace
