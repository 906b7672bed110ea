#pragma once
// The rewards of the advertisement buttons, one function each, as the reward windows call them. Each asks
// adController.request_jili with its grant, which on this build runs at once (no advertisement is shown),
// sends its analytics event and raises the refreshes of its window. Opening and closing the windows, and
// the clock's pause while one is open, stay with the windows.
#include <cstdint>
#include <string>

#include "core/ActionResult.h"
#include "core/Text.h"

namespace RewardActions {
inline constexpr std::int32_t CashCooldownSeconds = 300;
inline constexpr std::int32_t PowerReward = 5;

inline constexpr TextRef CashCoolingDown{"people.cash_cooling_down"};
inline constexpr TextRef SellBonusOwned{"people.sell_bonus_owned"};
inline constexpr TextRef SpeedUpOwned{"people.speed_up_owned"};

// ---- cash: MaxCash / 50 + 3000, once every five real minutes ------------------------------------------
[[nodiscard]] std::int64_t CashRewardAmount();
// Whole seconds until the next cash reward (0: now), on the device clock.
[[nodiscard]] std::int32_t CashCooldownLeft();
// The cooldown as the cash window shows it: "4:59", "0:05".
[[nodiscard]] std::string CashCooldownText();
ActionResult WatchCash();

// ---- time sand: 100, 125, 150, ... in a run ---------------------------------------------------------------
[[nodiscard]] std::int32_t TimeSandRewardAmount();
ActionResult WatchTimeSand();

ActionResult WatchPower();       // +5 power, above the monthly cap
ActionResult WatchRandomItem();  // an item: new ones open their window, owned ones the already-owned one
ActionResult WatchSellPrice();   // +20 % selling price for the rest of the run
ActionResult WatchSpeedUp();     // the x4 speed
ActionResult WatchStruggle();    // a year without wages
// The legend-person reward: earned with one press, claimed with a second (ClaimLegendPerson).
ActionResult WatchLegendPerson();
// Out: the person met, 0 when everyone has been met (the new-friend window shows its empty page).
ActionResult ClaimLegendPerson(std::int32_t* personId = nullptr);
ActionResult WatchRumor();  // the rumor's plainest line
ActionResult WatchDoubleSell(std::int32_t goodsId);
// The project in this slot collected with doubled cash and fame.
ActionResult WatchDoubleProject(std::int32_t slot);
// One more year before the run ends, when the extension is on offer.
ActionResult WatchExtraYear();
// The settlement's time sand granted a second time.
ActionResult WatchDoubleSettleTimeSand(std::int32_t reward);
}  // namespace RewardActions
