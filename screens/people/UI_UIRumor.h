#pragma once
// The rumor window of the places page: the current rumor's line, and the reward that reveals its plain
// line. Holds the clock while open.
#include "VeltranePackage/UI_UIRumorBase.h"

class UI_UIRumor : public UI_UIRumorBase {
public:
    static UI_UIRumor* Open();
    void Init();
    void Reflash();

private:
    void Close();
};
