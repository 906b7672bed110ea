/*
 * Keeps the list of owned items in step with the bonuses they grant and with the screens that show
 * them. AddItem and RemoveItem change the list one item at a time and carry the bonus along, so
 * the sale, the loss and the advertisement's reward all go through them. Init replays the saved
 * items through AddItem, which means the buff set has to be rebuilt before it runs. SaveData
 * writes the list back together with the badge flag.
 */
#include "trade/ItemManager.h"

#include <algorithm>
#include <exception>

#include "business/SettleManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "trade/BuffManager.h"
#include "core/Algorithm.h"

std::vector<Item>& ItemManager::Items() {
    if (!ItemList) throw PlainError("the item record is not loaded");
    return *ItemList;
}

void ItemManager::Init() {
    // The list has to exist before the loop, because AddItem reaches it through Items(), which
    // throws while it is missing.
    ItemList.emplace();
    const ItemData saved = DataController::inst().getItemData();
    for (const Item& item : saved.ItemList) {
        try {
            AddItem(item.Id);
        } catch (const std::exception& e) {
            Log::Warn("item {} has no configuration row and is dropped ({})", item.Id, e.what());
        }
    }
    // Restored after the loop, since each AddItem in it sets the flag to true.
    HasNewItem = saved.HasNewItem;
    BlendingTimeEvent();
}

void ItemManager::BlendingTimeEvent() { UIEventCenter::Instance().CheckRedPoint.Raise(); }

bool ItemManager::AddItem(std::int32_t ItemId) {
    if (IsInItemList(ItemId)) return false;
    ConfigManager::GetItemConfig(ItemId);  // an unknown id fails before anything changes
    auto& items = Items();
    HasNewItem = true;
    items.push_back(Item{ItemId});
    BuffManager::Instance().AddItemBuff(ItemId);
    // The size is read after the push, so the first item gained is logged with 1.
    SettleManager::Instance().AddSettleText(SettleType::Item, static_cast<std::int64_t>(items.size()), ItemId);
    UIEventCenter::Instance().ReflashItem.Raise();
    UIEventCenter::Instance().CheckRedPoint.Raise();
    return true;
}

void ItemManager::RemoveItem(std::int32_t ItemId) {
    auto& items = Items();
    if (auto it = FindBy(items, ItemId, &Item::Id); it != items.end()) {
        items.erase(it);
        // Only an item actually given up takes its bonus along: another source may share the id.
        BuffManager::Instance().RemoveItemBuff(ItemId);
    }
    UIEventCenter::Instance().ReflashItem.Raise();
}

const Item* ItemManager::GetItem(std::int32_t Id) const {
    if (!ItemList) return nullptr;
    auto it = FindBy(*ItemList, Id, &Item::Id);
    return it == ItemList->end() ? nullptr : &*it;
}

bool ItemManager::IsInItemList(std::int32_t ItemID) const { return GetItem(ItemID) != nullptr; }

void ItemManager::LoseItem() {
    auto& items = Items();
    if (items.empty()) return;
    // The upper bound is exclusive: with three items the draw is 0, 1 or 2.
    const auto index = Random::Range(0, static_cast<int>(items.size()));
    // The id is passed by value, so it outlives the erase of the entry it was read from.
    RemoveItem(items[static_cast<std::size_t>(index)].Id);
    UIEventCenter::Instance().ReflashItem.Raise();
}

void ItemManager::SellItem(std::int32_t Id) {
    const ItemConfig& item = ConfigManager::GetItemConfig(Id);
    if (!IsInItemList(Id)) {
        Log::Warn("item {} is not owned and cannot be sold", Id);
        return;
    }
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash + item.Price, "sell an item");
    RemoveItem(Id);
}

void ItemManager::GetRandomItem() {
    const std::int32_t id = ConfigManager::GetRandomItemConfig().Id;
    auto& center = UIEventCenter::Instance();
    if (!AddItem(id)) {
        center.OpenWindow("UI_UIReappearItemOrResearch", {id, 1});
        return;
    }
    // AddItem has just set the badge. The window opened here is about this very item, so the flag
    // is taken back and the red point checked again.
    center.OpenWindow("UI_UIADSGetItem", {id});
    HasNewItem = false;
    center.CheckRedPoint.Raise();
}

void ItemManager::Replay() {
    ItemList.emplace();
    HasNewItem = DataController::inst().getItemData().HasNewItem;
}

// The list becomes missing, not empty: lookups then find nothing and SaveData leaves the stored
// record as it was.
void ItemManager::Settle() { ItemList.reset(); }

void ItemManager::SaveData() const {
    if (!ItemList) return;
    auto& data = DataController::inst();
    data.setItemData(*ItemList, HasNewItem);
    data.SetAdsData(data.GetAdsData());
}
