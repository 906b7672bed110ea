#pragma once
// The short message box used everywhere ("你当前的现金不足", "请选择出生地" ...): the text in n88, the
// close button n87. Callers create it, choose one of the two set-ups, set the text and show it; Show()
// does the four steps at once.
#include <string>

#include "VeltranePackage/UI_UINoticeBase.h"

class UI_UINotice : public UI_UINoticeBase {
public:
    // Over the tutorial guides (1000): a notice answers what the player just did, and a guide's ring and
    // veil over it covered its words. Under the save notice.
    static constexpr int kSortingOrder = 1100;

    // Closing removes the notice and lets the clock go on (for callers that paused it).
    void Init();
    // Closing only removes the notice; the clock stays as it is.
    void Init_CloseWithoutRecoveryTime();
    // Plays the sound "question" and shows the text.
    void SetText(const std::string& c_str);

    // Creates, sets up and shows a notice. releaseClock chooses Init (true) or
    // Init_CloseWithoutRecoveryTime (false).
    static UI_UINotice* Show(const std::string& text, bool releaseClock = false);
};
