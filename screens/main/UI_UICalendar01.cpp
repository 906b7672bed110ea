/*
 * Hands this strip's widgets to the shared CalendarStrip code, which does the work.
 */
#include "screens/main/UI_UICalendar01.h"

CalendarParts UI_UICalendar01::Parts() {
    // The order must match CalendarParts' fields. The list is built anew on each call, so it
    // carries the current HeldUntilBirth.
    return CalendarParts{m_n21, m_n18, m_n16, m_n15, m_n24, m_n17, m_n28, m_n27, m_n31, m_n23, HeldUntilBirth};
}

void UI_UICalendar01::Init() { CalendarStrip::Init(this, Parts()); }
void UI_UICalendar01::ReflashDate() { CalendarStrip::ReflashDate(Parts()); }
void UI_UICalendar01::InitTimeBtn() { CalendarStrip::InitTimeBtn(Parts()); }
void UI_UICalendar01::ReflashPower() { CalendarStrip::ReflashPower(Parts()); }
void UI_UICalendar01::gotoPersonalEventPage() { CalendarStrip::gotoPersonalEventPage(); }
