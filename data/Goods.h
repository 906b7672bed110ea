#pragma once
// The one record of the market: a listing, a storeroom entry or a sale slot (its meaning depends on where
// it sits). The derived kinds add no fields and are saved exactly as Goods.
#include <cstdint>

struct Goods {
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    std::int32_t Num = 0;
    std::int32_t Reddegree = 0;  // heat: units sold per day from a sale slot

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Price", s.Price);
        v("Num", s.Num);
        v("Reddegree", s.Reddegree);
    }
    bool operator==(const Goods&) const = default;
};

struct OnSellGoods : Goods {};
struct ShopGoods : Goods {};
