/*
 * Overwrites every hook with the same zero, empty or do-nothing answer its declaration starts
 * with, so change both places together.
 */
#include "business/BusinessHooks.h"

void BusinessHooks::Reset() {
    GetProjectEearningBuff = [](ProjectType) { return 0; };
    GetCompanyEventBuff = [](ProjectType, AreaName) { return 0; };
    AddPersonConfis = [](std::int32_t) {};
    GetInvitePerson = [](InviteType) { return std::optional<std::vector<Person>>(); };
    InvitePeople = [](InviteType, std::int32_t) {};
    SettleEvents = [] {};
    SettleFriends = [] {};
    SettleInvites = [] {};
}
