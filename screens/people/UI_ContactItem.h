#pragma once
// One friend of the contact list: portrait, name, relationship level and value, position and salary.
#include "VeltranePackage/UI_ContactItemBase.h"

struct Friend;

class UI_ContactItem : public UI_ContactItemBase {
public:
    void Init(const Friend& person);
};
