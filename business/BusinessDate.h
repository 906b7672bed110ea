#pragma once
// The game date the business rules stamp their records with: the saved date of the player record. During
// the month and year signals it still shows the last day of the month (or year) just ended, which is the
// date the year-end checks count played years from.
#include "core/Time.h"
#include "data/DataController.h"

inline Time CurrentGameDate() { return DataController::inst().getUserData().CurrentTime; }
