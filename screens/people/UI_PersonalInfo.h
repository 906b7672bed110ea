#pragma once
// The player's own card on the birth map and the home page: portrait, name, title, age and area.
#include "VeltranePackage/UI_PersonalInfoBase.h"
#include "core/Signal.h"
#include "screens/people/PeopleUi.h"

class UI_PersonalInfo : public UI_PersonalInfoBase {
public:
    // Fills the card and follows ReflashPersonalInfo.
    void Init();
    // The main screen's change signals, each refreshing its own field.
    void Follow(Signal<>& areaChange, Signal<>& nameChange, Signal<>& ageChange, Signal<>& titleChange,
                Signal<>& portraitChange);

    void ReflashAll();
    void ReflashArea();
    void ReflashName();
    void ReflashAge();
    void ReflashTitle();
    void ReflashPortrait();

protected:
    void OnDispose() override;

private:
    PeopleUi::Listening listening_;
};
