#pragma once
// The composition of the game: the one place that knows every manager and wires the lower layers to
// them. The clock runs the start-up and Init steps listed here (in this order, by name), the player
// record's cash and fame writes set off the guides' triggers and the settlement's milestones, the popup
// queue asks whether a guide is running, and the configuration's trigger conditions ask the managers'
// counts — all through what Install puts into those singletons. Singletons::ResetAll drops it again.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataController.h"
#include "data/TimeController.h"

namespace GameSetup {

// TimeController::Start: what the start screen already shows.
std::vector<ClockStep> StartUpSteps();
// TimeController::Init, once a run has a birth area. BuffManager must be ready before EndYear and the
// managers that read buff effects.
std::vector<ClockStep> InitSteps();

// The signals the rules answer: the clock's, and the journey's change of area.
enum class GameSignal { Day, Week, TwoWeeks, Month, Quarter, Year, TimeOver, TimeStateChange, AreaChange };
struct SignalAnswer {
    GameSignal Signal;
    std::string Manager;  // its Init step's name, or "UIEventCenter"
    std::function<void()> Run;
};
// Who answers each signal, in the order they answer. A manager answers once its Init step has run in this
// world (until Singletons::ResetAll); the popup queue once UIEventCenter::Init has run, after the rules.
std::vector<SignalAnswer> SignalAnswers();

// The save pass at the end of every moment: the managers that write their records back, in this order
// (PersonStrengthenManager twice). A manager whose Init step has not run has nothing to write.
std::vector<SaveStep> SaveSteps();

// Runs the start-up or Init step `name` alone, as the clock would (a test's partial world).
void RunStep(std::string_view name);

struct Options {
    // Steps (by name) left out of the clock's tables: a partial world for tests and benchmarks.
    std::vector<std::string> Without;
};

// Installs the whole wiring into the current singletons (call it again after Singletons::ResetAll).
void Install(const Options& options = {});

}  // namespace GameSetup
