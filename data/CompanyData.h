#pragma once
// Companies and shares: the companies listed in each visited area and the player's holdings.
#include <vector>

#include "data/Company.h"
#include "data/ConfigEnums.h"
#include "data/OrderedDict.h"

struct CompanyData {
    OrderedDict<AreaName, std::vector<Company>> AllAreaCompany;
    std::vector<Company> MyCompany;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("AllAreaCompany", s.AllAreaCompany);
        v("MyCompany", s.MyCompany);
    }
    bool operator==(const CompanyData&) const = default;
};
