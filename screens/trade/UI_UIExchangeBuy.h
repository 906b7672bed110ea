#pragma once
// The buy window of a market listing: the quantity slider goes up to what the cash pays for (at most the
// stock) and the total follows it. The clock is held while it is open.
#include <cstdint>

#include "VeltranePackage/UI_UIExchangeBuyBase.h"
#include "screens/main/QuantityEntry.h"

class UI_UIExchangeBuy : public UI_UIExchangeBuyBase {
public:
    void Init(std::int32_t GoodsId);
    // The quantity the slider stands for: its value rounded to the nearest whole number, ties to even.
    [[nodiscard]] std::int32_t Quantity() const;
    // While the shop guide runs, the slider starts where the purchase leaves the fare of the guide's trip.
    [[nodiscard]] std::int32_t GuideStartQuantity() const;
    static std::int32_t RoundHalfToEven(double value);
    // With less cash than one unit the slider only offers 0.1, which rounds to nothing.
    static double SliderMax(std::int32_t mostUnits) { return mostUnits < 1 ? 0.1 : mostUnits; }

    std::int32_t GoodsId = -1;
    std::int32_t UnitPrice = 0;

private:
    void ShowTotal();
    QuantityEntry quantity_;  // the steppers and the typed amount beside the slider
    void Close();
};
