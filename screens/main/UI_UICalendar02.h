#pragma once
// A calendar strip of the market, companies, projects, people, items, places and staff pages: the date, the
// month's progress, the speed buttons (play, ×2, ×4, pause), power and the home button. The main screen
// names and sets it up with its page.
#include "VeltranePackage/UI_UICalendar02Base.h"
#include "screens/main/CalendarStrip.h"

class UI_UICalendar02 : public UI_UICalendar02Base {
public:
    void Init();
    void DateReflash();
    void InitTimeBtn();
    void ReflashPower();
    void gotoPersonalEventPage();
    // The strip's parts by what they do (the desktop keys press its speed buttons).
    [[nodiscard]] CalendarParts Parts();
};
