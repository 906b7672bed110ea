#pragma once
// The items page of the main screen: the owned items, their number, and the item advertisement.
#include "VeltranePackage/UI_ExchangeItems_6Base.h"

class UI_ExchangeItems_6 : public UI_ExchangeItems_6Base {
public:
    void Init();
    void Reflash();

};
