#pragma once
// Calls from the business rules into the items and travel managers. They default to the real calls; tests
// set them to record or script what the other side answers, and Reset() puts the real calls back.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/Person.h"
#include "trade/ItemManager.h"
#include "trade/TransportManager.h"

struct BusinessHooks {
    // ---- items and travel (the real calls; tests may script them) -------------------------------------
    // ItemManager.GetItem(id) != nothing: the player owns the item.
    static inline std::function<bool(std::int32_t)> HasItem = [](std::int32_t id) {
        return ItemManager::Instance().GetItem(id) != nullptr;
    };
    // TransportManager.ChangeArea += handler: the area-change notification of the travel manager.
    static inline std::function<void(std::function<void()>)> SubscribeChangeArea = [](std::function<void()> h) {
        TransportManager::Instance().ChangeArea += std::move(h);
    };

    // ---- the end of a run: dropping the in-memory state of the other managers --------------------------
    static inline std::function<void()> SettleItems = [] { ItemManager::Instance().Settle(); };

    // Back to the defaults above (test fixtures).
    static void Reset();
};
