#pragma once
// A card of the items page: an owned item, its selling price and its bonus. A click opens its sell window.
#include <cstdint>

#include "VeltranePackage/UI_useageItemBase.h"

class UI_useageItem : public UI_useageItemBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    void Init(std::int32_t itemId);

    std::int32_t ItemId = -1;
};
