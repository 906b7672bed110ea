#pragma once
// Trained attributes of legend persons (kept across runs).
#include <vector>

#include "data/StrengthenPerson.h"

struct PersonData {
    std::vector<StrengthenPerson> PersonList;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("PersonList", s.PersonList);
    }
    bool operator==(const PersonData&) const = default;
};
