#pragma once
// The bot strategies of the simulator. A bot sees the game as the windows show it (the managers' public
// state and the configuration) and acts only through the player actions; a refusal is normal play.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ActionResult.h"
#include "data/ConfigEnums.h"

// What the run offers a bot: its bookkeeping of actions and the passing of a journey's days.
class SimWorld {
public:
    virtual ~SimWorld() = default;
    // Counts the action's outcome and passes it back.
    virtual ActionResult Act(const ActionResult& result) = 0;
    // A journey has started: its days pass, then the arrival message is closed. False when the run ended
    // (or failed) on the way.
    virtual bool Journey(AreaName from, AreaName to) = 0;
    [[nodiscard]] virtual std::int32_t Day() const = 0;  // game days since the start of the run
    // Adds to one of the run's counts of what the bot did ("items sold", "cash from items", ...).
    virtual void Count(const std::string& what, std::int64_t n) = 0;
};

class SimBot {
public:
    virtual ~SimBot() = default;
    // The bot's turn of the day, after the day has passed.
    virtual void PlayDay(SimWorld& world) = 0;
};

namespace SimBots {
// The names --bot accepts.
const std::vector<std::string>& Names();
// nullptr for an unknown name.
std::unique_ptr<SimBot> Make(const std::string& name);
}  // namespace SimBots
