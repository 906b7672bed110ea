#pragma once
// A sale slot on the trade page: locked (the slot does not exist), empty (a tap puts goods on sale) or
// selling, with the heat, the cost, the selling price from this slot and what is left.
#include <cstdint>

#include "VeltranePackage/UI_UIHeiShiItemBase.h"

class UI_UIHeiShiItem : public UI_UIHeiShiItemBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    void Init(int position);

    int Position = -1;
    std::int32_t GoodsId = -1;  // -1 while the slot is empty or locked
};
