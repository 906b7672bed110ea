/*
 * Bundles a list of items with a number and a flag, and passes all three by name to a visitor.
 */
#pragma once
// Items held.
#include <cstdint>
#include <vector>

#include "data/Item.h"

struct ItemData {
    std::vector<Item> ItemList;
    std::int32_t VideoNum = 0;  // not used
    bool HasNewItem = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("ItemList", s.ItemList);
        v("VideoNum", s.VideoNum);
        v("HasNewItem", s.HasNewItem);
    }
    bool operator==(const ItemData&) const = default;
};
