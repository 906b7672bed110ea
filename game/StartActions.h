#pragma once
// The player's choice of a birth area at the start of a run, as the birth map offers it: tapping an area
// makes it the player's area; confirming makes it the birth area and starts the clock.
#include "core/ActionResult.h"
#include "data/ConfigEnums.h"

namespace StartActions {
// The birth map's tap on an area.
ActionResult PickBirthArea(AreaName area);
// The birth map's confirm button: refused with "请选择出生地" while no area is picked.
ActionResult ConfirmBirthArea();
}  // namespace StartActions
