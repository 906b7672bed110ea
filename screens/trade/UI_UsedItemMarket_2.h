#pragma once
// The trade page of the main screen: the sale slots, and under the tabs the area's market and the
// storeroom. The lists refill on the market's refresh signals and keep their scroll position.
#include "VeltranePackage/UI_UsedItemMarket_2Base.h"

class UI_UsedItemMarket_2 : public UI_UsedItemMarket_2Base {
public:
    // The trade page shows the first three sale slots; more are listed on the staff assignment page.
    static constexpr int ShownSlots = 3;
    static constexpr int StoreRoomTab = 1;  // the page switch of the tabs: 0 the market, 1 the storeroom

    void Init();
    // The advertisement bonus's offer and all three lists.
    void Reflash();

private:
    void SetMarketCount();
    void SetStoreRoomCount();
    void SetSlotCount();
};
