#pragma once
// The contacts of the people page: one entry per friend in the order they were met (the empty page when
// there is none), the label and outcome of the last interaction, and the guided tips button.
#include "VeltranePackage/UI_ContactPanelBase.h"
#include "screens/people/PeopleUi.h"

class UI_ContactPanel : public UI_ContactPanelBase {
public:
    void Init();
    void Rebuild();

protected:
    void OnDispose() override;

private:
    PeopleUi::Listening listening_;
};
