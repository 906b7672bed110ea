#pragma once
// The start of a run as the player makes it: the start screen's start button, then the choice of a birth
// area as the birth map offers it (tapping an area makes it the player's area; confirming makes it the
// birth area and starts the clock). The start screen, the command line and the simulator call these.
#include "core/ActionResult.h"
#include "data/ConfigEnums.h"

namespace StartActions {
// The start screen's start button: the interstitial advertisement, the start count (the analytics event
// "Opening_number") and the run's real start, the device's local date-time now, in the settlement record.
// The screen then enters the main screen.
ActionResult StartNewRun();
// The birth map's tap on an area.
ActionResult PickBirthArea(AreaName area);
// The birth map's confirm button: refused with "请选择出生地" while no area is picked.
ActionResult ConfirmBirthArea();
}  // namespace StartActions
