#pragma once
// The put-on-sale window: choose a storeroom entry and put it on a free sale slot, or, after five
// sell-outs and for a batch worth more than a tenth of the assets, at double price for an advertisement.
// The clock is held while it is open.
#include <cstdint>

#include "VeltranePackage/UI_UINeedOnSaleExchangeBase.h"

class UI_UINeedOnSaleExchange : public UI_UINeedOnSaleExchangeBase {
public:
    // position: the storeroom entry chosen at once, or -1 for none.
    void Init(int position);
    void Select(int position);

    int Selected = -1;

private:
    [[nodiscard]] std::int32_t SelectedGoods() const;
    void Close();
};
