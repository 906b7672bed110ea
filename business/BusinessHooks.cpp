#include "business/BusinessHooks.h"

void BusinessHooks::Reset() {
    GetProjectEearningBuff = [](ProjectType) { return 0; };
    GetCompanyEventBuff = [](ProjectType, AreaName) { return 0; };
    AddPersonConfis = [](std::int32_t) {};
    GetInvitePerson = [](InviteType) { return std::optional<std::vector<Person>>(); };
    InvitePeople = [](InviteType, std::int32_t) {};
    HasItem = [](std::int32_t id) { return ItemManager::Instance().GetItem(id) != nullptr; };
    SubscribeChangeArea = [](std::function<void()> h) { TransportManager::Instance().ChangeArea += std::move(h); };
    SettleEvents = [] {};
    SettleItems = [] { ItemManager::Instance().Settle(); };
    SettleFriends = [] {};
    SettleInvites = [] {};
}
