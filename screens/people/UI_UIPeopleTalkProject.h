#pragma once
// The project a friend offers after a good project talk: what it earns, how long it runs, its risk and
// price; investing takes it on.
#include "VeltranePackage/UI_UIPeopleTalkProjectBase.h"

class UI_UIPeopleTalkProject : public UI_UIPeopleTalkProjectBase {
public:
    // Shows the offer waiting in PeoplePages::TalkOffer; nothing when there is none.
    static UI_UIPeopleTalkProject* Open();
    void Init();
};
