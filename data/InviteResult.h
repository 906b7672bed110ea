#pragma once
// A running recruitment: the day it finishes and, once found, the candidates.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/Person.h"

struct InviteResult {
    std::int32_t FinishDay = 0;
    std::optional<std::vector<Person>> InvitePerson;  // none until the candidates are found

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("FinishDay", s.FinishDay);
        v("InvitePerson", s.InvitePerson);
    }
    bool operator==(const InviteResult&) const = default;
};
