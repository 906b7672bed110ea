#pragma once
// The two recruitment entries of the places page share their states: none running (a tap starts one),
// running (the days left), candidates ready (a tap opens the choice).
#include "data/ConfigEnums.h"

class Controller;
class GObject;
class GTextField;

namespace RecruitEntry {
enum Page { Idle = 0, Running = 1, Ready = 2 };
// Shows the state of the recruitment of this kind in the entry's page switch and days text.
void Fill(InviteType kind, Controller& pages, GTextField& days);
// What a tap on the entry does in its present state.
void Tap(InviteType kind, const Controller& pages);
}  // namespace RecruitEntry
