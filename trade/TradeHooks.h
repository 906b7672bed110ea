#pragma once
// Calls from the trade rules into the events, which engineer "people" is still writing. Each hook answers
// what a game without running events would until its owner points it at the real call and deletes it
// here. Tests set them to script what the events answer; Reset() puts the defaults back.
#include <cstdint>
#include <functional>

#include "data/ConfigEnums.h"

namespace TradeHooks {
// EventManager::Instance().GetGoodsPriceBuff(type) / GetGoodsReddegreeBuff(type): the running events' price
// percentage and heat amount for a goods category in the player's area, asked when a listing is made.
inline std::function<std::int32_t(GoodsType)> GetGoodsPriceBuff = [](GoodsType) { return 0; };
inline std::function<std::int32_t(GoodsType)> GetGoodsReddegreeBuff = [](GoodsType) { return 0; };

inline void Reset() {
    GetGoodsPriceBuff = [](GoodsType) { return 0; };
    GetGoodsReddegreeBuff = [](GoodsType) { return 0; };
}
}  // namespace TradeHooks
