#pragma once
// One simulated run: a fresh new game on an in-memory store with a given configuration, played day by day
// by a bot through the player actions only, with the figures the balance report needs taken on the way.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Config.h"
#include "data/ConfigEnums.h"

struct SimRunOptions {
    std::uint64_t seed = 1;
    std::int32_t years = 1;
    std::string bot = "idle";
    AreaName area = AreaName::East;
    // Real seconds that pass on the device's clock for each game day: the time a player spends on a day,
    // clock and windows together. It sets how often the cash reward's real-time cooldown lets a bot claim
    // it (every 300 / secondsPerDay days); the clock alone runs a day a second.
    std::int32_t secondsPerDay = 60;
    // Research done before the run, as earlier runs' time sand would have bought it.
    std::vector<std::int32_t> research;
    // The fair-rewards mode: each reward kind with the configuration's cooldown and daily limit.
    bool fairRewards = false;
};

// A figure taken at a point of the run: cash and total assets as the quarter report values them.
struct SimSnapshot {
    bool taken = false;
    std::int64_t cash = 0;
    std::int64_t assets = 0;
};

struct SimRunResult {
    std::uint64_t seed = 0;
    AreaName area = AreaName::None;
    bool failed = false;  // a rule threw: the run stopped there
    std::string failure;  // "<date>: <what>"
    // Invariant breaches (negative stock, fame, power or shares), "<date> after <step>: <what>": the first
    // few, and how many began (a breach lasting several days counts once).
    std::vector<std::string> breaches;
    std::int32_t breachCount = 0;
    // Cash below zero is within the rules (an event's or a project risk's loss is taken in full); counted
    // apart, with the first time it happened.
    std::int32_t negativeCashDays = 0;
    std::string firstNegativeCash;
    SimSnapshot month1, year1, end;
    std::int32_t prestige = 1;
    std::map<std::int32_t, std::int32_t> prestigeDay;  // level -> game day it was first reached
    std::int32_t fame = 0;
    bool settled = false;
    std::int32_t timeSand = 0;  // earned at the settlement
    std::int32_t days = 0;      // game days played
    std::int64_t actions = 0;   // player actions done
    std::int64_t refusals = 0;  // player actions refused
    std::map<std::pair<AreaName, AreaName>, std::int32_t> journeys;  // (from, to) -> times
    // What the bot did besides trading ("staff hired", "items sold", ...) and what it held at the end.
    std::map<std::string, std::int64_t> counts;
    double wallSeconds = 0;
};

// Plays one run. Never throws for a fault of the rules: it is reported in the result.
SimRunResult RunSimulation(const Config& config, const SimRunOptions& options);
