#pragma once
// A card of the trade page's market list: one listing of the area's market with its price band. A click
// opens the buy window for it.
#include <cstdint>

#include "VeltranePackage/UI_exchangeItemBase.h"
#include "data/Goods.h"

class UI_exchangeItem : public UI_exchangeItemBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    // speciality: the first card, the area's own goods.
    void Init(const Goods& goods, bool speciality);

    // The price band of a listing against its goods' base price: 0 (below 60 %) to 4 (150 % and more).
    static int GetPriceDesribe(std::int32_t GoodsId, std::int32_t Price);

    std::int32_t GoodsId = -1;
};
