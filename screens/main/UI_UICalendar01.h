#pragma once
// A calendar strip of the birth map, the travel map and the home page: the date, the
// month's progress, the speed buttons (play, ×2, ×4, pause), power and the home button. The main screen
// names and sets it up with its page.
#include "VeltranePackage/UI_UICalendar01Base.h"
#include "screens/main/CalendarStrip.h"

class UI_UICalendar01 : public UI_UICalendar01Base {
public:
    void Init();
    void ReflashDate();
    void InitTimeBtn();
    void ReflashPower();
    void gotoPersonalEventPage();
    // The strip's parts by what they do (the desktop keys press its speed buttons).
    [[nodiscard]] CalendarParts Parts();
    // The birth map's strip: no day passes until the birth area is confirmed, so it shows the clock stopped.
    bool HeldUntilBirth = false;
};
