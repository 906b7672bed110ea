#pragma once
// Collectable items: each owned at most once, each granting its configured bonus while owned. Items are
// won at places, from events, dinners and an advertisement, and lost to events, given away or sold.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/Item.h"

class ItemManager : public Singleton<ItemManager> {
public:
    std::optional<std::vector<Item>> ItemList;  // owned items in the order gained; missing until Init
    bool HasNewItem = false;  // drives the main screen's badge, which clears it

    // Re-adds every saved item (granting its bonus again), then restores the saved badge.
    void Init();
    void BlendingTimeEvent();

    // False, and nothing changes, when the item is already owned.
    bool AddItem(std::int32_t ItemId);
    void RemoveItem(std::int32_t ItemId);
    [[nodiscard]] const Item* GetItem(std::int32_t Id) const;
    [[nodiscard]] bool IsInItemList(std::int32_t ItemID) const;
    // Loses a uniformly chosen owned item; nothing when none is owned.
    void LoseItem();
    // Pays the item's price and gives it up. An item not owned is not sold.
    void SellItem(std::int32_t Id);
    // The item advertisement's reward.
    void GetRandomItem();
    void Replay();
    void Settle();
    void SaveData() const;

private:
    std::vector<Item>& Items();
};
