#pragma once
// Calls from the business rules into managers that are still being written (events, friends,
// invitations, items, travel) and into the windows the business rules open outside the popup queue.
// Each hook does the least harmful thing until its owner replaces it with the real call; tests may set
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

    // ---- items ---------------------------------------------------------------------------------------
    // ItemManager.GetItem(id) != nothing: the player owns the item.
    static inline std::function<bool(std::int32_t)> HasItem = [](std::int32_t) { return false; };

    // ---- travel --------------------------------------------------------------------------------------
    // TransportManager.ChangeArea += handler: the area-change notification of the travel manager.
    static inline std::function<void(std::function<void()>)> SubscribeChangeArea = [](std::function<void()>) {};

    // ---- the end of a run: dropping the in-memory state of the other managers --------------------------
    static inline std::function<void()> SettleEvents = [] {};   // EventManager's settle step
    static inline std::function<void()> SettleItems = [] {};    // ItemManager.Settle
    static inline std::function<void()> SettleFriends = [] {};  // FriendManager.Settle
    static inline std::function<void()> SettleInvites = [] {};  // InviteManager.Settle

    // ---- windows opened by the settlement (registered by the screens) --------------------------------
    // UI_UIExtendTime: the one offer per run to play a year longer. It marks the offer as made
    // (AdsData.HasExtendTime) when it opens, which BusinessActions::ExtendTimeOffered does for it.
    static inline std::function<void()> ShowExtendTime = [] {};
    // UI_UISettlement with the time-sand reward, opened before the run's records are reset.
    static inline std::function<void(std::int32_t)> ShowSettlement = [](std::int32_t) {};
    // The ending story, on top of the settlement window, the first time a run is settled.
    static inline std::function<void()> ShowEndStory = [] {};

    // Back to the defaults above (test fixtures).
    static void Reset();
};
