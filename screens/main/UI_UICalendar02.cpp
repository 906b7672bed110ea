/*
 * Passes the controls of the second strip layout to the shared CalendarStrip functions; several
 * numbers in Parts() differ from the first strip, so the lists are not interchangeable.
 */
#include "screens/main/UI_UICalendar02.h"

CalendarParts UI_UICalendar02::Parts() {
    return CalendarParts{m_n21, m_n24, m_n16, m_n15, m_n27, m_n17, m_n28, m_n29, m_n36, m_n26};
}

void UI_UICalendar02::Init() { CalendarStrip::Init(this, Parts()); }
void UI_UICalendar02::DateReflash() { CalendarStrip::ReflashDate(Parts()); }
void UI_UICalendar02::InitTimeBtn() { CalendarStrip::InitTimeBtn(Parts()); }
void UI_UICalendar02::ReflashPower() { CalendarStrip::ReflashPower(Parts()); }
void UI_UICalendar02::gotoPersonalEventPage() { CalendarStrip::gotoPersonalEventPage(); }
