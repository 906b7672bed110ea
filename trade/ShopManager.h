#pragma once
// The goods market. Each visited area has a market that offers its speciality and a few random goods at
// prices of its own for the rest of the month. The player buys into a storeroom, moves goods into a few
// sale slots, and every day each occupied slot sells as many units as the local heat allows at the local
// price plus its sell bonus. All prices are made here.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/Goods.h"
#include "data/GoodsData.h"
#include "data/OrderedDict.h"

// A market listing of a goods whose heat is asked for before it is listed: base heat and price with the
// area's adjustments only.
struct SellGoods_AreaDecorator : Goods {
    explicit SellGoods_AreaDecorator(const GoodsConfig& config);
};

// A copy of a goods with its price raised by a percentage (single precision, cut toward zero).
struct SellGoods_BuffDecorator : Goods {
    SellGoods_BuffDecorator(const Goods& goods, std::int32_t percentage);
};

class ShopManager : public Singleton<ShopManager> {
public:
    using Market = OrderedDict<std::int32_t, Goods>;  // goods id -> listing, in insertion order

    // The saved part; missing until Init (and after Settle).
    std::optional<GoodsData::AreaShopGoods> AllAreaShopGoods;  // the markets built this month
    std::optional<std::vector<std::int32_t>> DoublePriceGoods;  // one entry per double-price placement
    std::optional<std::vector<std::optional<::OnSellGoods>>> OnSellGoods;  // the sale slots; none = empty
    std::optional<std::vector<Goods>> StoreRoomGoods;  // at most one entry per goods id
    std::optional<OrderedDict<GoodsType, std::int32_t>> GoodsSummary;  // units bought per category
    std::int32_t SellNums = 0;  // times a sale slot has sold out

    // The current area's market: its entry in AllAreaShopGoods. The first 1 + GoodsKind listings are the
    // offer (speciality first); later ones only price goods the player holds.
    Market* CurrentShopGoods = nullptr;
    std::int32_t UnLockItemNum = 0;  // number of sale slots
    std::int32_t GoodsKind = 3;      // random goods besides the speciality

    void Init();
    // The month signal: every market is dropped and the current area's is built again.
    void ReflashShopGoods();
    void ReflashCurrentShopGoods();
    void OnAreaChange();

    // A new listing from its configuration: a price band by the weights 1, 4, 10, 4, 1, a percentage of
    // the base price inside it (rounded half to even), a stock in the configured range.
    static Goods CreateShopGoods(const GoodsConfig& config);
    // The current area's, the running events' and the bonuses' adjustments of a new listing.
    void AddBuff(Goods& goods) const;

    // Prices and heat in the current market; a goods not listed yet gets a listing first.
    std::int32_t GetGoodsPrice(std::int32_t Id);
    std::int32_t GetGoodsReddegree(std::int32_t Id);
    // The purchase price after discounts; the goods must be listed.
    [[nodiscard]] std::int32_t GetBuyPrice(std::int32_t Id) const;
    // The unit sale price from slot number Index (1-based), doubled for a double-price goods.
    std::int32_t GetFinalPrice(std::int32_t Id, std::int32_t Index);

    // Buys Num units of a listed goods. The cash and stock checks are the buyer's (TradeActions).
    void BuyGoods(std::int32_t goodId, std::int32_t Num);
    void BuyGoods(std::int32_t goodsId, float price, std::int32_t Num);   // books a purchase
    void SellGoods(std::int32_t goodsId, float price, std::int32_t Num);  // books a sale
    void AddGoodsFree(std::int32_t goodId, std::int32_t Num);

    bool SetGoodsOnSell(std::int32_t goodId);
    bool SetGoodsOnDoubleSell(std::int32_t goodId);
    [[nodiscard]] bool HasSlot() const;
    void SetGoodsOnStoreRoom(std::int32_t goodId);

    void SellGoodsEveryDay();
    // An event destroys part of a random storeroom entry; the result carries the (negative) loss.
    std::optional<Goods> LossGoods(std::int32_t EventEffect);
    [[nodiscard]] std::int32_t GetTypeOfGoodsNum(GoodsType Type) const;

    [[nodiscard]] std::int32_t GetBuyGoodsBuffEffecf(std::int32_t Id) const;
    [[nodiscard]] std::int32_t GetSellGoodsBuffEffect(std::int32_t Id, std::int32_t Index) const;

    void SaveData() const;
    void Settle();

    // ---- lookups for the actions and windows --------------------------------------------------------
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] const Goods* GetListing(std::int32_t Id) const;  // in the current market
    [[nodiscard]] const Goods* GetStoreRoomGoods(std::int32_t Id) const;
    // The slot position (0-based) holding the goods, or -1.
    [[nodiscard]] std::int32_t GetSlotOf(std::int32_t Id) const;

private:
    Market& Current();
    [[nodiscard]] const Market& Current() const;
    Goods& ListedOrNew(std::int32_t Id);
    Goods* HeldEntry(std::int32_t Id);
    void AddToHeld(std::int32_t goodId, std::int32_t Num, std::int32_t unitCost);
    void UseMarketOf(AreaName area);
    bool PlaceOnSale(std::int32_t goodId);
    static void RemoveOne(std::vector<std::int32_t>& list, std::int32_t id);
};
