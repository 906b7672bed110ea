#pragma once
// A sale slot on the staff assignment page: the goods on sale (or the slot's name) and the staff member
// in charge of it, who raises its selling price.
#include "VeltranePackage/UI_ExchangeItemDisBase.h"

class UI_ExchangeItemDis : public UI_ExchangeItemDisBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    void Init(int position);

    int Position = -1;
};
