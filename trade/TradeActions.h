#pragma once
// The trading player's actions, one function each: the check the window makes, then the managers' calls
// and the refreshes the window raises. The market, travel, item and research windows call these, and so
// do the command line and the simulator. A refusal carries the notice the window shows.
#include <cstdint>

#include "core/ActionResult.h"
#include "core/NoticeText.h"
#include "core/Text.h"
#include "data/ConfigEnums.h"

namespace TradeActions {
// Refusals of actions no window offers (a goods not in the market, an item not owned ...).
inline constexpr TextRef NotInMarket{"trade.not_in_market"};
inline constexpr TextRef NotInStoreRoom{"trade.not_in_storeroom"};
inline constexpr TextRef NotOnSale{"trade.not_on_sale"};
inline constexpr TextRef NothingToBuy{"trade.nothing_to_buy"};
inline constexpr TextRef NotEnoughStock{"trade.not_enough_stock"};
inline constexpr TextRef NoDoubleSaleOffer{"trade.no_double_sale"};
inline constexpr TextRef NoDestination{"trade.no_destination"};
inline constexpr TextRef NoTransport{"trade.no_transport"};
inline constexpr TextRef NotTravelling{"trade.not_travelling"};
inline constexpr TextRef ItemNotOwned = NoticeText::ItemNotOwned;
inline constexpr TextRef ResearchNotAvailable{"trade.research_unavailable"};
inline constexpr TextRef NotEnoughTimeSand = NoticeText::TimeSandShort;

// ---- market ---------------------------------------------------------------------------------------------
// Buys Num units of a goods the current market offers: at most its stock and what the cash pays for.
ActionResult BuyGoods(std::int32_t GoodsId, std::int32_t Num);
// BuyGoods' checks alone, changing nothing: whether the purchase would be made, or the notice that refuses it
// (a window greys its button with it).
[[nodiscard]] ActionResult CanBuyGoods(std::int32_t GoodsId, std::int32_t Num);
// The player has the current market before them (the trade page): the price board notes its prices.
void NoteMarketSeen();
// The most units of a listed goods the buy window offers, the most CanBuyGoods allows: what the cash pays for
// at the buy price, at most the stock; 0 for a goods not listed and at a buy price of 0.
[[nodiscard]] std::int32_t MaxBuyNum(std::int32_t GoodsId);
// Moves a storeroom goods into the first empty sale slot.
ActionResult PutOnSale(std::int32_t GoodsId);
// The same at double price, once the rewarded advertisement has paid out. Offered only after five
// sell-outs and for a batch worth more than a tenth of the total assets.
ActionResult PutOnDoubleSale(std::int32_t GoodsId);
[[nodiscard]] bool IsDoubleSaleOffered(std::int32_t GoodsId);
// Takes a goods back from its sale slot into the storeroom.
ActionResult TakeOffSale(std::int32_t GoodsId);

// ---- travel ---------------------------------------------------------------------------------------------
ActionResult ChooseDestination(AreaName Area);
ActionResult ChooseTransport(std::int32_t TransportId);
// Departs to the chosen destination by the chosen transport, paying the journey's cash; the journey's
// days then pass on the sped-up clock while the journey window is open.
ActionResult Travel();
// The journey window's progress has completed: the player arrives and the clock is held for the message.
ActionResult FinishJourney();
// The arrival message is closed: the clock runs again.
ActionResult CloseJourney();
// The game is quitting during a journey: the player arrives now. The journey lives in memory only, so a
// quit in its few seconds kept the fare paid and the days spent, and left the player where they set off.
// Refused when no journey is under way.
ActionResult ArriveBeforeQuit();

// ---- items and research ---------------------------------------------------------------------------------
ActionResult SellItem(std::int32_t ItemId);
// Researches the first available grade of its kind, paying its time sand.
ActionResult Research(std::int32_t ResearchId);
// An item or a research gained again is turned into time sand, once per announcement.
inline constexpr std::int32_t GainedAgainTimeSand = 20;
ActionResult GainedAgain();
}  // namespace TradeActions
