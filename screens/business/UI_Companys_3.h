#pragma once
// The companies page of the main screen: the companies listed in the player's area and the player's
// own holdings (with a hint while there is none).
#include "VeltranePackage/UI_Companys_3Base.h"
#include "screens/business/BusinessUi.h"

class UI_Companys_3 : public UI_Companys_3Base {
public:
    void Init();
    void Reflash();

private:
    BusinessUi::Subscriptions subscriptions_;
};
