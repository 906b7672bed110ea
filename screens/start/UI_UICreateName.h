#pragma once
// The player's name for a new run ("m_UI_UICreateName"): a random name to start with, the dice for
// another, and the confirm button that leads on to the portrait.
#include <string>

#include "VeltranePackage/UI_UICreateNameBase.h"

class UI_UICreateName : public UI_UICreateNameBase {
public:
    static constexpr const char* ScreenName = "m_UI_UICreateName";

    void Init();
    // Creates, names, sets up and shows the window.
    static UI_UICreateName* Open();

private:
    void Confirm();
    void OfferRandomName();

    std::string offered_;  // the random name in the field, as the name list has it (in Chinese)
};
