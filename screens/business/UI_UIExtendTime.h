#pragma once
// The one offer of a run to play one more year, after an advertisement; a tap beside it settles the run.
// Queued windows wait while it is open.
#include "VeltranePackage/UI_UIExtendTimeBase.h"

class UI_UIExtendTime : public UI_UIExtendTimeBase {
public:
    void Init();
};
