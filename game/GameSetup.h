#pragma once
// The composition of the game: the one place that knows every manager and wires the lower layers to
// them. The clock runs the start-up and Init steps listed here (in this order, by name), the player
// record's cash and fame writes set off the guides' triggers and the settlement's milestones, the popup
// queue asks whether a guide is running, and the configuration's trigger conditions ask the managers'
// counts — all through what Install puts into those singletons. Singletons::ResetAll drops it again.
#include <string>
#include <vector>

#include "data/TimeController.h"

namespace GameSetup {

// TimeController::Start: what the start screen already shows.
std::vector<ClockStep> StartUpSteps();
// TimeController::Init, once a run has a birth area. The order is a contract: each manager attaches its
// clock handlers in its first Init and they run in this order; BuffManager must be ready before EndYear
// and the managers that read buff effects.
std::vector<ClockStep> InitSteps();

struct Options {
    // Steps (by name) left out of the clock's tables: a partial world for tests and benchmarks.
    std::vector<std::string> Without;
};

// Installs the whole wiring into the current singletons (call it again after Singletons::ResetAll).
void Install(const Options& options = {});

}  // namespace GameSetup
