#pragma once
// The places page of the main screen: the four places of the area, a visit's event with its choices and
// what came of them (a result, a project offer, a person met), and the recruitment entries.
#include "VeltranePackage/UI_Places_7Base.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"

class UI_Places_7 : public UI_Places_7Base {
public:
    void Init();
    void GoToPlace(EventPlace place);
    // Shows the visit in progress on its page, or the four places when there is none.
    void ShowVisit();

    const TriggerEventConfig* EventConfig = nullptr;  // the event of the visit in progress

private:
    void Choose(int choice);
    void Leave();
};
