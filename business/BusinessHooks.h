#pragma once
// Calls from the business rules into managers that are still being written (items, travel). Each hook
// does the least harmful thing until its owner replaces it with the real call; tests may set them to record
// or script what the other side answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/Person.h"

struct BusinessHooks {
    // ---- items ---------------------------------------------------------------------------------------
    // ItemManager.GetItem(id) != nothing: the player owns the item.
    static inline std::function<bool(std::int32_t)> HasItem = [](std::int32_t) { return false; };

    // ---- travel --------------------------------------------------------------------------------------
    // TransportManager.ChangeArea += handler: the area-change notification of the travel manager.
    static inline std::function<void(std::function<void()>)> SubscribeChangeArea = [](std::function<void()>) {};

    // ---- the end of a run: dropping the in-memory state of the other managers --------------------------
    static inline std::function<void()> SettleItems = [] {};  // ItemManager.Settle

    // Back to the defaults above (test fixtures).
    static void Reset();
};
