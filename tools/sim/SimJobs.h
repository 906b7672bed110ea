#pragma once
// Many simulated runs at once: the runs shared out between worker processes, each playing its share in a
// fresh process state of its own (fork), its results sent back as JSON lines and put in run order. The
// results are those of the same runs played one after another; only the wall-clock times differ.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/sim/SimRun.h"

// A run's result as one line of JSON and back (what a worker sends its parent).
std::string SimRunResultToJson(const SimRunResult& result);
SimRunResult SimRunResultFromJson(const std::string& line);

// Plays every run of `runs`, in `jobs` worker processes (1: here, one after another). `finished` is told of
// each run as it ends (run index, result), in the order they finish. Throws PlainError when a worker could
// not be started or ended without sending all its results.
std::vector<SimRunResult> RunSimulations(const Config& config, const std::vector<SimRunOptions>& runs, int jobs,
                                         const std::function<void(std::size_t, const SimRunResult&)>& finished = {});
