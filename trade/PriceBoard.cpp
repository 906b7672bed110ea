/*
 * Remembers the last price seen for each goods in each area and words the best of them for a card.
 * No board is held between calls: Note reads the stored one, changes it and writes it back whole,
 * and CardText reads it afresh.
 */
#include "trade/PriceBoard.h"

#include "core/Amount.h"
#include "core/Text.h"
#include "data/ExtensionFunction.h"
#include "data/SideRecord.h"
#include "platform/rules/Prefs.h"

namespace PriceBoard {

PriceBoardData Read() { return SideRecord::Read<PriceBoardData>(Key, "the price board"); }

void Write(const PriceBoardData& board) { SideRecord::Write(Key, board); }

void Note(AreaName area, const OrderedDict<std::int32_t, Goods>& market, const Time& date) {
    // Leaving here keeps an area without listings from getting an empty entry through the index
    // below.
    if (area == AreaName::None || market.empty()) return;
    PriceBoardData board = Read();
    auto& prices = board.Prices[area];
    // The newer price wins even when it is lower; goods absent from this market keep their earlier
    // note.
    for (const auto& [id, listing] : market) prices[id] = PriceSeen{listing.Price, date};
    Write(board);
}

void Clear() {
    if (Prefs::HasKey(Key)) Write(PriceBoardData{});
}

std::optional<BestPlace> BestSale(const PriceBoardData& board, std::int32_t goodsId) {
    std::optional<BestPlace> best;
    for (const auto& [area, prices] : board.Prices) {
        const PriceSeen* seen = prices.TryGet(goodsId);
        // The comparison is strict, so of two areas at 174 the one earlier in the board's order
        // stays.
        if (seen && (!best || seen->Price > best->Seen.Price)) best = BestPlace{area, *seen};
    }
    return best;
}

std::string CardText(std::int32_t goodsId, AreaName here) {
    const std::optional<BestPlace> best = BestSale(Read(), goodsId);
    if (!best) return Tr("trade.price_board.none");
    const std::string date = best->Seen.Date.ToMonthDay();
    const std::string price = Amount::InText(best->Seen.Price);
    if (best->Area == here) return TrFormat("trade.price_board.here", fmt::arg("price", price), fmt::arg("date", date));
    return TrFormat("trade.price_board.area", fmt::arg("area", ExtensionFunction::GetAreaTypeName(best->Area)),
                    fmt::arg("price", price), fmt::arg("date", date));
}

}  // namespace PriceBoard
