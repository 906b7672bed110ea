#pragma once
// Calls from the business rules into managers that are still being written (events, friends,
// invitations). Each hook does the least harmful thing until its owner replaces it with the real call; tests may set
// them to record or script what the other side answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/Person.h"

struct BusinessHooks {
    // ---- events ------------------------------------------------------------------------------------
    // EventManager.GetProjectEearningBuff(type): a running event's project-earnings percentage, 0 when none.
    static inline std::function<std::int32_t(ProjectType)> GetProjectEearningBuff = [](ProjectType) { return 0; };
    // EventManager.GetCompanyEventBuff(type, area): the running events' company-price percentage.
    static inline std::function<std::int32_t(ProjectType, AreaName)> GetCompanyEventBuff =
        [](ProjectType, AreaName) { return 0; };

    // ---- invitations ------------------------------------------------------------------------------
    // InviteManager.AddPersonConfis(id): a dismissed ordinary person goes back to the recruitment pool.
    static inline std::function<void(std::int32_t)> AddPersonConfis = [](std::int32_t) {};
    // InviteManager.GetInvitePerson(type): the candidates of a finished recruitment; nothing otherwise.
    static inline std::function<std::optional<std::vector<Person>>(InviteType)> GetInvitePerson =
        [](InviteType) { return std::optional<std::vector<Person>>(); };
    // InviteManager.InvitePeople(type, index): hires that candidate, the others return to the pool.
    static inline std::function<void(InviteType, std::int32_t)> InvitePeople = [](InviteType, std::int32_t) {};

    // ---- the end of a run: dropping the in-memory state of the other managers --------------------------
    static inline std::function<void()> SettleEvents = [] {};   // EventManager's settle step
    static inline std::function<void()> SettleFriends = [] {};  // FriendManager.Settle
    static inline std::function<void()> SettleInvites = [] {};  // InviteManager.Settle

    // Back to the defaults above (test fixtures).
    static void Reset();
};
