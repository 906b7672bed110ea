#pragma once
// The simulator's report over many runs: distributions (min, quartiles, median, max) of the figures, the
// faults found, and per birth area and per route summaries; as a readable table or as JSON.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sim/SimRun.h"

struct SimDistribution {
    std::size_t count = 0;
    double min = 0, q1 = 0, median = 0, q3 = 0, max = 0;

    // Quartiles by linear interpolation between the sorted values; all zero when there are none.
    static SimDistribution Of(std::vector<double> values);
};

struct SimReportHeader {
    std::string bot;
    std::string area;  // an area name, or "random"
    std::uint64_t seed = 0;
    std::int32_t runs = 0;
    std::int32_t years = 0;
    std::int32_t secondsPerDay = 60;
    std::string rewards = "default";  // the reward mode: default or fair
};

std::string SimReportTable(const SimReportHeader& header, const std::vector<SimRunResult>& runs);
std::string SimReportJson(const SimReportHeader& header, const std::vector<SimRunResult>& runs);
