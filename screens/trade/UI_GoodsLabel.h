#pragma once
// The price band label of a market card; the five wordings are in the layout.
#include "VeltranePackage/UI_GoodsLabelBase.h"

class UI_GoodsLabel : public UI_GoodsLabelBase {
public:
    void Init(int PriceIndex) { m_c1->SetSelectedIndex(PriceIndex); }
};
