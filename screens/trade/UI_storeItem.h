#pragma once
// A card of the trade page's storeroom list: goods held, their average cost and the local price. A click
// opens the put-on-sale window with this entry chosen.
#include <cstdint>

#include "VeltranePackage/UI_storeItemBase.h"
#include "data/Goods.h"

class UI_storeItem : public UI_storeItemBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    void Init(int position, const Goods& goods);

    // The colour page of a selling price against the cost: 0 the same, 1 lower, 2 higher.
    static int CompareToCost(std::int64_t price, std::int64_t cost) { return price == cost ? 0 : price < cost ? 1 : 2; }

    int Position = -1;
};
