#pragma once
// The business menu of the bottom bar: the market, companies and projects pages, with red dots where
// something waits. Holds the clock.
#include "VeltranePackage/UI_UIBusinessesBase.h"

class UI_UIBusinesses : public UI_UIBusinessesBase {
public:
    void Init();

private:
    void Close();
    // Closes the menu and shows the main screen's page.
    void GoTo(int page);
};
