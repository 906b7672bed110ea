/*
 * Builds each area's market, prices goods for buying and selling, and carries them from the market
 * through the storeroom and the sale slots to cash. CurrentShopGoods points into AllAreaShopGoods,
 * so it has to be set again or cleared whenever that record is replaced. A listing gets its price
 * and heat once, in CreateShopGoods and then AddBuff, while the player's buying and selling
 * bonuses are applied each time a price is asked. SellGoodsEveryDay then empties the slots at the
 * pace of the local heat. Init reads a slot bonus, so the buffs must be built before it.
 */
#include "trade/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "business/QuarterReportManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/EventManager.h"
#include "people/GuideManager.h"
#include "trade/BuffManager.h"
#include "trade/TransportManager.h"
#include "core/Algorithm.h"

namespace {
// The first year of a run; the number of random goods grows by one every five years after it.
constexpr std::int32_t FirstYear = 1997;
// Limit on the random goods beside the area's speciality: 3 at the start, 4 from 2002, 5 from 2007
// and 6 from 2012 on.
constexpr std::int32_t MaxGoodsKind = 6;

// price += price * rate / 100, the product taken as a whole number, divided in single precision, cut toward
// zero (an area rate of -15 on 333 is -49.95, so -49).
std::int32_t AddAreaRate(std::int32_t price, std::int32_t rate) {
    const float change = static_cast<float>(static_cast<std::int64_t>(rate) * price) / 100.0f;
    return static_cast<std::int32_t>(price + static_cast<std::int64_t>(change));
}

// Values outside the 32-bit range stop at its ends instead of wrapping round to the other sign.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// x + x * p / 100 in whole numbers, cut toward zero.
std::int32_t AddPercent(std::int32_t x, std::int32_t p) {
    // The product is widened before multiplying, so a large x cannot overflow it. 333 at -15 is
    // 333 - 49 = 284.
    return Clamp32(static_cast<std::int64_t>(x) + static_cast<std::int64_t>(x) * p / 100);
}

// A booked total: units x unit price. The unit prices are whole numbers, so the product is taken exactly
// (single precision would drop units from totals above 2^24).
std::int64_t Total(std::int32_t num, float price) {
    return static_cast<std::int64_t>(static_cast<double>(num) * static_cast<double>(price));
}
}  // namespace

// A listing made without any random draw: the configured price with the area's rate on it. It
// carries no units, and neither events nor buffs enter into it.
SellGoods_AreaDecorator::SellGoods_AreaDecorator(const GoodsConfig& config) {
    Id = config.Id;
    Price = AddAreaRate(config.Price, ConfigManager::GetPriceFluctuationRate(config.Id));
    Num = 0;
    // A heat below 1 would sell nothing, or a negative number of units, every day.
    Reddegree = std::max(1, config.Reddegree + ConfigManager::GetAreaReddegree(config.Id));
}

SellGoods_BuffDecorator::SellGoods_BuffDecorator(const Goods& goods, std::int32_t percentage) : Goods(goods) {
    // The added part is cut toward zero: 250 at 15 percent adds 37 of 37.5 and gives 287.
    Price = goods.Price + static_cast<std::int32_t>(static_cast<float>(goods.Price) * percentage / 100.0f);
}

// ---- loading and the markets ---------------------------------------------------------------------------

ShopManager::Market& ShopManager::Current() {
    if (!CurrentShopGoods) throw PlainError("the market is not loaded");
    return *CurrentShopGoods;
}
const ShopManager::Market& ShopManager::Current() const {
    if (!CurrentShopGoods) throw PlainError("the market is not loaded");
    return *CurrentShopGoods;
}

// CurrentShopGoods is left out of the test, because it is null for a moment while the markets are
// rebuilt.
bool ShopManager::IsLoaded() const {
    return AllAreaShopGoods && StoreRoomGoods && OnSellGoods && GoodsSummary && DoublePriceGoods;
}

void ShopManager::Init() {
    auto& data = DataController::inst();
    GoodsData saved = data.getGoodsData();
    AllAreaShopGoods = std::move(saved.AllAreaShopGoods);
    OnSellGoods = std::move(saved.OnSellGoods);
    DoublePriceGoods = std::move(saved.DoublePriceGoods);
    SellNums = saved.SellNums;
    StoreRoomGoods = std::move(saved.StoreRoomGoods);
    GoodsSummary = std::move(saved.GoodsSummary);
    // The old pointer led into the record just replaced; it is set again at the end, once the
    // area's market is known.
    CurrentShopGoods = nullptr;

    // The base count and the bonus are added afresh at each load, so the bonus is not counted
    // twice.
    UnLockItemNum = saved.BaseUnLockItemNum + BuffManager::Instance().GetBuffEffect(BuffType::Increase_SellSlot);
    // The list only grows here, so goods lying in a slot are not cut off when the bonus is gone.
    // New slots start empty. The test for a positive count comes first because a negative one
    // would turn into a huge size in the cast.
    if (UnLockItemNum > 0 && OnSellGoods->size() < static_cast<std::size_t>(UnLockItemNum))
        OnSellGoods->resize(static_cast<std::size_t>(UnLockItemNum));

    const AreaName area = data.getArea();
    if (AllAreaShopGoods->ContainsKey(area)) {
        UseMarketOf(area);
    } else {
        // No market is stored for this area, so the offers of all the areas are dropped and only
        // this one is drawn now.
        ReflashShopGoods();
    }
}

void ShopManager::UseMarketOf(AreaName area) { CurrentShopGoods = AllAreaShopGoods->TryGet(area); }

void ShopManager::ReflashShopGoods() {
    if (!IsLoaded()) return;  // the month turned before this run's market was loaded
    AllAreaShopGoods->clear();
    // Clearing the record leaves the pointer dangling, so it is reset before the new market is
    // built. The other areas draw theirs when the player next arrives there.
    CurrentShopGoods = nullptr;
    ReflashCurrentShopGoods();
}

void ShopManager::ReflashCurrentShopGoods() {
    const AreaName area = DataController::inst().getArea();
    Market market;
    auto add = [&](const GoodsConfig& config) {
        Goods listing = CreateShopGoods(config);
        AddBuff(listing);
        return listing;
    };

    // The speciality is listed before the random draws, so it is on offer whatever they bring.
    const Goods speciality = add(ConfigManager::GetTypeGoodsConfig(ConfigManager::GetAreaConfig(area).SpecialGoods));
    market.Set(speciality.Id, speciality);

    const std::int32_t years = std::max(0, TimeController::Instance().CurrentTime.Year - FirstYear);
    GoodsKind = std::min(MaxGoodsKind, 3 + years / 5);
    // A configuration with fewer goods than the offer needs would otherwise draw for ever.
    const auto target = std::min<std::size_t>(1 + static_cast<std::size_t>(GoodsKind),
                                              ConfigManager::Instance().config.GoodsConfigs.size());
    // The 1 in the target is the speciality, so a first-year market lists 4 different goods. A
    // goods drawn again keeps its first listing, and the loop goes on drawing.
    while (market.size() < target) {
        const Goods listing = add(ConfigManager::GetTypeGoodsConfig(ConfigManager::GetRandomGoodsType()));
        if (!market.ContainsKey(listing.Id)) market.Set(listing.Id, listing);
    }

    // Held goods get a local price and heat too; they are not part of the offer.
    for (const Goods& held : *StoreRoomGoods)
        if (!market.ContainsKey(held.Id)) market.Set(held.Id, add(ConfigManager::GetGoodsConfig(held.Id)));
    for (const auto& slot : *OnSellGoods)
        if (slot && !market.ContainsKey(slot->Id)) market.Set(slot->Id, add(ConfigManager::GetGoodsConfig(slot->Id)));

    // The market is moved into the record first and the pointer taken afterwards, since it must
    // lead to the stored market and not to the local one.
    AllAreaShopGoods->Set(area, std::move(market));
    UseMarketOf(area);
}

void ShopManager::OnAreaChange() {
    if (!IsLoaded()) return;
    const AreaName area = DataController::inst().getArea();
    // An area visited before keeps its prices and remaining units until the markets are next
    // refreshed.
    if (AllAreaShopGoods->ContainsKey(area)) {
        UseMarketOf(area);
    } else {
        ReflashCurrentShopGoods();
    }
    UIEventCenter::Instance().ReflashShop.Raise();
}

Goods ShopManager::CreateShopGoods(const GoodsConfig& config) {
    Goods goods;
    goods.Id = config.Id;
    // One draw out of twenty picks the price band: 0 gives band 0, 1 to 4 band 1, 5 to 14 band 2,
    // 15 to 18 band 3 and 19 band 4. That makes 5, 20, 50, 20 and 5 percent.
    const int r = Random::Range(0, 20);
    // The shop guide's trade must teach a true lesson: its markets keep to the middle band (the draw is
    // still made, so the draws after it are the same).
    const int band = GuideManager::Instance().IsOnGuiding(GuideType::Shop) ? GuideManager::ShopGuidePriceBand
                   : r == 0 ? 0 : r <= 4 ? 1 : r <= 14 ? 2 : r <= 18 ? 3 : 4;
    // The goods' row must hold a rate for each of the bands 0 to 4.
    const PriceFluctuationRate& rate = config.PriceFluctuationRates[static_cast<std::size_t>(band)];
    // The upper bound of the draw is exclusive, hence the + 1 that lets the highest rate come up.
    const int p = Random::Range(rate.Min, rate.MaX + 1);
    // Ties go to the even neighbour: 27.5 -> 28, 22.5 -> 22.
    const float price = static_cast<float>(static_cast<std::int64_t>(p) * config.Price) / 100.0f;
    goods.Price = Clamp32(static_cast<std::int64_t>(std::nearbyint(price)));
    goods.Num = Random::Range(config.MinNum, config.MaxNum + 1);
    goods.Reddegree = config.Reddegree;
    return goods;
}

// The percentages on the price follow one another, each working on the result before it. A price
// of 200 with an area rate of 10 becomes 220, and an event's 20 percent then makes it 264, not
// 260. Changing the order can change the rounding.
void ShopManager::AddBuff(Goods& goods) const {
    const GoodsType type = ConfigManager::GetGoodsType(goods.Id);
    goods.Reddegree += ConfigManager::GetAreaReddegree(goods.Id);
    goods.Price = AddAreaRate(goods.Price, ConfigManager::GetPriceFluctuationRate(goods.Id));
    goods.Price = AddPercent(goods.Price, EventManager::Instance().GetGoodsPriceBuff(type));
    goods.Num = AddPercent(goods.Num, BuffManager::Instance().GetBuffEffect(BuffType::Increase_GoodsReflashNum));
    // The lower limit is applied to the full sum, so a bonus can make up for a cold area: heat 3,
    // area -5 and bonus 4 give 2. At least 1 is needed, because the heat is the number of units a
    // slot sells in a day.
    goods.Reddegree = std::max(1, goods.Reddegree + BuffManager::Instance().GetGoodsRedDegreeBuffEffect(goods.Id) +
                                      EventManager::Instance().GetGoodsReddegreeBuff(type));
}

// ---- prices ------------------------------------------------------------------------------------------------

Goods& ShopManager::ListedOrNew(std::int32_t Id) {
    auto& market = Current();
    // A goods that is not listed is drawn once and stored, so later calls in this market see the
    // same price.
    if (Goods* listed = market.TryGet(Id)) return *listed;
    Goods listing = CreateShopGoods(ConfigManager::GetGoodsConfig(Id));
    AddBuff(listing);
    market.Set(Id, listing);
    // The reference returned has to be to the stored copy; the local listing ends with this call.
    return market.at(Id);
}

std::int32_t ShopManager::GetGoodsPrice(std::int32_t Id) { return ListedOrNew(Id).Price; }

// Unlike ListedOrNew, this makes a missing listing without a draw, from the area's values alone.
// That listing stays in the market, so GetGoodsPrice then answers from it too.
std::int32_t ShopManager::GetGoodsReddegree(std::int32_t Id) {
    auto& market = Current();
    if (const Goods* listed = market.TryGet(Id)) return listed->Reddegree;
    const auto& all = ConfigManager::Instance().config.GoodsConfigs;
    // Id serves as a position in the configured list here, so it is checked against the list's
    // size.
    if (Id < 0 || static_cast<std::size_t>(Id) >= all.size())
        throw PlainError("there is no goods at position " + std::to_string(Id));
    const SellGoods_AreaDecorator listing(all[static_cast<std::size_t>(Id)]);
    market.Set(Id, listing);
    return listing.Reddegree;
}

std::int32_t ShopManager::GetBuyPrice(std::int32_t Id) const {
    const Goods* listed = Current().TryGet(Id);
    if (!listed) throw PlainError("goods " + std::to_string(Id) + " is not offered in this market");
    const std::int64_t p = listed->Price;
    // The discount is cut to a whole number before it is taken off: 333 at 15 percent loses 49 and
    // costs 284.
    return Clamp32(p - p * BuffManager::Instance().GetBuyGoodsBuffEffect(Id) / 100);
}

// The slot's bonus comes first and the doubling after it: 100 with 20 percent is 120, and 240 when
// doubled. Index is the slot number counted from 1. The price may draw a new listing, which is why
// this method is not const.
std::int32_t ShopManager::GetFinalPrice(std::int32_t Id, std::int32_t Index) {
    const std::int32_t price = AddPercent(GetGoodsPrice(Id), GetSellGoodsBuffEffect(Id, Index));
    const bool doubled = DoublePriceGoods && Contains(*DoublePriceGoods, Id);
    return doubled ? Clamp32(static_cast<std::int64_t>(price) * 2) : price;
}

std::int32_t ShopManager::GetBuyGoodsBuffEffecf(std::int32_t Id) const {
    return BuffManager::Instance().GetBuyGoodsBuffEffect(Id);
}
std::int32_t ShopManager::GetSellGoodsBuffEffect(std::int32_t Id, std::int32_t Index) const {
    return BuffManager::Instance().GetSellGoodsBuffEffect(Id, Index);
}

// ---- buying and holding ------------------------------------------------------------------------------------

Goods* ShopManager::HeldEntry(std::int32_t Id) {
    // The storeroom is searched before the slots. The pointer given back holds only until one of
    // the two lists changes.
    for (Goods& g : *StoreRoomGoods)
        if (g.Id == Id) return &g;
    for (auto& slot : *OnSellGoods)
        if (slot && slot->Id == Id) return &*slot;
    return nullptr;
}

void ShopManager::AddToHeld(std::int32_t goodId, std::int32_t Num, std::int32_t unitCost) {
    if (Goods* held = HeldEntry(goodId)) {
        // Units join the entry already held, even one lying in a sale slot, and its price becomes
        // the average cost. 10 units at 30 and 5 more at 60 make 15 at 40, from 900 / 15. Sums are
        // taken in 64 bits, and a total of no units gives 0 instead of dividing by it.
        const std::int64_t units = static_cast<std::int64_t>(held->Num) + Num;
        const std::int64_t cost = static_cast<std::int64_t>(held->Price) * held->Num + static_cast<std::int64_t>(unitCost) * Num;
        held->Price = units == 0 ? 0 : Clamp32(cost / units);
        held->Num = Clamp32(units);
        return;
    }
    if (!StoreRoomGoods) throw PlainError("the goods record is not loaded");
    StoreRoomGoods->push_back(Goods{goodId, unitCost, Num, ConfigManager::GetGoodsConfig(goodId).Reddegree});
}

void ShopManager::BuyGoods(std::int32_t goodId, std::int32_t Num) {
    if (Num <= 0) return;
    Goods* listing = Current().TryGet(goodId);
    if (!listing) throw PlainError("goods " + std::to_string(goodId) + " is not offered in this market");
    listing->Num -= Num;
    // The unit price is read once and used for both the held cost and the booking, so the two
    // agree.
    const std::int32_t unit = GetBuyPrice(goodId);
    AddToHeld(goodId, Num, unit);
    BuyGoods(goodId, static_cast<float>(unit), Num);
}

// The booking half of a purchase: it touches the totals, the report and the cash, while the units
// themselves are moved by the caller. GoodsSummary counts units bought by type; selling and free
// goods leave it alone.
void ShopManager::BuyGoods(std::int32_t goodsId, float price, std::int32_t Num) {
    (*GoodsSummary)[ConfigManager::GetGoodsType(goodsId)] += Num;
    const std::int64_t total = Total(Num, price);
    // The report takes a 32-bit figure, so the total is limited for it; the cash below moves by
    // the full amount.
    QuarterReportManager::Instance().BuyGoods(goodsId, Num, Clamp32(total));
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash - total, "buy goods");
}

// Books the income only. SellGoodsEveryDay has already taken the units out of the slot.
void ShopManager::SellGoods(std::int32_t goodsId, float price, std::int32_t Num) {
    const std::int64_t total = Total(Num, price);
    QuarterReportManager::Instance().SellGoods(goodsId, Num, Clamp32(total));
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash + total, "sell goods");
}

void ShopManager::AddGoodsFree(std::int32_t goodId, std::int32_t Num) {
    if (Num <= 0) {
        Log::Warn("{} free units of goods {} given: nothing is added", Num, goodId);
        return;
    }
    // A unit cost of 0 pulls the average down: 10 units at 30 with 5 free ones become 15 at 20.
    AddToHeld(goodId, Num, 0);
}

// ---- sale slots ------------------------------------------------------------------------------------------

bool ShopManager::HasSlot() const {
    return OnSellGoods && AnyOf(*OnSellGoods, [](const auto& s) { return !s.has_value(); });
}

bool ShopManager::PlaceOnSale(std::int32_t goodId) {
    auto slot = std::find_if(OnSellGoods->begin(), OnSellGoods->end(), [](const auto& s) { return !s.has_value(); });
    auto stored = FindBy(*StoreRoomGoods, goodId, &Goods::Id);
    // Both the empty slot and the stored goods must be found before anything moves, so a refusal
    // changes nothing.
    if (slot == OnSellGoods->end() || stored == StoreRoomGoods->end()) return false;
    ::OnSellGoods placed;
    static_cast<Goods&>(placed) = *stored;
    *slot = placed;
    // The entry is erased only after it has been copied, since the erase ends the iterator.
    StoreRoomGoods->erase(stored);
    return true;
}

bool ShopManager::SetGoodsOnSell(std::int32_t goodId) { return PlaceOnSale(goodId); }

bool ShopManager::SetGoodsOnDoubleSell(std::int32_t goodId) {
    // The mark is added after a successful placement, so a refused one leaves no double price
    // behind.
    if (!PlaceOnSale(goodId)) return false;
    DoublePriceGoods->push_back(goodId);
    return true;
}

void ShopManager::SetGoodsOnStoreRoom(std::int32_t goodId) {
    for (auto& slot : *OnSellGoods) {
        if (!slot || slot->Id != goodId) continue;
        StoreRoomGoods->push_back(static_cast<const Goods&>(*slot));
        // The slot is emptied but stays in the list. Removing it would shift the numbers of the
        // slots after it, and the selling bonus depends on them.
        slot.reset();
        return;  // the double price stays with the goods for its next placement
    }
}

void ShopManager::RemoveOne(std::vector<std::int32_t>& list, std::int32_t id) {
    // Only the first match goes, so an id listed twice remains listed once.
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
}

void ShopManager::SellGoodsEveryDay() {
    if (!IsLoaded() || !CurrentShopGoods) return;
    for (std::size_t i = 0; i < OnSellGoods->size(); ++i) {
        auto& slot = (*OnSellGoods)[i];
        if (!slot) continue;
        const std::int32_t id = slot->Id;
        const std::int32_t heat = ListedOrNew(id).Reddegree;
        // The price is taken before the double mark can be removed below, so the last units still
        // sell at the doubled price. The + 1 turns the position into the slot number.
        const std::int32_t unit = GetFinalPrice(id, static_cast<std::int32_t>(i) + 1);
        std::int32_t sold = 0;
        // With heat 4, a slot of 10 units sells 4, then 4, then the last 2 on the third day. Heat
        // equal to the units left also empties the slot.
        if (heat < slot->Num) {
            slot->Num -= heat;
            sold = heat;
        } else {
            RemoveOne(*DoublePriceGoods, id);
            sold = slot->Num;
            slot.reset();
            // Counts slots sold out, not units.
            ++SellNums;
        }
        SellGoods(id, static_cast<float>(unit), sold);
    }
}

std::optional<Goods> ShopManager::LossGoods(std::int32_t EventEffect) {
    auto& store = *StoreRoomGoods;
    if (store.empty()) return std::nullopt;
    const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(store.size())));
    Goods& entry = store[index];
    // The effect is a percentage below zero: -10 on 50 units loses 5. On 5 units the division
    // gives 0, so the limit of -1 makes sure at least one unit goes.
    const std::int32_t loss = std::min(Clamp32(static_cast<std::int64_t>(EventEffect) * entry.Num / 100), -1);
    entry.Num += loss;
    // Copied before the entry can be erased. The copy's Num is the loss itself, a negative number,
    // not what remains.
    Goods lost = entry;
    lost.Num = loss;
    // A goods that is used up also gives back one double mark before its entry goes.
    if (entry.Num < 1) {
        RemoveOne(*DoublePriceGoods, entry.Id);
        store.erase(store.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return lost;
}

std::int32_t ShopManager::GetTypeOfGoodsNum(GoodsType Type) const {
    if (!GoodsSummary) return 0;
    // None asks for the units of all types together.
    if (Type == GoodsType::None) {
        std::int64_t sum = 0;
        for (const auto& [type, n] : *GoodsSummary) sum += n;
        return Clamp32(sum);
    }
    const std::int32_t* n = GoodsSummary->TryGet(Type);
    return n ? *n : 0;
}

// ---- lookups ---------------------------------------------------------------------------------------------

const Goods* ShopManager::GetListing(std::int32_t Id) const {
    // Only looks: a goods not listed gives null, and no listing is drawn for it.
    return CurrentShopGoods ? CurrentShopGoods->TryGet(Id) : nullptr;
}

const Goods* ShopManager::GetStoreRoomGoods(std::int32_t Id) const {
    if (!StoreRoomGoods) return nullptr;
    auto it = FindBy(*StoreRoomGoods, Id, &Goods::Id);
    return it == StoreRoomGoods->end() ? nullptr : &*it;
}

// The position counts from 0, while the price and bonus methods take the slot number from 1. -1
// means not on sale, or nothing loaded.
std::int32_t ShopManager::GetSlotOf(std::int32_t Id) const {
    if (!OnSellGoods) return -1;
    for (std::size_t i = 0; i < OnSellGoods->size(); ++i)
        if ((*OnSellGoods)[i] && (*OnSellGoods)[i]->Id == Id) return static_cast<std::int32_t>(i);
    return -1;
}

// ---- saving ----------------------------------------------------------------------------------------------

void ShopManager::SaveData() const {
    // After Settle there is nothing to write, and the stored goods stay as they are.
    if (!IsLoaded()) return;
    DataController::inst().setGoodsData(*AllAreaShopGoods, *StoreRoomGoods, *OnSellGoods, *GoodsSummary,
                                        *DoublePriceGoods, SellNums);
}

void ShopManager::Settle() {
    AllAreaShopGoods.reset();
    StoreRoomGoods.reset();
    OnSellGoods.reset();
    GoodsSummary.reset();
    DoublePriceGoods.reset();
    // The market it pointed to went with AllAreaShopGoods above.
    CurrentShopGoods = nullptr;
}
