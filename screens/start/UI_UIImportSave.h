#pragma once
// Import of a saved game where the player names the file (the desktop): the path typed or pasted into
// n112, n113 (or Enter) imports it, n114 goes back. A file that fails the checks is refused with a notice
// and the save stays; one that passes replaces it and the game launches again onto it.
#include "VeltranePackage/UI_UIImportSaveBase.h"

class UI_UIImportSave : public UI_UIImportSaveBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIImportSave";
    void Init();

private:
    void Import();
};
