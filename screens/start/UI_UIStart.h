#pragma once
// The start screen between runs ("m_UI_UIStart"): start a new run, spend time sand in the research
// centre and the research device, or look at the lifetime achievements.
#include "VeltranePackage/UI_UIStartBase.h"

class UI_UIStart : public UI_UIStartBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIStart";

    void Init();
    // The main screen behind the through-time screen; this screen goes with it.
    void StartGameContent();
    static UI_UIStart* Open();

private:
    bool starting_ = false;
};
