#pragma once
// The player's friends among the legend persons.
#include <cstdint>
#include <vector>

#include "data/Friend.h"

struct FriendData {
    std::vector<Friend> FriendList;
    std::vector<std::int32_t> HasFindFriendList;  // ids of persons already met
    bool HasNewFriend = false;
    bool FreeFriend = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("FriendList", s.FriendList);
        v("HasFindFriendList", s.HasFindFriendList);
        v("HasNewFriend", s.HasNewFriend);
        v("FreeFriend", s.FreeFriend);
    }
    bool operator==(const FriendData&) const = default;
};
