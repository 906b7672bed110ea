#pragma once
// The goods market's saved state: every visited area's stock, the storeroom and the sale slots.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/Goods.h"
#include "data/OrderedDict.h"

struct GoodsData {
    using AreaShopGoods = OrderedDict<AreaName, OrderedDict<std::int32_t, Goods>>;  // area -> goods id -> listing

    AreaShopGoods AllAreaShopGoods;
    std::vector<Goods> StoreRoomGoods;
    std::vector<std::optional<::OnSellGoods>> OnSellGoods;  // none = a free slot
    OrderedDict<GoodsType, std::int32_t> GoodsSummary;
    std::vector<std::int32_t> DoublePriceGoods;
    std::int32_t BaseUnLockItemNum = 1;
    std::int32_t SellNums = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("AllAreaShopGoods", s.AllAreaShopGoods);
        v("StoreRoomGoods", s.StoreRoomGoods);
        v("OnSellGoods", s.OnSellGoods);
        v("GoodsSummary", s.GoodsSummary);
        v("DoublePriceGoods", s.DoublePriceGoods);
        v("BaseUnLockItemNum", s.BaseUnLockItemNum);
        v("SellNums", s.SellNums);
    }
    bool operator==(const GoodsData&) const = default;
};
