#include "business/BusinessHooks.h"

void BusinessHooks::Reset() {
    HasItem = [](std::int32_t id) { return ItemManager::Instance().GetItem(id) != nullptr; };
    SubscribeChangeArea = [](std::function<void()> h) { TransportManager::Instance().ChangeArea += std::move(h); };
    SettleItems = [] { ItemManager::Instance().Settle(); };
}
