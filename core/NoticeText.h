#pragma once
// Notice texts shared by several windows and by the player actions that refuse with them.
#include "core/Text.h"

namespace NoticeText {
inline constexpr TextRef SelectArea{"notice.select_area"};
inline constexpr TextRef SelectHeadPortarit{"notice.select_portrait"};
inline constexpr TextRef MaxProjectNum{"notice.max_projects"};
inline constexpr TextRef InsufficientBalance{"notice.cash_short"};
inline constexpr TextRef NoSellSlot{"notice.no_sale_slot"};
inline constexpr TextRef TimeSandShort{"notice.time_sand_short"};
inline constexpr TextRef EnergyShort{"notice.energy_short"};
inline constexpr TextRef ItemNotOwned{"notice.item_not_owned"};
inline constexpr TextRef NoName{"notice.no_name"};
}  // namespace NoticeText
