#pragma once
// The options window of the home page: the music and sound volumes, full screen, the interface language
// (switched at once: the windows on screen are built again in it), the controls and the way
// out of the game (the settings kept in the store); end the run now (after a second question that shows the time sand
// the settlement would give; then settled at once, with the short end story the first time) or return to
// the game; export the saved game to a file or import one in its place. The clock waits while it is open.
#include "VeltranePackage/UI_UISystemOptionsBase.h"

class UI_UISystemOptions : public UI_UISystemOptionsBase {
public:
    static constexpr const char* ScreenName = "m_UI_UISystemOptions";
    // Over a running guide, whose card and ring would otherwise lie on the options opened from under it
    // (the shop guide lets taps through to the screen), and under the notices the options answer with.
    static constexpr int kSortingOrder = 1050;
    void Init();

private:
    void InitSettings();    // volumes and full screen
    void ShowFullScreen();  // the switch's title says the state
    void ShowLanguages();   // the language in use chosen; a choice switches at once
};
