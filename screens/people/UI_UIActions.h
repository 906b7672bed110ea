#pragma once
// The actions window of the main screen: staff assignment, recruitment and items, each with its red dot.
#include "VeltranePackage/UI_UIActionsBase.h"

class UI_UIActions : public UI_UIActionsBase {
public:
    static UI_UIActions* Open();
    void Init();

private:
    // Closes, lets the clock go on and shows a page of the main screen.
    void GoTo(int page);
};
