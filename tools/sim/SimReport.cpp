/*
 * Turns a list of run results into a report, either as aligned text or as indented JSON. Both
 * forms draw on the same helpers: Metrics picks the figures, Areas groups runs by birth area and
 * Routes adds up journeys, while Over and SimDistribution::Of reduce the values to five-number
 * summaries. The two entry points then add their own tallies of failures, breaches and negative
 * cash straight from the results. Nothing is kept between calls, and the runs are only read, so
 * the order of the results matters just where single runs or faults are listed.
 */
#include "tools/sim/SimReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "data/ConfigEnums.h"

namespace {

// Applies separately to exceptions, negative cash and breaches, so up to 15 fault lines can appear
// in the table.
constexpr std::size_t kShownFaults = 5;

// One row of the table or one entry under "figures" in the JSON. Metrics returns these in a
// vector, and their order there is the order of the table's rows.
struct Metric {
    std::string key;    // JSON name
    std::string label;  // table label
    SimDistribution dist;
};

using Extract = std::function<std::optional<double>(const SimRunResult&)>;

// Summarises one figure. An extractor returns nullopt when a run has no such figure, which leaves
// the run out instead of counting it as zero; dist.count is therefore the number of runs that
// supplied a value. Failed runs stopped early and would distort the figures, so they are skipped
// unless failedToo is set.
SimDistribution Over(const std::vector<SimRunResult>& runs, const Extract& extract, bool failedToo = false) {
    std::vector<double> values;
    for (const SimRunResult& r : runs) {
        if (r.failed && !failedToo) continue;
        if (auto v = extract(r)) values.push_back(*v);
    }
    return SimDistribution::Of(std::move(values));
}

std::vector<Metric> Metrics(const std::vector<SimRunResult>& runs) {
    std::vector<Metric> m;
    // Takes a pointer to the snapshot member, so one lambda serves month1, year1 and end. A run
    // too short to reach a snapshot has taken == false and drops out of that figure only.
    auto snap = [&](const char* key, const char* label, SimSnapshot SimRunResult::*at, bool assets) {
        m.push_back({key, label, Over(runs, [=](const SimRunResult& r) -> std::optional<double> {
                         const SimSnapshot& s = r.*at;
                         if (!s.taken) return std::nullopt;
                         return static_cast<double>(assets ? s.assets : s.cash);
                     })});
    };
    snap("cash_month1", "cash after month 1", &SimRunResult::month1, false);
    snap("assets_month1", "assets after month 1", &SimRunResult::month1, true);
    snap("cash_year1", "cash after year 1", &SimRunResult::year1, false);
    snap("assets_year1", "assets after year 1", &SimRunResult::year1, true);
    snap("cash_end", "cash at the end", &SimRunResult::end, false);
    snap("assets_end", "assets at the end", &SimRunResult::end, true);
    m.push_back({"prestige", "prestige level reached",
                 Over(runs, [](const SimRunResult& r) { return std::optional<double>(r.prestige); })});
    // The highest level in the results decides how many rows follow: with top 3 there are rows for
    // levels 2 and 3, and with top 1 none, since runs start at level 1. Failed runs raise top as
    // well, so a level that only they reached gives a row with count 0.
    std::int32_t top = 1;
    for (const SimRunResult& r : runs) top = std::max(top, r.prestige);
    for (std::int32_t level = 2; level <= top; ++level)
        m.push_back({fmt::format("days_to_prestige{}", level), fmt::format("day prestige {} reached", level),
                     Over(runs, [level](const SimRunResult& r) -> std::optional<double> {
                         const auto it = r.prestigeDay.find(level);
                         if (it == r.prestigeDay.end()) return std::nullopt;
                         return it->second;
                     })});
    m.push_back({"fame_end", "fame at the end", Over(runs, [](const SimRunResult& r) { return std::optional<double>(r.fame); })});
    // Unsettled runs are left out, so this row's count is the number of settled runs that did not
    // fail.
    m.push_back({"time_sand", "time sand at settlement", Over(runs, [](const SimRunResult& r) -> std::optional<double> {
                     if (!r.settled) return std::nullopt;
                     return r.timeSand;
                 })});
    m.push_back({"journeys", "journeys per run", Over(runs, [](const SimRunResult& r) {
                     double n = 0;
                     for (const auto& [route, times] : r.journeys) n += times;
                     return std::optional<double>(n);
                 })});
    // what the bots did besides trading, by name, in the order of the names
    std::map<std::string, bool> counted;
    // Collects the union of the names first, because each run holds only the names that it
    // counted. A run without a name then contributes 0 instead of being left out, which keeps the
    // distributions comparable: counts of 4 and 6 and one run without the name give a median of 4.
    for (const SimRunResult& r : runs)
        for (const auto& [what, n] : r.counts) counted[what] = true;
    for (const auto& [what, _] : counted) {
        std::string key = what;
        // The JSON key takes underscores while the label keeps the spaces: "staff hired" becomes
        // "staff_hired".
        std::ranges::replace(key, ' ', '_');
        m.push_back({key, what, Over(runs, [what](const SimRunResult& r) {
                         const auto it = r.counts.find(what);
                         return std::optional<double>(it == r.counts.end() ? 0.0 : static_cast<double>(it->second));
                     })});
    }
    m.push_back({"actions", "actions done per run",
                 Over(runs, [](const SimRunResult& r) { return std::optional<double>(static_cast<double>(r.actions)); })});
    m.push_back({"refusals", "actions refused per run",
                 Over(runs, [](const SimRunResult& r) { return std::optional<double>(static_cast<double>(r.refusals)); })});
    // The one figure that passes failedToo, as time spent on a failed run is still time spent.
    m.push_back({"wall_ms", "wall time per run (ms)",
                 Over(runs, [](const SimRunResult& r) { return std::optional<double>(r.wallSeconds * 1000.0); }, true)});
    return m;
}

struct AreaSummary {
    std::string area;
    SimDistribution month1, year1, end;
};

// Groups the runs that did not fail by birth area and leaves out areas without any. The loop
// relies on the real areas having the values from 0 up to just below AreaName::None; an area
// placed after None would be missed.
std::vector<AreaSummary> Areas(const std::vector<SimRunResult>& runs) {
    std::vector<AreaSummary> out;
    for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
        const auto area = static_cast<AreaName>(v);
        std::vector<SimRunResult> here;
        for (const SimRunResult& r : runs)
            if (r.area == area && !r.failed) here.push_back(r);
        if (here.empty()) continue;
        auto assets = [&](SimSnapshot SimRunResult::*at) {
            return Over(here, [at](const SimRunResult& r) -> std::optional<double> {
                const SimSnapshot& s = r.*at;
                if (!s.taken) return std::nullopt;
                return static_cast<double>(s.assets);
            });
        };
        out.push_back({std::string(EnumName(area)), assets(&SimRunResult::month1), assets(&SimRunResult::year1),
                       assets(&SimRunResult::end)});
    }
    return out;
}

// Adds up journeys by direction, so A->B and B->A are separate routes. Failed runs are included
// here, unlike in the figures.
std::vector<std::pair<std::string, std::int64_t>> Routes(const std::vector<SimRunResult>& runs) {
    std::map<std::string, std::int64_t> counts;
    for (const SimRunResult& r : runs)
        for (const auto& [route, times] : r.journeys)
            counts[fmt::format("{}->{}", EnumName(route.first), EnumName(route.second))] += times;
    std::vector<std::pair<std::string, std::int64_t>> out(counts.begin(), counts.end());
    // The map hands the routes over in name order, and the stable sort keeps that order among
    // equal counts, so the same results give the same list.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
}

// Whole values print without a decimal and others with one: 25 gives "25" and 17.5 gives "17.5".
std::string Number(double v) {
    if (v == static_cast<double>(static_cast<std::int64_t>(v))) return fmt::format("{}", static_cast<std::int64_t>(v));
    return fmt::format("{:.1f}", v);
}

}  // namespace

// Takes the values by copy because it sorts them. The sample 10, 20, 30, 40 has q1 at position
// 0.25 * 3 = 0.75, thus 10 + 10 * 0.75 = 17.5; the median lies at position 1.5 and is 25, and q3
// at 2.25 is 32.5.
SimDistribution SimDistribution::Of(std::vector<double> values) {
    SimDistribution d;
    d.count = values.size();
    // This return must come before the helper below, where size() - 1 would wrap around for an
    // empty vector.
    if (values.empty()) return d;
    std::sort(values.begin(), values.end());
    auto at = [&](double p) {
        const double pos = p * static_cast<double>(values.size() - 1);
        const auto lo = static_cast<std::size_t>(pos);
        // With a single value lo is 0 and lo + 1 would be past the end; the clamp makes hi 0 too,
        // so every quartile equals that value.
        const std::size_t hi = std::min(lo + 1, values.size() - 1);
        return values[lo] + (values[hi] - values[lo]) * (pos - static_cast<double>(lo));
    };
    d.min = values.front();
    d.q1 = at(0.25);
    d.median = at(0.5);
    d.q3 = at(0.75);
    d.max = values.back();
    return d;
}

// Builds the text from top to bottom: header, tallies, figures, areas, routes, then the faults.
// The tallies take in failed runs, while the figures below them mostly do not, so a row's count
// can be lower than the number of runs.
std::string SimReportTable(const SimReportHeader& header, const std::vector<SimRunResult>& runs) {
    std::string out;
    std::int32_t failed = 0, breaches = 0, settled = 0, negative = 0;
    for (const SimRunResult& r : runs) {
        failed += r.failed ? 1 : 0;
        breaches += r.breachCount;
        settled += r.settled ? 1 : 0;
        negative += r.firstNegativeCash.empty() ? 0 : 1;
    }
    // The seed range is worked out from the header, assuming one consecutive seed per run: seed 7
    // with 3 runs prints 7..9. The max keeps the end from falling below the start when runs is 0.
    out += fmt::format("bot {}  area {}  runs {}  years {}  seeds {}..{}  seconds per day {}  rewards {}\n", header.bot,
                       header.area, header.runs, header.years, header.seed,
                       header.seed + static_cast<std::uint64_t>(std::max(0, header.runs - 1)), header.secondsPerDay,
                       header.rewards);
    out += fmt::format("failed runs {}  invariant breaches {}  runs with cash below zero {}  settled runs {}\n\n", failed,
                       breaches, negative, settled);
    out += fmt::format("{:<26} {:>5} {:>12} {:>12} {:>12} {:>12} {:>12}\n", "figure", "runs", "min", "q1", "median",
                       "q3", "max");
    for (const Metric& m : Metrics(runs)) {
        // Without values the summary is all zeros, which would read like a real result, so a dash
        // is printed instead.
        if (m.dist.count == 0) {
            out += fmt::format("{:<26} {:>5} {:>12}\n", m.label, 0, "-");
            continue;
        }
        out += fmt::format("{:<26} {:>5} {:>12} {:>12} {:>12} {:>12} {:>12}\n", m.label, m.dist.count, Number(m.dist.min),
                           Number(m.dist.q1), Number(m.dist.median), Number(m.dist.q3), Number(m.dist.max));
    }
    const auto areas = Areas(runs);
    // With one fixed area this table would only repeat the assets rows above. A random choice
    // prints it even if just one area came up.
    if (areas.size() > 1 || header.area == "random") {
        out += fmt::format("\nmedian assets by birth area:\n{:<12} {:>5} {:>12} {:>12} {:>12}\n", "area", "runs",
                           "month 1", "year 1", "end");
        for (const AreaSummary& a : areas)
            out += fmt::format("{:<12} {:>5} {:>12} {:>12} {:>12}\n", a.area, a.end.count, Number(a.month1.median),
                               Number(a.year1.median), Number(a.end.median));
    }
    const auto routes = Routes(runs);
    if (!routes.empty()) {
        out += "\nroutes travelled (all runs):\n";
        for (std::size_t i = 0; i < routes.size() && i < 10; ++i)
            out += fmt::format("  {:<22} {}\n", routes[i].first, routes[i].second);
    }
    std::size_t shown = 0;
    // The first line of each fault list brings a blank line with it, so a list with no entries
    // leaves no gap.
    for (const SimRunResult& r : runs) {
        if (r.failed && shown < kShownFaults) {
            out += fmt::format("{}exception in run with seed {} on day {}: {}\n", shown == 0 ? "\n" : "", r.seed, r.days,
                               r.failure);
            ++shown;
        }
    }
    shown = 0;
    for (const SimRunResult& r : runs)
        if (!r.firstNegativeCash.empty() && shown++ < kShownFaults)
            out += fmt::format("{}cash below zero in run with seed {} ({} days in all): {}\n", shown == 1 ? "\n" : "",
                               r.seed, r.negativeCashDays, r.firstNegativeCash);
    shown = 0;
    for (const SimRunResult& r : runs)
        for (const std::string& b : r.breaches)
            if (shown++ < kShownFaults) out += fmt::format("{}breach in run with seed {}: {}\n", shown == 1 ? "\n" : "", r.seed, b);
    return out;
}

// Gives the same figures as the table but unrounded, with every route instead of the top ten, and
// adds one record per run in the order of the results. A figure without values is written with
// count 0 and zeros, so a reader must check the count before using the rest.
std::string SimReportJson(const SimReportHeader& header, const std::vector<SimRunResult>& runs) {
    using nlohmann::json;
    auto dist = [](const SimDistribution& d) {
        return json{{"count", d.count}, {"min", d.min}, {"q1", d.q1}, {"median", d.median}, {"q3", d.q3}, {"max", d.max}};
    };
    json j;
    j["bot"] = header.bot;
    j["area"] = header.area;
    j["seed"] = header.seed;
    j["runs"] = header.runs;
    j["years"] = header.years;
    j["secondsPerDay"] = header.secondsPerDay;
    j["rewards"] = header.rewards;
    json metrics = json::object();
    for (const Metric& m : Metrics(runs)) metrics[m.key] = dist(m.dist);
    j["figures"] = metrics;
    json areas = json::object();
    for (const AreaSummary& a : Areas(runs))
        areas[a.area] = {{"assets_month1", dist(a.month1)}, {"assets_year1", dist(a.year1)}, {"assets_end", dist(a.end)}};
    j["areas"] = areas;
    // A JSON object of this library orders its keys by name, so the ranking by count that Routes
    // made is not kept here.
    json routes = json::object();
    for (const auto& [route, times] : Routes(runs)) routes[route] = times;
    j["routes"] = routes;
    json each = json::array();
    std::int32_t failed = 0, breaches = 0, negative = 0;
    for (const SimRunResult& r : runs) {
        failed += r.failed ? 1 : 0;
        breaches += r.breachCount;
        negative += r.firstNegativeCash.empty() ? 0 : 1;
        json run{{"seed", r.seed},
                 {"area", std::string(EnumName(r.area))},
                 {"failed", r.failed},
                 {"days", r.days},
                 {"cash_end", r.end.cash},
                 {"assets_end", r.end.assets},
                 {"prestige", r.prestige},
                 {"settled", r.settled},
                 {"time_sand", r.timeSand},
                 {"breaches", r.breachCount},
                 {"negative_cash_days", r.negativeCashDays},
                 {"wall_ms", r.wallSeconds * 1000.0}};
        // These three keys are present only when there is something to tell; readers must treat
        // them as optional.
        if (r.failed) run["failure"] = r.failure;
        if (!r.breaches.empty()) run["first_breaches"] = r.breaches;
        if (!r.firstNegativeCash.empty()) run["first_negative_cash"] = r.firstNegativeCash;
        each.push_back(std::move(run));
    }
    j["failed_runs"] = failed;
    j["invariant_breaches"] = breaches;
    j["runs_with_negative_cash"] = negative;
    j["each_run"] = std::move(each);
    return j.dump(2) + "\n";
}
