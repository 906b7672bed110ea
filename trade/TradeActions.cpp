/*
 * Each player action opens a SaveMoment, tests its conditions against the manager singletons and
 * returns a refusal while nothing has changed yet. If the tests pass, it calls the manager and, in
 * most cases, raises the events that redraw what changed. The tests matter because
 * ShopManager::BuyGoods and TransportManager::StartMove leave them to the caller. A journey goes
 * through ChooseDestination, ChooseTransport and Travel, then FinishJourney and CloseJourney, or
 * ArriveBeforeQuit in place of those two. TransportManager's OnMoving and Destination tell which
 * of these steps may come next.
 */
#include "trade/TradeActions.h"

#include <algorithm>

#include "business/QuarterReportManager.h"
#include "core/NoticeText.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/SaveMoment.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/PriceBoard.h"
#include "trade/ShopManager.h"
#include "trade/TransportManager.h"

namespace TradeActions {

namespace {
constexpr std::int32_t DoubleSaleAfterSellOuts = 5;
}  // namespace

namespace {
// What the cash pays for at the goods' buying price; nothing at a unit price of 0, as the window has it.
std::int64_t Affordable(std::int32_t GoodsId) {
    // GetBuyPrice needs a listed goods, so both callers look the listing up first. The division
    // drops the remainder: cash 1000 at a unit price of 300 pays for 3.
    const std::int64_t unit = ShopManager::Instance().GetBuyPrice(GoodsId);
    return unit > 0 ? DataController::inst().getUserData().Cash / unit : 0;
}
}  // namespace

ActionResult CanBuyGoods(std::int32_t GoodsId, std::int32_t Num) {
    const Goods* listing = ShopManager::Instance().GetListing(GoodsId);
    if (!listing) return ActionResult::Refuse(NotInMarket);
    // A negative count would pass both upper limits below, so it has to be stopped here.
    if (Num <= 0) return ActionResult::Refuse(NothingToBuy);
    // The buy window's slider goes up to what the cash pays for and the stock holds.
    if (Num > Affordable(GoodsId)) return ActionResult::Refuse(NoticeText::InsufficientBalance);
    // Stock is tested after cash, so a request over both limits gets the balance notice: with 3
    // affordable and 2 in stock, asking for 5 reports the cash.
    if (Num > listing->Num) return ActionResult::Refuse(NotEnoughStock);
    return ActionResult::Ok();
}

ActionResult BuyGoods(std::int32_t GoodsId, std::int32_t Num) {
    // Declared before the check and alive until the return, so the purchase and the refreshes it
    // raises fall within one moment.
    const SaveMoment moment;
    if (ActionResult check = CanBuyGoods(GoodsId, Num); !check) return check;
    ShopManager::Instance().BuyGoods(GoodsId, Num);
    UIEventCenter::Instance().ReflashUserResource.Raise();
    UIEventCenter::Instance().ReflashShop.Raise();
    return ActionResult::Ok();
}

void NoteMarketSeen() {
    // The pointer is null until a market has been selected; there is then nothing to note.
    const auto* market = ShopManager::Instance().CurrentShopGoods;
    if (market) PriceBoard::Note(DataController::inst().getArea(), *market, TimeController::Instance().CurrentTime);
}

std::int32_t MaxBuyNum(std::int32_t GoodsId) {
    const Goods* listing = ShopManager::Instance().GetListing(GoodsId);
    if (!listing) return 0;
    // The lower bound turns negative cash into 0. The limit is applied in 64 bits before the
    // narrowing cast: 3 affordable with 2 in stock gives 2.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Affordable(GoodsId), 0, listing->Num));
}

ActionResult PutOnSale(std::int32_t GoodsId) {
    const SaveMoment moment;
    auto& shop = ShopManager::Instance();
    if (!shop.GetStoreRoomGoods(GoodsId)) return ActionResult::Refuse(NotInStoreRoom);
    // The storeroom check has already passed, so a false result here is reported as having no free
    // slot.
    if (!shop.SetGoodsOnSell(GoodsId)) return ActionResult::Refuse(NoticeText::NoSellSlot);
    UIEventCenter::Instance().ReflashShop.Raise();
    UIEventCenter::Instance().ReflashDistrubute.Raise();
    return ActionResult::Ok();
}

bool IsDoubleSaleOffered(std::int32_t GoodsId) {
    auto& shop = ShopManager::Instance();
    const Goods* stored = shop.GetStoreRoomGoods(GoodsId);
    if (!stored || shop.SellNums < DoubleSaleAfterSellOuts) return false;
    // Both sides are whole numbers and the comparison is strict: assets of 10009 give 1000, so a
    // batch worth 1000 is not offered and one worth 1001 is. The batch is valued at the price kept
    // in the storeroom entry, not the current listing, and multiplied in 64 bits.
    return QuarterReportManager::Instance().GetTotalAssets() / 10 < static_cast<std::int64_t>(stored->Price) * stored->Num;
}

ActionResult PutOnDoubleSale(std::int32_t GoodsId) {
    const SaveMoment moment;
    auto& shop = ShopManager::Instance();
    // IsDoubleSaleOffered is also false for a goods not in the storeroom; testing that first gives
    // it a notice of its own.
    if (!shop.GetStoreRoomGoods(GoodsId)) return ActionResult::Refuse(NotInStoreRoom);
    if (!IsDoubleSaleOffered(GoodsId)) return ActionResult::Refuse(NoDoubleSaleOffer);
    // HasSlot is asked first, so the double-price placement is not even tried when every slot is
    // taken.
    if (!shop.HasSlot() || !shop.SetGoodsOnDoubleSell(GoodsId)) return ActionResult::Refuse(NoticeText::NoSellSlot);
    UIEventCenter::Instance().ReflashShop.Raise();
    UIEventCenter::Instance().ReflashDistrubute.Raise();
    return ActionResult::Ok();
}

ActionResult TakeOffSale(std::int32_t GoodsId) {
    const SaveMoment moment;
    auto& shop = ShopManager::Instance();
    // Slot positions start at 0, so only a negative result means the goods is not on sale.
    if (shop.GetSlotOf(GoodsId) < 0) return ActionResult::Refuse(NotOnSale);
    shop.SetGoodsOnStoreRoom(GoodsId);
    UIEventCenter::Instance().ReflashShop.Raise();
    UIEventCenter::Instance().ReflashDistrubute.Raise();
    return ActionResult::Ok();
}

ActionResult ChooseDestination(AreaName Area) {
    const SaveMoment moment;
    // Area values serve as indexes into the area configuration: with 5 areas, 0 to 4 are accepted
    // and 5 is refused.
    if (EnumValue(Area) < 0 || EnumValue(Area) >= static_cast<std::int32_t>(ConfigManager::GetAllAreaConfig().size()))
        return ActionResult::Refuse(NoDestination);
    TransportManager::Instance().ChangeDestination(Area);
    return ActionResult::Ok();
}

ActionResult ChooseTransport(std::int32_t TransportId) {
    const SaveMoment moment;
    auto& travel = TransportManager::Instance();
    // TransportList holds just the transports open to the player, so a locked id is refused in the
    // same way as an unknown one.
    for (const auto* t : travel.TransportList) {
        if (t->Id != TransportId) continue;
        travel.ChangeTransport(TransportId);
        return ActionResult::Ok();
    }
    return ActionResult::Refuse(NoTransport);
}

ActionResult Travel() {
    const SaveMoment moment;
    auto& travel = TransportManager::Instance();
    if (travel.Destination == AreaName::None) return ActionResult::Refuse(NoDestination);
    if (!travel.SelectTransport) return ActionResult::Refuse(NoTransport);
    // GetTransCostCash returns 0 without a destination or a transport, so this test means
    // something only after the two above. Cash equal to the fare is enough.
    if (DataController::inst().getUserData().Cash < travel.GetTransCostCash())
        return ActionResult::Refuse(NoticeText::InsufficientBalance);
    travel.StartMove();
    UIEventCenter::Instance().OnShowingUI = true;  // the journey window must not be covered
    return ActionResult::Ok();
}

ActionResult FinishJourney() {
    const SaveMoment moment;
    auto& travel = TransportManager::Instance();
    // FinishMove clears Destination but leaves OnMoving set, so a second call before CloseJourney
    // is refused here instead of moving the player to AreaName::None.
    if (!travel.OnMoving || travel.Destination == AreaName::None) return ActionResult::Refuse(NotTravelling);
    travel.FinishMove();
    TimeController::Instance().TempPause = true;
    UIEventCenter::Instance().ShowDestination.Raise();
    UIEventCenter::Instance().ReflashPersonalInfo.Raise();
    return ActionResult::Ok();
}

ActionResult ArriveBeforeQuit() {
    const SaveMoment moment;
    auto& travel = TransportManager::Instance();
    if (!travel.OnMoving || travel.Destination == AreaName::None) return ActionResult::Refuse(NotTravelling);
    travel.FinishMove();
    // No arrival message follows on this path, so the flags CloseJourney would clear are cleared
    // here. TempPause needs no reset because only FinishJourney sets it.
    travel.OnMoving = false;
    UIEventCenter::Instance().OnShowingUI = false;
    return ActionResult::Ok();
}

ActionResult CloseJourney() {
    const SaveMoment moment;
    auto& travel = TransportManager::Instance();
    if (!travel.OnMoving) return ActionResult::Refuse(NotTravelling);
    // Takes back the journey's three flags: OnMoving from StartMove, TempPause from FinishJourney
    // and OnShowingUI from Travel.
    travel.OnMoving = false;
    TimeController::Instance().TempPause = false;
    UIEventCenter::Instance().OnShowingUI = false;
    UIEventCenter::Instance().ReflashCompany.Raise();
    return ActionResult::Ok();
}

ActionResult SellItem(std::int32_t ItemId) {
    const SaveMoment moment;
    auto& items = ItemManager::Instance();
    if (!items.IsInItemList(ItemId)) return ActionResult::Refuse(ItemNotOwned);
    items.SellItem(ItemId);
    UIEventCenter::Instance().ReflashItem.Raise();
    UIEventCenter::Instance().ReflashUserResource.Raise();
    return ActionResult::Ok();
}

ActionResult Research(std::int32_t ResearchId) {
    const SaveMoment moment;
    auto& research = ResearchManager::Instance();
    if (!research.IsOnLockResearchList(ResearchId) || !research.IsCanResearch(ResearchId))
        return ActionResult::Refuse(ResearchNotAvailable);
    // The cost is read only once the id is known to be available; a balance equal to the cost is
    // enough.
    if (DataController::inst().getUserData().TimeSand < ConfigManager::GetResearchConfig(ResearchId).CostTimeSand)
        return ActionResult::Refuse(NotEnoughTimeSand);
    research.UnlockResearch(ResearchId);
    return ActionResult::Ok();
}

ActionResult GainedAgain() {
    const SaveMoment moment;
    auto& data = DataController::inst();
    // No earlier call is remembered, so each one adds again: 35 becomes 55, then 75. Keeping it to
    // one call per announcement is up to the caller.
    data.setTimeSand(data.getUserData().TimeSand + GainedAgainTimeSand);
    UIEventCenter::Instance().ReflashUserResource.Raise();
    return ActionResult::Ok();
}

}  // namespace TradeActions
