#pragma once
// Follows the interface language while the screens are up. When the player picks another language in the
// options, the screens on show are built again from the package in it, each where it stood: the main
// screen on the page it showed, with the same pages set up, the options window on top of it, and the page
// of a running guide where the guide is. The game itself (records, managers, the clock and its pause) is
// left exactly as it was; only windows are made anew, so every text on them, the package's and the ones
// their set-ups write, is in the new language. The rebuild runs from a timer right after the choice,
// outside the button's own handler (the options window that handles the click is one of those replaced).
#include <memory>

#include "core/Signal.h"
#include "core/Text.h"

class LanguageSwitch {
public:
    LanguageSwitch();
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    // Builds the screens on show again in the language now in use (what a change of language runs).
    static void RebuildScreens();

private:
    Signal<Lang>::Connection connection_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // a pending rebuild finds the switch gone
    bool pending_ = false;
};
