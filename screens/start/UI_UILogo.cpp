/*
 * Fills the version label from VELTRANE_VERSION when updateVersion is called.
 */
#include "screens/start/UI_UILogo.h"

#include <string>

#include "ui/GTextField.h"

void UI_UILogo::updateVersion() { m_LabelVersionNumber->SetText(std::string("v ") + VELTRANE_VERSION); }
