#pragma once
// Finds the screens that were given a fixed name ("m_UI_UIMain", "m_UI_UILogo", ...) among the UI
// root's direct children.
#include <string_view>

#include "platform/rules/LongLived.h"

class GObject;

class FGUIManager : public LongLived<FGUIManager> {
public:
    // The root's direct child named c_key, or nullptr. Usable before any FGUIManager exists.
    static GObject* GetUIObj(std::string_view c_key);
};
