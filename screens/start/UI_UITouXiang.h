#pragma once
// The portrait window after the name ("m_UI_UITouXiang"): every portrait of the configuration in a list,
// one of them chosen at a time, and the confirm button.
#include "VeltranePackage/UI_UITouXiangBase.h"

class UI_UITouXiang : public UI_UITouXiangBase {
public:
    static constexpr const char* ScreenName = "m_UI_UITouXiang";

    void Init();
    void ReadHeadPortrait(int index, GObject* obj);
    static UI_UITouXiang* Open();

private:
    void Confirm();
};
