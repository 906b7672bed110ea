#pragma once
// The trading player's actions, one function each: the check the window makes, then the managers' calls
// and the refreshes the window raises. The market, travel, item and research windows call these, and so
// do the command line and the simulator. A refusal carries the notice the window shows.
#include <cstdint>

#include "core/ActionResult.h"
#include "data/ConfigEnums.h"

namespace TradeActions {
// Refusals of actions no window offers (a goods not in the market, an item not owned ...).
inline constexpr const char* NotInMarket = "当前市场没有这种商品";
inline constexpr const char* NotInStoreRoom = "仓库里没有这种商品";
inline constexpr const char* NotOnSale = "这种商品不在售卖中";
inline constexpr const char* NothingToBuy = "请选择购买数量";
inline constexpr const char* NotEnoughStock = "市场上没有这么多货";
inline constexpr const char* NoDoubleSaleOffer = "现在没有双倍售卖的机会";
inline constexpr const char* NoDestination = "请选择目的地";
inline constexpr const char* NoTransport = "请选择交通工具";
inline constexpr const char* NotTravelling = "你不在旅途中";
inline constexpr const char* ItemNotOwned = "你没有这件物品";
inline constexpr const char* ResearchNotAvailable = "这项研究现在还不能进行";
inline constexpr const char* NotEnoughTimeSand = "时之砂不足";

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
