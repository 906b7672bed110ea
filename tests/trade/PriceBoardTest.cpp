// The price board remembers the last price seen of each goods in each area, and names the best place.
#include <gtest/gtest.h>

#include "data/RecordCodec.h"
#include "platform/rules/Prefs.h"
#include "tests/trade/TradeWorld.h"
#include "trade/PriceBoard.h"
#include "trade/TradeActions.h"

namespace {

using PriceBoardTest = trade_test::TradeWorld;

// Builds a market keyed by goods id from pairs of id and price. The last two Goods fields are the
// same for each entry, so entries differ by id and price alone.
OrderedDict<std::int32_t, Goods> Market(std::initializer_list<std::pair<std::int32_t, std::int32_t>> prices) {
    OrderedDict<std::int32_t, Goods> market;
    for (const auto& [id, price] : prices) market.Set(id, Goods{id, price, 10, 5});
    return market;
}

// Notes are kept per area and, within it, per goods: after the three looks East holds goods 1 at
// 120 and goods 2 at 40, and North holds goods 1 at 150, the better of its two prices.
TEST_F(PriceBoardTest, TheLastPriceSeenPerAreaAndTheBestPlaceToSell) {
    EXPECT_FALSE(PriceBoard::BestSale(PriceBoard::Read(), 1).has_value());
    EXPECT_EQ(PriceBoard::CardText(1, AreaName::East), "行情：还没见过别处的价");
    PriceBoard::Note(AreaName::East, Market({{1, 100}, {2, 40}}), Time(1997, 1, 5));
    PriceBoard::Note(AreaName::North, Market({{1, 150}}), Time(1997, 1, 20));
    PriceBoard::Note(AreaName::East, Market({{1, 120}}), Time(1997, 2, 1));  // a later look replaces the earlier
    const PriceBoardData board = PriceBoard::Read();
    EXPECT_EQ(board.Prices.at(AreaName::East).at(1).Price, 120);
    EXPECT_EQ(board.Prices.at(AreaName::East).at(2).Price, 40);  // kept: not in the later look
    const auto best = PriceBoard::BestSale(board, 1);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->Area, AreaName::North);
    EXPECT_EQ(best->Seen.Price, 150);
    EXPECT_EQ(PriceBoard::CardText(1, AreaName::East), "行情：华北地区最高 ￥150（1月20日）");
    // The area passed in reads as local. The date belongs to the goods, not to the area's latest
    // look: East was seen again on 1 February, yet goods 2 keeps 5 January.
    EXPECT_EQ(PriceBoard::CardText(2, AreaName::East), "行情：本地最高 ￥40（1月5日）");
    PriceBoard::Clear();
    EXPECT_FALSE(PriceBoard::BestSale(PriceBoard::Read(), 1).has_value());
}

TEST_F(PriceBoardTest, TheTradePageNotesTheCurrentMarket) {
    TradeActions::NoteMarketSeen();
    const PriceBoardData board = PriceBoard::Read();
    ASSERT_TRUE(board.Prices.ContainsKey(AreaName::East));
    for (const auto& [id, listing] : *shop().CurrentShopGoods)
        EXPECT_EQ(board.Prices.at(AreaName::East).at(id).Price, listing.Price) << id;
}

TEST_F(PriceBoardTest, AnUnreadableBoardIsKeptAsideAndReadsEmpty) {
    // Well-formed JSON of the wrong shape: Prices is a number, not a map. Read must run before the
    // two checks below, because it moves the text aside and stores an empty board under the key.
    Prefs::SetSideText(PriceBoard::Key, "{\"Prices\": 7}");
    EXPECT_TRUE(PriceBoard::Read().Prices.empty());
    EXPECT_EQ(Prefs::GetText(std::string(PriceBoard::Key) + ".broken-1"), "{\"Prices\": 7}");
    EXPECT_EQ(Prefs::GetText(PriceBoard::Key), RecordCodec::Encode(PriceBoardData{}));
}

}  // namespace
