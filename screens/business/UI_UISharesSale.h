#pragma once
// Buying and selling shares of a held company at its current price: a buy slider bounded by the cash
// and the holding limit, a sell slider bounded by the shares held, each with − / + steppers and a typed
// amount beside it. Holds the clock.
#include <cstdint>

#include "VeltranePackage/UI_UISharesSaleBase.h"
#include "data/Company.h"
#include "screens/main/QuantityEntry.h"

class UI_UISharesSale : public UI_UISharesSaleBase {
public:
    void Init(const Company& company);
    // round(value) x price, halves to the even number.
    [[nodiscard]] std::int64_t Total(double sliderValue) const;
    [[nodiscard]] static std::int64_t Shares(double sliderValue);

private:
    void ShowTotals(double shownValue);
    void Close();
    std::int32_t companyId_ = 0;
    std::int32_t price_ = 0;
    QuantityEntry buying_, selling_;  // the steppers and typed amounts beside the two sliders
};
