/*
 * Forwards the lookup to the root, so nothing is cached here.
 */
#include "screens/main/FGUIManager.h"

#include "ui/GRoot.h"

GObject* FGUIManager::GetUIObj(std::string_view c_key) { return GRoot::inst().GetChild(c_key); }
