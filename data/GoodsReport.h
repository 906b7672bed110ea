/*
 * Holds a goods id and four trade figures that start at zero; the id can be given on construction,
 * and VisitFields passes all five fields by name to a visitor.
 */
#pragma once
// This quarter's trading in one goods.
#include <cstdint>

struct GoodsReport {
    std::int32_t GoodsId = 0;
    std::int32_t BuyNum = 0;
    std::int32_t BuyPrice = 0;
    std::int32_t SellNum = 0;
    std::int32_t SellPrice = 0;

    GoodsReport() = default;
    explicit GoodsReport(std::int32_t goodsId) : GoodsId(goodsId) {}

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("GoodsId", s.GoodsId);
        v("BuyNum", s.BuyNum);
        v("BuyPrice", s.BuyPrice);
        v("SellNum", s.SellNum);
        v("SellPrice", s.SellPrice);
    }
    bool operator==(const GoodsReport&) const = default;
};
