#pragma once
// The legend persons the player has befriended: who has been met in this run, the relationship with each
// friend and the five interactions (talk, gift, dinner, project talk, the invitation to join the staff),
// each of which costs one point of power; and the monthly recovery of one point of power.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "core/Singleton.h"
#include "data/Config.h"
#include "data/Friend.h"
#include "data/StrengthenPerson.h"

class FriendManager : public Singleton<FriendManager> {
public:
    static constexpr std::int32_t MaxRelationShip = 100;
    static constexpr std::int32_t MaxRecoveredPower = 30;
    static constexpr std::int32_t FavouriteGiftPoints = 30;
    static constexpr const char* PointsColor = "#c9ff6b";

    // Current friends in the order met; missing until Init (and after Settle).
    std::optional<std::vector<Friend>> FriendList;
    std::vector<std::int32_t> HasFindFriendList;  // every legend person met in this run, in order
    bool HasNewFriend = false;                    // the main screen's red dot on the contacts button
    bool FreeFriend = false;  // the one free friend of the run has been granted
    // Its window has been queued in this process and not yet opened (not saved: a window lost by quitting
    // is queued again at the next cash or fame change).
    bool FreeFriendQueued = false;

    // The first friend of a player who has not finished the friend guide unlocks the main screen's
    // contacts button (UI_UIMain.UnlockMap); the main screen listens here.
    Signal<> UnlockContacts;

    // ---- building a friend -------------------------------------------------------------------------------
    static Friend MakeFriend(const LegendPersonConfig& config);
    // From a trained record; the dinner cost still comes from the person's configured salary.
    static Friend MakeFriend(const StrengthenPerson& trained);
    // How the places page, the free friend and the legend-person reward build the person they meet: from
    // the configuration, with the three attributes of the person's trained record when there is one.
    static Friend MeetFriend(const LegendPersonConfig& config);

    void Init();
    void RecoveryPower();

    // False when the person is already a friend (the guide's power point is granted either way).
    bool AddFriend(Friend friend_);
    [[nodiscard]] bool IsInFrendList(std::int32_t id) const;
    // Throws PlainError when the id is no friend's: callers check IsInFrendList first.
    Friend& GetFriend(std::int32_t id);
    // A uniformly drawn friend; null when there is none.
    Friend* GetRandomFriend();
    void AddAllRelationShip(std::int32_t n);
    // Queues the free-friend window once; the window grants the friend (PeopleActions::ClaimFreeFriend).
    void GetFreeFriend();

    // The interactions answer a filled-in copy of the outcome, or nothing when id is not a friend.
    std::optional<InterActionConfig> TalkWithFriend(std::int32_t id);
    std::optional<InterActionConfig> PayFriendDinner(std::int32_t id);
    std::optional<InterActionConfig> GiveGift(std::int32_t id, std::int32_t itemId);
    std::optional<InterActionConfig> TalkProject(std::int32_t id);
    std::optional<InterActionConfig> InviteToStaff(std::int32_t id);

    void SaveData() const;
    void Settle();

    [[nodiscard]] bool IsLoaded() const { return FriendList.has_value(); }
    [[nodiscard]] bool HasMet(std::int32_t id) const;

    // The relationship points of an outcome text: "[color=#c9ff6b]points[/color]".
    static std::string PointsText(std::int32_t points);

private:
    std::vector<Friend>& Friends();
    Friend* Find(std::int32_t id);
    static void AddPower(std::int32_t delta);
};
