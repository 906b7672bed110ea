#pragma once
// The price board (行情): the last price the player saw for each goods in each area, with the game date
// it was seen, noted whenever an area's market comes before the player (arriving, the month's new
// markets, a launch). It is kept in the preferences store beside the documented records, under
// "PriceBoard", and starts empty with each run. The storeroom and market cards show from it the best known
// place to sell a goods.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Time.h"
#include "data/ConfigEnums.h"
#include "data/Goods.h"
#include "data/OrderedDict.h"

struct PriceSeen {
    std::int32_t Price = 0;
    Time Date;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Price", s.Price);
        v("Date", s.Date);
    }
    bool operator==(const PriceSeen&) const = default;
};

struct PriceBoardData {
    OrderedDict<AreaName, OrderedDict<std::int32_t, PriceSeen>> Prices;  // area -> goods id -> last seen

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Prices", s.Prices);
    }
    bool operator==(const PriceBoardData&) const = default;
};

namespace PriceBoard {
inline constexpr std::string_view Key = "PriceBoard";

// The stored board; empty when none was stored, or when its text cannot be read (kept aside as
// "PriceBoard.broken-N": a board is only a memory of prices, the game goes on without it).
PriceBoardData Read();
void Write(const PriceBoardData& board);
// Notes every listing of an area's market at the date given.
void Note(AreaName area, const OrderedDict<std::int32_t, Goods>& market, const Time& date);
// A new run knows no prices yet.
void Clear();

struct BestPlace {
    AreaName Area = AreaName::None;
    PriceSeen Seen;
};
// Where the goods was last seen at its highest price, when it was seen anywhere.
std::optional<BestPlace> BestSale(const PriceBoardData& board, std::int32_t goodsId);
// The card's line: "行情：华北最高 ￥174（1月19日）", or "行情：还没见过别处的价" when only `here` is known
// or nothing is.
std::string CardText(std::int32_t goodsId, AreaName here);
}  // namespace PriceBoard
