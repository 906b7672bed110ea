/*
 * Couples invitations, keyed by channel, with a list of whole person configurations rather than
 * ids; a fresh object starts with a BaseInviteNum of 3, and VisitFields passes all four fields by
 * name to a visitor.
 */
#pragma once
// Recruitment: running invitations by channel and the persons still available.
#include <cstdint>
#include <vector>

#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/InviteResult.h"
#include "data/OrderedDict.h"

struct InviteData {
    bool HasWatchAd = false;
    std::int32_t BaseInviteNum = 3;
    OrderedDict<InviteType, InviteResult> InviteDic;
    std::vector<PersonConfig> PersonConfigs;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("HasWatchAd", s.HasWatchAd);
        v("BaseInviteNum", s.BaseInviteNum);
        v("InviteDic", s.InviteDic);
        v("PersonConfigs", s.PersonConfigs);
    }
    bool operator==(const InviteData&) const = default;
};
