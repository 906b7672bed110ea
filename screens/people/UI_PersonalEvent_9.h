#pragma once
// The home page of the main screen: the player's card, the total assets, the latest newspaper again,
// the options, the diary that types itself out, and a strip with the month's news.
#include <string>

#include "VeltranePackage/UI_PersonalEvent_9Base.h"
#include "screens/people/PeopleUi.h"

class UI_PersonalEvent_9 : public UI_PersonalEvent_9Base {
public:
    static constexpr float TypewriterStep = 0.1f;  // seconds per character
    // The news strip: pixels a second, and where its badge ends (a line behind it is out of sight).
    static constexpr float NewsSpeed = 87.f, NewsBadgeRight = 124.f;

    // Once, when the main screen sets up its pages.
    void Init();
    // Types the diary out again from its first character, with the keyboard sound.
    void StartTypewriter();
    void ReflashAsset();
    void ReflashNews();
    // Runs the strip's line from the right edge until it is gone behind the badge, over and over.
    void RunNews();
    // How many characters of the diary are shown now.
    [[nodiscard]] int TypedChars() const { return shown_; }

protected:
    void OnDispose() override;

private:
    PeopleUi::Listening listening_;
    std::string diary_;
    int diaryLength_ = 0;
    int shown_ = 0;
    std::string news_;
};
