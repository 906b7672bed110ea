#pragma once
// What the two calendar strips share (UI_UICalendar01 on the maps and the home page, UI_UICalendar02 on
// the other pages): the date, the month's progress, the four speed buttons, power and the home button.
// Each strip hands its own children to these functions.
#include "core/TimeState.h"
#include "screens/UIHandle.h"

class GButton;
class GObject;
class GProgressBar;
class GTextField;
class UI_Power;

struct CalendarParts {
    GTextField* date = nullptr;
    GProgressBar* progress = nullptr;
    GButton* play = nullptr;
    GButton* twoSpeed = nullptr;
    GButton* fourSpeed = nullptr;
    GButton* pause = nullptr;
    UI_Power* power = nullptr;
    GTextField* powerNumber = nullptr;
    GObject* powerAd = nullptr;
    GObject* home = nullptr;
    bool heldUntilBirth = false;  // the birth map's strip: it shows the clock stopped
};

namespace CalendarStrip {
// The buttons' handlers, the first look, and the three refresh listeners (while `owner` exists).
void Init(GComponent* owner, const CalendarParts& parts);
void ReflashDate(const CalendarParts& parts);
void InitTimeBtn(const CalendarParts& parts);
void ReflashPower(const CalendarParts& parts);
// The speed the clock last ran at (play, x2 or x4), for a resume after a pause.
TimeState LastRunningSpeed();
// Stores the clock as the player just left it (state and last speed), for the next launch.
void KeepClock();
// A later launch into a run under way: the clock as the player left it (a pause stays a pause).
void RestoreClock();
// The home button: the home page, with the keyboard sound and the home page's typewriter start.
void gotoPersonalEventPage();
}  // namespace CalendarStrip
