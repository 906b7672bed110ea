#pragma once
// The confirmation of an investment; a tap anywhere closes it. Queued windows wait while it is open.
#include "VeltranePackage/UI_UISuccessInverstBase.h"

class UI_UISuccessInverst : public UI_UISuccessInverstBase {
public:
    void Init();
};
